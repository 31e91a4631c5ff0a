/*
 * Resolves a sprite name inside the atlas folder through the engine's sprite look-up.
 */
#include "game/data/SpriteAtlas.h"

namespace game {

engine::Sprite SpriteAtlas::GetSprite(const std::string& spriteName) const {
    if (spriteName.empty()) return {};
    return engine::Sprites::Get(Folder(), spriteName);
}

}  // namespace game
