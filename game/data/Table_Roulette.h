/*
 * Offers the roulette segments both by idx and as an ordered list over the same rows.
 */
#pragma once
#include <optional>
#include <vector>

#include "game/data/RouletteInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "Roulette": the segments by idx and in row order.
class Table_Roulette : public TableBase {
public:
    RowMap<RouletteInfo> infos;
    // Points into infos and owns nothing; it has to be rebuilt whenever infos changes.
    std::vector<const RouletteInfo*> list;

    void jsonParse(const std::optional<TextAsset>& asset);
    const RouletteInfo* GetInfo(int rouletteIdx) const { return infos.Find(rouletteIdx); }
    const RowMap<RouletteInfo>& GetInfos() const { return infos; }
    const std::vector<const RouletteInfo*>& GetList() const { return list; }
};

}  // namespace game
