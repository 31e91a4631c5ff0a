/*
 * Looks the shop row's stored name up in TableText on each call.
 */
#include "game/data/ShopInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string ShopInfo::GetName() const { return TableText::Get(name); }

}  // namespace game
