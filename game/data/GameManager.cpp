/*
 * Maps rewards, cards, quests and abilities to icon names, colours and texts, stores and loads
 * player records, and pays out reward packs. The lookups keep no state of their own: they read the
 * tables, and some names gain a _seasonal suffix while the game type is not 0. GetRewardSort turns
 * a reward into the concrete items it stands for. SetRewardPack uses it to open boxes, requests
 * the pop-ups, and then hands each granted item to UserData.
 */
#include "game/data/GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/IHudHooks.h"
#include "game/data/IPopupHooks.h"
#include "game/data/IQuestHooks.h"
#include "game/data/LineFloorProvider.h"
#include "game/data/LocalizationManager.h"
#include "game/data/QuestInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserRecordFormat.h"

namespace game {
namespace {

constexpr int kStartFloorIdx = 1000;
constexpr int kEndFloorIdx = 9999;

// Null while the table manager does not exist, so callers fall back to empty results and every use
// has to test the pointer.
const TableManager* Tables() { return TableManager::Exists() ? &TableManager::Instance() : nullptr; }

const CardInfo* FindCard(int idx) {
    const TableManager* tables = Tables();
    return tables ? tables->_dataCard.GetInfo(idx) : nullptr;
}

const LayerObjectInfo* FindFloorKind(int idx) {
    const TableManager* tables = Tables();
    // A negative idx means no floor and is never looked up in the table.
    return tables && idx >= 0 ? tables->_dataLayerObject.GetInfo(idx) : nullptr;
}

// The floor kind a quest target names: 0 the start floor, 99 the end floor, n the floor at
// position n - 1 of the line; null when there is none.
const LayerObjectInfo* TargetFloor(int target) {
    if (target == 99) return FindFloorKind(kEndFloorIdx);
    if (target == 0) return FindFloorKind(kStartFloorIdx);
    // Targets count from 1 and line positions from 0, so target 3 asks for position 2. The two
    // fixed targets must be handled before this subtraction.
    return FindFloorKind(LineFloorProvider::FloorIdxAt(target - 1));
}

std::string CardHeadIcon(int idx) {
    const CardInfo* card = FindCard(idx);
    return card ? card->GetCardHeadImg() : "";
}

std::string Seasonal(const std::string& icon, bool seasonal) { return seasonal ? icon + "_seasonal" : icon; }

}  // namespace

bool GameManager::IsEventStage() { return GameTypeProvider::GameType() != 0; }

// ---- goods, rewards and boxes ----

std::string GameManager::GetGoodsIcon(E_GOODS type, bool isOriginal) {
    // isOriginal forces the plain picture even in an event stage. Gems and fortune tickets have
    // one picture, so it makes no difference to them.
    const bool seasonal = !isOriginal && IsEventStage();
    switch (type) {
        case E_GOODS::GEM:
        case E_GOODS::GEM_FREE:
            return "icon_gem_popup";
        case E_GOODS::GOLD:
            return Seasonal("icon_coin_popup", seasonal);
        case E_GOODS::CARD_UPGRADE:
            return Seasonal("icon_cookie_popup", seasonal);
        case E_GOODS::FORTUNE_TICKET:
            return "icon_fortuneticket_popup";
    }
    return "";
}

std::string GameManager::GetRewardIcon(int type, int idx, bool isOriginal) {
    // The int comes from tables or records and is cast unchecked; a number outside the enum
    // matches no case and ends at the empty name below.
    switch (static_cast<E_REWARD>(type)) {
        case E_REWARD::GOODS:
            return GetGoodsIcon(static_cast<E_GOODS>(idx), isOriginal);
        case E_REWARD::TIME_WARP:
            return Seasonal("icon_timewarp", IsEventStage());  // isOriginal does not apply
        case E_REWARD::CARD:
            return CardHeadIcon(idx);
        case E_REWARD::CARD_RANDOM:
            return "icon_quest_card_all";
        case E_REWARD::BOX: {
            const TableManager* tables = Tables();
            return tables ? tables->_dataRewardBox.GetIconPath(idx) : "";
        }
    }
    return "";
}

std::string GameManager::GetRewardIcon(const RewardData& rData) {
    return GetRewardIcon(rData.GetRewardType(), rData.GetRewardIdx(), false);
}

engine::Sprite GameManager::GetRewardIconSprite(int type, int idx, bool isOriginal) {
    // The atlas has to match where GetRewardIcon's name lives: boxes in the store atlas, single
    // cards in the card atlas, everything else, random cards included, in the UI atlas.
    const std::string& atlas = type == static_cast<int>(E_REWARD::BOX)    ? GameResources::Atlas_StoreIcon
                               : type == static_cast<int>(E_REWARD::CARD) ? GameResources::Atlas_Card
                                                                          : GameResources::Atlas_GameUI;
    return GameResources::GetAtlasSprite(atlas, GetRewardIcon(type, idx, isOriginal));
}

engine::Sprite GameManager::GetRewardIconSprite(E_REWARD type, int idx, bool isOriginal) {
    return GetRewardIconSprite(static_cast<int>(type), idx, isOriginal);
}

engine::Sprite GameManager::GetRewardIconSprite(const RewardData& rData, bool isOriginal) {
    return GetRewardIconSprite(rData.GetRewardType(), rData.GetRewardIdx(), isOriginal);
}

std::string GameManager::GetBoxRewardInfoIcon(int type, int idx) {
    // Unlike GetRewardIcon, the caller cannot ask for the plain picture here.
    const bool seasonal = IsEventStage();
    switch (static_cast<E_REWARD>(type)) {
        case E_REWARD::GOODS:
            switch (idx) {
                case 0:
                case 1:
                    return "icon_gems";
                case 2:
                    return Seasonal("icon_coins", seasonal);
                case 3:
                    return Seasonal("icon_cookies", seasonal);
                case 4:
                    return "icon_fortuneticket";
                default:
                    return "";
            }
        case E_REWARD::TIME_WARP:
            return Seasonal("icon_timewarp", seasonal);
        case E_REWARD::CARD:
            return CardHeadIcon(idx);
        case E_REWARD::CARD_RANDOM:
            switch (static_cast<E_CARD_RANDOM>(idx)) {
                case E_CARD_RANDOM::STAGE_NOW_NORMAL:
                case E_CARD_RANDOM::STAGE_NEXT_NORMAL:
                case E_CARD_RANDOM::ALL_NORMAL:
                    return "icon_commoncards";
                case E_CARD_RANDOM::ALL_RARE:
                    return "icon_rarecards";
                case E_CARD_RANDOM::ALL_EPIC:
                    return "icon_epiccards";
                // Sets that mix grades have no icon in this list and give an empty name;
                // GetCardRandomIcon does name them.
                default:
                    return "";
            }
        case E_REWARD::BOX:
            return "";
    }
    return "";
}

std::string GameManager::GetBoxRewardInfoIcon(const RewardData& rData) {
    return GetBoxRewardInfoIcon(rData.GetRewardType(), rData.GetRewardIdx());
}

std::string GameManager::GetTimewarpIcon(int num) { return "Timewarp_" + std::to_string(num); }

std::string GameManager::GetCardRandomIcon(int idx) {
    switch (static_cast<E_CARD_RANDOM>(idx)) {
        case E_CARD_RANDOM::STAGE_NOW_NORMAL:
        case E_CARD_RANDOM::STAGE_NEXT_NORMAL:
        case E_CARD_RANDOM::ALL_NORMAL:
            return "icon_quest_card_normal";
        case E_CARD_RANDOM::STAGE_NEXT_NORMAR_RARE:
        case E_CARD_RANDOM::ALL_NORMAL_RARE:
            return "icon_quest_card_normalrare";
        case E_CARD_RANDOM::ALL_RARE:
            return "icon_quest_card_rare";
        case E_CARD_RANDOM::ALL_EPIC:
            return "icon_quest_card_epic";
        case E_CARD_RANDOM::ALL_NORMAL_RARE_EPIC:
            return "icon_quest_card_all";
        case E_CARD_RANDOM::ALL_RARE_EPIC:
            return "icon_quest_card_rareepic";
    }
    // Reached only by an idx outside the enum, which is shown like the set of all grades.
    return "icon_quest_card_all";
}

// ---- cards ----

std::string GameManager::GetCardGradeBG(int grade, bool front) {
    const std::string side = front ? "front" : "back";
    switch (grade) {
        case 1:
            return "common_card_" + side;
        case 2:
            return "rare_card_" + side;
        case 3:
            return "epic_card_" + side;
        default:
            // An unknown grade gets the common front even when the back was asked for.
            return "common_card_front";
    }
}

std::string GameManager::GetCardGradeIcon(int grade, bool isSingular) {
    switch (grade) {
        case 1:
            return isSingular ? "icon_commoncard_xs" : "icon_commoncards";
        case 2:
            return isSingular ? "icon_rarecard_xs" : "icon_rarecards";
        case 3:
            return isSingular ? "icon_epiccard_xs" : "icon_epiccards";
        default:
            // An unknown grade gets the plural common icon whatever isSingular says.
            return "icon_commoncards";
    }
}

std::string GameManager::GetCardGradeStr(int grade) {
    switch (grade) {
        case 1:
            return LocalizationManager::Instance().GetLocal("str_card_grade_normal");
        case 2:
            return LocalizationManager::Instance().GetLocal("str_card_grade_rare");
        case 3:
            return LocalizationManager::Instance().GetLocal("str_card_grade_epic");
        default:
            // A fixed text, not a localized one, for a grade outside 1 to 3.
            return "Normal";
    }
}

std::string GameManager::GetCardBackIcon(int grade) {
    return grade == 3 ? "icon_epic_dog" : grade == 2 ? "icon_rare_dog" : "icon_normal_dog";
}

std::string GameManager::GetCardTitle(int grade) {
    return grade == 3 ? "ribbon_epic" : grade == 2 ? "ribbon_rare" : "ribbon_common";
}

std::string GameManager::GetBgTileColor(int grade, bool isTile) {
    const char* base = grade == 3 ? "Epic" : grade == 2 ? "Rare" : "Common";
    return std::string(base) + (isTile ? "_Tile" : "_Base");
}

std::string GameManager::GetBgTileColor(const std::string& boxName, bool isTile, bool isUpgrade) {
    // Box names other than these two count as grade 1.
    int grade = boxName == "box_shopspecial" ? 2 : boxName == "box_shoplegendary" ? 3 : 1;
    // An upgrade lifts the tile by one grade and stops at 3: box_shopspecial goes from Rare to
    // Epic, while box_shoplegendary stays Epic.
    if (isUpgrade && grade < 3) ++grade;
    return GetBgTileColor(grade, isTile);
}

namespace {
// Picks one of four colours; the last serves any grade outside 1 to 3, so the colour getters below
// need no range check.
engine::Color ByGrade(int grade, engine::Color g1, engine::Color g2, engine::Color g3, engine::Color other) {
    return grade == 1 ? g1 : grade == 2 ? g2 : grade == 3 ? g3 : other;
}
constexpr engine::Color Rgb(int r, int g, int b) { return engine::Color::FromBytes(r, g, b, 255); }
}  // namespace

engine::Color GameManager::GetCardGradeInnerColor(int grade, bool front) {
    if (front)
        return ByGrade(grade, Rgb(255, 244, 187), Rgb(191, 245, 241), Rgb(251, 214, 248), Rgb(250, 203, 141));
    return ByGrade(grade, Rgb(250, 203, 141), Rgb(183, 233, 237), Rgb(253, 209, 221), Rgb(250, 203, 141));
}

engine::Color GameManager::GetCardGradeTextColor(int grade) {
    // The fallback is a colour of its own here, whereas the outline, bar and card colours reuse
    // that of grade 1.
    return ByGrade(grade, Rgb(255, 235, 200), Rgb(87, 200, 210), Rgb(217, 135, 189), Rgb(191, 137, 104));
}

engine::Color GameManager::GetCardGradeTextOutlineColor(int grade) {
    return ByGrade(grade, Rgb(148, 93, 14), Rgb(9, 129, 169), Rgb(163, 50, 124), Rgb(148, 93, 14));
}

engine::Color GameManager::GetCardGradeBarBGColor(int grade) {
    return ByGrade(grade, Rgb(194, 119, 48), Rgb(0, 154, 199), Rgb(243, 71, 164), Rgb(194, 119, 48));
}

engine::Color GameManager::GetCardColor(int grade) {
    return ByGrade(grade, Rgb(234, 179, 95), Rgb(89, 216, 230), Rgb(242, 128, 204), Rgb(234, 179, 95));
}

std::string GameManager::GetRandomSkeletalDance() {
    return "card_dance_" + std::to_string(engine::Random::Range(1, 4));
}

// ---- quests ----

std::string GameManager::GetQuestIcon(const QuestInfo* questInfo, int target) {
    if (!questInfo) return "";
    // Quests aimed at one floor or one card show that target's picture; the rest use the icon of
    // their table row.
    switch (questInfo->GetQuestTypeIdx()) {
        case E_QUEST_TYPE::LAYER_UP_TARGET:
        case E_QUEST_TYPE::LAYER_JUMP_UP_TARGET:
        case E_QUEST_TYPE::LAYER_COMPLETE_TARGET:
        case E_QUEST_TYPE::LAYER_COMPLETE_TARGET_ACC:
        case E_QUEST_TYPE::GOLD_GET_LAYER_TARGET:
        case E_QUEST_TYPE::GOLD_GET_LAYER_TARGET_ACC:
        case E_QUEST_TYPE::LAYER_OPEN_TARGET: {
            // The target may name a floor the current line does not have, in which case the icon
            // is empty.
            const LayerObjectInfo* floor = TargetFloor(target);
            return floor ? floor->GetIconPath() : "";
        }
        case E_QUEST_TYPE::CARD_UPGRADE_TARGET_ACC:
        case E_QUEST_TYPE::CARD_UPGRADE_TARGET:
            return CardHeadIcon(target);
        default:
            break;
    }
    const std::string& icon = questInfo->GetIcon();
    // Only these four names have a seasonal variant. Any other icon is returned unchanged, since a
    // suffixed name would match no case handled here.
    if (IsEventStage() && (icon == "icon_cookie_popup" || icon == "icon_coin_popup" ||
                           icon == "icon_quest_boost" || icon == "icon_quest_welshcookie"))
        return icon + "_seasonal";
    return icon;
}

std::string GameManager::GetQuestIcon(int questIdx, int target) {
    const TableManager* tables = Tables();
    // Without tables a null quest is passed on, which the other overload answers with an empty
    // name.
    return GetQuestIcon(tables ? tables->_dataQuest.GetInfo(questIdx) : nullptr, target);
}

std::string GameManager::GetQuestTargetName(E_QUEST_TYPE type, int target) {
    // For these two types the target is a card idx; for every other type it is read as a floor
    // position, with -1 for no target.
    if (type == E_QUEST_TYPE::CARD_UPGRADE_TARGET_ACC || type == E_QUEST_TYPE::CARD_UPGRADE_TARGET) {
        const CardInfo* card = FindCard(target);
        return card ? card->GetName() : "";
    }
    return GetTargetLayerOrderName(target);
}

std::string GameManager::GetTargetLayerOrderName(int targetLayerOrder) {
    // -1 stands for no target. Without this test TargetFloor would ask the line for position -2.
    if (targetLayerOrder == -1) return "";
    const LayerObjectInfo* floor = TargetFloor(targetLayerOrder);
    return floor ? floor->GetName() : "";
}

// Turns a box icon name into its quest chest name. An upgrade moves normal and basic boxes to the
// rare chest, and special and legendary boxes to the epic one. Unknown names give an empty string.
std::string GameManager::SetQuestIconStr(const std::string& IconName, bool isUpgrade) {
    if (IconName == "icon_box_normal") return isUpgrade ? "icon_quest_chest_rare" : "icon_quest_chest_normal";
    if (IconName == "icon_box_shopbasic")
        return isUpgrade ? "icon_quest_chest_rare" : "icon_quest_chest_basic";
    if (IconName == "icon_box_shopspecial")
        return isUpgrade ? "icon_quest_chest_epic" : "icon_quest_chest_special";
    if (IconName == "icon_box_shoplegendary")
        return isUpgrade ? "icon_quest_chest_epic" : "icon_quest_chest_legendary";
    return "";
}

// ---- abilities and landmarks ----

std::string GameManager::GetAbilityIcon(E_ABILITY type) {
    switch (type) {
        case E_ABILITY::CREATE_COOKIE:
            // Passing false lets the cookie icon follow the event stage; the gem icon is the same
            // in both.
            return GetGoodsIcon(E_GOODS::CARD_UPGRADE, false);
        case E_ABILITY::CREATE_CARD_NOR:
            return GetCardGradeIcon(1, true);
        case E_ABILITY::CREATE_CARD_RARE:
            return GetCardGradeIcon(2, true);
        case E_ABILITY::CREATE_CARD_EPIC:
            return GetCardGradeIcon(3, true);
        case E_ABILITY::CREATE_GEM:
            return GetGoodsIcon(E_GOODS::GEM, false);
    }
    return "";
}

engine::Sprite GameManager::GetAbilityIconSprite(E_ABILITY type) {
    // All ability icons, the card-grade ones included, are looked up in the UI atlas.
    return GameResources::GetAtlasSprite(GameResources::Atlas_GameUI, GetAbilityIcon(type));
}

std::string GameManager::GetLandmarkIcon(int idx) {
    return idx == 0 ? "00_base_landmark" : "img-doggypass_" + std::to_string(idx);
}

// ---- player records and reward payout ----

void GameManager::SavePlayerPrefs(const std::string& saveKey, const std::string& data) {
    engine::SettingsStore::SetString(saveKey, data);
}

std::string GameManager::LoadPlayerPrefs(const std::string& saveKey) {
    // A key that was never saved reads as an empty string, so the caller cannot tell it from a
    // saved empty record.
    return engine::SettingsStore::GetString(saveKey, "");
}

void GameManager::LoadDataAll(const std::function<void()>& callback) {
    // User records are loaded first, tutorial data second, and the callback runs last, before this
    // method returns, so it can rely on both load calls having been made. An empty callback is
    // allowed.
    UserData::Instance().Load_AllData();
    IHudHooks::Get().LoadTutorialData();
    if (callback) callback();
}

// Resolves a reward into the items to grant. Random cards are drawn on each call, so two calls for
// the same reward can differ; a caller that both shows and grants the result must keep one list.
// For a box it returns the contents of a single box and ignores the reward's amount, which
// SetRewardPack handles by calling once per box.
std::vector<RewardData> GameManager::GetRewardSort(const RewardData& rewardData) {
    const TableManager* tables = Tables();
    switch (rewardData.GetRewardTypeEnum()) {
        case E_REWARD::CARD_RANDOM: {
            if (!tables) return {};
            // The draw takes an int count while rewards carry big integers, hence the narrowing.
            const int count = UserRecordFormat::SaturateInt(rewardData.GetRewardValue(), "random cards");
            return tables->_dataCard.GetCardRandomIdx(static_cast<E_CARD_RANDOM>(rewardData.GetRewardIdx()),
                                                      count);
        }
        case E_REWARD::BOX: {
            std::vector<RewardData> list;
            const auto* rows = tables ? tables->_dataRewardBox.GetInfo(rewardData.GetRewardIdx()) : nullptr;
            if (!rows) return list;
            for (const RewardBoxInfo& row : *rows) {
                RewardData r = row.GetRewardData();
                // Rows with a zero or negative amount add nothing to the box.
                if (r.GetRewardValue().Sign() <= 0) continue;
                // Random cards inside a box are drawn now and added card by card. A row of 50 gems
                // and a row of random cards give one gem entry followed by the drawn cards. A box
                // listed inside a box is not opened; it is added as it stands.
                if (r.GetRewardTypeEnum() == E_REWARD::CARD_RANDOM) {
                    for (auto& card : GetRewardSort(r)) list.push_back(std::move(card));
                } else {
                    list.push_back(std::move(r));
                }
            }
            return list;
        }
        default:
            // Everything else already is a concrete item and comes back as a list of one.
            return {rewardData};
    }
}

int GameManager::CardSorting(const RewardData& rewardData) {
    // Serves as a sort key: a card's grade, or 0 for other rewards and for cards without a table
    // row, which puts them after all graded cards.
    if (rewardData.GetRewardTypeEnum() != E_REWARD::CARD) return 0;
    const CardInfo* card = FindCard(rewardData.GetRewardIdx());
    return card ? card->grade : 0;
}

void GameManager::SetRewardPack(const std::vector<RewardData>& rewardList, bool isDim2) {
    engine::SettingsStore::ActionScope save;  // one pack, one commit, whoever pays it out
    // Three views of the pack: shown feeds the summary pop-up, grant is what is paid, and
    // giftBoxes holds the contents of each opened box for its own pop-up. Box contents never enter
    // shown.
    std::vector<RewardData> shown;
    std::vector<RewardData> grant;
    std::vector<PopupRewardData> giftBoxes;
    for (const RewardData& reward : rewardList) {
        if (reward.GetRewardTypeEnum() != E_REWARD::BOX) {
            shown.push_back(reward);  // a random card is drawn only when granted
            grant.push_back(reward);
            continue;
        }
        const TableManager* tables = Tables();
        const auto* rows = tables ? tables->_dataRewardBox.GetInfo(reward.GetRewardIdx()) : nullptr;
        // A box that cannot be opened is logged and skipped; the rest of the pack is still paid.
        if (!rows || rows->empty()) {
            engine::Log::Error("GameManager : reward box " + std::to_string(reward.GetRewardIdx()) +
                               " has no rows, nothing granted");
            continue;
        }
        // Each unit is opened separately. An amount of 2 gives two independent draws, two gift box
        // entries and two quest steps; zero or less opens none.
        const int units = UserRecordFormat::SaturateInt(reward.GetRewardValue(), "reward boxes");
        for (int unit = 0; unit < units; ++unit) {
            std::vector<RewardData> contents = GetRewardSort(reward);
            // The same draw must reach both lists, or the player would see other cards than those
            // granted. The copy comes before the move below, which empties contents.
            grant.insert(grant.end(), contents.begin(), contents.end());
            giftBoxes.emplace_back(reward.GetRewardIdx(), std::move(contents));
            IQuestHooks::Get().AddQuestValue(E_QUEST_TYPE::REWARD_BOX_OPEN, 1, -1);
        }
    }

    auto& popups = IPopupHooks::Get();
    // Decides both which pop-up call comes first and whether this method starts the queue at the
    // end.
    const bool hasGiftBox = !giftBoxes.empty();
    if (hasGiftBox)
        popups.ShowPopup_RewardGiftBox(giftBoxes, nullptr, false);
    else
        popups.AddPopupQueueReady([] { IPopupHooks::Get().StartPopupQueue(); });

    // Highest grade first. The sort is stable, so equal keys keep their pack order: gold, a grade
    // 1 card and a grade 3 card become grade 3, grade 1, gold. Only the display order changes, as
    // grant is left alone.
    std::stable_sort(shown.begin(), shown.end(), [](const RewardData& a, const RewardData& b) {
        return CardSorting(a) > CardSorting(b);
    });
    if (isDim2)
        popups.ShowPopup_RewardDim_Multi(shown);
    else
        popups.ShowPopup_RewardDim(shown);

    // The state changes before any of these pop-ups is drawn.
    for (const RewardData& reward : grant) UserData::Instance().setReward(reward);
    // The queue is started here only for a pack without an opened box, and only after the grants,
    // so the queued pop-ups meet the updated records.
    if (!hasGiftBox) popups.StartPopupQueue();
}

}  // namespace game
