#pragma once
#include <string>

#include "engine/sprites/Sprite.h"

namespace game {

// A sprite atlas of the asset cache: its pictures live in assets/Atlas/<name>/. No art ships,
// so every sprite name is answered; a picture file by that name is used when it is there.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string atlasName) : name(std::move(atlasName)) {}

    const std::string& GetName() const { return name; }
    // The folder the engine's sprite look-up reads, "Atlas/<name>".
    std::string Folder() const { return "Atlas/" + name; }
    // Invalid (the engine's null sprite) for an empty name.
    engine::Sprite GetSprite(const std::string& spriteName) const;

private:
    std::string name;
};

}  // namespace game
