/*
 * Resolves a landmark's name through TableText and its colour code through GameUtil, which adds
 * the '#'.
 */
#include "game/data/LandmarkInfo.h"

#include "game/data/GameUtil.h"
#include "game/data/TableText.h"

namespace game {

std::string LandmarkInfo::GetName() const { return TableText::Get(str_name); }

engine::Color LandmarkInfo::GetColor() const {
    return GameUtil::ColorOrWhite(colorCode, false);
}

}  // namespace game
