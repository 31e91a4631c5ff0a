#pragma once
// The quest rows and their detail pop-up on a patched quest list: the game booted headless,
// taps through the real hit test, and the reward presentations it asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/data/PopupRewardData.h"
#include "game/data/Stage_QuestInfo.h"
#include "game/data/UserData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Popup_QuestInfo.h"
#include "game/meta/QuestItem.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/ui/GamePopup.h"
#include "game/ui/PopupBase.h"
#include "game/ui/PopupShows.h"
#include "game/ui/Popup_SemiNotice.h"
#include "game/ui/UiFactory.h"
#include "game/world/QuestManager.h"
#include "world/WorldTestSupport.h"

namespace quest_test {

using world_test::Assets;
using world_test::Game;

// A kind nothing in the running game reports (the balloon's reward), so only the test moves it.
constexpr int kKind = 32;

struct Quest {
    int rewardType;
    int rewardIdx;
    std::string rewardValue;
    std::string goal = "1";
    int kind = kKind;
};

inline Quest Gems(int n) { return {0, 0, std::to_string(n)}; }
inline Quest Gold(const std::string& n) { return {0, 2, n}; }
inline Quest Cookies(int n) { return {0, 3, std::to_string(n)}; }
inline Quest Cards(int idx, int n) { return {2, idx, std::to_string(n)}; }
inline Quest Box(int idx) { return {4, idx, "1"}; }
inline Quest TimeWarp(int seconds) { return {1, 0, std::to_string(seconds)}; }

// The same list of quests on every stage up to 10, with the given Define values.
inline void WriteQuests(const Assets& a, const std::vector<Quest>& list) {
    a.FilterRows("Stage_Quest",
                 [](const engine::Json& row) { return std::stoi(row["stage"].get<std::string>()) > 10; });
    engine::Json rows = a.ReadTable("Stage_Quest");
    for (int stage = 1; stage <= 10; ++stage)
        for (const Quest& q : list)
            rows.push_back({{"stage", std::to_string(stage)},
                            {"quest_num", std::to_string(q.kind)},
                            {"target", "-1"},
                            {"value", q.goal},
                            {"reward_type", std::to_string(q.rewardType)},
                            {"reward_idx", std::to_string(q.rewardIdx)},
                            {"reward_value", q.rewardValue}});
    a.WriteTable("Stage_Quest", rows);
    for (int stage = 1; stage <= 10; ++stage)
        a.PatchRow("Stage", "idx", std::to_string(stage),
                   [&](engine::Json& row) { row["quest_require_count"] = std::to_string(list.size()); });
}

// What the gift-box pop-up was asked to show, in order.
struct GiftBoxCall {
    std::vector<game::PopupRewardData> boxes;
    bool isAdUpgrade;
};

class QuestClearTest : public ::testing::Test {
protected:
    QuestClearTest() {
        assets.SetDefine("ad_quest_upgrade_start_stage", "3");
        assets.SetDefine("ad_quest_clear_cnt", "3");
        assets.SetDefine("piggybank_start_stage", "5");
        assets.SetDefine("piggybank_gem_cnt", "5");
        assets.SetDefine("ad_quest_upgrade_gem", "50");
        assets.SetDefine("ad_quest_upgradebox_gold", "2");
        assets.SetDefine("ad_quest_upgradebox_card", "2");
        assets.SetDefine("ad_quest_upgradebox_cookie", "30");
        assets.SetDefine("ad_quest_upgradebox_timewarp", "2");
    }
    ~QuestClearTest() override {
        game::PopupShows::Popup_RewardGiftBox_ShowPopup_RewardGiftBox = savedGiftBox_;
    }

    void Boot(int stage) {
        g = std::make_unique<Game>();
        g->WaitLoading();
        // The gift box shows as it does, and the test keeps what it was given.
        savedGiftBox_ = game::PopupShows::Popup_RewardGiftBox_ShowPopup_RewardGiftBox;
        game::PopupShows::Popup_RewardGiftBox_ShowPopup_RewardGiftBox =
            [this](game::PopupBase& p, const std::vector<game::PopupRewardData>& boxes, bool up) {
                giftBoxes.push_back({boxes, up});
                if (savedGiftBox_) savedGiftBox_(p, boxes, up);
            };
        GoToStage(stage);
    }
    void GoToStage(int stage) {
        g->record().SetStage(stage);
        g->Rebuild();
        g->Frames(1);
    }

    static game::QuestManager* Quests() { return game::QuestManager::Current(); }
    static game::UserQuestData& Slots() { return game::UserData::Instance().StageData().QuestData(); }
    static game::QuestItem* Row(int i) { return Quests()->questItems[static_cast<size_t>(i)].get(); }
    static game::Popup_QuestInfo* Detail() {
        return game::GamePopup::Instance()->FindPopup<game::Popup_QuestInfo>();
    }
    static std::string Local(const char* key) { return game::LocalizationManager::Instance().GetLocal(key); }
    static std::string Toast() {
        auto* toast = game::GamePopup::Instance()->popup_SemiNotice.get();
        return toast && toast->gameObject()->activeSelf() ? toast->lbText->text : "";
    }
    static engine::BigInteger Wallet(game::E_GOODS goods) {
        return game::UserData::Instance().getGoods(goods);
    }
    static int Interstitials() {
        int n = 0;
        for (auto& c : engine::AndroidBridge::Calls())
            if (c.kind == "call" && c.member == "showInterstitialAd") ++n;
        return n;
    }

    // A tap through the real hit test on a shown object, with the quest panel in view.
    bool TapObj(engine::GameObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return false;
        g->scene()->MoveCamera(0, false, nullptr);
        g->Frames(1);
        auto p = g->host().ScreenPointOf(obj);
        if (!p) return false;
        g->host().TapScreen(*p);
        g->Frames(1);
        return true;
    }
    template <class T>
    bool TapObj(const engine::Ref<T>& c) {
        return c && TapObj(c->gameObject());
    }
    // The row's quest brought to its goal through the quest sink.
    void Complete(int row = 0) {
        const game::Stage_QuestInfo* q = Row(row)->stageQuestInfo;
        Quests()->AddQuestValue(q->questIdx, q->value - Slots().GetQuestValue(q->order), q->target);
    }
    // Opens the first row's detail by a tap.
    game::Popup_QuestInfo* OpenFirst() {
        EXPECT_TRUE(TapObj(Row(0)->gameObject()));
        return Detail();
    }
    // Completes, opens and claims the first row plainly; the order it held.
    int ClaimFirst() {
        Complete();
        const int order = Row(0)->GetQuestOrder();
        auto* p = OpenFirst();
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_TRUE(TapObj(p->btnClear));
        }
        g->Frames(1);
        return order;
    }
    // A video claim of the first row, the next video answering as scripted.
    void ClaimFirstWithVideo(game::AdPluginStandIn::Answer answer = game::AdPluginStandIn::Answer::Fill) {
        Complete();
        auto* p = OpenFirst();
        ASSERT_NE(p, nullptr);
        game::AdPluginStandIn::ScriptNext(answer);
        ASSERT_TRUE(TapObj(p->btnClear_AD));
        g->Advance(3);
    }

    Assets assets;
    std::unique_ptr<Game> g;
    std::vector<GiftBoxCall> giftBoxes;

private:
    game::PopupShows::Op<const std::vector<game::PopupRewardData>&, bool> savedGiftBox_;
};

}  // namespace quest_test
