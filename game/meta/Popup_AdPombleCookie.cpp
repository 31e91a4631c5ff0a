/*
 * Offers a bonus and hands the player's answer back to the caller. The show operation stores two
 * callbacks and writes the count, RedrawInfo adapts the window to VIP players, and each button
 * runs its callback and then closes the pop-up. Nothing is granted here: whatever a "yes" brings
 * has to happen in the caller's callback.
 */
#include "game/meta/Popup_AdPombleCookie.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LocalizationManager.h"
#include "game/data/UserData.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {

// A count of 30 is shown as "+ 30". The callbacks replace those of an earlier showing, and either
// may be empty, in which case its button just closes the pop-up.
void Popup_AdPombleCookie::ShowPopup_AdPombleCookie(int count, std::function<void()> yes,
                                                    std::function<void()> no) {
    gameObject()->SetActive(true);
    if (auto* l = lbCount.get()) l->text = "+ " + std::to_string(count);
    yesCB = std::move(yes);
    noCB = std::move(no);
    if (GameTypeProvider::GameType() != 0) {
        if (auto* i = spIcon.get()) i->SetSprite(GameResources::Atlas_GameUI, spEventImg);
        if (auto* i = spIcon2.get()) {
            i->SetSprite(GameResources::Atlas_GameUI,
                         GameManager::GetGoodsIcon(E_GOODS::CARD_UPGRADE, false));
            // The goods icon may differ in size from the sprite it replaces, so the image is
            // fitted to it again.
            i->SetNativeSize();
        }
    }
    RedrawInfo();
}

// VIP players see an extra icon on the yes button and a different description; the callbacks are
// the same for both.
void Popup_AdPombleCookie::RedrawInfo() {
    const bool vip = UserData::Instance().IsVIP();
    if (auto* o = objVIPIcon.get()) o->SetActive(vip);
    if (auto* l = lbDesc.get())
        l->text = LocalizationManager::Instance().GetLocal(vip ? "str_popup_welshcookies_desc_VIP"
                                                               : "str_popup_welshcookies_desc");
}

void Popup_AdPombleCookie::OnClick_Yes() {
    // Drops a tap that arrives when the pop-up is already closed, so the answer is not given a
    // second time.
    if (IsClosed()) return;
    // The callback runs before hidePopup, so the pop-up is still open while the caller handles the
    // answer.
    if (yesCB) yesCB();
    hidePopup();
}

// Mirrors OnClick_Yes with the other callback.
void Popup_AdPombleCookie::OnClick_No() {
    if (IsClosed()) return;
    if (noCB) noCB();
    hidePopup();
}

void Popup_AdPombleCookie::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 560}, UiFactory::kWindowColor)->gameObject();
        auto* icon = UiFactory::Icon("Icon", window, {0, 120}, {200, 200}, "img_welshcookies_popup");
        auto* icon2 = UiFactory::Icon("Icon_2", window, {-60, 0}, {50, 50}, "icon_cookie");
        auto* count = UiFactory::Label("Label_Count", window, {20, 0}, {200, 50}, 32,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* desc = UiFactory::Label("Label_Desc", window, {0, -80}, {460, 70}, 22,
                                      engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* yes =
            UiFactory::TextButton("Btn_Yes", window, {0, -200}, {240, 80}, UiFactory::kGreenColor, 26);
        auto* vip = UiFactory::Icon("VIP_Icon", yes->gameObject(), {-90, 0}, {44, 44}, "icon_vip");
        // The small red button in the upper right corner serves as the refusal, so closing the
        // window with it also runs the "no" callback.
        auto* no = UiFactory::Button("Btn_No", window, {230, 250}, {60, 60}, UiFactory::kRedColor);
        auto* popup = root->AddComponent<Popup_AdPombleCookie>();
        popup->spIcon = icon;
        popup->spIcon2 = icon2;
        popup->lbCount = count;
        popup->lbDesc = desc;
        popup->objVIPIcon = vip->gameObject();
        if (auto* t = yes->gameObject()->Find("Text"))
            t->GetComponent<engine::Text>()->text =
                LocalizationManager::Instance().GetLocal("str_shop_box_ads_btn");
        // Both listeners test this Ref, so a tap does nothing once the component is gone.
        engine::Ref<Popup_AdPombleCookie> ref(popup);
        yes->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Yes();
        });
        no->onClick.AddListener([ref] {
            if (ref) ref->OnClick_No();
        });
        return root;
    });
    // The entry point for callers that hold only a PopupBase. The callbacks arrive by value and
    // are moved on, which saves copying them; if the pop-up is of another type, neither is stored
    // or run.
    PopupShows::Popup_AdPombleCookie_ShowPopup_AdPombleCookie =
        [](PopupBase& p, int count, std::function<void()> yes, std::function<void()> no) {
            if (auto* popup = dynamic_cast<Popup_AdPombleCookie*>(&p))
                popup->ShowPopup_AdPombleCookie(count, std::move(yes), std::move(no));
        };
}

}  // namespace game
