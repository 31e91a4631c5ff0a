/*
 * Holds the merged packages; jsonParse fills them and GetPackageInfo looks them up.
 */
#pragma once
#include <optional>

#include "game/data/PackageInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "Package": packages merged by idx.
class Table_Package : public TableBase {
public:
    RowMap<PackageInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // Null when no row had that idx.
    const PackageInfo* GetPackageInfo(int idx) const { return infos.Find(idx); }
};

}  // namespace game
