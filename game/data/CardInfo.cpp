/*
 * Looks the name up through TableText anew on each call.
 */
#include "game/data/CardInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string CardInfo::GetName() const { return TableText::Get(name); }

}  // namespace game
