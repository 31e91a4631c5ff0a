/*
 * Runs the count-down to the end of the play window and drives the kit's pop-ups from it. start
 * turns the server's time into an allowance in milliseconds; after that the timer's callback runs
 * tick, which compares the time used with the allowance, and count, which adds the time elapsed.
 * The state sits in the static s_, so there is one count-down per process. Pausing ends the timer
 * but keeps the time used, while stop clears it.
 */
#include "game/agekit/CountTimeService.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/agekit/AAKRoot.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/agekit/CommonConfig.h"
#include "game/agekit/LimitTipDialog.h"

namespace agekit {

CountTimeService::State CountTimeService::s_;

// Registers the reset while static objects are being built. It is a friend of CountTimeService
// because s_ is private, and inGameplay is cleared separately because it lives outside that state.
struct CountTimeReset {
    CountTimeReset() {
        engine::ProcessState::Register("agekit.CountTimeService", [] {
            CountTimeService::s_ = {};
            AntiAddictionPlatform::inGameplay = false;
        });
    }
};
namespace {
CountTimeReset resetRegistration;

int64_t Now() { return JavaDate::GetSystemCurrentTimeMillis(); }

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the marker is
    // not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
}  // namespace

KitDate CountTimeService::readUnixTimestamp(int64_t s) {
    return JavaDate::FromUnixTimestamp(JavaDate::Jan1st1970, s);
}

void CountTimeService::start(int64_t srvTime) {
    const KitDate d = readUnixTimestamp(srvTime);
    const KitDate windowStart = TimeUtil::LocalTimeOnDayOf(d, 20, 0, 0);
    const KitDate windowEnd = TimeUtil::LocalTimeOnDayOf(d, 21, 0, 0);
    const int64_t now = JavaDate::GetJavaTimeStampMilliSeconds(d);
    const int64_t ws = JavaDate::GetJavaTimeStampMilliSeconds(windowStart);
    const int64_t we = JavaDate::GetJavaTimeStampMilliSeconds(windowEnd);
    // The end is inclusive: at 20:58:00 this gives 120000 + 1 = 120001 ms, at exactly 21:00:00 it
    // gives 1 and the count still starts, and one second later it gives 0.
    s_.timeLeftMilliseconds = (now < ws || now > we) ? 0 : we - now + 1;
    if (s_.timeLeftMilliseconds < 1) {
        AntiAddictionPlatform::dismissCountTimePop();
        AntiAddictionPlatform::showDenyPopup();
        stop();
        return;
    }
    // The allowance is fixed by now. The local clock only measures differences from here on, so
    // its offset from the server's time does not matter.
    s_.timeTicks = 0;
    s_.lastTicks = Now();
    startTimer();
}

void CountTimeService::startTimer() { initTimer(); }

int CountTimeService::secondsLeft() {
    // Halves go to the even number, as the server's kit rounds.
    return static_cast<int>(
        std::nearbyint(static_cast<double>(s_.timeLeftMilliseconds - s_.timeTicks) / 1000.0));
}

void CountTimeService::count() {
    s_.timeTicks += Now() - s_.lastTicks;
    s_.lastTicks = Now();
}

void CountTimeService::initTimer() {
    s_.countPop10m = s_.countPop1m = false;
    // A timer that still exists is reused, so a second start does not leave two callbacks counting
    // the same time.
    if (!s_.timer)
        s_.timer = Timer::Register(
            7200, [] {}, [](float) { tick(); }, 1, true, true, nullptr);
    s_.timerStatus = e_TimerStatus::Start;
    AntiAddictionPlatform::showCountTimePop(secondsLeft());
    count();
}

// count comes last, so a tick judges the total as of the previous reading. The branch for used-up
// time returns before it, because stop has just cleared that total.
void CountTimeService::tick() {
    const int s = secondsLeft();
    const int64_t r = s_.timeLeftMilliseconds - s_.timeTicks;
    if (s_.timeTicks >= s_.timeLeftMilliseconds) {
        s_.countPop10m = s_.countPop1m = false;
        AntiAddictionPlatform::updateCountDownTips(0);
        AntiAddictionPlatform::dismissCountTimePop();
        AntiAddictionPlatform::showDenyPopup();
        stop();
        return;
    }
    // The first tick of a phase opens the tip and sets the flag passed by reference; later ticks
    // only refresh the label.
    auto phase = [s](bool& shown) {
        if (shown) {
            AntiAddictionPlatform::updateCountDownTips(s);
            return;
        }
        engine::Log::Info("CountTimeService : 还剩 " + std::to_string(s) + "秒");
        AntiAddictionPlatform::showCountTimePop(s);
        shown = true;
        AntiAddictionPlatform::updateCountDownTips(s);
    };
    // Up to 60000 ms is the last minute and 60001 to 600000 ms the ten-minute phase; with more
    // left, a tick only counts.
    if (r < 60001)
        phase(s_.countPop1m);
    else if (r <= 600000)
        phase(s_.countPop10m);
    count();
}

void CountTimeService::onPause() {
    if (s_.timerStatus != e_TimerStatus::Start) return;
    s_.lastTicks = Now();
    s_.timerStatus = e_TimerStatus::Paused;
    endTimer();
}

void CountTimeService::onResume() {
    if (s_.timerStatus != e_TimerStatus::Paused) return;
    s_.timeTicks += Now() - s_.lastTicks;  // the time away counts as played
    s_.lastTicks = Now();
    s_.timerStatus = e_TimerStatus::Start;
    // The pause dropped the timer, so a new one is made. initTimer also clears the tip flags, so
    // the tip of the current phase is requested again.
    startTimer();
}

void CountTimeService::stop() {
    endTimer();
    s_.timerStatus = e_TimerStatus::Stop;
    s_.timeTicks = 0;
    s_.countPop10m = s_.countPop1m = false;
}

void CountTimeService::endTimer() {
    if (!s_.timer) return;
    // The pointer is dropped even when Cancel throws; otherwise initTimer would find it set and
    // not register a new timer.
    try {
        s_.timer->Cancel();
    } catch (const std::exception& e) {
        JSharpLangUtils::printStackTrace(e);
    }
    s_.timer.reset();
}

// ---- views

void AntiAddictionPlatform::showCountTimePop(int seconds) {
    engine::Log::Warning("[AntiAddictionKit]showCountTimePop seconds = " + std::to_string(seconds));
    auto* user = AntiAddictionCore::getInstance().getCurrentUser();
    if (!user) return;
    auto* root = AAKRoot::GetInstance();
    if (!root) return;
    if (seconds <= 0) {
        root->dismissCountTimePop();
        return;
    }
    std::string text;
    try {
        // Minutes are rounded up: 61 s gives (61 - 1) / 60 + 1 = 2 and 600 s gives 10. From 60 s
        // down the limit text is used instead.
        auto& config = CommonConfig::getInstance();
        if (user->getAccountType() <= 0)
            text = "您尚未登记实名认证信息，需要登记实名信息后才可进行游戏。";
        else if (seconds > 60)
            text = ReplaceAll(config.getStrictRemainMessage(), "#分钟#",
                              std::to_string((seconds - 1) / 60 + 1) + "分钟");
        else
            text = config.getStrictLimitMessage();
    } catch (const std::exception& e) {
        JSharpLangUtils::printStackTrace(e);
        text.clear();
    }
    root->updatePopupTip("温馨提醒", text);
    if (CommonConfig::getInstance().enablePopupTips) root->popupTipAnimate();
}

void AntiAddictionPlatform::updateCountDownTips(int seconds) {
    // Outside gameplay the label gets 0 instead of the seconds left.
    AAKRoot::updateCountDownTips(inGameplay ? seconds : 0);
}

void AntiAddictionPlatform::dismissCountTimePop() {
    if (auto* root = AAKRoot::GetInstance()) root->dismissCountTimePop();
}

void AntiAddictionPlatform::showDenyPopup() {
    LimitTipDialog::forceClose();
    dismissCountTimePop();
    auto* user = AntiAddictionCore::getInstance().getCurrentUser();
    if (!user) return;
    auto& config = CommonConfig::getInstance();
    auto exit = [] { AntiAddictionCore::getInstance().handleExit(); };
    if (user->getAccountType() > 0) {
        LimitTipDialog::showLimitTipDialog(LimitTipDialog::e_DialogType::TIME_LIMIT, 1,
                                           config.getMentionTitle(),
                                           config.getMentionMessage() + config.getStrictLimitMessage(),
                                           LimitTipDialog::MakeListener(exit, exit));
    } else {
        LimitTipDialog::forceClose();
        LimitTipDialog::showLimitTipDialog(LimitTipDialog::e_DialogType::REAL_NAME_REGISTER, 1,
                                           config.getMentionTitle(), config.getUnidentifyMessage(),
                                           LimitTipDialog::MakeListener(exit, exit));
    }
}

}  // namespace agekit
