/*
 * Writes each quest-progress report to the log, with the quest type as its number, and stores
 * nothing.
 */
#include "game/services/LoggingServicesGame.h"

#include "engine/core/Log.h"

namespace game {

void LoggingServicesGame::AddQuestValue(E_QUEST_TYPE type, int value, int target) {
    engine::Log::Info("[ServicesGame] quest " + std::to_string(static_cast<int>(type)) + " +" +
                      std::to_string(value) + " target " + std::to_string(target));
}

}  // namespace game
