#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/agekit/FloatTween.h"
#include "game/agekit/TweenRunner.h"

namespace engine {
class GameObject;
}

namespace agekit {

// Base of the kit's dialogs: made from a template when shown, faded in and out in 0.2 s of
// unscaled time, destroyed when closed.
class BaseDialog : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.2f;

    engine::Ref<engine::GameObject> modelWaitPanel;

    // The creation step: the tween runner on the kit's canvas and a transparent dialog. Derived
    // dialogs run it, then switch their object off until show().
    void Awake() override;
    virtual void show();
    void dismiss(bool withAnimation);
    void FadeInAsync(std::function<void()> onComplete);
    void FadeOutAsync(std::function<void()> onComplete);
    void OnCanvasAlpha_Changed(float alpha);

    engine::CanvasGroup* CanvasGroup();
    bool IsDismissing() const { return isDismissing_; }

protected:
    void SetInteractive(bool on);
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    TweenRunner<FloatTween> m_TweenRunner;
    bool runnerMade_ = false;

private:
    void Fade(float from, float to, std::function<void()> onComplete);
    bool isDismissing_ = false;
};

}  // namespace agekit
