#pragma once
#include <optional>

#include "game/data/LayerObjectInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

class Table_Card;

// "LayerObject": floor kinds. Parsing also tells every listed card which floor kind it staffs.
class Table_LayerObject : public TableBase {
public:
    RowMap<LayerObjectInfo> infos;

    // cards: the card table to link (the registry's when null); it must be loaded first.
    void jsonParse(const std::optional<TextAsset>& asset, Table_Card* cards = nullptr);
    const LayerObjectInfo* GetInfo(int idx) const { return infos.Find(idx); }
    const RowMap<LayerObjectInfo>& GetInfos() const { return infos; }
};

}  // namespace game
