#pragma once
#include "game/data/QuestListTable.h"

namespace game {

// "Stage_Quest": the quest list of every main stage, keyed by "stage".
class Table_Stage_Quest : public QuestListTable {
public:
    Table_Stage_Quest() : QuestListTable("stage", "Stage_Quest", "Stage_Quest") {}
};

}  // namespace game
