/*
 * Answers where an event stands by comparing its stored ticks with the UTC clock, read afresh on
 * each call, and turns table date text into such ticks. The remaining-time string is built from
 * the remaining seconds, so it goes blank exactly when they turn to -1.
 */
#include "game/data/EventPeriodInfo.h"

#include "engine/core/Time.h"
#include "game/data/GameUtil.h"

namespace game {
namespace {

// Does no bounds check: the caller must know that s holds pos + n characters.
bool Digits(const std::string& s, size_t pos, size_t n, int& out) {
    out = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

bool EventPeriodInfo::IsPreEvent() const {
    const int64_t now = engine::Clock::UtcNowTicks();
    return pre_start < now && now < eStart;
}

bool EventPeriodInfo::IsEvent() const {
    const int64_t now = engine::Clock::UtcNowTicks();
    return eStart < now && now < eEnd;
}

bool EventPeriodInfo::IsCloseEvent() const {
    const int64_t now = engine::Clock::UtcNowTicks();
    return eStart < now && eEnd < now;
}

int64_t EventPeriodInfo::GetEventRemainTime(bool pre) const {
    const int64_t diff = (pre ? eStart : eEnd) - engine::Clock::UtcNowTicks();
    // With 15,000,000 ticks left the result is 1; below 10,000,000, or once the moment has passed,
    // it is -1.
    if (diff < engine::Clock::kTicksPerSecond) return -1;
    return diff / engine::Clock::kTicksPerSecond;
}

std::string EventPeriodInfo::GetEventRemainTimeStr(bool pre) const {
    const int64_t seconds = GetEventRemainTime(pre);
    return seconds < 0 ? "" : GameUtil::ConvertRemainTime(seconds);
}

int EventPeriodInfo::GetEventSec() const {
    return static_cast<int>((eEnd - eStart) / engine::Clock::kTicksPerSecond);
}

std::optional<int64_t> EventPeriodInfo::ParseDate(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const bool dateOnly = text.size() == 10;
    // The length is settled first because the fixed positions below are read without further
    // checks.
    if (!dateOnly && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d)) return std::nullopt;
    if (!dateOnly) {
        if (text[10] != '-' || text[13] != '-' || text[16] != '-') return std::nullopt;
        if (!Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
            return std::nullopt;
    }
    // The month range must be tested before DaysInMonth, which indexes its table with it.
    // 2023-02-29 is refused, 2024-02-29 passes.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return engine::Clock::TicksFromCivil(y, mo, d, h, mi, s);
}

}  // namespace game
