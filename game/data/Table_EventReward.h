#pragma once
#include <optional>

#include "game/data/EventRewardInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "Event_Reward": one pass step per row, gathered by event number ("idx").
class Table_EventReward : public TableBase {
public:
    RowMap<EventRewardInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    const EventRewardInfo* GetInfo(int idx) const { return infos.Find(idx); }
};

}  // namespace game
