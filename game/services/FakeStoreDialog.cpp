/*
 * Builds the two overlay templates of the store layer and runs the purchase dialog. ButItem stores
 * the two callbacks and wires the buttons; the first tap runs at most one callback and then
 * destroys the dialog. The paths in FindParts have to match the object names given in
 * RegisterStoreTemplates, because a part that is not found is skipped without a message.
 */
#include "game/services/FakeStoreDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/services/CorvanePaymentMgr.h"
#include "game/ui/UiFactory.h"

namespace game {

void FakeStoreDialog::FindParts() {
    auto find = [&](const char* path) { return gameObject()->Find(path); };
    if (auto* o = find("DialogPanel/DialogTitle")) title_ = o->GetComponent<engine::Text>();
    if (auto* o = find("DialogPanel/DialogMessage")) message_ = o->GetComponent<engine::Text>();
    if (auto* o = find("DialogPanel/ButtonOK")) ok_ = o->GetComponent<engine::Button>();
    if (auto* o = find("DialogPanel/ButtonCancel")) cancel_ = o->GetComponent<engine::Button>();
}

void FakeStoreDialog::Start() { FindParts(); }

void FakeStoreDialog::SetTitle(const std::string& text) {
    // The title may be set before Start has run, so the parts are looked up on demand.
    if (!title_) FindParts();
    if (auto* t = title_.get()) t->text = text;
}

void FakeStoreDialog::ButItem(const std::string& productId, PaymentAction success, PaymentAction fail) {
    FindParts();
    success_ = std::move(success);
    fail_ = std::move(fail);
    std::string text = kMessage;
    const std::string tag = "{@@purchase_id}";
    // kMessage must contain the tag: without it find returns npos and replace throws
    // std::out_of_range. For the product id "gem_1" the text becomes "Buy gem_1 ?".
    text.replace(text.find(tag), tag.size(), productId);
    if (auto* m = message_.get()) m->text = text;
    // The handlers hold a Ref and test it, so a click that comes after the dialog is gone does
    // nothing.
    engine::Ref<FakeStoreDialog> self(this);
    if (auto* b = ok_.get()) b->onClick.AddListener([self] {
        if (self) self->Answer(true);
    });
    if (auto* b = cancel_.get()) b->onClick.AddListener([self] {
        if (self) self->Answer(false);
    });
}

void FakeStoreDialog::Answer(bool ok) {
    if (answered_) return;  // a second tap before the destroy lands must not pay twice
    answered_ = true;
    // The chosen callback moves to a local and both members are cleared before it runs, so the
    // dialog no longer holds anything the callbacks captured. OK and Cancel both pass a
    // default-constructed message; the choice of callback is the only difference.
    auto action = ok ? std::move(success_) : std::move(fail_);
    success_ = fail_ = nullptr;
    if (action) action(PaymentCallbackMsg());
    engine::GameObject::Destroy(gameObject());
}

void RegisterStoreTemplates() {
    // The layer's objects live outside every scene canvas, so each template brings its own.
    engine::Templates::Register(CorvanePaymentMgr::WAIT_RESOURCE, [](engine::GameObject* parent) {
        auto* root = engine::GameObject::CreateUI("_Corvanes_ModelWait", parent);
        UiFactory::CameraCanvas(root, "Popup", 900);
        UiFactory::Dim("Dim", root);
        return root;
    });
    engine::Templates::Register(FakeStoreDialog::kTemplate, [](engine::GameObject* parent) {
        auto* root = engine::GameObject::CreateUI("_Corvanes_FakeStoreDialog", parent);
        UiFactory::CameraCanvas(root, "Popup", 910);
        UiFactory::Dim("Dim", root);
        auto* panel = UiFactory::Panel("DialogPanel", root, {0, 0}, {520, 360}, UiFactory::kWindowColor)->gameObject();
        UiFactory::Label("DialogTitle", panel, {0, 120}, {460, 60}, 32, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor);
        UiFactory::Label("DialogMessage", panel, {0, 20}, {460, 100}, 26, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor);
        auto* ok = UiFactory::TextButton("ButtonOK", panel, {-120, -110}, {200, 80}, UiFactory::kGreenColor, 28);
        ok->gameObject()->Find("Text")->GetComponent<engine::Text>()->text = "OK";
        auto* cancel = UiFactory::TextButton("ButtonCancel", panel, {120, -110}, {200, 80}, UiFactory::kRedColor, 28);
        cancel->gameObject()->Find("Text")->GetComponent<engine::Text>()->text = "Cancel";
        // Added last, when the children that FindParts looks up already exist.
        root->AddComponent<FakeStoreDialog>();
        return root;
    });
}

}  // namespace game
