#pragma once

namespace app {
// Registers the game's scenes and templates and loads its first scene.
void BootGame();
// The game scene has loaded its stage (the splash and loading are behind).
bool GameSceneLoaded();
}
