/*
 * Shows a short tip by fading a canvas group in, holding it and fading it out again.
 * popupTipAnimate starts the chain: the end of the fade-in turns on taps and starts the hold
 * routine on the kit's root, and that routine starts the fade-out. Both directions go through
 * Fade, which starts from the current alpha. Setting the text is a separate call that does not
 * show the tip.
 */
#include "game/agekit/PopCountTimeTipView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/agekit/AAKRoot.h"
#include "game/agekit/BaseDialog.h"

namespace agekit {

namespace {
// The view is passed by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle during the wait. It is tested afterwards, as the view may be gone by
// then.
engine::Routine HoldThenFadeOut(engine::Ref<PopCountTimeTipView> view) {
    co_await engine::WaitForSecondsRealtime(PopCountTimeTipView::kShowSeconds);
    if (view) view->FadeOutAsync(nullptr);
}
}  // namespace

void PopCountTimeTipView::Awake() {
    // Only empty references are looked up, so ones assigned beforehand are kept.
    if (!m_CanvasGroup) m_CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!m_title) m_title = gameObject()->GetComponentInChildren<engine::Text>(true);
    // The runner gets the kit's root, not this view, as its host, and needs it before the first
    // fade.
    m_TweenRunner.Init(AAKRoot::GetInstance());
    OnCanvasAlpha_Changed(0);
    SetInteractive(false);
}

void PopCountTimeTipView::SetInteractive(bool on) {
    if (auto* g = m_CanvasGroup.get()) {
        g->interactable = on;
        g->blocksRaycasts = on;
    }
}

void PopCountTimeTipView::OnCanvasAlpha_Changed(float alpha) {
    if (auto* g = m_CanvasGroup.get()) g->alpha = alpha;
}

// Title "A" and description "B" give "A : B".
void PopCountTimeTipView::updatePopupTip(const std::string& title, const std::string& showDesc) {
    if (auto* t = m_title.get()) t->text = title + " : " + showDesc;
}

bool PopCountTimeTipView::isShowing() const { return gameObject()->activeSelf(); }

// The duration is the same for any distance: a fade from 0.4 to 1 takes as long as one from 0 to
// 1. Time scale is ignored, so a paused game does not freeze the tip.
void PopCountTimeTipView::Fade(float from, float to, std::function<void()> onComplete) {
    FloatTween tween;
    tween.m_StartValue = from;
    tween.m_TargetValue = to;
    tween.m_Duration = BaseDialog::kFadeSeconds;
    tween.m_IgnoreTimeScale = true;
    engine::Ref<PopCountTimeTipView> self(this);
    tween.AddOnChangedCallback([self](float a) {
        if (self) self->OnCanvasAlpha_Changed(a);
    });
    m_TweenRunner.StartTween(tween, std::move(onComplete));
}

// Switches the object on first, then fades up from the present alpha. At full alpha there is
// nothing to animate and onComplete runs at once; without a canvas group it is not called.
void PopCountTimeTipView::FadeInAsync(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    auto* g = m_CanvasGroup.get();
    if (!g) return;
    if (g->alpha >= 1) {
        if (onComplete) onComplete();
        m_TweenRunner.StopTween();
        return;
    }
    Fade(g->alpha, 1, std::move(onComplete));
}

void PopCountTimeTipView::FadeOutAsync(std::function<void()> onComplete) {
    // Taps are refused from the start of the fade, not from its end.
    SetInteractive(false);
    auto* g = m_CanvasGroup.get();
    if (!g) return;
    if (g->alpha <= 0) {
        if (onComplete) onComplete();
        m_TweenRunner.StopTween();
        return;
    }
    Fade(g->alpha, 0, std::move(onComplete));
}

void PopCountTimeTipView::popupTipAnimate() {
    // Starting from 0 replays the whole fade even when a tip is already visible, and keeps
    // FadeInAsync off its shortcut for full alpha.
    OnCanvasAlpha_Changed(0);
    gameObject()->SetActive(true);
    engine::Ref<PopCountTimeTipView> self(this);
    FadeInAsync([self] {
        if (!self) return;
        self->SetInteractive(true);
        auto* root = AAKRoot::Live();
        // Without a live root no hold starts, and the tip stays until it is tapped.
        if (!root) return;
        // A newer tip starts its own ten seconds.
        if (self->holdRoutine_) engine::Routines::Stop(self->holdRoutine_);
        self->holdRoutine_ = root->StartRoutine(HoldThenFadeOut(self));
    });
}

// Hides at once, without a fade. The alpha keeps its value, which popupTipAnimate sets back to 0
// before the next showing.
void PopCountTimeTipView::OnPointerClick(engine::PointerEventData&) { gameObject()->SetActive(false); }

}  // namespace agekit
