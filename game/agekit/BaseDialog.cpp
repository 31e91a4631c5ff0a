/*
 * Fades a dialog in and out through its canvas group and destroys it when dismissed. Showing
 * enables input once the fade-in ends, whereas dismissing disables it before the fade-out begins.
 * Both ask the canvas root to update its layers.
 */
#include "game/agekit/BaseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/agekit/AAKRoot.h"

namespace agekit {

// The tween runner is hosted by the canvas root, not by the dialog, and set up once. Alpha starts
// at 0 so that the first show has something to fade.
void BaseDialog::Awake() {
    if (!runnerMade_) {
        m_TweenRunner.Init(AAKRoot::GetInstance());
        runnerMade_ = true;
    }
    if (auto* g = CanvasGroup()) g->alpha = 0;
}

engine::CanvasGroup* BaseDialog::CanvasGroup() {
    if (!m_CanvasGroup) m_CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    return m_CanvasGroup.get();
}

void BaseDialog::SetInteractive(bool on) {
    if (auto* g = CanvasGroup()) {
        g->interactable = on;
        g->blocksRaycasts = on;
    }
}

void BaseDialog::OnCanvasAlpha_Changed(float alpha) {
    if (auto* g = CanvasGroup()) g->alpha = alpha;
}

void BaseDialog::show() {
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
    engine::Ref<BaseDialog> self(this);
    FadeInAsync([self] {
        if (!self) return;
        self->SetInteractive(true);
        self->OnCanvasAlpha_Changed(1);
    });
    if (auto* root = AAKRoot::Live()) root->UpdateLayers();
}

void BaseDialog::Fade(float from, float to, std::function<void()> onComplete) {
    FloatTween tween;
    tween.m_StartValue = from;
    tween.m_TargetValue = to;
    tween.m_Duration = kFadeSeconds;
    // Lets the fade run even while the game's time scale is zero.
    tween.m_IgnoreTimeScale = true;
    engine::Ref<BaseDialog> self(this);
    tween.AddOnChangedCallback([self](float a) {
        if (self) self->OnCanvasAlpha_Changed(a);
    });
    m_TweenRunner.StartTween(tween, std::move(onComplete));
}

void BaseDialog::FadeInAsync(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    auto* g = CanvasGroup();
    if (!g) return;
    // Already opaque: completes at once and stops a fade still running, which could otherwise keep
    // changing the alpha.
    if (g->alpha >= 1) {
        if (onComplete) onComplete();
        m_TweenRunner.StopTween();
        return;
    }
    Fade(g->alpha, 1, std::move(onComplete));
}

void BaseDialog::FadeOutAsync(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    auto* g = CanvasGroup();
    if (!g) return;
    if (g->alpha <= 0) {
        if (onComplete) onComplete();
        m_TweenRunner.StopTween();
        return;
    }
    Fade(1, 0, std::move(onComplete));
}

void BaseDialog::dismiss(bool withAnimation) {
    // Repeated calls are ignored, so a second tap during the fade cannot close the dialog twice.
    if (isDismissing_) return;
    engine::Log::Info("dismiss:" + gameObject()->name() +
                      " withAnimation:" + (withAnimation ? "True" : "False"));
    isDismissing_ = true;
    SetInteractive(false);
    // The closure holds the object by Ref and tests it, since it may be gone before the fade ends.
    engine::Ref<engine::GameObject> obj(gameObject());
    auto close = [obj] {
        if (obj) engine::GameObject::Destroy(obj.get());
        if (auto* root = AAKRoot::Live()) root->UpdateLayers();
    };
    if (withAnimation)
        FadeOutAsync(close);
    else
        close();
}

}  // namespace agekit
