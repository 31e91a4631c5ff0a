#include "game/data/LandmarkInfo.h"

#include "game/data/GameUtil.h"
#include "game/data/TableText.h"

namespace game {

std::string LandmarkInfo::GetName() const { return TableText::Get(str_name); }

engine::Color LandmarkInfo::GetColor() const {
    // The plain converter gives the parser's clear colour for bad text; a landmark shows white.
    engine::Color color;
    return GameUtil::TryParseHtmlColor("#" + colorCode, color) ? color : engine::Color::white();
}

}  // namespace game
