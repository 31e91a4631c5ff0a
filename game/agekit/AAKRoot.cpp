/*
 * Builds and holds the one overlay that carries dialogs, alerts, toasts, a wait layer and
 * countdown texts. GetInstance returns the current root, adopts one found in a scene or creates
 * one from the template. Toasts and alerts are instantiated under their own layers, set up and
 * then shown; dialogs are placed by AddView, and UpdateLayers matches the shadow to those still
 * open. showToast and updateCountDownTips go through GetInstance, so calling them can create the
 * overlay.
 */
#include "game/agekit/AAKRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "game/agekit/AlertDialog.h"
#include "game/agekit/BaseDialog.h"
#include "game/agekit/PopCountTimeTipView.h"
#include "game/agekit/ToastView.h"
#include "game/ui/UiFactory.h"

namespace agekit {

engine::Ref<AAKRoot> AAKRoot::m_Instance;

namespace {
using game::UiFactory;

// Registers the function that builds the overlay tree. The names given to the layers here are
// looked up again further down, so both places must change together.
void RegisterCanvasTemplate() {
    engine::Templates::Register(AAKRoot::kTemplate, [](engine::GameObject* parent) {
        auto* root = engine::GameObject::CreateUI(AAKRoot::kTemplate, parent);
        // Over the game's pop-ups, toasts and loading screens, and tied to no camera of the
        // game's scenes, since it outlives them.
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        canvas->sortingLayerName = "Top";
        canvas->sortingOrder = 100;
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = UiFactory::kDesignSize;
        // With a match of 0 the scale follows the width alone.
        scaler->matchWidthOrHeight = 0;

        auto* label = UiFactory::Label("LabelCountDown", root, {0, 520}, {600, 40}, 24);
        // Hidden until updateCountDownTips gets a positive number of seconds.
        label->gameObject()->SetActive(false);

        auto* bubble = UiFactory::Panel("PopCountTimeTipView", root, {0, 430}, {600, 120}, {0, 0, 0, 0.8f});
        bubble->gameObject()->AddComponent<engine::CanvasGroup>();
        UiFactory::Label("Text", bubble->gameObject(), {0, 0}, {580, 110}, 22);
        bubble->gameObject()->AddComponent<PopCountTimeTipView>();

        // The order of creation matters, as siblings in a UI tree draw one over the other: the
        // shadow lies under the dialogs, alerts over them, toasts over those, and the wait layer
        // over all of these.
        auto* shadow = UiFactory::Dim("ShadowLayer", root);
        UiFactory::Stretch("LayerDialogView", root);
        UiFactory::Stretch("LayerAlertView", root);
        UiFactory::Stretch("LayerToastView", root);
        auto* wait = UiFactory::Dim("ProgressWaitLayer", root);
        wait->color = {0, 0, 0, 0.3f};
        UiFactory::Label("Text", wait->gameObject(), {0, 0}, {400, 60}, 28)->text = "…";
        // Hidden until showProgressLayer(true).
        wait->gameObject()->SetActive(false);

        // The fields are filled after AddComponent returns, so anything that runs during that call
        // finds them empty; ShadowOff and Awake test for null.
        auto* kit = root->AddComponent<AAKRoot>();
        kit->m_ShadowLayer = shadow->gameObject();
        kit->m_ProgressWaitLayer = wait->gameObject();
        kit->m_LayerDialogView = root->Find("LayerDialogView");
        kit->m_LayerAlertView = root->Find("LayerAlertView");
        kit->m_LayerToastView = root->Find("LayerToastView");
        // Prefabs are held as template names, so the templates have to be registered before a
        // toast or alert is instantiated.
        kit->m_AlertDialogPrefab = AlertDialog::kTemplate;
        kit->m_ToastViewPrefab = ToastView::kTemplate;
        kit->m_PopCountTimeTipView = bubble->gameObject()->GetComponent<PopCountTimeTipView>();
        kit->m_LabelCountDown = label;
        return root;
    });
}
}  // namespace

// Each template is checked on its own, so one registered earlier is kept and repeated calls change
// nothing.
void AAKRoot::RegisterTemplates() {
    if (!engine::Templates::Has(kTemplate)) RegisterCanvasTemplate();
    if (!engine::Templates::Has(AlertDialog::kTemplate)) AlertDialog::RegisterTemplate();
    if (!engine::Templates::Has(ToastView::kTemplate)) ToastView::RegisterTemplate();
}

// Unlike GetInstance, gives null when there is no root and never creates one.
AAKRoot* AAKRoot::Live() { return m_Instance.get(); }

AAKRoot* AAKRoot::GetInstance() {
    if (auto* live = m_Instance.get()) return live;
    // A root already placed in a scene is preferred to a new one, even when it is inactive.
    for (auto* root : engine::SceneManager::AllRoots())
        if (auto* found = root->GetComponentInChildren<AAKRoot>(true)) {
            // The whole tree is kept, since a root nested in a scene object would go when its
            // ancestors are unloaded.
            auto* top = found->gameObject();
            while (top->parent()) top = top->parent();
            engine::GameObject::DontDestroyOnLoad(top);
            m_Instance = found;
            return found;
        }
    // Registered on demand, so the first call needs no earlier setup.
    RegisterTemplates();
    auto* obj = engine::Templates::Instantiate(kTemplate, nullptr);
    if (!obj) return nullptr;
    obj->SetName(kTemplate);
    m_Instance = obj->GetComponent<AAKRoot>();
    return m_Instance.get();
}

void AAKRoot::Awake() {
    // One reset hook serves the whole process, however many roots wake up. It clears the instance,
    // so the next GetInstance searches or creates again.
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::ProcessState::Register("agekit.AAKRoot", [] { m_Instance.reset(); });
    }
    // The first root to wake keeps the claim; a later one does not replace it.
    if (!m_Instance) m_Instance = this;
    // Only a top-level object is kept from here; for a nested one GetInstance keeps the topmost
    // ancestor.
    if (!gameObject()->parent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    ShadowOff();
    if (auto* bubble = m_PopCountTimeTipView.get()) bubble->gameObject()->SetActive(false);
}

void AAKRoot::ShadowOn() {
    if (auto* s = m_ShadowLayer.get()) s->SetActive(true);
}

void AAKRoot::ShadowOff() {
    if (auto* s = m_ShadowLayer.get()) s->SetActive(false);
}

void AAKRoot::UpdateLayers() {
    auto* layer = m_LayerDialogView.get();
    if (!layer) return;
    bool open = false;
    for (auto* child : layer->Children()) {
        auto* dialog = child->GetComponent<BaseDialog>();
        // A dialog that is being dismissed may still be an active child, but it no longer counts,
        // so the shadow can go before the dialog has left the layer.
        if (dialog && child->activeSelf() && !dialog->IsDismissing()) {
            open = true;
            break;
        }
    }
    if (open)
        ShadowOn();
    else
        ShadowOff();
}

void AAKRoot::AddView(BaseDialog* dialog) {
    // Without a dialog layer the dialog stays where it is.
    if (dialog && m_LayerDialogView) dialog->gameObject()->SetParent(m_LayerDialogView.get(), false);
}

void AAKRoot::popupTipAnimate() {
    if (auto* bubble = m_PopCountTimeTipView.get()) bubble->popupTipAnimate();
}

void AAKRoot::dismissCountTimePop() {
    if (auto* bubble = m_PopCountTimeTipView.get()) bubble->gameObject()->SetActive(false);
}

void AAKRoot::updatePopupTip(const std::string& title, const std::string& showDesc) {
    auto* bubble = m_PopCountTimeTipView.get();
    if (!bubble) return;
    // Awake and dismissCountTimePop leave the bubble inactive, so it has to be switched on again
    // for new text to be seen.
    if (!bubble->gameObject()->activeSelf()) bubble->gameObject()->SetActive(true);
    // An empty description closes the bubble, even if a title is given.
    if (showDesc.empty()) {
        dismissCountTimePop();
        return;
    }
    bubble->updatePopupTip(title, showDesc);
}

void AAKRoot::showToastView(const std::string& text) {
    // Each call makes its own view, so a new toast does not reuse an earlier one.
    auto* obj = engine::Templates::Instantiate(m_ToastViewPrefab, m_LayerToastView.get());
    if (!obj) return;
    obj->SetName("ToastView");
    if (auto* rt = obj->rectTransform()) rt->SetAnchoredPosition({0, 0});
    auto* toast = obj->GetComponent<ToastView>();
    if (!toast) return;
    // The text goes in before the view is shown.
    toast->setup(text);
    toast->show();
}

void AAKRoot::showAlertDialog(const std::string& title, const std::string& message, const std::string& bt1,
                              const std::string& bt2, std::function<void()> onPositiveClicked,
                              std::function<void()> onNegativeClicked) {
    auto* obj = engine::Templates::Instantiate(m_AlertDialogPrefab, m_LayerAlertView.get());
    // If the alert can't be created, the method returns and neither callback runs.
    if (!obj) return;
    obj->SetName("AlertDialog");
    auto* alert = obj->GetComponent<AlertDialog>();
    if (!alert) return;
    // The callbacks are moved on to the alert; the root keeps no copy.
    alert->setup(title, message, bt1, bt2, std::move(onPositiveClicked), std::move(onNegativeClicked));
    alert->show();
}

void AAKRoot::showProgressLayer(bool show) {
    if (show) engine::Log::Warning("showProgressLayer");
    if (auto* w = m_ProgressWaitLayer.get()) w->SetActive(show);
}

void AAKRoot::ByeBye() {
    // Cleared before the destroy call, so GetInstance can't hand out this root from the stored
    // reference any more. The test leaves the claim of another root alone.
    if (m_Instance.get() == this) m_Instance.reset();
    engine::GameObject::Destroy(gameObject());
}

void AAKRoot::showToast(const std::string& text) {
    if (auto* root = GetInstance()) root->showToastView(text);
}

void AAKRoot::updateCountDownTips(int secondsLeft) {
    engine::Log::Info("updateCountDownTips:" + std::to_string(secondsLeft));
    auto* root = GetInstance();
    if (!root) return;
    auto* label = root->m_LabelCountDown.get();
    if (!label) return;
    // Zero or less ends the countdown and hides the label.
    if (secondsLeft <= 0) {
        label->gameObject()->SetActive(false);
        return;
    }
    label->gameObject()->SetActive(true);
    // From 121 seconds up the label shows whole minutes, rounded down: 121 and 179 both give 2,
    // 180 gives 3. Up to 120 it shows seconds, so a count of 1 minute never appears.
    label->text = secondsLeft >= 121 ? kCountDownPrefix + std::to_string(secondsLeft / 60) + "分钟"
                                     : kCountDownPrefix + std::to_string(secondsLeft) + "秒";
}

}  // namespace agekit
