#pragma once
#include <optional>

#include "game/data/GameEnums.h"
#include "game/data/LocalPushInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "LocalPush": one row per notification kind.
class Table_LocalPush : public TableBase {
public:
    RowMap<LocalPushInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    bool IsLocalPush(E_LOCALPUSH idx) const { return IsLocalPush(static_cast<int>(idx)); }
    bool IsLocalPush(int idx) const;
    // Null for an absent id.
    const LocalPushInfo* GetInfo(int idx) const { return infos.Find(idx); }
};

}  // namespace game
