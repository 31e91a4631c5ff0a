/*
 * Loads the fortune rewards and draws one at random by weight. The draw without arguments asks the
 * installed source for the opened idx list and hands it to the other overload; with no source the
 * list is empty. An empty list rolls over the whole table, any other list first leaves out opened
 * rows and rolls over the weight that remains.
 */
#include "game/data/Table_Fortune.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"

namespace game {
namespace {
std::function<std::vector<int>()>& OpenedSource() {
    static std::function<std::vector<int>()> source;
    static const bool registered = [] {
        engine::ProcessState::Register("game.Table_Fortune.opened", [] { OpenedSource() = nullptr; });
        return true;
    }();
    (void)registered;
    return source;
}
}  // namespace

void Table_Fortune::SetOpenedRewardSource(std::function<std::vector<int>()> source) {
    OpenedSource() = std::move(source);
}

void Table_Fortune::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        FortuneInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.rewardData.SetRewardData(GetData_Int(order, "reward_type", true),
                                      GetData_Int(order, "reward_idx", true),
                                      GetData_RewardValue(order, "reward_value"));
        info.ratio = GetData_Float(order, "ratio", true);
        infos.push_back(std::move(info));
    }
    ClearJsonData();
}

const FortuneInfo* Table_Fortune::GetInfo(int idx) const {
    for (const auto& info : infos)
        if (info.idx == idx) return &info;
    return nullptr;
}

const FortuneInfo* Table_Fortune::GetRandomRewardInfo() const {
    auto& source = OpenedSource();
    return GetRandomRewardInfo(source ? source() : std::vector<int>{});
}

const FortuneInfo* Table_Fortune::GetRandomRewardInfo(const std::vector<int>& openedIdx) const {
    if (infos.empty()) return nullptr;
    // The second row, or the only one, stands in when a roll hits nothing.
    const FortuneInfo* fallbackRow = infos.size() >= 2 ? &infos[1] : &infos[0];

    if (openedIdx.empty()) {
        // Ratios act as percentages here. With 50, 30, 20 and r = 65 the sums run 50, 80, so the
        // second row is drawn. If the ratios add up to less than 100, a roll beyond their sum
        // falls to fallbackRow.
        const float r = engine::Random::Range(0.0f, 100.0f);
        float sum = 0;
        for (const auto& info : infos) {
            sum += info.ratio;
            if (sum > r) return &info;
        }
        return fallbackRow;
    }

    std::vector<const FortuneInfo*> candidates;
    // A row with idx 0 stays in the draw even when the list names it.
    for (const auto& info : infos)
        if (info.idx == 0 || std::find(openedIdx.begin(), openedIdx.end(), info.idx) == openedIdx.end())
            candidates.push_back(&info);
    if (candidates.empty()) return fallbackRow;
    // Rolling up to the remaining weight keeps the rows' proportions: with the 50 row gone, 30 and
    // 20 share a range of 50, so r = 35 gives the 20 row.
    float total = 0;
    for (const FortuneInfo* info : candidates) total += info->ratio;
    const float r = engine::Random::Range(0.0f, total);
    float sum = 0;
    for (const FortuneInfo* info : candidates) {
        sum += info->ratio;
        if (sum > r) return info;
    }
    // Nothing drawn (weights short of the roll): the second row as before when it is still
    // unopened, else the last unopened row that has any weight.
    if (std::find(candidates.begin(), candidates.end(), fallbackRow) != candidates.end()) return fallbackRow;
    // Reached only when fallbackRow is not a candidate. Rows of weight 0 cannot win the roll
    // above, so they are passed over here as well.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if ((*it)->ratio > 0) return *it;
    return candidates.back();
}

}  // namespace game
