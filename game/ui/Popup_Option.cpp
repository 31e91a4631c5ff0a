/*
 * Shows the version, the user id, two sound switches and a sign-in button in one window. The
 * template builds the window and stores its labels and buttons straight in the component, so there
 * is no lookup by path later. ShowPopup_Option then fills the labels and binds the sound buttons,
 * and RedrawGPGS brings the id and the sign-in caption up to date after each change of login
 * state.
 */
#include "game/ui/Popup_Option.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/SoundManager.h"
#include "game/ui/ISettingsServices.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {

void Popup_Option::ShowPopup_Option() {
    gameObject()->SetActive(true);
    if (auto* l = lbVersion.get()) l->text = "버전: " + engine::Device::version();
    // Bound on every show, so a reused pop-up must not collect a second listener.
    engine::Ref<Popup_Option> self(this);
    for (engine::Button* b : {btnBGM.get(), btnSFX.get()}) {
        if (!b) continue;
        engine::Ref<engine::Button> button(b);
        b->onClick.RemoveAllListeners();
        // The listener holds Refs and tests both before use, so a click does nothing once the
        // pop-up or the button is gone.
        b->onClick.AddListener([self, button] {
            if (self && button) self->OnClick_Sound(button.get());
        });
    }
    RedrawGPGS();
}

void Popup_Option::OnClick_Sound(engine::Button* btn) {
    SoundManager* sound = SoundManager::Instance();
    if (!btn || !sound) return;
    // The object name picks the switch, so it must stay equal to the name given in
    // RegisterTemplate; another name changes nothing.
    if (btn->gameObject()->name() == "Button_BGM")
        sound->SetMuteBGM(!sound->IsMute_BGM());
    else if (btn->gameObject()->name() == "Button_SFX")
        sound->SetMuteSFX(!sound->IsMute_SFX());
}

void Popup_Option::RedrawGPGS() {
    ISettingsServices& services = ISettingsServices::Get();
    if (auto* l = lbID.get()) l->text = "ID: " + services.UserId();
    if (auto* l = lbGPGS.get()) l->text = services.IsGPGS_Login() ? "GPGS_LOGOUT" : "GPGS_LOGIN";
}

void Popup_Option::OnClick_GPGS() {
    ISettingsServices& services = ISettingsServices::Get();
    if (services.IsGPGS_Login()) {
        // Signing out is followed by a redraw at once, while signing in redraws from the callback,
        // when the answer has come.
        services.LogOut();
        RedrawGPGS();
        return;
    }
    engine::Ref<Popup_Option> self(this);
    // The pop-up may be gone by the time the login answers, hence the test of self.
    services.Login([self] {
        if (self) self->RedrawGPGS();
    });
}

void Popup_Option::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 600}, UiFactory::kWindowColor)->gameObject();
        auto* popup = root->AddComponent<Popup_Option>();
        engine::Ref<Popup_Option> ref(popup);
        auto text = [](engine::Button* b) {
            return b->gameObject()->Find("Text")->GetComponent<engine::Text>();
        };
        auto* close = UiFactory::CloseButton(window, {220, 260}, {56, 56});
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        auto* bgm =
            UiFactory::TextButton("Button_BGM", window, {-120, 150}, {200, 90}, UiFactory::kGreyColor, 24);
        text(bgm)->text = "BGM";
        auto* sfx =
            UiFactory::TextButton("Button_SFX", window, {120, 150}, {200, 90}, UiFactory::kGreyColor, 24);
        text(sfx)->text = "SFX";
        auto* gpgs =
            UiFactory::TextButton("Button_GPGS", window, {0, 20}, {440, 90}, UiFactory::kGreenColor, 24);
        // Bound here, once for each built window, unlike the sound buttons, which are bound again
        // on every show.
        gpgs->onClick.AddListener([ref] {
            if (ref) ref->OnClick_GPGS();
        });
        popup->btnBGM = bgm;
        popup->btnSFX = sfx;
        popup->lbGPGS = text(gpgs);
        popup->lbID = UiFactory::Label("Label_ID", window, {0, -120}, {460, 40}, 22,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        popup->lbVersion = UiFactory::Label("Label_Version", window, {0, -200}, {460, 40}, 22,
                                            engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        return root;
    });
}

void Popup_Option::BindShow() {
    // Fills the hook through which a caller that knows just PopupBase can show this pop-up. The
    // cast makes the call do nothing for a pop-up of another type.
    PopupShows::Popup_Option_ShowPopup_Option = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_Option*>(&p)) popup->ShowPopup_Option();
    };
}

}  // namespace game
