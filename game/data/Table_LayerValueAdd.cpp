/*
 * Builds the middle-floor rows, grouped by game type, and answers lookups by game type and floor
 * order. The parse uses its own GetInfo to keep each pair of game type and order unique. Groups
 * are plain vectors in row order, so lookups are linear and pointers into them hold until rows are
 * added.
 */
#include "game/data/Table_LayerValueAdd.h"

#include <algorithm>

namespace game {

void Table_LayerValueAdd::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        LayerValueAddInfo info;
        info.game_type = GetData_Int(order, "game_type", true);
        info.order = GetData_Int(order, "layer_order", true);
        info.price_add = GetData_Int(order, "lv_price_add", true);
        info.profit_add = GetData_Int(order, "lv_profit_add", true);
        info.price = GetData_BigInt(order, "layer_open_price", true);
        info.balanceType = GetData_Int(order, "balance_type", true);
        const engine::BigInteger slotAdd = GetData_BigInt(order, "slot_add", true);
        // The stored slot price is the product of the slot cell and the row's common factor:
        // slot_1 = 100 with slot_add = 5 gives slotPrice[0] = 500.
        for (int i = 0; i < 3; ++i)
            info.slotPrice[static_cast<size_t>(i)] =
                GetData_BigInt(order, "slot_" + std::to_string(i + 1), true) * slotAdd;
        // One cell yields two lists; the first parts of the pairs go to auto_needlv, the second
        // parts to auto_lv, so the same index in both belongs to one pair.
        auto pairs = GetData_PairList(order, "auto_lv", true);
        info.auto_needlv = std::move(pairs.first);
        info.auto_lv = std::move(pairs.second);
        // The test has to run before the push below, or the row would find itself. The first row
        // wins.
        if (GetInfo(info.game_type, info.order) != nullptr) {
            LogRow(order, "layer_order",
                   "repeated floor order " + std::to_string(info.order) + " of game type " +
                       std::to_string(info.game_type) + " ignored");
            continue;
        }
        infos[info.game_type].push_back(std::move(info));
    }
    ClearJsonData();
}

// Uses find and not operator[], so asking for an unknown game type gives null and adds no empty
// group.
const LayerValueAddInfo* Table_LayerValueAdd::GetInfo(int gameType, int order) const {
    auto it = infos.find(gameType);
    if (it == infos.end()) return nullptr;
    for (const auto& info : it->second)
        if (info.order == order) return &info;
    return nullptr;
}

// The linear search keeps first-seen order, which a set would lose: rows with types 2, 1, 2 give
// {2, 1}. An unknown game type gives an empty list.
std::vector<int> Table_LayerValueAdd::GetBalanceTypeList(int gameType) const {
    std::vector<int> list;
    auto it = infos.find(gameType);
    if (it == infos.end()) return list;
    for (const auto& info : it->second)
        if (std::find(list.begin(), list.end(), info.balanceType) == list.end())
            list.push_back(info.balanceType);
    return list;
}

}  // namespace game
