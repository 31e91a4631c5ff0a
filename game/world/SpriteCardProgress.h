#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// A card's level badge and copy gauge.
class SpriteCardProgress : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/SpriteCardProgress";

    engine::Ref<engine::Image> spLevelBG;
    engine::Ref<engine::Image> spGaugeBG;
    engine::Ref<engine::Image> spGauge;
    engine::Ref<engine::Text> lbLevel;
    engine::Ref<engine::Text> lbCount;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> uiLevel;
    engine::Ref<engine::GameObject> uiGauge;

    void SetLevelInfo(int cardIdx);
    void SetLevelInfo(int level, int count, int max, int grade);
    void MaxCountAnim(int count, int maxCount) {
        (void)count;
        (void)maxCount;
    }

    std::string TypeName() const override { return "SpriteCardProgress"; }
    // Builds the gauge under parent (the pop-ups' templates use it).
    static SpriteCardProgress* Create(engine::GameObject* parent, const std::string& name);
};

}  // namespace game
