/*
 * Holds the quest kinds by idx, filled by jsonParse and read through GetInfo.
 */
#pragma once
#include <optional>

#include "game/data/QuestInfo.h"
#include "game/data/RowMap.h"
#include "game/data/TableBase.h"

namespace game {

// "Quest": the quest kinds.
class Table_Quest : public TableBase {
public:
    RowMap<QuestInfo> infos;

    void jsonParse(const std::optional<TextAsset>& asset);
    // Null when the table has no such quest.
    const QuestInfo* GetInfo(int questIdx) const { return infos.Find(questIdx); }
};

}  // namespace game
