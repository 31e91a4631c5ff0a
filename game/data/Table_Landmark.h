/*
 * Keeps the landmark rows in a list and looks them up by idx.
 */
#pragma once
#include <deque>
#include <optional>

#include "game/data/LandmarkInfo.h"
#include "game/data/TableBase.h"

namespace game {

// "Landmark": the landmarks in row order.
class Table_Landmark : public TableBase {
public:
    // Appending to a deque leaves pointers from GetInfo valid, which a vector would not promise.
    std::deque<LandmarkInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    const LandmarkInfo* GetInfo(int landmarkIdx) const;
    const std::deque<LandmarkInfo>& GetInfos() const { return infos; }
};

}  // namespace game
