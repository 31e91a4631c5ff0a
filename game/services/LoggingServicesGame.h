#pragma once
#include "game/services/IServicesGame.h"

namespace game {

// Stands in for the game scene until it is there: quest progress is logged.
class LoggingServicesGame : public IServicesGame {
public:
    void AddQuestValue(E_QUEST_TYPE type, int value, int target) override;
    std::string BundleId() override { return kDefaultBundleId; }
};

}  // namespace game
