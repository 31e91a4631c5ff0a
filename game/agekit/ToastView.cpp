/*
 * Builds and plays a short on-screen message. The template makes a panel with a label, Awake finds
 * the label and hides the object, and setup must supply the text before show. show activates the
 * object, fades it in, and only when the fade is over starts the timed hold that ends in dismiss.
 */
#include "game/agekit/ToastView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "game/ui/UiFactory.h"

namespace agekit {

namespace {
engine::Routine HoldThenClose(engine::Ref<ToastView> toast) {
    // Real time lets the toast close even while game time stands still.
    co_await engine::WaitForSecondsRealtime(ToastView::kHoldSeconds);
    // The toast may have been destroyed during the wait, hence the check through the Ref.
    if (toast) toast->dismiss(true);
}
}  // namespace

void ToastView::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* bg = game::UiFactory::Panel("ToastView", parent, {0, 0}, {560, 90}, {0, 0, 0, 0.75f});
        bg->raycastTarget = false;  // a toast never keeps a tap from the game
        auto* root = bg->gameObject();
        root->AddComponent<engine::CanvasGroup>();
        // Awake looks the label up by this name, so the two strings must match.
        game::UiFactory::Label("tv_title", root, {0, 0}, {540, 80}, 24);
        root->AddComponent<ToastView>();
        return root;
    });
}

void ToastView::Awake() {
    if (!tv_title)
        if (auto* o = gameObject()->Find("tv_title")) tv_title = o->GetComponent<engine::Text>();
    BaseDialog::Awake();
    gameObject()->SetActive(false);
}

void ToastView::setup(const std::string& title) {
    m_title = title;
    if (auto* t = tv_title.get()) t->text = m_title;
    OnCanvasAlpha_Changed(0);
}

void ToastView::show() {
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
    engine::Ref<ToastView> self(this);
    FadeInAsync([self] {
        if (!self) return;
        self->SetInteractive(true);
        self->StartRoutine(HoldThenClose(self));
    });
}

}  // namespace agekit
