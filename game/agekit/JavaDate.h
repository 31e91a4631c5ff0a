#pragma once
#include <cstdint>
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
};

}  // namespace agekit
