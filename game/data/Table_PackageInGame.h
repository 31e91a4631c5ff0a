/*
 * Holds the merged in-game offers; a lookup before jsonParse has run finds nothing.
 */
#pragma once
#include <optional>

#include "game/data/PackageInGameInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "PackageInGame": in-game offers merged by idx.
class Table_PackageInGame : public TableBase {
public:
    RowMap<PackageInGameInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // Null when no row had that idx.
    const PackageInGameInfo* GetPackageInfo(int idx) const { return infos.Find(idx); }
};

}  // namespace game
