#pragma once

namespace game {

// Registers every template and scene of the game (the stand-ins of the plug-ins, the HUD and
// pop-ups, the field and the line, the splash and game scenes) and loads the splash scene.
void Boot();

// The same registrations without loading a scene (tests and tools load the scene they need).
void RegisterGame();

}  // namespace game
