/*
 * Drives the count-down and the kit's timer on a simulated clock and checks what the player gets
 * to see: the tip, the label and the closing notice. The fixture logs a minor in, a test passes a
 * server time to start, and advancing the host lets the ticks run. CountTimeService keeps its
 * state in statics, so the steps of a test build on each other and their order matters. With the
 * fixture's zone, play ends at 13:00 UTC, which is 21:00 on the device.
 */
#include <gtest/gtest.h>

#include "KitHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Text.h"
#include "game/agekit/AAKRoot.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/agekit/CommonConfig.h"
#include "game/agekit/CountTimeService.h"
#include "game/agekit/LimitTipDialog.h"
#include "game/agekit/PopCountTimeTipView.h"
#include "game/agekit/Timer.h"

namespace {

using agekit::AntiAddictionCore;
using agekit::AntiAddictionPlatform;
using agekit::CountTimeService;
using agekit::LimitTipDialog;
using Status = CountTimeService::e_TimerStatus;

const std::string kToken = "0123456789abcdef0123456789abcdef";

// A minor logged in on a device eight hours east of UTC, as the count-down sees it.
class KitCountDown : public ::testing::Test {
protected:
    explicit KitCountDown(const char* utc = "2026-03-06T12:50:00Z", int64_t offset = 8 * 3600)
        : kit(utc, offset) {
        kit.Init();
        AntiAddictionCore::getInstance().resetUserInfo(kToken, 2, 15);
        // The label shows during gameplay alone, so the fixture switches this on; the last-minute
        // test switches it off to see the label stay away.
        AntiAddictionPlatform::inGameplay = true;
    }
    std::string Tip() { return agekit::AAKRoot::GetInstance()->m_PopCountTimeTipView->m_title->text; }
    engine::Text* Label() { return agekit::AAKRoot::GetInstance()->m_LabelCountDown.get(); }
    // A hidden label may still hold an old text, so the active state is looked at first.
    std::string LabelText() { return Label()->gameObject()->activeSelf() ? Label()->text : "<hidden>"; }
    int64_t Now() { return kittest::UnixOf("2026-03-06T12:50:00Z"); }
    kittest::KitHost kit;
    engine::testing::Host& host() { return *kit.host; }
};

TEST_F(KitCountDown, TenMinutesLeftTipsAtOnceAndTheTenMinutePhaseBeginsWithTheSecondTick) {
    engine::LogCapture log;
    CountTimeService::start(Now());
    // From 12:50:00 to 13:00:00 UTC there are 600 seconds, or 600000 milliseconds, and the count
    // holds one more.
    EXPECT_EQ(CountTimeService::timeLeftMilliseconds(), 600001);
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Start);
    EXPECT_EQ(Tip(), "温馨提醒 : 您当前为未成年账号，距离健康保护时间还剩余10分钟，请注意适当休息。");
    EXPECT_TRUE(log.Contains("[AntiAddictionKit]showCountTimePop seconds = 600"));
    EXPECT_EQ(LabelText(), "<hidden>");

    host().Advance(1.05);  // first tick: the count as it stood at the start, still over ten minutes
    EXPECT_FALSE(log.Contains("CountTimeService : 还剩"));
    EXPECT_FALSE(CountTimeService::countPop10m());
    // The second tick sees about one second used, which brings the count under ten minutes and
    // opens the phase.
    host().Advance(1.0);
    EXPECT_TRUE(log.Contains("CountTimeService : 还剩 599秒"));
    EXPECT_TRUE(CountTimeService::countPop10m());
    // The label shows whole minutes rounded down: 599 seconds hold 9 of them.
    EXPECT_EQ(LabelText(), "距防沉迷下线还剩:9分钟");
    EXPECT_EQ(log.Count("CountTimeService : 还剩"), 1);
    host().Advance(5);
    EXPECT_EQ(log.Count("CountTimeService : 还剩"), 1);  // the phase logs once
}

TEST_F(KitCountDown, TheLastMinuteCountsSecondsThenDeniesPlayWithOnlyTheExit) {
    AntiAddictionPlatform::inGameplay = false;
    // The time left follows the time passed in, not the host's clock, which still stands near
    // 12:50. From 12:59:30 to 13:00:00 leaves 30 seconds.
    CountTimeService::start(kittest::UnixOf("2026-03-06T12:59:30Z"));
    EXPECT_EQ(Tip(), "温馨提醒 : " + agekit::CommonConfig::getInstance().getStrictLimitMessage());
    host().Advance(1.05);
    // The phase begins with the first tick, as 30 seconds are already less than a minute.
    EXPECT_TRUE(CountTimeService::countPop1m());
    EXPECT_EQ(LabelText(), "<hidden>");  // not yet in play: the label stays away
    AntiAddictionPlatform::inGameplay = true;
    host().Advance(1.02);
    // Two ticks have run, and the first still counted the full 30 seconds, so the label reads 29.
    EXPECT_EQ(LabelText(), "距防沉迷下线还剩:29秒");
    host().Advance(1.02);
    EXPECT_EQ(LabelText(), "距防沉迷下线还剩:28秒");
    EXPECT_EQ(LimitTipDialog::Current(), nullptr);

    // Together with the 3.09 seconds above this makes about 32, enough to pass the end even though
    // the count lags a tick.
    host().Advance(29);
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Stop);
    EXPECT_FALSE(CountTimeService::hasTimer());
    EXPECT_EQ(LabelText(), "<hidden>");
    auto* notice = LimitTipDialog::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->dialogType, LimitTipDialog::e_DialogType::TIME_LIMIT);
    auto& config = agekit::CommonConfig::getInstance();
    EXPECT_EQ(notice->tv_title->text, "温馨提示");
    EXPECT_EQ(notice->tv_content->text, config.getMentionMessage() + config.getStrictLimitMessage());
    EXPECT_FALSE(notice->bt_tip_confirm->gameObject()->activeSelf());
    EXPECT_TRUE(notice->ll_auth_switch->activeSelf());
    host().Advance(0.3);
    ASSERT_TRUE(
        host().Tap("AAKCanvas/LayerDialogView/" + notice->gameObject()->name() + "/Panel/bt_tip_quit"));
    EXPECT_EQ(kit.callback->quits, 1);
    host().Advance(1);
    EXPECT_EQ(LimitTipDialog::Current(), notice);  // it stays until the game quits
}

TEST_F(KitCountDown, OutsideTheWindowPlayIsDeniedAtOnce) {
    // On the device these are 19:59:59 and 21:00:01, just outside either end of the playing hours.
    for (const char* utc : {"2026-03-06T11:59:59Z", "2026-03-06T13:00:01Z"}) {
        SCOPED_TRACE(utc);
        // An open blocking notice keeps later ones away, so without this the second round would be
        // looking at the notice of the first.
        LimitTipDialog::forceClose();
        CountTimeService::start(kittest::UnixOf(utc));
        EXPECT_EQ(CountTimeService::timeLeftMilliseconds(), 0);
        EXPECT_FALSE(CountTimeService::hasTimer());
        EXPECT_EQ(CountTimeService::timerStatus(), Status::Stop);
        ASSERT_NE(LimitTipDialog::Current(), nullptr);
        EXPECT_EQ(LimitTipDialog::Current()->dialogType, LimitTipDialog::e_DialogType::TIME_LIMIT);
    }
    // An account without real-name information is sent to register, under the same title.
    LimitTipDialog::forceClose();
    AntiAddictionCore::getInstance().resetUserInfo(kToken, 0, 0);
    CountTimeService::start(kittest::UnixOf("2026-03-06T11:00:00Z"));
    ASSERT_NE(LimitTipDialog::Current(), nullptr);
    EXPECT_EQ(LimitTipDialog::Current()->dialogType, LimitTipDialog::e_DialogType::REAL_NAME_REGISTER);
    EXPECT_EQ(LimitTipDialog::Current()->tv_title->text, "温馨提示");
    // Without a current user the notice is skipped.
    LimitTipDialog::forceClose();
    AntiAddictionCore::getInstance().logout();
    CountTimeService::start(kittest::UnixOf("2026-03-06T11:00:00Z"));
    EXPECT_EQ(LimitTipDialog::Current(), nullptr);
}

TEST_F(KitCountDown, TimeInTheBackgroundCountsAsPlayed) {
    CountTimeService::start(kittest::UnixOf("2026-03-06T12:55:00Z"));  // five minutes left
    host().Advance(2.1);
    EXPECT_TRUE(CountTimeService::countPop10m());
    host().Pause();
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Paused);
    // No timer runs during the pause, so the 180 seconds below can reach the count only through
    // the clock, when the app resumes.
    EXPECT_FALSE(CountTimeService::hasTimer());
    host().WaitWall(180);
    host().Resume();
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Start);
    // 2.1 seconds of play and 180 in the background make 182100 milliseconds; the tolerance covers
    // the length of frames.
    EXPECT_NEAR(static_cast<double>(CountTimeService::timeTicks()), 182100, 200);
    EXPECT_FALSE(CountTimeService::countPop10m());  // the tip of the phase comes again
    // About 118 of the 300 seconds are left. The tip calls that 2 minutes, while the label rounds
    // down.
    EXPECT_EQ(Tip(), "温馨提醒 : 您当前为未成年账号，距离健康保护时间还剩余2分钟，请注意适当休息。");
    // This leaves roughly 3 seconds, so the count still runs; the 5 seconds after it carry it past
    // the end.
    host().Advance(115);
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Start);
    host().Advance(5);
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Stop);
    EXPECT_NE(LimitTipDialog::Current(), nullptr);
}

TEST_F(KitCountDown, FocusChangesWithoutThePauseFlagDoNothing) {
    CountTimeService::start(Now());
    // Losing focus alone must not pause the count; the Pause call further down does.
    host().Focus(false);
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Start);
    host().Focus(true);
    host().Pause();
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Paused);
    host().Resume();
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Start);
    // Stop is final until the next start, whatever the app does.
    CountTimeService::stop();
    // A pause and resume would restart a running count, but here the state was already Stop and
    // has to remain so.
    host().Pause();
    host().Resume();
    EXPECT_EQ(CountTimeService::timerStatus(), Status::Stop);
    EXPECT_EQ(CountTimeService::timeTicks(), 0);
}

// The calendar day is the UTC date of the server time; the hours are the device's.
TEST(KitCountDownZones, TheWindowIsOnTheUtcDateAtLocalHours) {
    {
        kittest::KitHost east("2026-03-06T12:30:00Z", 8 * 3600);
        CountTimeService::start(kittest::UnixOf("2026-03-06T12:30:00Z"));
        // 12:30 UTC is 20:30 on this device, so half an hour remains until 21:00.
        EXPECT_EQ(CountTimeService::timeLeftMilliseconds(), 30 * 60 * 1000 + 1);
        // The service's state is static, so it is stopped before the next host is built.
        CountTimeService::stop();
    }
    {
        // On this device it is 20:30 on 6 March, an hour at which play would be allowed. The
        // window is laid on 7 March, the UTC date, and opens much later, so nothing is left.
        kittest::KitHost west("2026-03-07T01:30:00Z", -5 * 3600);
        CountTimeService::start(kittest::UnixOf("2026-03-07T01:30:00Z"));
        EXPECT_EQ(CountTimeService::timeLeftMilliseconds(), 0);
    }
}

TEST(KitTimer, UpdatesEveryIntervalOnItsClockAndCompletes) {
    kittest::KitHost kit;
    auto& host = *kit.host;
    int updates = 0, done = 0;
    // This timer lasts 3 seconds of real time; the other has 100 seconds of game time, too long to
    // finish during the test.
    auto real = agekit::Timer::Register(
        3, [&] { ++done; }, [&](float) { ++updates; }, 1, false, true);
    int gameUpdates = 0;
    auto game = agekit::Timer::Register(
        100, [] {}, [&](float) { ++gameUpdates; }, 1, true, false);
    host.Advance(0.9);
    EXPECT_EQ(updates, 0);  // the first call comes after one interval
    host.Advance(0.2);
    EXPECT_EQ(updates, 1);
    // Game time stands still from here, yet both timers go on getting their updates.
    engine::Time::SetTimeScale(0);
    host.Advance(2);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(updates, 2);  // completed at 3 s, before the third call was due
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(real->isCompleted);
    EXPECT_EQ(gameUpdates, 3);  // the interval runs on frame time, the clock on game time

    game->Pause();
    host.Advance(2);
    game->Resume();
    EXPECT_EQ(gameUpdates, 3);
    // No time passes between Resume and Cancel, so the count stays at 3 because of the pause first
    // and the cancelling after.
    game->Cancel();
    host.Advance(2);
    EXPECT_EQ(gameUpdates, 3);
    // Finished and cancelled timers both leave the active list, while the manager's object remains
    // in the scene.
    EXPECT_EQ(agekit::Timer::ActiveCount(), 0);
    EXPECT_NE(host.Find(agekit::TimerManager::kObjectName), nullptr);
}

}  // namespace
