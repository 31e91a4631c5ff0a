/*
 * Loads level rows into a lookup by level and a list of milestone levels, then answers group and
 * price questions from them. The group methods expect milestones in ascending order, which is the
 * order of the rows. Price sums multiply each row's price by the caller's factor.
 */
#include "game/data/LayerLevelTable.h"

#include "engine/core/Log.h"

namespace game {

void LayerLevelTable::ParseLevelRows(const std::optional<TextAsset>& asset, bool readProfit) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        LayerLevelValueInfo info;
        info.level = GetData_Int(order, "level", true);
        info.rewardData.SetRewardData(GetData_Int(order, "reward_type", true),
                                      GetData_Int(order, "reward_idx", true),
                                      GetData_RewardValue(order, "reward_value"));
        info.price = GetData_BigInt(order, "price", true);
        if (readProfit) info.profit = GetData_BigInt(order, "profit", true);
        info.speed = GetData_Float(order, "speed", true);
        // Copied first because info is moved into the map below, while both values are still
        // needed.
        const int level = info.level;
        const bool milestone = info.IsMilestone();
        // The first row of a level wins. A repeat adds neither a milestone nor to maxLevel, which
        // counts distinct levels and equals the top level only when they run from 1 without gaps.
        if (!infos.emplace(level, std::move(info)).second) {
            LogRow(order, "level", "repeated level " + std::to_string(level) + " ignored");
            continue;
        }
        if (milestone) levelGroup.push_back(level);
        ++maxLevel;
    }
    ClearJsonData();
}

const LayerLevelValueInfo* LayerLevelTable::GetInfo(int level) const {
    auto it = infos.find(level);
    return it == infos.end() ? nullptr : &it->second;
}

// A milestone level already belongs to the next group: with milestones 10, 25 and 50, level 9
// gives 0, 10 gives 1 and 50 gives 3.
int LayerLevelTable::GetLevelGroupIdx(int level) const {
    for (size_t i = 0; i < levelGroup.size(); ++i)
        if (level < levelGroup[i]) return static_cast<int>(i);
    return static_cast<int>(levelGroup.size());
}

int LayerLevelTable::GetLevelGroupStartCount(int level) const {
    const int i = GetLevelGroupIdx(level);
    const int k = static_cast<int>(levelGroup.size());
    if (i == 0) return 1;
    if (i >= k) return maxLevel;
    return levelGroup[static_cast<size_t>(i - 1)];
}

int LayerLevelTable::GetLevelGroupMaxCount(int level) const {
    if (levelGroup.empty()) return 0;
    const int i = GetLevelGroupIdx(level);
    const int k = static_cast<int>(levelGroup.size());
    if (i < k) return levelGroup[static_cast<size_t>(i)];
    return levelGroup.back();
}

// The end is exclusive: 3 to 6 sums rows 3, 4 and 5, and an eLevel of 0 means one level. A missing
// row gives -1, so check the sign before using the sum as a cost.
engine::BigInteger LayerLevelTable::PriceOfRange(int sLevel, int eLevel,
                                                 const engine::BigInteger& factor) const {
    if (eLevel == 0) eLevel = sLevel + 1;
    engine::BigInteger sum;
    for (int level = sLevel; level < eLevel; ++level) {
        const LayerLevelValueInfo* info = GetInfo(level);
        if (info == nullptr) {
            engine::Log::Error("Table : " + tableName + " , no row for level " + std::to_string(level) +
                               "; level-up refused");
            return engine::BigInteger(-1);
        }
        sum += info->price * factor;
    }
    return sum;
}

// Counts the level-ups the gold pays for, stopping at the next milestone. With prices 100 and 110
// at levels 8 and 9, gold 150 gives count 1, sum 100 and until 210.
int LayerLevelTable::GoldCount(const engine::BigInteger& userGold, int startLevel,
                               const engine::BigInteger& factor, GoldSpan* span) const {
    engine::BigInteger sum;
    std::optional<engine::BigInteger> until;
    int count = 0;
    while (true) {
        const int level = startLevel + count;
        const LayerLevelValueInfo* info = GetInfo(level);
        if (info == nullptr || level >= maxLevel) break;
        engine::BigInteger next = sum + info->price * factor;
        // Gold equal to the total still buys the level. until is filled only on this exit, so an
        // empty one means that something other than gold ended the count.
        if (userGold < next) {
            until = std::move(next);
            break;
        }
        // The count > 0 test lets a start on a milestone move on.
        if (count > 0 && info->IsMilestone()) break;
        sum = std::move(next);
        ++count;
    }
    if (span) *span = {std::move(sum), std::move(until)};
    return count;
}

}  // namespace game
