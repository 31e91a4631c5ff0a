/*
 * Stands in for the pop-ups, the HUD, the field and the quest manager, and writes the calls it
 * receives as text into one list. Pop-up rewards and quest values are also kept as objects, so a
 * test can check them without parsing text. Field queries return values that the test sets
 * beforehand. Install comes first; after the run the test reads the lists or the filter and sum
 * helpers, and Clear prepares the next step.
 */
#include "game/data/RecordingGameHooks.h"

#include <algorithm>

namespace game {

namespace {
std::string Num(int v) { return std::to_string(v); }
}  // namespace

std::shared_ptr<RecordingGameHooks> RecordingGameHooks::Install() {
    // One object serves all four interfaces, so calls through different interfaces land in the
    // same list in the order they were made.
    auto hooks = std::make_shared<RecordingGameHooks>();
    IPopupHooks::Set(hooks);
    IHudHooks::Set(hooks);
    IFieldHooks::Set(hooks);
    IQuestHooks::Set(hooks);
    return hooks;
}

std::string RecordingGameHooks::Text(const RewardData& reward) {
    // Type 1, index 2 and amount 300 give "1:2:300".
    return Num(reward.GetRewardType()) + ":" + Num(reward.GetRewardIdx()) + ":" +
           reward.GetRewardValue().ToString();
}

std::string RecordingGameHooks::Text(const std::vector<RewardData>& rewards) {
    std::string out;
    // The comma goes before each reward but the first; an empty list gives "".
    for (const auto& r : rewards) out += (out.empty() ? "" : ",") + Text(r);
    return out;
}

// ---- pop-ups ----

void RecordingGameHooks::ShowPopup_PiggyBank() { calls.push_back("ShowPopup_PiggyBank"); }

void RecordingGameHooks::ShowPopup_NewCard(int cardIdx) {
    calls.push_back("ShowPopup_NewCard " + Num(cardIdx));
}

void RecordingGameHooks::ShowPopup_CardUpAniReady(int cardIdx, int beValue, int afValue) {
    calls.push_back("ShowPopup_CardUpAniReady " + Num(cardIdx) + " " + Num(beValue) + " " + Num(afValue));
}

void RecordingGameHooks::ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue) {
    calls.push_back("ShowPopup_CardUpAni " + Num(cardIdx) + " " + Num(beValue) + " " + Num(afValue));
}

void RecordingGameHooks::ShowPopup_RewardGiftBox(const std::vector<PopupRewardData>& boxes,
                                                 std::function<void()>, bool isAdUpgrade) {
    // The end callback is unnamed and dropped, so code waiting for the pop-up to close does not
    // continue by itself. Box 3 with two rewards reads "ShowPopup_RewardGiftBox
    // box3[1:0:50,2:4:1]".
    std::string text = "ShowPopup_RewardGiftBox";
    for (const auto& page : boxes) text += " box" + Num(page.boxIdx) + "[" + Text(page.rewardDataList) + "]";
    if (isAdUpgrade) text += " adUpgrade";
    calls.push_back(text);
    giftBoxes.push_back(boxes);
}

void RecordingGameHooks::ShowPopup_RewardDim(const std::vector<RewardData>& rewards) {
    calls.push_back("ShowPopup_RewardDim " + Text(rewards));
    dims.push_back(rewards);
}

void RecordingGameHooks::ShowPopup_RewardDim_Multi(const std::vector<RewardData>& rewards) {
    calls.push_back("ShowPopup_RewardDim_Multi " + Text(rewards));
    // Shares dims with the plain variant; only the call text tells the two apart.
    dims.push_back(rewards);
}

void RecordingGameHooks::AddPopupQueueReady(std::function<void()> action) {
    calls.push_back("AddPopupQueueReady");
    // The action is held, not run. A test that needs its effect has to call it from heldQueue.
    heldQueue.push_back(std::move(action));
}

// Records the start only; the held actions stay where they are.
void RecordingGameHooks::StartPopupQueue() { calls.push_back("StartPopupQueue"); }

// ---- HUD ----

void RecordingGameHooks::RedrawGoods() { calls.push_back("RedrawGoods"); }
void RecordingGameHooks::RedrawVIP() { calls.push_back("RedrawVIP"); }
void RecordingGameHooks::RedrawPiggyBank() { calls.push_back("RedrawPiggyBank"); }
// Menu 4 switched on reads "RedrawReddot 4 on".
void RecordingGameHooks::RedrawReddot(int menu, bool isReddot) {
    calls.push_back("RedrawReddot " + Num(menu) + " " + (isReddot ? "on" : "off"));
}
void RecordingGameHooks::LoadTutorialData() { calls.push_back("LoadTutorialData"); }

// ---- field ----

void RecordingGameHooks::RedrawRailOpenButton() { calls.push_back("RedrawRailOpenButton"); }
void RecordingGameHooks::RedrawSlotPrice() { calls.push_back("RedrawSlotPrice"); }
void RecordingGameHooks::RedrawAllSlotBtn() { calls.push_back("RedrawAllSlotBtn"); }

void RecordingGameHooks::RefreshLayerGold(int cardIdx, bool drawBtn) {
    // The text differs by drawBtn: "RefreshLayerGold 7 draw" or "RefreshLayerGold 7", which an
    // exact Count treats as different calls.
    calls.push_back("RefreshLayerGold " + Num(cardIdx) + (drawBtn ? " draw" : ""));
    // Runs after the call is recorded, so whatever the callback records follows it in the list.
    if (onRefreshLayerGold) onRefreshLayerGold(cardIdx);
}

int RecordingGameHooks::GetLayerCardTotalBonusValue(int layerIdx) {
    // This query leaves no entry in calls. It reads with find, so asking for an unknown floor does
    // not add it to the map.
    auto it = cardBonusByLayerIdx.find(layerIdx);
    return it == cardBonusByLayerIdx.end() ? 0 : it->second;
}

void RecordingGameHooks::RedrawCardNpc(int cardIdx) { calls.push_back("RedrawCardNpc " + Num(cardIdx)); }
void RecordingGameHooks::RedrawSpecialGuest(int cardIdx) {
    calls.push_back("RedrawSpecialGuest " + Num(cardIdx));
}
void RecordingGameHooks::RedrawLandmarkProgress() { calls.push_back("RedrawLandmarkProgress"); }

engine::BigInteger RecordingGameHooks::GetOfflineGold(int timeSec, bool autoPenalty) {
    calls.push_back("GetOfflineGold " + Num(timeSec) + (autoPenalty ? " penalty" : ""));
    // At 5 gold per second, 60 seconds give 300. The penalty flag shows in the call text but does
    // not lower the amount.
    return offlineGoldPerSecond * engine::BigInteger(timeSec);
}

// ---- quests ----

void RecordingGameHooks::AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target) {
    calls.push_back("AddQuestValue " + Num(static_cast<int>(type)) + " " + value.ToString() + " " +
                    Num(target));
    // Kept as numbers next to the text, so QuestTotal can add amounts of any size.
    quests.push_back({type, value, target});
}

void RecordingGameHooks::StartEventValueAni() { calls.push_back("StartEventValueAni"); }

void RecordingGameHooks::RedrawEventValue(bool isAniCheck) {
    calls.push_back(std::string("RedrawEventValue ") + (isAniCheck ? "true" : "false"));
}

// ---- reading ----

std::vector<std::string> RecordingGameHooks::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

int RecordingGameHooks::Count(const std::string& exactCall) const {
    // Compares whole texts, arguments included: "RedrawCardNpc" alone does not count
    // "RedrawCardNpc 3".
    return static_cast<int>(std::count(calls.begin(), calls.end(), exactCall));
}

engine::BigInteger RecordingGameHooks::QuestTotal(E_QUEST_TYPE type) const {
    engine::BigInteger total;
    // Adds up all targets of the kind; a caller that needs one target has to go through quests
    // itself.
    for (const auto& q : quests)
        if (q.type == type) total += q.value;
    return total;
}

void RecordingGameHooks::Clear() {
    // Only the recordings go, and held actions are dropped without running. The field's answers
    // and onRefreshLayerGold stay set, and the recorder stays installed.
    calls.clear();
    quests.clear();
    giftBoxes.clear();
    dims.clear();
    heldQueue.clear();
}

}  // namespace game
