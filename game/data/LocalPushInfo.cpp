/*
 * Resolves the title and description keys through TableText on each call.
 */
#include "game/data/LocalPushInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string LocalPushInfo::GetTitle() const { return TableText::Get(title); }
std::string LocalPushInfo::GetDesc() const { return TableText::Get(desc); }

}  // namespace game
