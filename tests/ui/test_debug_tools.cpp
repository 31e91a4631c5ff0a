// The box simulator in the real game: a box opened many times, listed cards first by grade and
// merged by reward.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/widgets/InputField.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Text.h"
#include "game/data/TableManager.h"
#include "game/data/Table_Define.h"
#include "game/data/UserData.h"
#include "game/world/Popup_Offline.h"
#include "game/ui/DebugMarkers.h"
#include "game/ui/GamePopup.h"
#include "game/ui/Popup_BoxTest.h"
#include "game/ui/Popup_Cheat.h"
#include "world/WorldTestSupport.h"

namespace {

using game::E_REWARD;
using game::RewardData;

// Runs the real game on fixture assets with the debug build forced on. The game sits in an
// optional so that it starts after the assets are written and the debug flag is set, and ends
// before that flag is released.
class DebugTools : public ::testing::Test {
protected:
    DebugTools() {
        world_test::WriteFixtureLine(assets);
        engine::Device::SetDebugBuild(true);
        game_.emplace();
    }
    ~DebugTools() override {
        game_.reset();
        // An empty value removes the override, so the forced setting does not reach later tests.
        engine::Device::SetDebugBuild(std::nullopt);
    }
    game::GamePopup& Popups() { return *game::GamePopup::Instance(); }
    // Gives 0 for a reward that is not a card and for a card missing from the table. The lookup
    // runs for other kinds too, but its result counts only for cards, as indexes are shared
    // between kinds.
    static int Grade(const RewardData& r) {
        auto* info = game::TableManager::Instance()._dataCard.GetInfo(r.rIdx);
        return r.rType == E_REWARD::CARD && info ? info->grade : 0;
    }

    world_test::Assets assets;
    std::optional<world_test::Game> game_;
};

TEST_F(DebugTools, TheBoxSimulatorListsEachRewardOnceWithItsAmountsSummedCardsFirstByGrade) {
    // Box 3 holds two random cards and 100 of goods 3.
    Popups().ShowPopup_BoxTest(3, 3);
    auto* p = Popups().FindPopup<game::Popup_BoxTest>();
    ASSERT_NE(p, nullptr);
    // Unmerged, three openings of three rewards each make nine entries.
    ASSERT_EQ(p->rewardItemList.size(), 9u);

    engine::BigInteger cards(0);
    std::set<std::pair<int, int>> seen;
    // Starts above any real grade, so the first card passes the comparison.
    int lastGrade = 1 << 30;
    for (auto& r : p->rewardSortList) {
        // A reward is identified by kind and index together; the insert fails when that pair has
        // been seen before.
        EXPECT_TRUE(seen.insert({static_cast<int>(r.rType), r.rIdx}).second) << "listed twice";
        if (r.rType == E_REWARD::CARD) {
            EXPECT_LE(Grade(r), lastGrade);
            lastGrade = Grade(r);
            cards += r.rValue;
        }
    }
    // The cards drawn are random but their number is not: three openings of two give 6, however
    // they merge.
    EXPECT_EQ(cards.ToString(), "6");
    ASSERT_FALSE(p->rewardSortList.empty());
    // Cards come first, so the goods must be at the end, with 3 x 100 summed into one entry.
    auto& goods = p->rewardSortList.back();
    EXPECT_EQ(goods.rType, E_REWARD::GOODS);
    EXPECT_EQ(goods.rValue.ToString(), "300");

    // One row per merged reward; the goods row reads as the simulator labels it.
    auto rows = p->content->childCount();
    EXPECT_EQ(static_cast<size_t>(rows), p->rewardSortList.size());
    auto* last = p->content->GetChild(rows - 1)->GetComponent<game::Test_Item>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->lbIdx->text, "Good :3");
    EXPECT_EQ(last->lbValue->text, "  :   300");
}

TEST_F(DebugTools, MergingKeepsRewardsOfOtherKindsWithTheSameIdxApart) {
    // The two GOODS entries merge to 5 + 7 = 12 in the first place; TIME_WARP and BOX have the
    // same index 1 but stay separate, which leaves three.
    auto merged = game::Popup_BoxTest::SortAndMerge({RewardData(E_REWARD::GOODS, 1, engine::BigInteger(5)),
                                                     RewardData(E_REWARD::TIME_WARP, 1, engine::BigInteger(2)),
                                                     RewardData(E_REWARD::GOODS, 1, engine::BigInteger(7)),
                                                     RewardData(E_REWARD::BOX, 1, engine::BigInteger(1))});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].rValue.ToString(), "12");
    // Pairs a kind with the start of its row label; BOX has no label of its own and gets the
    // question marks.
    struct Case {
        E_REWARD type;
        const char* head;
    } cases[] = {{E_REWARD::GOODS, "Good :4"}, {E_REWARD::TIME_WARP, "Time :4"}, {E_REWARD::CARD, "Card :4"},
                 {E_REWARD::BOX, "???? :4"}};
    for (auto& c : cases) {
        auto* go = engine::GameObject::CreateUI("row");
        auto* item = go->AddComponent<game::Test_Item>();
        item->lbIdx = go->AddComponent<engine::Text>();
        item->SetTestItem(c.type, 4, engine::BigInteger(9));
        EXPECT_EQ(item->lbIdx->text, c.head);
    }
}

TEST_F(DebugTools, TheFrameTimeDisplaySmoothsTowardsTheFrameTimeAndMarkersHideThemselves) {
    // Set to another rate first, so reading 60 below proves that the display component sets the
    // target itself.
    engine::Time::SetTargetFrameRate(30);
    auto* go = engine::GameObject::Create("fps");
    auto* fps = go->AddComponent<game::frame_count>();
    // Five seconds let the smoothed value settle at 1/60 s, which is 16.67 ms and is shown as
    // 16.7.
    game_->Advance(5);  // the host runs at 60 frames a second
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_NEAR(fps->deltaTime, 1.f / 60, 1e-4);
    EXPECT_EQ(fps->Label(), "16.7 ms (60 fps)");

    auto* marked = engine::GameObject::Create("marked");
    marked->AddComponent<game::DebugObject>();
    // No frame has run since the component was added, so hiding must happen as part of adding it.
    EXPECT_FALSE(marked->activeSelf());
}

// ---- the cheat pop-up ----

class CheatPopup : public DebugTools {
protected:
    // The key is only queued here; the frames deliver it and let the pop-up open or close before a
    // test looks for it.
    void PressC() {
        engine::Input::QueueKey(engine::KeyCode::C);
        game_->Frames(2);
    }
    // Gives null while the pop-up is closed. Type and TapIn use the result unchecked, so they need
    // it open.
    game::Popup_Cheat* Cheat() { return Popups().FindPopup<game::Popup_Cheat>(); }
    void Type(const std::string& path, const std::string& text) {
        auto* obj = Cheat()->ani->Find(path);
        // A failed assertion leaves this helper only; the calling test carries on with the failure
        // recorded.
        ASSERT_NE(obj, nullptr) << path;
        obj->GetComponent<engine::InputField>()->SetText(text);
    }
    // Taps the object's place on the screen, as a player would. It returns false when the object
    // is missing or has no screen point, and the caller asserts on that.
    bool TapIn(const std::string& path) {
        auto* obj = Cheat()->ani->Find(path);
        auto at = obj ? game_->host().ScreenPointOf(obj) : std::nullopt;
        if (!at) return false;
        game_->host().TapScreen(*at);
        return true;
    }
};

TEST_F(CheatPopup, TheKeyCTogglesItInADebugBuildOnly) {
    game_->WaitLoading();
    PressC();
    ASSERT_NE(Cheat(), nullptr);
    for (const char* section : {"Goods", "Item", "Card", "Reward", "Box", "Stage", "Quest", "Time", "NickName",
                                "Landmark"})
        EXPECT_NE(Cheat()->ani->Find(section), nullptr) << section;
    PressC();
    game_->Frames(2);
    EXPECT_EQ(Cheat(), nullptr) << "a second C closes it";

    // The override changes while the game runs, so the flag has to be consulted at each opening
    // and not just at start.
    engine::Device::SetDebugBuild(false);
    PressC();
    EXPECT_EQ(Cheat(), nullptr) << "never in a release build";
    // Opening it directly is refused as well, so the check does not rest on the key handling
    // alone.
    Popups().ShowPopup_Cheat();
    EXPECT_EQ(Cheat(), nullptr);
}

TEST_F(CheatPopup, GoodsTakeAThousandfoldUnitPerLetter) {
    // A multiplies by a thousand and B by a million. An empty unit, a dash or a lower-case letter
    // leaves the amount as it is, and an amount that is not a number gives 0 whatever the unit.
    struct Case {
        const char* amount;
        const char* unit;
        int64_t value;
    } cases[] = {{"5", "", 5}, {"5", "-", 5}, {"5", "A", 5000}, {"5", "B", 5000000}, {"5", "a", 5}, {"x", "A", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(game::Popup_Cheat::GoodsAmount(c.amount, c.unit), engine::BigInteger(c.value))
            << c.amount << " " << c.unit;

    game_->WaitLoading();
    PressC();
    ASSERT_NE(Cheat(), nullptr);
    // Reads the balance first, so the check is on the 5000 added and not on what the fixture
    // starts with.
    const engine::BigInteger gems = game::UserData::Instance().getGoods(game::E_GOODS::GEM);
    ASSERT_TRUE(TapIn("Goods/Button_Goods_Gem"));
    // Tapping the gem button fills in the index of the goods to change, so the test types only the
    // amount and the unit.
    EXPECT_EQ(Cheat()->ani->Find("Goods/InputField_1")->GetComponent<engine::InputField>()->text(), "0");
    Type("Goods/InputField_2", "5");
    Type("Goods/InputField_3", "A");
    ASSERT_TRUE(TapIn("Goods/Button_Goods_Add"));
    EXPECT_EQ(game::UserData::Instance().getGoods(game::E_GOODS::GEM), gems + engine::BigInteger(5000));
}

TEST_F(CheatPopup, TheBoxSimulatorTheTimeSkipAndTheFrameTimeAreReachedFromIt) {
    game_->WaitLoading();
    PressC();
    ASSERT_NE(Cheat(), nullptr);
    // The first field takes the box and the second how many times to open it.
    Type("Box/InputField_1", "3");
    Type("Box/InputField_2", "2");
    ASSERT_TRUE(TapIn("Box/Button_Reward_Get"));
    auto* box = Popups().FindPopup<game::Popup_BoxTest>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->rewardItemList.empty()) << "box 3 opened twice";
    // Closes the simulator before going on, because TapIn taps a point on the screen and a pop-up
    // on top could take the tap.
    box->hidePopup();
    game_->Frames(2);

    // A day skipped, more than the offline cap: the offline earnings of the cap.
    Type("Time/InputField_D", "1");
    ASSERT_TRUE(TapIn("Time/Button_Add"));
    game_->Frames(2);
    auto* offline = Popups().FindPopup<game::Popup_Offline>();
    ASSERT_NE(offline, nullptr);
    Popups().HideAllPopup(nullptr);
    game_->Frames(2);

    // Hiding the pop-ups closed the cheat one too, so this press opens it again.
    PressC();
    ASSERT_TRUE(TapIn("FrameCount/Button_FrameCount"));
    game_->Frames(10);
    // The display hangs under the pop-up manager's object and is found by name; the second tap on
    // the same button removes it.
    engine::GameObject* shown = Popups().gameObject()->Find(game::Popup_Cheat::kFrameCountName);
    ASSERT_NE(shown, nullptr);
    // Looks just for the unit, as the exact label is checked in the frame-time test.
    EXPECT_NE(shown->Find("Text")->GetComponent<engine::Text>()->text.find("fps"), std::string::npos);
    ASSERT_TRUE(TapIn("FrameCount/Button_FrameCount"));
    game_->Frames(2);
    EXPECT_EQ(Popups().gameObject()->Find(game::Popup_Cheat::kFrameCountName), nullptr);
}

}  // namespace
