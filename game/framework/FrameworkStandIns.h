#pragma once

namespace game {

// Desktop stand-ins of the Android calls the framework makes: the activity's files directory
// (getFilesDir, then getCanonicalPath) answers with the engine's data directory. Leaves a
// stand-in registered by someone else alone; safe to call at every boot.
void RegisterFrameworkStandIns();

}  // namespace game
