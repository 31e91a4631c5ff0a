#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The field's landmark beside the end floor. This build places it; its art, medals and pop-ups
// come with the landmark feature.
class Landmark : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/Landmark";
    int landmarkIdx = 0;

    void SetLandmark(int idx, bool showAni);
    void SetPos(engine::Vec3 worldPos, bool flip);
    void SetReddot(bool on);

    std::string TypeName() const override { return "Landmark"; }
    static void RegisterTemplate();
};

}  // namespace game
