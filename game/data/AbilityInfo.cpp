/*
 * Passes the stored strings through TableText on every call, so no result is cached here.
 */
#include "game/data/AbilityInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string AbilityInfo::GetName() const { return TableText::Get(name); }
std::string AbilityInfo::GetDesc() const { return TableText::Get(desc); }

}  // namespace game
