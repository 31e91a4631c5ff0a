/*
 * Fills and registers two small pop-ups: one explains the rate at which leftover event points are
 * exchanged, the other asks before leaving an event. The first is opened from Popup_Event, which
 * deactivates itself meanwhile, so its OK button has to bring that pop-up back. The second needs
 * no filling here, as its texts come from localization keys, and its exit button switches the game
 * scene.
 */
#include "game/meta/Popup_EventInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"
#include "game/meta/Popup_Event.h"
#include "game/ui/GamePopup.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameScene.h"

namespace game {
namespace {

// Puts the value of a table define into a localized text, so the explanation follows the table
// when the rate or cap changes.
std::string Formatted(const char* key, const char* define) {
    return GameUtil::Format(LocalizationManager::Instance().GetLocal(key),
                            {std::to_string(TableManager::GetDefineValueInt(define))});
}

// Shared by both pop-ups, so moving or resizing this button changes the two windows alike. The
// caller still has to add the click listener.
engine::Button* OkButton(const char* name, engine::GameObject* window, const char* key) {
    auto* b = UiFactory::TextButton(name, window, {0, -120}, {240, 80}, UiFactory::kGreenColor, 28);
    b->gameObject()->Find("Text")->AddComponent<LocalizationComponent>()->key = key;
    return b;
}

}  // namespace

void Popup_EventInfo::ShowPopup_EventInfo() {
    // The fixed 100 is the base of the percentage in GetChangeValue. With event_change_cookie at
    // 10 the window reads x100 > x10, matching 100 x 10 / 100 = 10.
    if (auto* l = lbValue_be.get()) l->text = "x100";
    if (auto* l = lbValue_af.get())
        l->text = "x" + std::to_string(TableManager::GetDefineValueInt(Table_Define::event_change_cookie));
    if (auto* l = lbDesc_1.get())
        l->text = Formatted("str_popup_event_info_desc2", Table_Define::event_change_cookie);
    if (auto* l = lbDesc_2.get())
        l->text = Formatted("str_popup_event_info_desc3", Table_Define::event_change_cookie_max);
}

// Popup_Event::OnClick_Event_Info left its pop-up inactive, so it is activated again before this
// one closes; without this step it would stay invisible. If no such pop-up is found, this one
// simply closes.
void Popup_EventInfo::OnClick_OK() {
    if (GamePopup* popup = GamePopup::Instance())
        if (auto* event = popup->FindPopup<Popup_Event>()) event->gameObject()->SetActive(true);
    hidePopup();
}

// Forwards to Popup_Event so that rate, rounding and cap are worked out in one place.
engine::BigInteger Popup_EventInfo::GetChangeValue() { return Popup_Event::GetChangeValue(); }

// Builds the window with empty value and description labels, which ShowPopup_EventInfo fills on
// each showing. The last assignment sets the hook through which code holding just a PopupBase
// reaches that method.
void Popup_EventInfo::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {540, 420}, UiFactory::kWindowColor)->gameObject();
        auto* before = UiFactory::Label("Lb_Value_be", window, {-120, 120}, {160, 50}, 30,
                                        engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        UiFactory::Label("Lb_Arrow", window, {0, 120}, {60, 50}, 30, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor)
            ->text = ">";
        auto* after = UiFactory::Label("Lb_Value_af", window, {120, 120}, {160, 50}, 30,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* desc1 = UiFactory::Label("Lb_Desc_1", window, {0, 40}, {500, 40}, 20,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* desc2 = UiFactory::Label("Lb_Desc_2", window, {0, 0}, {500, 40}, 20,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        auto* ok = OkButton("Btn_OK", window, "str_popup_reward_ok");
        auto* popup = root->AddComponent<Popup_EventInfo>();
        popup->lbValue_be = before;
        popup->lbValue_af = after;
        popup->lbDesc_1 = desc1;
        popup->lbDesc_2 = desc2;
        engine::Ref<Popup_EventInfo> ref(popup);
        ok->onClick.AddListener([ref] {
            if (ref) ref->OnClick_OK();
        });
        return root;
    });
    PopupShows::Popup_EventInfo_ShowPopup_EventInfo = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_EventInfo*>(&p)) popup->ShowPopup_EventInfo();
    };
}

// Closes first, then asks the scene to change with 0, where Popup_Event::OnClick_EventEnter passes
// the event's idx. Without a scene the pop-up still closes.
void Popup_ExitEvent::OnClick_Exit() {
    hidePopup();
    if (GameScene* scene = GameScene::Instance()) scene->SetGameChange(0);
}

void Popup_ExitEvent::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {520, 360}, UiFactory::kWindowColor)->gameObject();
        UiFactory::Label("Lb_Desc", window, {0, 60}, {480, 120}, 26, engine::TextAnchor::MiddleCenter,
                         UiFactory::kTextColor)
            ->gameObject()
            ->AddComponent<LocalizationComponent>()
            ->key = "str_popup_event_exit_desc";
        auto* close = UiFactory::CloseButton(window, {235, 150}, {56, 56});
        auto* exit = OkButton("Btn_Exit", window, "str_popup_event_exit_btn");
        auto* popup = root->AddComponent<Popup_ExitEvent>();
        engine::Ref<Popup_ExitEvent> ref(popup);
        // The exit button leaves the event, while the close button below just hides the pop-up and
        // changes nothing else. Both test the reference first, as the pop-up may be gone by then.
        exit->onClick.AddListener([ref] {
            if (ref) ref->OnClick_Exit();
        });
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        return root;
    });
    PopupShows::Popup_ExitEvent_ShowPopup_ExitEvent = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_ExitEvent*>(&p)) popup->ShowPopup_ExitEvent();
    };
}

}  // namespace game
