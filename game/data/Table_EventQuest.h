#pragma once
#include "game/data/QuestListTable.h"

namespace game {

// "Event_Quest": the quest list of every event stage, keyed by "game_type" (the event number).
class Table_EventQuest : public QuestListTable {
public:
    Table_EventQuest() : QuestListTable("game_type", "Event_Quest", "EventStage_Quest") {}
};

}  // namespace game
