#pragma once
#include <string>
#include <vector>

#include "game/data/RewardData.h"

namespace game {

// One main stage: its floor and item groups, factors, start gold, clear condition and reward,
// offers and automation thresholds.
class StageInfo {
public:
    int idx = 0;
    int layer_item_Group = 0;
    int layer_obj_Group = 0;
    int layer_open_Price = 0;
    int profit_add = 0;
    int startGold = 0;
    int quest_require_count = 0;
    std::string bg_start;
    std::string bg_layer;
    RewardData rewardData;
    std::vector<int> pack_1;
    std::vector<int> pack_2;
    std::vector<int> auto_lv;  // by floor order: 0 start floor, 1..N middle floors, N + 1 end floor

    int GetIdx() const { return idx; }
    int GetLayerItemGroup() const { return layer_item_Group; }
    int GetLayerObjGroup() const { return layer_obj_Group; }
    int GetProfitAdd() const { return profit_add; }
    int GetStartGold() const { return startGold; }
    int GetQuestRequireCnt() const { return quest_require_count; }
    int GetLayerOpenAdd() const { return layer_open_Price; }
    const RewardData& GetRewardData() const { return rewardData; }
    const std::vector<int>& GetAutoLvList() const { return auto_lv; }
    const std::string& GetBG_Start() const { return bg_start; }
    const std::string& GetBG_Layer() const { return bg_layer; }
    // -1 for an order outside the list.
    int GetAutoLv(int layerOrder) const {
        return layerOrder >= 0 && layerOrder < static_cast<int>(auto_lv.size())
                   ? auto_lv[static_cast<size_t>(layerOrder)]
                   : -1;
    }
    const std::vector<int>& GetPackData(int order) const { return order == 1 ? pack_1 : pack_2; }
};

}  // namespace game
