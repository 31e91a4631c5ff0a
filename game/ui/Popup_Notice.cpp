/*
 * Fills and runs a message window with one or two buttons. The template builds the window's
 * children by name, Awake finds them by the same names and hooks up the buttons, and
 * ShowPopup_Notice sets the texts, layout and callbacks for one message. A click runs the stored
 * callback, if there is one, and then closes the pop-up.
 */
#include "game/ui/Popup_Notice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/LocalizationManager.h"
#include "game/ui/UiFactory.h"

namespace game {

// A reference that is already set is kept; an empty one is looked up by path. The paths must match
// the names in RegisterTemplate. A missing object leaves its reference null, and the later code
// skips it.
void Popup_Notice::Awake() {
    auto* g = gameObject();
    auto text = [g](const char* path) -> engine::Text* {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };
    auto button = [g](const char* path) -> engine::Button* {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    };
    if (!lbTitle) lbTitle = text("Window/Title");
    if (!lbDesc) lbDesc = text("Window/Desc");
    if (!btnYES) btnYES = button("Window/Btn_Yes");
    if (!btnNO) btnNO = button("Window/Btn_No");
    if (!lbBtnYes) lbBtnYes = text("Window/Btn_Yes/Text");
    if (!lbBtnNo) lbBtnNo = text("Window/Btn_No/Text");
    if (auto* yes = btnYES.get()) yes->onClick.AddListener([this] { OnClick_Yes(); });
    if (auto* no = btnNO.get()) no->onClick.AddListener([this] { OnClick_No(); });
}

void Popup_Notice::ShowPopup_Notice(const std::string& title, const std::string& desc, E_BUTTON_TYPE btnType,
                                    std::function<void()> yes, std::function<void()> no,
                                    const std::string& strBtnYes, const std::string& strBtnNo) {
    if (auto* t = lbTitle.get()) t->text = title;
    if (auto* d = lbDesc.get()) d->text = desc;
    const bool two = btnType == E_BUTTON_TYPE::TWO;
    if (auto* b = btnNO.get()) b->gameObject()->SetActive(two);
    if (auto* b = btnYES.get()) {
        b->gameObject()->SetActive(true);
        auto* rt = b->rectTransform();
        // ONE centres the button at x 0, TWO puts it at -120 beside No at 120. x is written on
        // every call, so a reused window gets its layout back; y stays as it was.
        rt->SetAnchoredPosition({two ? -120.f : 0.f, rt->anchoredPosition().y});
    }
    yesCB = std::move(yes);
    noCB = std::move(no);
    auto& local = LocalizationManager::Instance();
    if (auto* l = lbBtnYes.get()) l->text = strBtnYes.empty() ? local.GetLocal("str_yes") : strBtnYes;
    if (auto* l = lbBtnNo.get()) l->text = strBtnNo.empty() ? local.GetLocal("str_no") : strBtnNo;
}

void Popup_Notice::OnClick_Yes() {
    if (yesCB) {
        // The callback may set yesCB anew by showing another message; the copy keeps the running
        // function alive meanwhile.
        auto cb = yesCB;
        cb();
    }
    hidePopup();
}

void Popup_Notice::OnClick_No() {
    if (noCB) {
        auto cb = noCB;
        cb();
    }
    hidePopup();
}

void Popup_Notice::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch("Popup_Notice", parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {540, 380}, UiFactory::kWindowColor)->gameObject();
        UiFactory::Label("Title", window, {0, 140}, {500, 60}, 34, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor);
        UiFactory::Label("Desc", window, {0, 30}, {480, 150}, 26, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor);
        UiFactory::TextButton("Btn_Yes", window, {-120, -125}, {200, 80}, UiFactory::kGreenColor, 28);
        UiFactory::TextButton("Btn_No", window, {120, -125}, {200, 80}, UiFactory::kGreyColor, 28);
        // Added last, so the children that Awake looks up already exist.
        root->AddComponent<Popup_Notice>();
        return root;
    });
}

}  // namespace game
