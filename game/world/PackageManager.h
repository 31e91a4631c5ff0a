#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The two in-game offer buttons. They come with the offers feature.
class PackageManager : public engine::Behaviour {
public:
    void InitPackage();
    void RedrawPack();
    std::string TypeName() const override { return "PackageManager"; }
};

}  // namespace game
