#include "game/world/PackageManager.h"

#include "game/world/StandInLog.h"

namespace game {

void PackageManager::InitPackage() { StandInLog::Call("PackageManager.InitPackage"); }
void PackageManager::RedrawPack() { StandInLog::Call("PackageManager.RedrawPack"); }

}  // namespace game
