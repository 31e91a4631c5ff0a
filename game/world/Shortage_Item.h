/*
 * Declares a small view component that keeps no amount of its own: SetValue writes straight into
 * the referenced widgets.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One missing-item line of the shortage pop-up.
class Shortage_Item : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Shortage_Item";

    // Both Refs are assigned by the builder in RegisterTemplate; while they are empty, SetValue
    // changes nothing.
    engine::Ref<engine::Text> lbRequireCnt;
    engine::Ref<engine::Image> spRequire;

    void SetValue(int shortageCardCnt, const std::string& spriteStr);

    std::string TypeName() const override { return "Shortage_Item"; }
    static void RegisterTemplate();
};

}  // namespace game
