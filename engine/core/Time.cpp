/*
 * Runs two independent clocks. Time adds up frame deltas handed to BeginFrame, scaled and unscaled
 * side by side. Clock gives wall time in ticks, from the system or from g_fixed once SetFixed has
 * put a value there, while the local offset has its own override in g_offset. Civil dates pass
 * through a count of days from 1970-01-01, with the seconds shifted to year 1 just before they
 * become ticks.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    // A negative delta counts as 0, so neither total runs backwards. With scale 0.5 a delta of
    // 0.02 adds 0.01 to time_ and 0.02 to unscaledTime_.
    delta_ = unscaledDelta < 0 ? 0 : unscaledDelta;
    time_ += static_cast<double>(delta_) * scale_;
    unscaledTime_ += delta_;
    ++frames_;
}

void Time::Reset() {
    delta_ = 0;
    scale_ = 1;
    time_ = 0;
    unscaledTime_ = 0;
    frames_ = 0;
    targetFrameRate_ = 60;
}

namespace {
std::optional<int64_t> g_fixed;
double g_fixedFraction = 0;  // sub-tick remainder of Advance
std::optional<int64_t> g_offset;

int64_t RealUtcTicks() {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return ns / 100 + Clock::kUnixEpochSeconds * Clock::kTicksPerSecond;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives (-1 - 399) / 400 = -1, where plain division
    // would give 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the counted year is 1969: era 4, yoe 369, doy 306, doe 135080, and 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365: doe 135080 gives (135080 - 92 + 3) / 365 =
    // 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}
}  // namespace

int64_t Clock::UtcNowTicks() { return g_fixed ? *g_fixed : RealUtcTicks(); }

int64_t Clock::LocalOffsetSeconds() {
    if (g_offset) return *g_offset;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_gmtoff;
}

void Clock::SetFixed(int64_t utcTicks) {
    g_fixed = utcTicks;
    g_fixedFraction = 0;
}
void Clock::SetReal() { g_fixed.reset(); }
bool Clock::IsFixed() { return g_fixed.has_value(); }

void Clock::Advance(double seconds) {
    if (!g_fixed) return;
    double ticks = seconds * kTicksPerSecond + g_fixedFraction;
    // Floor keeps the remainder in 0..1 even for negative steps. Two steps of 2.5 ticks move the
    // clock by 2 and then 3, so nothing is lost to rounding.
    double whole = std::floor(ticks);
    g_fixedFraction = ticks - whole;
    *g_fixed += static_cast<int64_t>(whole);
}

void Clock::SetLocalOffset(int64_t seconds) { g_offset = seconds; }
void Clock::ClearLocalOffset() { g_offset.reset(); }

int64_t Clock::TicksFromCivil(int y, int mo, int d, int h, int mi, int s) {
    int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    int64_t secs = days * 86400 + h * 3600 + mi * 60 + s + kUnixEpochSeconds;
    return secs * kTicksPerSecond;
}

void Clock::CivilFromTicks(int64_t ticks, int& y, int& mo, int& d, int& h, int& mi, int& s) {
    int64_t secs = ticks / kTicksPerSecond - kUnixEpochSeconds;
    // Rounds towards earlier days: secs -1 gives day -1 and rem 86399, which is 23:59:59 of the
    // day before 1970.
    int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
    int64_t rem = secs - days * 86400;
    CivilFromDays(days, y, mo, d);
    h = static_cast<int>(rem / 3600);
    mi = static_cast<int>(rem % 3600 / 60);
    s = static_cast<int>(rem % 60);
}

namespace {
int DaysInMonth(int y, int mo) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month indexes the table, so it must be 1..12; ParseIso8601 tests that before it calls
    // here.
    return mo == 2 && leap ? 29 : kDays[mo - 1];
}
}  // namespace

bool Clock::ParseIso8601(const char* text, int64_t& utcTicks, int64_t* offsetSeconds) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, n = 0;
    // The %n stores how many characters were read and does not count in sscanf's result, hence 3.
    if (std::sscanf(text, "%4d-%2d-%2d%n", &y, &mo, &d, &n) != 3) return false;
    const char* p = text + n;
    if (*p == 'T' || *p == ' ') {
        int n2 = 0;
        if (std::sscanf(p + 1, "%2d:%2d:%2d%n", &h, &mi, &s, &n2) != 3) return false;
        p += 1 + n2;
        if (*p == '.')
            while (*++p >= '0' && *p <= '9') {
            }
    }
    // Text without a zone is taken as UTC.
    int64_t off = 0;
    if (*p == 'Z') ++p;
    else if (*p == '+' || *p == '-') {
        int oh = 0, om = 0, n3 = 0;
        if (std::sscanf(p + 1, "%2d:%2d%n", &oh, &om, &n3) != 2) return false;
        // Real zones lie within +-14:00.
        if (oh < 0 || om < 0 || om > 59 || oh * 60 + om > 14 * 60) return false;
        off = (oh * 3600 + om * 60) * (*p == '-' ? -1 : 1);
        p += 1 + n3;
    }
    if (*p != '\0') return false;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return false;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    // The outputs are written only after every check has passed. 10:00 at +09:00 has off 32400 and
    // becomes 01:00 UTC.
    utcTicks = TicksFromCivil(y, mo, d, h, mi, s) - off * kTicksPerSecond;
    if (offsetSeconds) *offsetSeconds = off;
    return true;
}

}  // namespace engine
