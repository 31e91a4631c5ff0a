#pragma once
#include <cstdint>

namespace engine {

// Frame time, as the game reads it. The host sets the delta of each frame.
class Time {
public:
    static float deltaTime() { return delta_ * scale_; }
    static float unscaledDeltaTime() { return delta_; }
    static float timeScale() { return scale_; }
    static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static int frameCount() { return frames_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static void BeginFrame(float unscaledDelta);
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float scale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int frames_ = 0;
    static inline int targetFrameRate_ = 60;
};

// Wall clock: UTC now and the local offset. Ticks are 100 ns since 0001-01-01 00:00.
// Real by default; a test or a host fixes it and moves it by hand.
class Clock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochSeconds = 62'135'596'800;  // 0001-01-01 to 1970-01-01

    static int64_t UtcNowTicks();
    static int64_t UtcNowSeconds() { return UtcNowTicks() / kTicksPerSecond; }
    static int64_t LocalNowTicks() { return UtcNowTicks() + LocalOffsetSeconds() * kTicksPerSecond; }
    static int64_t LocalNowSeconds() { return LocalNowTicks() / kTicksPerSecond; }
    static int64_t UnixMillis() { return (UtcNowTicks() / 10'000) - kUnixEpochSeconds * 1000; }
    static int64_t LocalOffsetSeconds();

    static void SetFixed(int64_t utcTicks);  // stops the real clock at this instant
    static void SetReal();
    static bool IsFixed();
    static void Advance(double seconds);  // moves a fixed clock
    static void SetLocalOffset(int64_t seconds);
    static void ClearLocalOffset();  // back to the system's zone

    // "2026-12-31T10:00:00Z", "2026-12-31T10:00:00+09:00", "2026-12-31"; false if unreadable,
    // for a date that does not exist (2026-02-30, year 0000) and for an offset beyond +-14:00.
    static bool ParseIso8601(const char* text, int64_t& utcTicks, int64_t* offsetSeconds = nullptr);
    static int64_t TicksFromCivil(int y, int mo, int d, int h = 0, int mi = 0, int s = 0);
    static void CivilFromTicks(int64_t ticks, int& y, int& mo, int& d, int& h, int& mi, int& s);
};

}  // namespace engine
