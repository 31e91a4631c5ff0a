#pragma once
#include "engine/core/Ref.h"
#include "game/ui/TweenBase.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// Fades its object's canvas group (else its image) once, when it starts.
class TweenFade : public TweenBase {
public:
    float startAlpha = 1;
    float endAlpha = 0;
    float delay = 0;

    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "TweenFade"; }

private:
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::Image> image_;
};

}  // namespace game
