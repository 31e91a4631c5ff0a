/*
 * Looks the item's stored name up in TableText on each call.
 */
#include "game/data/Stage_ItemGroupInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string Stage_ItemGroupInfo::GetName() const { return TableText::Get(name); }

}  // namespace game
