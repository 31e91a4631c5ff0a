/*
 * Turns the table into one entry per event number, each with a list of values, of normal rewards
 * and of premium rewards. Rows of one event need not be adjacent: each is appended to its event's
 * entry in row order.
 */
#include "game/data/Table_EventReward.h"

namespace game {

void Table_EventReward::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        const int idx = GetData_Int(order, "idx", true);
        engine::BigInteger value = GetData_BigInt(order, "value", true);
        RewardData normal, premium;
        normal.SetRewardData(GetData_Int(order, "n_reward_type", true),
                             GetData_Int(order, "n_reward_idx", true),
                             GetData_RewardValue(order, "n_reward_value"));
        premium.SetRewardData(GetData_Int(order, "p_reward_type", true),
                              GetData_Int(order, "p_reward_idx", true),
                              GetData_RewardValue(order, "p_reward_value"));
        EventRewardInfo* info = infos.Find(idx);
        if (info == nullptr) {
            EventRewardInfo fresh;
            fresh.idx = idx;
            infos.Add(idx, std::move(fresh));
            // Looked up again because fresh was moved into the table and info must point at the
            // stored entry.
            info = infos.Find(idx);
        }
        // The three lists grow together, so index i means the same step in each.
        info->list_value.push_back(std::move(value));
        info->list_Reward_Nor.push_back(std::move(normal));
        info->list_Reward_Pre.push_back(std::move(premium));
    }
    ClearJsonData();
}

}  // namespace game
