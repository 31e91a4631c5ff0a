#pragma once

namespace game {

// Registers the desktop stand-ins of the maker's plug-ins on the engine's Android bridge: the
// ad plug-in, the utility classes and the analytics SDK. Leaves a class registered by someone
// else alone; safe to call at every boot.
void RegisterPluginStandIns();

}  // namespace game
