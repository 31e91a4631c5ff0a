// The box simulator in the real game: a box opened many times, listed cards first by grade and
// merged by reward.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Text.h"
#include "game/data/TableManager.h"
#include "game/ui/DebugMarkers.h"
#include "game/ui/GamePopup.h"
#include "game/ui/Popup_BoxTest.h"
#include "world/WorldTestSupport.h"

namespace {

using game::E_REWARD;
using game::RewardData;

class DebugTools : public ::testing::Test {
protected:
    DebugTools() {
        world_test::WriteFixtureLine(assets);
        engine::Device::SetDebugBuild(true);
        game_.emplace();
    }
    ~DebugTools() override {
        game_.reset();
        engine::Device::SetDebugBuild(std::nullopt);
    }
    game::GamePopup& Popups() { return *game::GamePopup::Instance(); }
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
    ASSERT_EQ(p->rewardItemList.size(), 9u);

    engine::BigInteger cards(0);
    std::set<std::pair<int, int>> seen;
    int lastGrade = 1 << 30;
    for (auto& r : p->rewardSortList) {
        EXPECT_TRUE(seen.insert({static_cast<int>(r.rType), r.rIdx}).second) << "listed twice";
        if (r.rType == E_REWARD::CARD) {
            EXPECT_LE(Grade(r), lastGrade);
            lastGrade = Grade(r);
            cards += r.rValue;
        }
    }
    EXPECT_EQ(cards.ToString(), "6");
    ASSERT_FALSE(p->rewardSortList.empty());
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
    auto merged = game::Popup_BoxTest::SortAndMerge({RewardData(E_REWARD::GOODS, 1, engine::BigInteger(5)),
                                                     RewardData(E_REWARD::TIME_WARP, 1, engine::BigInteger(2)),
                                                     RewardData(E_REWARD::GOODS, 1, engine::BigInteger(7)),
                                                     RewardData(E_REWARD::BOX, 1, engine::BigInteger(1))});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].rValue.ToString(), "12");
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
    engine::Time::SetTargetFrameRate(30);
    auto* go = engine::GameObject::Create("fps");
    auto* fps = go->AddComponent<game::frame_count>();
    game_->Advance(5);  // the host runs at 60 frames a second
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_NEAR(fps->deltaTime, 1.f / 60, 1e-4);
    EXPECT_EQ(fps->Label(), "16.7 ms (60 fps)");

    auto* marked = engine::GameObject::Create("marked");
    marked->AddComponent<game::DebugObject>();
    EXPECT_FALSE(marked->activeSelf());
}

}  // namespace
