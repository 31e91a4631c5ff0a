#pragma once
#include <deque>
#include <optional>

#include "game/data/Landmark_FortuneInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Landmark_Fortune": the medal tiers in ascending order; a tier is its row position.
class Table_Landmark_Fortune : public TableBase {
public:
    std::deque<Landmark_FortuneInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // The tier of a medal count; null for an empty table.
    const Landmark_FortuneInfo* GetNowMedalInfo(int medalCount) const;
    // order counts from 1; the last row when order >= the row count; null for order < 1 or an
    // empty table.
    const Landmark_FortuneInfo* GetInfo(int order) const;
    const std::deque<Landmark_FortuneInfo>& GetInfos() const { return infos; }
};

}  // namespace game
