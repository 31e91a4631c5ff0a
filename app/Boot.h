#pragma once

namespace app {
// Registers the game's scenes and templates and loads its first scene.
void BootGame();
// The game scene shows its stage: loaded, with the loading overlay gone.
bool GameSceneShown();
}
