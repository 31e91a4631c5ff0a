/*
 * Converts between 100 ns ticks counted from year 1 and Unix time, and holds small clock and
 * logging helpers. Both directions work by subtracting or adding the ticks of 1970-01-01. A
 * KitDate carries a local flag, and GetJavaTimeStampMilliSeconds relies on it to decide whether
 * the zone offset must come off first.
 */
#include "game/agekit/JavaDate.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace agekit {

int64_t JavaDate::GetJavaTimeStampMilliSeconds(KitDate date) {
    int64_t utc = date.ticks;
    if (date.local) utc -= engine::Clock::LocalOffsetSeconds() * engine::Clock::kTicksPerSecond;
    const int64_t delta = utc - Jan1st1970.ticks;
    // Halves round away from zero: 15,000 ticks, or 1.5 ms, give 2.
    return static_cast<int64_t>(std::llround(static_cast<long double>(delta) / 10'000.0L));
}

int64_t JavaDate::GetSystemCurrentTimeMillis() {
    const int64_t delta = engine::Clock::UtcNowTicks() - Jan1st1970.ticks;
    // Rounds down on both sides of 1970, as plain division would round toward zero: a delta of -1
    // tick gives -1, and 19,999 gives 1.
    return delta / 10'000 - (delta % 10'000 < 0 ? 1 : 0);
}

KitDate JavaDate::FromUnixTimestamp(KitDate, int64_t unixTimeSeconds) {
    return {Jan1st1970.ticks + unixTimeSeconds * engine::Clock::kTicksPerSecond, false};
}

KitDate JavaDate::FromUnixTimestampMilliSeconds(KitDate unused, int64_t unixTimeMilliSeconds) {
    return FromUnixTimestamp(unused, unixTimeMilliSeconds / 1000);
}

KitDate JavaDate::UtcNow() { return {engine::Clock::UtcNowTicks(), false}; }

int TimeUtil::today() {
    const int64_t ticks = engine::Clock::LocalNowTicks();
    int y, mo, d, h, mi, s;
    engine::Clock::CivilFromTicks(ticks, y, mo, d, h, mi, s);
    const int64_t days = ticks / (engine::Clock::kTicksPerSecond * 86'400);
    const int dow = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
    // A Wednesday in March gives 303.
    return mo * 100 + dow;
}

KitDate TimeUtil::LocalTimeOnDayOf(KitDate utc, int hour, int minute, int second) {
    int y, mo, d, h, mi, s;
    engine::Clock::CivilFromTicks(utc.ticks, y, mo, d, h, mi, s);
    // Marked local, so a later conversion to a timestamp takes the zone offset off.
    return {engine::Clock::TicksFromCivil(y, mo, d, hour, minute, second), true};
}

void JSharpLangUtils::printStackTrace(const std::exception& error) {
    printStackTrace(std::string(error.what()));
}

void JSharpLangUtils::printStackTrace(const std::string& what) {
    engine::Log::Error("AntiAddictionKit: " + what);
}

std::string TimeUtil::dripZero(const std::string& str) {
    // Drops one zero at most: "08" becomes "8", "00" becomes "0", and "0" becomes empty, which
    // getTimeByClock reads as 0.
    if (!str.empty() && str[0] == '0') return str.substr(1);
    return str;
}

int TimeUtil::getTimeByClock(const std::string& clock) {
    if (clock.empty()) return 0;
    auto number = [](const std::string& t) { return t.empty() ? 0 : std::atoi(t.c_str()); };
    // Takes two characters of hours, skips one separator and reads the rest as minutes: "08:05"
    // gives 28,800 + 300 = 29,100 seconds.
    const int hours = number(dripZero(clock.substr(0, 2)));
    const int minutes = clock.size() > 3 ? number(dripZero(clock.substr(3))) : 0;
    return hours * 3600 + minutes * 60;
}

}  // namespace agekit
