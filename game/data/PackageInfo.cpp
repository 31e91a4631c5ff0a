/*
 * Looks the package's name key up through TableText on each call.
 */
#include "game/data/PackageInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string PackageInfo::GetName() const { return TableText::Get(name); }

}  // namespace game
