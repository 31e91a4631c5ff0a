#pragma once
#include <string>
#include <vector>

#include "game/data/RewardData.h"

namespace game {

// One package, merged from all rows of its idx: one image and one reward per row.
class PackageInfo {
public:
    int idx = 0;
    std::string name;
    std::vector<std::string> imgPath;
    std::vector<RewardData> rewardData;
    std::string purchaseKey;

    explicit PackageInfo(int idx) : idx(idx) {}

    int GetIdx() const { return idx; }
    const std::string& GetPurchaseKey() const { return purchaseKey; }
    const std::vector<RewardData>& GetRewardData() const { return rewardData; }
    // Null for an order outside the rows.
    const RewardData* GetRewardData(int order) const {
        return order >= 0 && order < static_cast<int>(rewardData.size())
                   ? &rewardData[static_cast<size_t>(order)]
                   : nullptr;
    }
    // "" for an order outside the rows.
    std::string GetImgPath(int order) const {
        return order >= 0 && order < static_cast<int>(imgPath.size()) ? imgPath[static_cast<size_t>(order)]
                                                                      : "";
    }
    std::string GetName() const;
    void SetName(const std::string& text) { name = text; }
    void SetImgPath(const std::string& text) { imgPath.push_back(text); }
    void SetPurchaseKey(const std::string& text) { purchaseKey = text; }
    void AddRewardData(const RewardData& reward) { rewardData.push_back(reward); }
};

}  // namespace game
