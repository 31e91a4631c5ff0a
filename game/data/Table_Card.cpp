/*
 * Loads the card records, picks the cards that fit a random type and draws rewards from them by
 * weight. GetCardRandomIdx takes its candidates from GetRandomTypeCardIdxList, which reads the
 * stage, event, floor group and floor object tables through TableManager, so those must be loaded
 * before a draw. Candidates are pointers into this table's rows and stay useful only while those
 * rows do.
 */
#include "game/data/Table_Card.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/StageProvider.h"
#include "game/data/TableManager.h"

namespace game {
namespace {

// The floors of a floor group: its middle floors in order, then the start and the end floor.
std::vector<int> GroupFloors(int group) {
    // An unknown group still gives the two fixed floors. Middle floors 3 and 7 give 3, 7, 1000,
    // 9999.
    std::vector<int> floors;
    if (const Stage_LayerGroupInfo* info = TableManager::Instance()._dataStageLayerGroup.GetInfo(group))
        floors = info->GetLayerIdxList();
    floors.push_back(1000);
    floors.push_back(9999);
    return floors;
}

std::vector<int> GradesOf(E_CARD_RANDOM type) {
    switch (type) {
        case E_CARD_RANDOM::ALL_NORMAL:
            return {1};
        case E_CARD_RANDOM::ALL_RARE:
            return {2};
        case E_CARD_RANDOM::ALL_EPIC:
            return {3};
        case E_CARD_RANDOM::ALL_NORMAL_RARE:
            return {1, 2};
        case E_CARD_RANDOM::ALL_NORMAL_RARE_EPIC:
            return {1, 2, 3};
        case E_CARD_RANDOM::ALL_RARE_EPIC:
            return {2, 3};
        // Types that name no grades end here, and the empty result makes the caller return no
        // candidates.
        default:
            return {};
    }
}

}  // namespace

void Table_Card::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        CardInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.type = GetData_Int(order, "type", true);
        info.grade = GetData_Int(order, "grade", true);
        info.name = GetData_String(order, "str_name", true);
        info.ratio = GetData_Float(order, "ratio", true);
        info.price_gem_value = GetData_Int(order, "price_gem_value", true);
        info.price_cookie_value = GetData_Int(order, "price_cookie_value", true);
        info.ability = GetData_Int(order, "ability", true);
        const int key = info.idx;
        if (!infos.Add(key, std::move(info)))
            LogRow(order, "idx", "repeated key " + std::to_string(key) + " ignored");
    }
    // These are pointers to rows owned by infos, so they are gathered only after the last row has
    // been added.
    specialInfos.clear();
    for (const auto& card : infos.Rows())
        if (card.IsSpecial()) specialInfos.push_back(&card);
    ClearJsonData();
}

std::vector<const CardInfo*> Table_Card::GetRandomTypeCardIdxList(E_CARD_RANDOM randType) const {
    std::vector<const CardInfo*> list;
    TableManager& tables = TableManager::Instance();
    const int gameType = GameTypeProvider::GameType();
    // Drops an index that has no card row, so the list never holds null. It does not drop repeats:
    // a card found on two floors is listed twice and weighs double in a draw.
    auto addCard = [&](int cardIdx) {
        if (const CardInfo* card = GetInfo(cardIdx)) list.push_back(card);
    };
    // The game type itself is the key of the event stage row.
    auto eventGroup = [&]() -> std::optional<int> {
        const EventStageInfo* info = tables._dataEventStage.GetInfo(gameType);
        if (info == nullptr) return std::nullopt;
        return info->layer_obj_Group;
    };

    switch (randType) {
        case E_CARD_RANDOM::STAGE_NOW_NORMAL:
        case E_CARD_RANDOM::STAGE_NEXT_NORMAL:
        case E_CARD_RANDOM::STAGE_NEXT_NORMAR_RARE: {
            std::optional<int> group;
            if (gameType != 0) {
                group = eventGroup();
            } else {
                const StageInfo* current = tables._dataStage.GetInfo(StageProvider::CurrentStage());
                const StageInfo* chosen = current;
                if (randType != E_CARD_RANDOM::STAGE_NOW_NORMAL) {
                    // Past the last stage there is no next row, and the current stage's group is
                    // used instead.
                    if (const StageInfo* next = tables._dataStage.GetInfo(StageProvider::SavedStage() + 1))
                        chosen = next;
                }
                if (chosen != nullptr) group = chosen->layer_obj_Group;
            }
            // No stage or event row means no group, and the result is an empty list.
            if (!group) break;
            for (int floor : GroupFloors(*group)) {
                const LayerObjectInfo* layer = tables._dataLayerObject.GetInfo(floor);
                if (layer == nullptr) continue;
                addCard(layer->GetCardIdx(1));
                if (randType == E_CARD_RANDOM::STAGE_NEXT_NORMAR_RARE) addCard(layer->GetCardIdx(2));
            }
            break;
        }
        default: {
            const std::vector<int> grades = GradesOf(randType);
            if (grades.empty()) break;
            if (gameType == 0) {
                // Outside events the whole card table is searched and each matching card is listed
                // once. The type and ratio filter applies only here, not to cards found through
                // floors.
                for (const auto& card : infos.Rows())
                    if (card.type != 2 && card.ratio > 0 &&
                        std::find(grades.begin(), grades.end(), card.grade) != grades.end())
                        list.push_back(&card);
                break;
            }
            auto group = eventGroup();
            if (!group) break;
            for (int floor : GroupFloors(*group)) {
                const LayerObjectInfo* layer = tables._dataLayerObject.GetInfo(floor);
                if (layer == nullptr) continue;
                // During an event each floor offers one card per wanted grade, so two grades over
                // five floors give at most ten entries.
                for (int grade : grades) addCard(layer->GetCardIdx(grade));
            }
            break;
        }
    }
    return list;
}

// Draws count times with replacement. A count of zero or less, or no candidates, gives an empty
// list.
std::vector<RewardData> Table_Card::GetCardRandomIdx(E_CARD_RANDOM randType, int count) const {
    std::vector<RewardData> result;
    const std::vector<const CardInfo*> candidates = GetRandomTypeCardIdxList(randType);
    if (candidates.empty()) return result;
    float total = 0;
    for (const CardInfo* card : candidates) total += card->ratio;
    // Round-off can leave the running sum just short of a draw near the total; the draw then
    // goes to the last candidate that has any weight.
    const CardInfo* lastWeighted = nullptr;
    for (const CardInfo* card : candidates)
        if (card->ratio > 0) lastWeighted = card;

    for (int n = 0; n < count; ++n) {
        const float r = engine::Random::Range(0.0f, total);
        const CardInfo* drawn = nullptr;
        float sum = 0;
        // Walks the running sum until it reaches the draw: ratios 5, 3 and 2 total 10, and a draw
        // of 6 passes 5, stops at 8 and takes the second card.
        for (const CardInfo* card : candidates) {
            sum += card->ratio;
            if (sum >= r) {
                drawn = card;
                break;
            }
        }
        if (drawn == nullptr) drawn = lastWeighted;
        if (drawn == nullptr) continue;
        // Repeated cards share one entry: draws 5, 7, 5 give card 5 with amount 2, then card 7
        // with amount 1. The result can thus be shorter than count.
        auto it = std::find_if(result.begin(), result.end(),
                               [&](const RewardData& r2) { return r2.rIdx == drawn->idx; });
        if (it != result.end()) {
            it->AddRewardValue(1);
        } else {
            result.emplace_back(E_REWARD::CARD, drawn->idx, engine::BigInteger(1));
        }
    }
    return result;
}

}  // namespace game
