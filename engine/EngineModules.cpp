#include "engine/Engine.h"

namespace engine {

// Hooks of the engine's modules into the frame loop.
void InstallModules() {}

}  // namespace engine
