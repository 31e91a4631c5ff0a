#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

// The toast: fades in, holds, fades out and hides. A new text restarts it.
class Popup_SemiNotice : public engine::Behaviour {
public:
    static constexpr float kFadeIn = 0.3f;
    static constexpr float kHold = 2.f;
    static constexpr float kFadeOut = 0.3f;

    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Text> lbText;
    engine::Ref<engine::CanvasGroup> group;

    void ShowSemiNoticePopup(const std::string& text);

    void Awake() override;
    std::string TypeName() const override { return "Popup_SemiNotice"; }

private:
    engine::SequencePtr seq_;
};

}  // namespace game
