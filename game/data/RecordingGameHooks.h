#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/IFieldHooks.h"
#include "game/data/IHudHooks.h"
#include "game/data/IPopupHooks.h"
#include "game/data/IQuestHooks.h"

namespace game {

// Records every call the player records make into the pop-ups, the HUD, the field and the
// quest manager in one ordered list, for tests and scripted runs. The field's answers (card
// bonus, the floors' cards, offline gold) are set by the test.
//
// Call texts: the operation's name, then its arguments separated by blanks; a reward is
// "type:idx:amount", a list of rewards is its rewards joined by ",", a gift-box page is
// "box#" + its idx + "[" + rewards + "]".
class RecordingGameHooks : public IPopupHooks, public IHudHooks, public IFieldHooks, public IQuestHooks {
public:
    struct Quest {
        E_QUEST_TYPE type;
        engine::BigInteger value;
        int target;
        bool operator==(const Quest&) const = default;
    };

    // A new recorder installed for all four interfaces.
    static std::shared_ptr<RecordingGameHooks> Install();

    // ---- pop-ups ----
    void ShowPopup_PiggyBank() override;
    void ShowPopup_NewCard(int cardIdx) override;
    void ShowPopup_CardUpAniReady(int cardIdx, int beValue, int afValue) override;
    void ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue) override;
    void ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& giftBoxes,
                                 std::function<void()> endCallback, bool isAdUpgrade) override;
    void ShowPopup_RewardDim(const std::vector<RewardData>& rewards) override;
    void ShowPopup_RewardDim_Multi(const std::vector<RewardData>& rewards) override;
    void AddPopupQueueReady(std::function<void()> action) override;
    void StartPopupQueue() override;

    // ---- HUD ----
    void RedrawGoods() override;
    void RedrawVIP() override;
    void RedrawPiggyBank() override;
    void RedrawReddot(int menu, bool isReddot) override;
    void LoadTutorialData() override;

    // ---- field ----
    void RedrawRailOpenButton() override;
    void RedrawSlotPrice() override;
    void RedrawAllSlotBtn() override;
    void RefreshLayerGold(int cardIdx, bool drawBtn) override;
    int GetLayerCardTotalBonusValue(int layerIdx) override;
    void RedrawCardNpc(int cardIdx) override;
    void RedrawSpecialGuest(int cardIdx) override;
    void RedrawLandmarkProgress() override;
    std::vector<int> GetNotAutoRailCardIdx() override { return notAutoRailCards; }
    std::vector<int> GetAllRailCardIdx() override { return allRailCards; }
    int GetEndRailLayerOrder() override { return endRailLayerOrder; }
    engine::BigInteger GetOfflineGold(int timeSec, bool autoPenalty) override;

    // ---- quests ----
    void AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target) override;
    void StartEventValueAni() override;
    void RedrawEventValue(bool isAniCheck) override;

    // Appends a note of the test's own to the call list (to mark a point in the order).
    void Note(const std::string& text) { calls.push_back(text); }
    // The calls whose text starts with prefix, in order.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    int Count(const std::string& exactCall) const;
    // Quest progress of one kind, summed.
    engine::BigInteger QuestTotal(E_QUEST_TYPE type) const;
    void Clear();

    static std::string Text(const RewardData& reward);
    static std::string Text(const std::vector<RewardData>& rewards);

    std::vector<std::string> calls;
    std::vector<Quest> quests;
    std::vector<std::vector<PopupRewardData>> giftBoxes;
    std::vector<std::vector<RewardData>> dims;  // ShowPopup_RewardDim and _Multi, in order
    std::vector<std::function<void()>> heldQueue;

    // Answers of the field.
    std::map<int, int> cardBonusByLayerIdx;  // absent: 0 (no such floor)
    // Called by RefreshLayerGold, so a test can let the bonus follow the card levels.
    std::function<void(int cardIdx)> onRefreshLayerGold;
    std::vector<int> notAutoRailCards;
    std::vector<int> allRailCards;
    int endRailLayerOrder = 1;
    engine::BigInteger offlineGoldPerSecond;
};

}  // namespace game
