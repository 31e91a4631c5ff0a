/*
 * Looks up a step's display text from its key at call time.
 */
#include "game/data/TutorialInfo.h"

#include "game/data/TableText.h"

namespace game {

std::string TutorialInfo::GetText() const { return TableText::Get(text); }

}  // namespace game
