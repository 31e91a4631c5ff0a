#pragma once
#include <optional>

#include "game/data/EventStageInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "Event_Stage": one row per event number, row order kept.
class Table_EventStage : public TableBase {
public:
    RowMap<EventStageInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    const EventStageInfo* GetInfo(int idx) const { return infos.Find(idx); }
    // The first event (row order) whose landmark is that one; 0 when none.
    int FindLandmark(int landmarkIdx) const;
};

}  // namespace game
