#pragma once

namespace app {
// Registers the game's scenes and templates and loads its first scene.
void BootGame();
}
