#pragma once
#include <string>
#include <vector>

namespace game {

// How one event stage is built.
class EventStageInfo {
public:
    int idx = 0;
    int layer_item_Group = 0;
    int layer_obj_Group = 0;
    int reward_group = 0;
    int startGold = 0;
    float rail_speed = 0;
    std::string bg_layer;
    std::string bg_start;
    std::string color_btn;
    std::string color_loading;
    std::string color_loadingTile;
    int landmark_idx = 0;
    std::string bgmName;
    int start_balance_type = 0;
    std::vector<int> start_auto_needlv;
    std::vector<int> start_auto_lv;
    int end_balance_type = 0;
    std::vector<int> end_auto_needlv;
    std::vector<int> end_auto_lv;
    std::vector<int> pack_1;
    std::vector<int> pack_2;

    // The card-level sum the start floor (startlayer) or the end floor needs at a floor level: the
    // level of the first threshold at or above it; past the last threshold the last level; 0
    // without thresholds.
    int GetAutoLevel(int level, bool startlayer) const;
    const std::vector<int>& GetPackData(int order) const { return order == 1 ? pack_1 : pack_2; }

    int GetIdx() const { return idx; }
    int GetLayerItemGroup() const { return layer_item_Group; }
    int GetLayerObjGroup() const { return layer_obj_Group; }
    int GetRewardGroup() const { return reward_group; }
    int GetStartGold() const { return startGold; }
    float GetRailSpeed() const { return rail_speed; }
    const std::string& GetBG_Layer() const { return bg_layer; }
    const std::string& GetBG_Start() const { return bg_start; }
    int GetStart_BalanceType() const { return start_balance_type; }
    int GetEnd_BalanceType() const { return end_balance_type; }
    int GetLandmark() const { return landmark_idx; }
    const std::string& GetBGM() const { return bgmName; }
    const std::string& GetColor_BtnInner() const { return color_btn; }
    const std::string& GetColor_Loading() const { return color_loading; }
    const std::string& GetColor_LoadingTile() const { return color_loadingTile; }
};

}  // namespace game
