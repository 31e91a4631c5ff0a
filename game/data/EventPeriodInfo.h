#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// One event's calendar in UTC ticks (100 ns since 0001-01-01): announced while
// pre_start < now < eStart, running while eStart < now < eEnd; every comparison strict.
class EventPeriodInfo {
public:
    int idx = 0;
    int64_t pre_start = 0;
    int64_t eStart = 0;
    int64_t eEnd = 0;

    bool IsPreEvent() const;
    bool IsEvent() const;
    bool IsCloseEvent() const;
    bool IsEventDateEqual(int64_t dateTicks) const { return eStart <= dateTicks && dateTicks < eEnd; }
    bool IsEventDelete(int64_t dateTicks) const { return dateTicks < eStart; }
    bool IsEventEqual(int eventIdx, int64_t dateTicks) const {
        return eventIdx == idx && IsEventDateEqual(dateTicks);
    }
    // Whole seconds until the opening (pre) or the closing; -1 once less than a second is left.
    int64_t GetEventRemainTime(bool pre) const;
    // The same as "HH:mm:ss" with the hours not wrapped at 24; "" once less than a second is left.
    std::string GetEventRemainTimeStr(bool pre) const;
    int GetEventSec() const;
    int GetEventIdx() const { return idx; }

    // "yyyy-MM-dd" (midnight) or "yyyy-MM-dd-HH-mm-ss", exactly, read as UTC.
    static std::optional<int64_t> ParseDate(const std::string& text);
};

}  // namespace game
