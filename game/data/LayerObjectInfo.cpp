/*
 * Looks the name key up through TableText on each call.
 */
#include "game/data/LayerObjectInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string LayerObjectInfo::GetName() const { return TableText::Get(name); }

}  // namespace game
