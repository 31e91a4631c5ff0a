#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sprites/Sprite.h"
#include "game/data/GameEnums.h"
#include "game/data/RewardData.h"

namespace game {

class QuestInfo;

// Static game services every screen shares. This part gives the same sprite, colour and label
// names for the same things; on an event stage several icons take their "_seasonal" variant.
class GameManager {
public:
    // ---- goods, rewards and boxes ----
    // isOriginal: the plain icon on event stages too.
    static std::string GetGoodsIcon(E_GOODS type, bool isOriginal = false);
    static std::string GetRewardIcon(int type, int idx, bool isOriginal = false);
    static std::string GetRewardIcon(const RewardData& rData);
    // From "Atlas_StoreIcon" for a box, "Atlas_Card" for a card, else "Atlas_GameUI".
    static engine::Sprite GetRewardIconSprite(int type, int idx, bool isOriginal);
    static engine::Sprite GetRewardIconSprite(E_REWARD type, int idx, bool isOriginal);
    static engine::Sprite GetRewardIconSprite(const RewardData& rData, bool isOriginal);
    // The larger icons of a box's content list.
    static std::string GetBoxRewardInfoIcon(int type, int idx);
    static std::string GetBoxRewardInfoIcon(const RewardData& rData);
    static std::string GetTimewarpIcon(int num);
    static std::string GetCardRandomIcon(int idx);

    // ---- cards (grade: Common 1, Rare 2, Epic 3) ----
    static std::string GetCardGradeBG(int grade, bool front);
    static std::string GetCardGradeIcon(int grade, bool isSingular);
    static std::string GetCardGradeStr(int grade);
    static std::string GetCardBackIcon(int grade);
    static std::string GetCardTitle(int grade);
    // Names of the named-colour asset.
    static std::string GetBgTileColor(int grade, bool isTile);
    static std::string GetBgTileColor(const std::string& boxName, bool isTile, bool isUpgrade);
    static engine::Color GetCardGradeInnerColor(int grade, bool front);
    static engine::Color GetCardGradeTextColor(int grade);
    static engine::Color GetCardGradeTextOutlineColor(int grade);
    static engine::Color GetCardGradeBarBGColor(int grade);
    static engine::Color GetCardColor(int grade);
    // "card_dance_1" to "card_dance_3", uniformly.
    static std::string GetRandomSkeletalDance();
    static std::string GetRandomFigureDance() { return GetRandomSkeletalDance(); }

    // ---- quests ----
    static std::string GetQuestIcon(const QuestInfo* questInfo, int target);
    static std::string GetQuestIcon(int questIdx, int target);
    static std::string GetQuestTargetName(E_QUEST_TYPE type, int target);
    // -1 none, 0 the start floor, 99 the end floor, n the n-th middle floor of the line.
    static std::string GetTargetLayerOrderName(int targetLayerOrder);
    static std::string SetQuestIconStr(const std::string& IconName, bool isUpgrade);

    // ---- abilities and landmarks ----
    static std::string GetAbilityIcon(E_ABILITY type);
    static engine::Sprite GetAbilityIconSprite(E_ABILITY type);
    static engine::Sprite GetAbilityIconSprite(int ability) {
        return GetAbilityIconSprite(static_cast<E_ABILITY>(ability));
    }
    static std::string GetLandmarkIcon(int idx);

    // ---- player records and reward payout ----
    // The settings store's text of a key ("" when absent); a set is durable when it returns.
    static void SavePlayerPrefs(const std::string& saveKey, const std::string& data);
    static std::string LoadPlayerPrefs(const std::string& saveKey);
    // Every player record, then the tutorial progress, then the callback when given.
    static void LoadDataAll(const std::function<void()>& callback = nullptr);
    // What one reward really gives: boxes rolled, random cards drawn, each once.
    static std::vector<RewardData> GetRewardSort(const RewardData& rewardData);
    // Pays a list with its pop-ups: gift boxes first (one page per unit), then the dim pop-up.
    static void SetRewardPack(const std::vector<RewardData>& rewardList, bool isDim2);
    // The card row's grade for a CARD reward, else 0.
    static int CardSorting(const RewardData& rewardData);

private:
    static bool IsEventStage();
};

}  // namespace game
