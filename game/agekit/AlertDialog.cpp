/*
 * Builds the alert's object tree as a named template, binds its widgets when an instance wakes,
 * and fills in the texts and callbacks of one alert. Awake looks the widgets up by the names the
 * template gives them, so the two must change together. Awake leaves the object inactive; setup
 * then stores the texts and wires the buttons, while fading in and closing belong to the base
 * class.
 */
#include "game/agekit/AlertDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "game/agekit/UIMarker.h"
#include "game/ui/UiFactory.h"

namespace agekit {

namespace {
engine::Text* TextAt(engine::GameObject* root, const char* path) {
    auto* o = root->Find(path);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}
engine::Button* ButtonAt(engine::GameObject* root, const char* path) {
    auto* o = root->Find(path);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

// The marker keeps hold of the button's label so that setup can change the text later. The factory
// must have made a child named "Text", since the lookup result is used without a null test.
engine::Button* MarkedButton(const char* name, engine::GameObject* parent, engine::Vec2 pos,
                             const char* label) {
    auto* b = game::UiFactory::TextButton(name, parent, pos, {200, 72}, game::UiFactory::kGreenColor, 26);
    auto* marker = b->gameObject()->AddComponent<UIMarker>();
    marker->m_Labeltext = b->gameObject()->Find("Text")->GetComponent<engine::Text>();
    marker->m_Labeltext->text = label;
    return b;
}

}  // namespace

void AlertDialog::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = game::UiFactory::Stretch("AlertDialog", parent);
        // The alert takes every tap while it is up.
        root->AddComponent<engine::Image>()->color = {0, 0, 0, 0.4f};
        root->AddComponent<engine::CanvasGroup>();
        auto* panel = game::UiFactory::Panel("Panel", root, {0, 0}, {520, 360}, game::UiFactory::kWindowColor)
                          ->gameObject();
        game::UiFactory::Label("tv_title", panel, {0, 130}, {480, 50}, 30, engine::TextAnchor::MiddleCenter,
                               game::UiFactory::kTextColor);
        game::UiFactory::Label("tv_message", panel, {0, 30}, {480, 140}, 24, engine::TextAnchor::MiddleCenter,
                               game::UiFactory::kTextColor);
        MarkedButton("bt_confirm", panel, {120, -120}, "确定");
        MarkedButton("bt_cancel", panel, {-120, -120}, "取消");
        // Added after the children, so that the paths Awake looks up already exist whenever it
        // runs.
        root->AddComponent<AlertDialog>();
        return root;
    });
}

void AlertDialog::Awake() {
    auto* g = gameObject();
    // A widget that is already set is kept; only the empty handles are looked up by path.
    if (!tv_title) tv_title = TextAt(g, "Panel/tv_title");
    if (!tv_message) tv_message = TextAt(g, "Panel/tv_message");
    if (!bt_confirm) bt_confirm = ButtonAt(g, "Panel/bt_confirm");
    if (!bt_cancel) bt_cancel = ButtonAt(g, "Panel/bt_cancel");
    BaseDialog::Awake();
    g->SetActive(false);
}

void AlertDialog::setup(const std::string& title, const std::string& message, const std::string& bt1,
                        const std::string& bt2, std::function<void()> onPositiveClicked,
                        std::function<void()> onNegativeClicked) {
    m_title = title;
    m_message = message;
    m_bt1 = bt1;
    m_bt2 = bt2;  // kept; the cancel button shows its template label
    m_onPositiveClicked = std::move(onPositiveClicked);
    m_onNegativeClicked = std::move(onNegativeClicked);
    // With no negative callback the alert becomes a one-button alert.
    if (!m_onNegativeClicked)
        if (auto* b = bt_cancel.get()) b->gameObject()->SetActive(false);
    if (auto* t = tv_title.get()) t->text = m_title;
    if (auto* t = tv_message.get()) t->text = m_message;
    // The listeners hold a Ref and test it twice, on entry and again after the callback, because
    // the callback may itself have destroyed the dialog.
    engine::Ref<AlertDialog> self(this);
    if (auto* b = bt_confirm.get()) {
        if (auto* marker = b->gameObject()->GetComponent<UIMarker>()) marker->setText(m_bt1);
        // Drops the listeners of an earlier setup; otherwise a second setup would run both the old
        // and the new callback on one tap.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (!self) return;
            if (self->m_onPositiveClicked) self->m_onPositiveClicked();
            if (self) self->dismiss(true);
        });
    }
    if (auto* b = bt_cancel.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (!self) return;
            if (self->m_onNegativeClicked) self->m_onNegativeClicked();
            if (self) self->dismiss(true);
        });
    }
}

}  // namespace agekit
