#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Scene;
}

namespace game {

// The splash scene: its animation ends in StartGame, which loads the game scene.
class SplashManager : public engine::Behaviour {
public:
    static constexpr int kBuildIndex = 0;
    static constexpr const char* kSceneName = "Splash";
    // The length of the splash animation; its end starts the game.
    static constexpr float kSplashSeconds = 1.5f;

    void StartGame();
    void OnClickCadpa();

    void Start() override;
    std::string TypeName() const override { return "SplashManager"; }

    static void BuildScene(engine::Scene& scene);

private:
    engine::Routine SplashAnimation();
    bool started_ = false;
};

}  // namespace game
