/*
 * Looks the offer's name key up through TableText on each call.
 */
#include "game/data/PackageInGameInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string PackageInGameInfo::GetName() const { return TableText::Get(name); }

}  // namespace game
