#pragma once
#include <cstdint>
#include <memory>

#include "game/agekit/JavaDate.h"
#include "game/agekit/Timer.h"

namespace agekit {

// Counts a minor's play time inside the daily window of 20:00 to 21:00 local time, from the
// server's time of the login answer: tips at ten minutes and one minute left, a count-down
// label in the last ten minutes, the deny notice at the end.
class CountTimeService {
public:
    enum class e_TimerStatus { Stop = 0, Start = 1, Paused = 2 };

    static inline int childStartHour = 20;
    static inline int childPlayHours = 1;

    static void start(int64_t srvTime);
    static void stop();
    static void onPause();
    static void onResume();

    static KitDate readUnixTimestamp(int64_t s);

    static e_TimerStatus timerStatus() { return s_.timerStatus; }
    static int64_t timeTicks() { return s_.timeTicks; }
    static int64_t timeLeftMilliseconds() { return s_.timeLeftMilliseconds; }
    static bool countPop10m() { return s_.countPop10m; }
    static bool countPop1m() { return s_.countPop1m; }
    static bool hasTimer() { return s_.timer != nullptr; }

private:
    static void startTimer();
    static void initTimer();
    static void endTimer();
    static void tick();
    static void count();
    static int secondsLeft();

    struct State {
        std::shared_ptr<Timer> timer;
        e_TimerStatus timerStatus = e_TimerStatus::Stop;
        int64_t timeTicks = 0;
        int64_t lastTicks = 0;
        int64_t timeLeftMilliseconds = 0;
        bool countPop10m = false;
        bool countPop1m = false;
    };
    static State s_;
    friend struct CountTimeReset;
};

// From the count-down to the kit's views.
class AntiAddictionPlatform {
public:
    static inline bool inGameplay = false;
    static constexpr int SHOW_COUNT_TIME_POP = 100105;
    static constexpr int DISMISS_COUNT_TIME_POP = 100106;
    static constexpr int CHANGE_COUNT_TIME_POP = 100107;
    static constexpr int DISMISS_COUNT_TIME_POP_SIMPLE = 100108;
    static constexpr int SHOW_DENY_POPUP = 100109;

    static void showCountTimePop(int seconds);
    static void showDenyPopup();
    static void updateCountDownTips(int seconds);
    static void dismissCountTimePop();
    static void dismissCountTimePopSimple() { dismissCountTimePop(); }
    static void SetLoginComplete(bool b) { inGameplay = b; }
};

}  // namespace agekit
