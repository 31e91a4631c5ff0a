#pragma once
#include <memory>
#include <string>

#include "game/data/GameEnums.h"

namespace game {

// What the platform services ask of the game scene and the game data: quest progress and the
// application identifier. The game scene installs its own implementation while it lives;
// until then quest progress is logged and the identifier is the packaged one.
class IServicesGame {
public:
    static constexpr const char* kDefaultBundleId = "com.telmora.marrowfield3";

    virtual ~IServicesGame() = default;
    virtual void AddQuestValue(E_QUEST_TYPE type, int value, int target) = 0;
    virtual std::string BundleId() = 0;

    // The installed implementation, or the logging one. Back to the logging one on reset.
    static IServicesGame& Get();
    static void Set(std::shared_ptr<IServicesGame> game);
};

}  // namespace game
