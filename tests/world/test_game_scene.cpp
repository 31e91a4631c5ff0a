// The game scene: its start-up, the one-second scheduler, pause and quit, the notifications at
// quit, the version check, the switch to an event stage and back, and the stage clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/platform/Notifications.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "game/data/EventPeriodInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameUtil.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserShopData.h"
#include "game/services/Kes_Firebase.h"
#include "game/ui/GamePopup.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/PopupShows.h"
#include "game/world/Popup_NextStage.h"
#include "game/world/Popup_Offline.h"
#include "game/world/Popup_StageClear.h"
#include "world/WorldTestSupport.h"

using namespace world_test;

namespace {

// gtest makes a fresh fixture for each TEST_F, so the fixture line is written again before every
// test body. A test that needs another define sets it on assets before it constructs Game, because
// the start-up already works from these tables.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() { WriteFixtureLine(assets); }
    Assets assets;
};

// Gives the index of the first line holding the text, or the line count when none does. A missing
// line therefore compares as later than every real one, so a caller that checks an order must also
// check that the last index is below the count.
size_t IndexOf(const engine::LogCapture& log, const std::string& text) {
    const auto& lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].second.find(text) != std::string::npos) return i;
    return lines.size();
}

// The enum value is the notification's id. The result is null when that kind is not scheduled, and
// the tests use this both ways: ASSERT_TRUE before reading a delay, EXPECT_FALSE for a reminder
// that must stay away.
const engine::ScheduledNotification* Push(game::E_LOCALPUSH kind) {
    return engine::Notifications::Find(static_cast<int>(kind));
}

}  // namespace

TEST_F(GameSceneTest, StartUpRunsInOneFrameInItsOrder) {
    // Declared before Game, so that the lines logged during the start-up are captured too.
    engine::LogCapture log;
    assets.SetDefine("offline_start_stage", "1");
    Game g(false, [] {
        // Left over from the last quit: the start-up cancels it.
        engine::Notifications::RegisterChannel("default_id", "Default Channel", 3);
        engine::Notifications::Schedule("default_id", "t", "x", 600, "", "", "", 1);
        // Left an hour ago.
        game::GameManager::SavePlayerPrefs(
            game::UserData::kGameTimeKey, std::to_string(engine::Clock::UtcNowTicks() - 3600 * 10'000'000LL));
    });
    auto* scene = g.scene();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->isLoadComplete);
    EXPECT_EQ(scene->gameType, 0);
    EXPECT_TRUE(engine::Notifications::Scheduled().empty());
    ASSERT_TRUE(engine::Notifications::Channel("high_id"));
    EXPECT_EQ(engine::Notifications::Channel("high_id")->importance, 4);
    const size_t banner = IndexOf(log, "[GameAdManager]Show Banner ad");
    const size_t version = IndexOf(log, "checkVersion");
    // Both checks are needed. Without a version line its index would be the line count and this
    // check would still pass; the next one catches that. Without a banner line this check fails by
    // itself.
    EXPECT_LT(banner, version);
    EXPECT_LT(version, log.Lines().size());
    // The stage was built from the saved record before the offline check ran: the hour is
    // priced from the line (900 start cycles, 30% of them made, 5 gold each).
    auto* offline = g.scene()->gamePopup->FindPopup<game::Popup_Offline>();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->offline_Time, 3600);
    // 3600 s at a 4 s cool time are 900 cycles; 30% of them are 270 items, and at 5 gold each that
    // makes 1350.
    EXPECT_EQ(offline->offline_Gold, engine::BigInteger(270 * 5));
    EXPECT_EQ(g.rails()->GetTotalRailCount(), 3);
    EXPECT_EQ(g.scene()->gameField->GetStage(), 1);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(game::SoundManager::Instance()->BgmPlayer()->clip->name, "bgm_01");
}

TEST_F(GameSceneTest, TheSchedulerRunsAtMostOncePerFrameAndCarriesTheRest) {
    Game g;
    auto* scene = g.scene();
    // A first start stores no leave time until something does; from then on every run does.
    game::UserData::Instance().setGameTimeTick();
    const float before = scene->_timer;
    // The clock and the frame are moved by the same 2.5 s. Engine::Frame gets only its delta,
    // while the stored leave time is compared with the clock.
    engine::Clock::Advance(2.5);
    engine::Engine::Frame(2.5f);
    // One run takes one second off the timer: 2.5 s added and 1 s used leave 1.5 s, although two
    // whole seconds had gathered. The next frame adds 1/60 s and uses another second, which leaves
    // 0.5 s and that sixtieth.
    EXPECT_NEAR(scene->_timer, before + 1.5f, 1e-4);
    g.Frames(1);
    EXPECT_NEAR(scene->_timer, before + 0.5f + 1 / 60.f, 1e-4);
    // Each run stores the leave time of the mode played.
    const int64_t stored = std::stoll(game::GameManager::LoadPlayerPrefs("Save_GameTimeData"));
    // Equality can be exact because a run took place in the frame just made and the clock has not
    // moved since.
    EXPECT_EQ(stored, engine::Clock::UtcNowTicks());
}

TEST_F(GameSceneTest, PauseStoresTheLeaveTimeAndResumeChecksOfflineEarnings) {
    assets.SetDefine("offline_start_stage", "1");
    Game g;
    g.host().Pause();
    EXPECT_EQ(std::stoll(game::GameManager::LoadPlayerPrefs("Save_GameTimeData")),
              engine::Clock::UtcNowTicks());
    g.host().WaitWall(3600);
    // The hour alone must not bring up the pop-up. The offline check belongs to the resume, which
    // finds the leave time stored by the pause.
    EXPECT_FALSE(g.scene()->gamePopup->FindPopup("Popup_Offline"));
    g.host().Resume();
    auto* offline = g.scene()->gamePopup->FindPopup<game::Popup_Offline>();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->offline_Time, 3600);
}

TEST_F(GameSceneTest, QuitSchedulesTheNotificationsThatFit) {
    engine::LogCapture log;
    Game g;
    // Taken before the quit, because the delays count from that moment. The period's end is in
    // ticks and the game's time in seconds, hence the division.
    const int64_t left = game::TableManager::Instance()._dataEventPeriod.GetInfo(1)->eEnd / 10'000'000 -
                         game::GameUtil::GetNowTimeSec();
    g.host().Quit();
    const auto* comeBack = Push(game::E_LOCALPUSH::COME_BACK);
    ASSERT_TRUE(comeBack);
    EXPECT_EQ(comeBack->delaySeconds, 86400);
    EXPECT_EQ(comeBack->channelId, "default_id");
    EXPECT_EQ(comeBack->smallIcon, "icon_small");
    // Event 1 closes within weeks: a day and twenty minutes before its end, both reminders go out.
    ASSERT_TRUE(Push(game::E_LOCALPUSH::EVENT_END_DAY));
    ASSERT_TRUE(Push(game::E_LOCALPUSH::EVENT_END_MINUTE));
    EXPECT_EQ(Push(game::E_LOCALPUSH::EVENT_END_MINUTE)->delaySeconds, left - 1200);
    // The day reminder goes out before the twenty-minute one, so its delay has to be the smaller.
    // Only this order is checked, not the exact delay.
    EXPECT_LT(Push(game::E_LOCALPUSH::EVENT_END_DAY)->delaySeconds, left - 1200);
    EXPECT_FALSE(log.Contains("does not fit, not scheduled"));
    EXPECT_FALSE(Push(game::E_LOCALPUSH::ADS_BOX));
    EXPECT_FALSE(Push(game::E_LOCALPUSH::EVENT_OFFLINE_2)) << "not in the event";
    // Notifications are reached through static calls and not through Game, so the test empties
    // them itself and leaves nothing for the next one.
    engine::Notifications::Clear();
}

TEST_F(GameSceneTest, TheAdBoxNotificationTakesTheSoonerBoxAndAtLeastThirtySeconds) {
    Game g;
    auto& user = game::UserData::Instance();
    auto& mainShop = user.GetMainStageData().ShopData();
    auto& eventShop = user.GetEventStageData().ShopData();
    // Without an event index the event's offline reminders are not sent, and the checks after the
    // loop expect them.
    user.GetEventStageData().SetEventIdx(1);  // in the running event
    struct Case {
        int main, event;
        std::optional<double> delay;
    };
    // Offsets from now in seconds, where 0 is a box that is already due and gets no reminder. 10/0
    // leaves only the main box and is raised to 30; 0/500 gives 500; 400/500 takes the sooner 400;
    // 0/0 schedules nothing.
    for (const Case& c :
         {Case{10, 0, 30.0}, Case{0, 500, 500.0}, Case{400, 500, 400.0}, Case{0, 0, std::nullopt}}) {
        mainShop.shopAdTime = game::GameUtil::GetNowTimeSec() + c.main;
        eventShop.shopAdTime = game::GameUtil::GetNowTimeSec() + c.event;
        // Each case starts from an empty list. Otherwise the push of the 400/500 case would still
        // be found in the last case, which expects none.
        engine::Notifications::CancelAll();
        g.scene()->SendLocalPushList();
        const auto* push = Push(game::E_LOCALPUSH::ADS_BOX);
        if (c.delay) {
            ASSERT_TRUE(push) << c.main << "/" << c.event;
            EXPECT_EQ(push->delaySeconds, *c.delay) << c.main << "/" << c.event;
        } else {
            EXPECT_FALSE(push);
        }
    }
    // In the event, its offline reminders go out while the event outlasts them.
    EXPECT_TRUE(Push(game::E_LOCALPUSH::EVENT_OFFLINE_2));
    EXPECT_TRUE(Push(game::E_LOCALPUSH::EVENT_OFFLINE_6));
    engine::Notifications::Clear();
}

TEST_F(GameSceneTest, AnEventCooldownCountsOnlyWhileTheEventOutlastsIt) {
    // One hour before event 1 ends.
    Game g(GameOptions::At("2026-03-17T22:59:59Z"));
    auto& user = game::UserData::Instance();
    user.GetEventStageData().SetEventIdx(1);
    const int64_t now = game::GameUtil::GetNowTimeSec();
    user.GetMainStageData().landmarkCoolTime = now + 9000;
    // The event's cooldown is the sooner one, but 7200 s reach past the event's last hour. It is
    // left out and the main game's 9000 s decide the delay.
    user.GetEventStageData().landmarkCoolTime = now + 7200;
    g.scene()->SendLocalPushList();
    ASSERT_TRUE(Push(game::E_LOCALPUSH::FORTUNE_COOKIE));
    EXPECT_EQ(Push(game::E_LOCALPUSH::FORTUNE_COOKIE)->delaySeconds, 9000);
    // The event's last hour: its end reminder is 1200 s before it, its day reminder is past.
    ASSERT_TRUE(Push(game::E_LOCALPUSH::EVENT_END_MINUTE));
    const int64_t end = game::TableManager::Instance()._dataEventPeriod.GetInfo(1)->eEnd / 10'000'000;
    EXPECT_EQ(Push(game::E_LOCALPUSH::EVENT_END_MINUTE)->delaySeconds, end - now - 1200);
    // With about 3600 s left, a reminder 86400 s before the end would need a negative delay, so it
    // is not scheduled.
    EXPECT_FALSE(Push(game::E_LOCALPUSH::EVENT_END_DAY));
    EXPECT_FALSE(Push(game::E_LOCALPUSH::EVENT_OFFLINE_2)) << "2 h reminder after the event's end";
    engine::Notifications::Clear();
}

TEST(GameVersion, DottedVersionsCompareNumberByNumber) {
    struct Case {
        const char* local;
        const char* remote;
        bool notice;
    };
    // A notice is due when the local version is at or below the remote one, equality included.
    // Parts compare as numbers: 1.9 is below 1.10 because 9 < 10, though text order says
    // otherwise. A part left out counts as zero, so 1.0 equals 1.0.0, and a part that is no number
    // does not suppress the notice.
    for (const Case& c : {Case{"1.9.9", "2.0", true}, Case{"2.0", "1.9.9", false},
                          Case{"1.0.3", "1.0.3", true}, Case{"1.10", "1.9", false}, Case{"1.9", "1.10", true},
                          Case{"1.0", "1.0.0", true}, Case{"1.0.1", "1.0", false}, Case{"x.1", "0.1", true}})
        EXPECT_EQ(game::GameScene::IsVersionAtOrBelow(c.local, c.remote), c.notice)
            << c.local << " vs " << c.remote;
}

TEST_F(GameSceneTest, AnEmptyRemoteVersionShowsNoNotice) {
    engine::LogCapture log;
    Game g;
    g.scene()->CheckGameVersion();
    EXPECT_TRUE(log.Contains("checkVersion"));
    EXPECT_FALSE(game::GamePopup::Instance()->popup_Update->activeSelf());
}

TEST_F(GameSceneTest, AnEventStageIsPlayedOnItsOwnRecordAndPricedFromTheMainRow) {
    std::vector<std::pair<std::string, game::AnalyticsParams>> events;
    game::Kes_Firebase::SetEventSink([&](const std::string& name, const game::AnalyticsParams& params) {
        events.emplace_back(name, params);
    });
    Game g;
    auto& user = game::UserData::Instance();
    user.GetMainStageData().SetGold(77);
    const int64_t before = engine::Clock::UtcNowTicks();
    g.Advance(1);
    // The mode change kills every tween but those of the effects and the tutorial's delay.
    engine::Tween::Timer(30).SetId("cardIcon");
    engine::Tween::Timer(30).SetId("Effect_Move");
    engine::Tween::Timer(30).SetId("Some_Ani");
    // The argument becomes the game type and, when it is not 0, the index of the event played; 0
    // goes back to the main game.
    g.scene()->SetGameChange(1);
    EXPECT_TRUE(engine::Tweens::IsTweening("cardIcon"));
    EXPECT_TRUE(engine::Tweens::IsTweening("Effect_Move"));
    EXPECT_FALSE(engine::Tweens::IsTweening("Some_Ani"));
    EXPECT_EQ(g.scene()->gameType, 1);
    EXPECT_EQ(std::stoll(game::GameManager::LoadPlayerPrefs("Save_GameTimeData")),
              engine::Clock::UtcNowTicks());
    EXPECT_GT(engine::Clock::UtcNowTicks(), before);
    EXPECT_EQ(user.GetEventStageData().eventIdx, 1);
    // Addresses are compared, which proves that the active record is the event's own object. The
    // cast brings both pointers to the common base type.
    EXPECT_EQ(&g.record(), static_cast<game::UserStageData*>(&user.GetEventStageData()));
    EXPECT_EQ(g.scene()->gameField->GetStage(), 1);
    EXPECT_EQ(g.rails()->GetTotalRailCount(), 3);
    EXPECT_EQ(g.floor(1)->GetLayerInfo()->idx, 11);
    // The event's own rows give levels; the main stage's row gives start gold and factor.
    EXPECT_EQ(g.start()->GetStartGold(), 5);
    EXPECT_EQ(g.end()->GetEndGoldReward(), engine::BigInteger(80) * 2);
    EXPECT_EQ(g.rails()->GetTable_Balance_Start()->balanceType, 101);
    EXPECT_EQ(g.rails()->GetTable_Balance_End()->balanceType, 102);
    ASSERT_TRUE(g.rails()->GetTable_Balance_Layer(103));
    EXPECT_EQ(game::SoundManager::Instance()->BgmPlayer()->clip->name, "bgm_season_01");
    auto it =
        std::find_if(events.begin(), events.end(), [](auto& e) { return e.first == "m_eventstage_start"; });
    ASSERT_NE(it, events.end());
    EXPECT_EQ(it->second, (game::AnalyticsParams{{"season", "001"}}));

    g.scene()->SetGameChange(0);
    EXPECT_EQ(g.scene()->gameType, 0);
    // The 77 gold set before the change is still there, so playing the event did not touch the
    // main record.
    EXPECT_EQ(g.record().gold, 77);
    EXPECT_EQ(user.GetEventStageData().getGameTimeTick(), engine::Clock::UtcNowTicks());
    EXPECT_EQ(game::SoundManager::Instance()->BgmPlayer()->clip->name, "bgm_01");
    // The sink refers to the local events list. It must be taken out before the test returns, or a
    // later event would be written into a destroyed vector.
    game::Kes_Firebase::SetEventSink(nullptr);
}

TEST_F(GameSceneTest, AClosedEventIsLeftOnlyOnceNoPopUpIsOpen) {
    // Event 2 runs until the end of 2025-07-28.
    Game g(GameOptions::At("2025-07-28T23:59:50Z"));
    g.scene()->SetGameChange(2);
    g.Advance(2.1);
    ASSERT_EQ(g.scene()->gameType, 2);
    auto* popup = game::GamePopup::Instance();
    // Entering without a season pass offers it; the player closes the offer.
    if (auto* offer = popup->FindPopup("Popup_DoggyPass")) offer->hidePopup();
    g.Frames(1);
    popup->ShowPopup_StageClear();
    ASSERT_TRUE(popup->IsPopup());
    // The game starts ten seconds before the end. The 2.1 s from above and these 8 s carry the
    // clock past midnight, while the stage clear pop-up stays open.
    g.Advance(8);
    ASSERT_TRUE(game::TableManager::Instance()._dataEventPeriod.GetInfo(2)->IsCloseEvent());
    EXPECT_EQ(g.scene()->gameType, 2) << "a pop-up is open";
    popup->FindPopup<game::Popup_StageClear>()->hidePopup();
    // Slightly more than a second, so that the one-second scheduler runs at least once after the
    // pop-up has closed.
    g.Advance(1.05);
    EXPECT_EQ(g.scene()->gameType, 0);
    EXPECT_EQ(g.rails()->GetTotalRailCount(), 3);
}

TEST_F(GameSceneTest, TheStageClearMovesOnAndClosesItsPopUpOnce) {
    Game g;
    auto& rec = g.record();
    auto& quests = rec.QuestData();
    ASSERT_GE(quests.questData.size(), 5u);
    auto* popup = game::GamePopup::Instance();
    popup->ShowPopup_StageClear();
    auto* clear = popup->FindPopup<game::Popup_StageClear>();
    ASSERT_TRUE(clear);
    int closes = 0;
    clear->setCloseCB([&] { ++closes; });
    // Not clear yet: the confirm does nothing.
    ASSERT_TRUE(g.Tap(clear->btn_OK->gameObject()->Path()));
    EXPECT_EQ(rec.stage, 1);
    // Claims the first five quests, which is what the confirm was waiting for. The size check
    // above keeps these indexes in range.
    for (int i = 0; i < 5; ++i) quests.SetQuestClear(i);
    rec.SetGold(999);
    ASSERT_TRUE(g.Tap(clear->btn_OK->gameObject()->Path()));
    EXPECT_EQ(rec.stage, 2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->FindPopup<game::Popup_StageClear>(), nullptr);
    EXPECT_EQ(rec.layerOpenCount, 0);
    EXPECT_EQ(quests.GetQuestTotalClearCount(), 0);
    EXPECT_LT(rec.gold, 999) << "the new stage starts from zero gold (plus the box)";
    EXPECT_EQ(g.scene()->gameField->GetStage(), 2);
}

TEST_F(GameSceneTest, TheNextStagePopUpChecksItsRowBeforeItStopsTheMusic) {
    Game g;
    auto* popup = game::GamePopup::Instance();
    auto* music = game::SoundManager::Instance()->BgmPlayer();
    ASSERT_TRUE(music->isPlaying());
    // There is no stage row 99, so no pop-up appears. The music has to be still playing, since
    // nothing would be left to start it again.
    popup->ShowPopup_NextStage(99);
    g.Frames(2);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(popup->FindPopup<game::Popup_NextStage>(), nullptr);

    // Drops the stored progress of tutorial 6, so that it counts as still to do and can start with
    // the pop-up.
    game::TutorialManager::Instance().tutorialData.erase(6);
    popup->ShowPopup_NextStage(2);
    g.Frames(2);
    auto* next = popup->FindPopup<game::Popup_NextStage>();
    ASSERT_TRUE(next);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(next->isDontBackButton);
    g.Advance(1);
    EXPECT_TRUE(game::TutorialManager::Instance().IsPalyingTutorial(6));
    next->OnClick_Next();
    // The pop-up needs a moment to close after the click; its removal and the music's return are
    // checked after that.
    g.Advance(0.6);
    EXPECT_EQ(popup->FindPopup<game::Popup_NextStage>(), nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip->name, "bgm_01");
}

namespace {

// A tutorial whose steps are all still to do, recording what is asked of it.
class OpenTutorial : public game::IUiTutorial {
public:
    bool IsTutorial(int idx) override { return done.count(idx) > 0; }
    // Never reports a running tutorial, so a start check cannot be held back by one it asked for
    // earlier.
    bool IsPalyingTutorial(int) override { return false; }
    void ShowTutorial(int idx, int step) override { shown.emplace_back(idx, step); }
    std::set<int> done;
    std::vector<std::pair<int, int>> shown;
};

}  // namespace

TEST_F(GameSceneTest, TheStartTutorialFollowsTheStageAndItsProgress) {
    Game g;
    auto tutorial = std::make_shared<OpenTutorial>();
    // Installed after the start-up, so the list holds only what the calls below ask for. The test
    // keeps its own shared pointer to change the finished set and read the list.
    game::IUiTutorial::Set(tutorial);
    auto& rec = g.record();
    g.scene()->StartTutorialCheck();
    g.OpenFloors(1);
    g.scene()->StartTutorialCheck();
    tutorial->done = {1};
    g.scene()->StartTutorialCheck();  // tutorial 5 waits for every quest to be claimed
    rec.SetStage(3);
    g.Rebuild();
    g.scene()->StartTutorialCheck();
    tutorial->done = {1, 10};
    g.scene()->StartTutorialCheck();
    // Five checks give four entries. No floor open asks for step 1 of tutorial 1, and one open
    // floor for its step 12. With tutorial 1 done, the third check adds nothing. Stage 3 then asks
    // for tutorial 10, and for 19 once 10 is done.
    EXPECT_EQ(tutorial->shown, (std::vector<std::pair<int, int>>{{1, 1}, {1, 12}, {10, 1}, {19, 1}}));
    game::IUiTutorial::Set(nullptr);
}

TEST_F(GameSceneTest, TheEventPopUpIsOfferedFromTheEventStartStage) {
    std::vector<std::pair<game::E_EVENT_TYPE, int>> offered;
    Game g;
    engine::Templates::Register("Popup/Popup_Seasonal", [](engine::GameObject* parent) {
        auto* root = engine::GameObject::CreateUI("Popup_Seasonal", parent);
        root->AddComponent<game::PopupBase>();
        return root;
    });
    // Replaces the pop-up's own show step: it notes the type and the event's index, with 0 for no
    // event, and hides the pop-up at once so that it cannot stand in the way of the next offer.
    game::PopupShows::Popup_Event_ShowPopup_Event = [&](game::PopupBase& p, game::E_EVENT_TYPE type,
                                                        const game::EventPeriodInfo* info) {
        offered.emplace_back(type, info ? info->idx : 0);
        p.hidePopup();
    };
    auto& rec = g.record();
    rec.SetStage(2);
    g.Rebuild();
    g.scene()->CheckEventPopup(true);
    // The offer gets a frame to appear before the list is read, so an empty list means the stage
    // gate refused it and not that it was read too early.
    g.Frames(1);
    EXPECT_TRUE(offered.empty()) << "below event_start_stage";
    // The next-stage pop-up's end offers it without the stage gate.
    g.scene()->CheckEventPopup(false);
    g.Frames(1);
    rec.SetStage(3);
    g.Rebuild();
    g.scene()->CheckEventPopup(true);
    g.Frames(1);
    // The two entries are the ungated offer at stage 2 and the gated one at stage 3; the gated
    // check at stage 2 added none.
    EXPECT_EQ(offered, (std::vector<std::pair<game::E_EVENT_TYPE, int>>{{game::E_EVENT_TYPE::ENTER, 1},
                                                                        {game::E_EVENT_TYPE::ENTER, 1}}));
    // The registry outlives the run: a template that makes nothing is as good as none.
    engine::Templates::Register("Popup/Popup_Seasonal",
                                [](engine::GameObject*) -> engine::GameObject* { return nullptr; });
}
