#pragma once
#include <functional>

namespace game {

// The main-stage numbers the card draws need: the stage whose row the field is playing and the
// stage saved in the played record. The game scene and the player records install their sources;
// without them both answer 1 (a new player's first stage), and the current stage follows the
// saved one.
class StageProvider {
public:
    static int CurrentStage();
    static int SavedStage();
    static void SetCurrentStageSource(std::function<int()> source);
    static void SetSavedStageSource(std::function<int()> source);
    static void ClearSources();
};

}  // namespace game
