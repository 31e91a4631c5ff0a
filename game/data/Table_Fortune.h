#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/FortuneInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Fortune": the rewards of a fortune cookie, in row order.
class Table_Fortune : public TableBase {
public:
    std::deque<FortuneInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    const FortuneInfo* GetInfo(int idx) const;
    const std::deque<FortuneInfo>& GetInfos() const { return infos; }

    // The reward of one cookie, drawn among the rows not yet opened on the board since its last
    // refresh (the opened list comes from the played record through the installed source).
    const FortuneInfo* GetRandomRewardInfo() const;
    // The same with the opened reward idx list given. While an unopened row is left, an opened
    // one never comes out. Null only for an empty table.
    const FortuneInfo* GetRandomRewardInfo(const std::vector<int>& openedIdx) const;

    static void SetOpenedRewardSource(std::function<std::vector<int>()> source);
};

}  // namespace game
