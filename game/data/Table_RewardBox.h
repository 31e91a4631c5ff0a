#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/RewardBoxInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "RewardBox": the reward lines of every box, by box idx, in file order.
class Table_RewardBox : public TableBase {
public:
    std::map<int, std::vector<RewardBoxInfo>> infos;

    // A line whose amount cell is empty or malformed, or whose weights are refused, is logged and
    // left out of its box.
    void jsonParse(const std::optional<TextAsset>& asset);
    const std::vector<RewardBoxInfo>* GetInfo(int idx) const;
    // One reward per line, weighted lines rolled; nullopt for an absent box.
    std::optional<std::vector<RewardData>> GetRewardDatas(int idx) const;
    std::string GetIconPath(int boxIdx) const;
    std::string GetImgPath(int boxIdx) const;
};

}  // namespace game
