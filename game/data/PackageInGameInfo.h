#pragma once
#include <string>
#include <vector>

#include "game/data/RewardData.h"

namespace game {

// One in-game offer, merged from all rows of its idx.
class PackageInGameInfo {
public:
    int idx = 0;
    int appear_type = 0;  // 1: at least appear_value open floors; 2: stage appear_value; else never
    int appear_value = 0;
    int appear_time = 0;  // seconds on the field once placed
    std::string name;
    std::string purchase_key;
    std::string img_sticker;
    std::string strTemplate;
    std::vector<RewardData> rewardData;

    explicit PackageInGameInfo(int idx) : idx(idx) {}

    int GetIdx() const { return idx; }
    int GetAppear_Type() const { return appear_type; }
    int GetAppear_Value() const { return appear_value; }
    int GetAppear_Time() const { return appear_time; }
    const std::string& GetImg() const { return img_sticker; }
    const std::string& GetPurchaseKey() const { return purchase_key; }
    const std::string& GetTemplate() const { return strTemplate; }
    const std::vector<RewardData>& GetRewardData() const { return rewardData; }
    // Null for an order outside the rows.
    const RewardData* GetRewardData(int order) const {
        return order >= 0 && order < static_cast<int>(rewardData.size())
                   ? &rewardData[static_cast<size_t>(order)]
                   : nullptr;
    }
    std::string GetName() const;
    void SetName(const std::string& text) { name = text; }
    void SetAppearData(int type, int value, int time) {
        appear_type = type;
        appear_value = value;
        appear_time = time;
    }
    void SetImg(const std::string& text) { img_sticker = text; }
    void SetPurchaseKey(const std::string& text) { purchase_key = text; }
    void SetTemplate(const std::string& text) { strTemplate = text; }
    void AddRewardData(const RewardData& reward) { rewardData.push_back(reward); }
};

}  // namespace game
