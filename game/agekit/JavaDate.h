#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace agekit {

// A date and time of day as 100 ns ticks since 0001-01-01 00:00, either universal or in the
// device's local zone.
struct KitDate {
    int64_t ticks = 0;
    bool local = false;
};

// Times as the kit's server counts them: milliseconds since 1970-01-01 00:00:00 UTC.
class JavaDate {
public:
    static constexpr KitDate Jan1st1970{621'355'968'000'000'000, false};

    // The date taken as universal time (a local date is converted first), rounded to whole ms.
    static int64_t GetJavaTimeStampMilliSeconds(KitDate date);
    // The device's universal time now, fraction dropped.
    static int64_t GetSystemCurrentTimeMillis();
    static KitDate FromUnixTimestamp(KitDate unused, int64_t unixTimeSeconds);
    static KitDate FromUnixTimestampMilliSeconds(KitDate unused, int64_t unixTimeMilliSeconds);
    static KitDate UtcNow();
};

class TimeUtil {
public:
    // Local month × 100 + day of the week (0 Sunday to 6 Saturday).
    static int today();
    static std::string dripZero(const std::string& str);
    // "20:30" gives 73800; empty gives 0.
    static int getTimeByClock(const std::string& clock);
    // The local calendar day of the UTC date of `utc`, at the given local hour, minute, second.
    static KitDate LocalTimeOnDayOf(KitDate utc, int hour, int minute, int second);
};

class TextUtils {
public:
    static bool isEmpty(const std::string* s) { return !s || s->empty(); }
    static bool isEmpty(const std::string& s) { return s.empty(); }
};

class JSharpLangUtils {
public:
    // Logs an error raised inside the kit.
    static void printStackTrace(const std::exception& error);
    static void printStackTrace(const std::string& what);
};

}  // namespace agekit
