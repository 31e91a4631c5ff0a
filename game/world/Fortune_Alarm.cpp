/*
 * Keeps the fortune bubble in step with the user's refresh timer and tickets. Awake finds the
 * widgets by path and wires the press. After that Update calls RedrawTimer about once a second,
 * which picks one of three looks and remembers it in state. IsAlarm reads what is really shown
 * rather than that memory, and a press opens the fortune pop-up through GamePopup.
 */
#include "game/world/Fortune_Alarm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"

namespace game {
namespace {
// During an event stage GameField reports stage 1, so a stage test alone would shut the feature
// there; the game type is tested first. With game type 0 it opens at stage 3, and stays shut
// without a scene, where CurrentStage gives 1.
bool IsFieldFeatureStage() { return GameTypeProvider::GameType() != 0 || GameField::CurrentStage() >= 3; }
}  // namespace

void Fortune_Alarm::Awake() {
    auto* g = gameObject();
    if (!objParent) objParent = g->Find("Parent");
    if (!spBG)
        if (auto* o = g->Find("Parent/BG")) spBG = o->GetComponent<engine::Image>();
    if (!spIcon)
        if (auto* o = g->Find("Parent/Icon_Refresh")) spIcon = o->GetComponent<engine::Image>();
    if (!spIcon_Cookie)
        if (auto* o = g->Find("Parent/Icon_Cookie")) spIcon_Cookie = o->GetComponent<engine::Image>();
    if (auto* o = objParent.get())
        if (auto* b = o->GetComponent<engine::Button>()) {
            engine::Ref<Fortune_Alarm> self(this);
            b->onClick.AddListener([self] {
                if (self) self->OnClick_Info();
            });
        }
}

void Fortune_Alarm::Update() {
    timer += engine::Time::deltaTime();
    // Taking 1 off instead of zeroing keeps the leftover fraction: 0.98 + 0.05 = 1.03 redraws and
    // leaves 0.03.
    if (timer >= 1) {
        timer -= 1;
        RedrawTimer();
    }
}

void Fortune_Alarm::RedrawTimer() {
    engine::GameObject* visible = objParent.get();
    auto show = [&](bool on) {
        if (visible) visible->SetActive(on);
    };
    auto signs = [&](bool refresh) {
        if (auto* i = spIcon.get()) i->gameObject()->SetActive(refresh);
        if (auto* i = spIcon_Cookie.get()) i->gameObject()->SetActive(!refresh);
    };
    // state is left as it was here, so it still matches the signs last set and they need no
    // rewrite when the gate opens again.
    if (!IsFieldFeatureStage()) {
        show(false);
        return;
    }
    // A due refresh wins over held tickets.
    if (UserData::Instance().StageData().GetFortuneRefreshRemainTime() <= 0) {
        show(true);
        if (state != REFRESH) signs(true);
        state = REFRESH;
    } else if (UserData::Instance().getGoods(E_GOODS::FORTUNE_TICKET) <= 0) {
        show(false);
        state = HIDDEN;
    } else {
        show(true);
        if (state != TICKET) signs(false);
        state = TICKET;
    }
}

bool Fortune_Alarm::IsAlarm() const {
    engine::GameObject* visible = objParent.get();
    return visible && visible->activeInHierarchy();
}

void Fortune_Alarm::OnClick_Info() {
    if (!IsFieldFeatureStage()) return;
    if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_FortuneCookie();
}

// The component sits on the root while RedrawTimer hides the child "Parent", so the timer's own
// object stays active. The child names must match the paths in Awake.
void Fortune_Alarm::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("Fortune_Alarm", parent, {0, 0}, {80, 80});
        root->AddComponent<Fortune_Alarm>();
        auto* visible = UiFactory::Button("Parent", root, {0, 0}, {80, 80}, engine::Color{1, 1, 1, 0});
        auto* bg = UiFactory::Icon("BG", visible->gameObject(), {0, 0}, {80, 80}, "bubble_alarm");
        bg->raycastTarget = false;
        auto* refresh =
            UiFactory::Icon("Icon_Refresh", visible->gameObject(), {0, 4}, {48, 48}, "icon_refresh");
        auto* cookie =
            UiFactory::Icon("Icon_Cookie", visible->gameObject(), {0, 4}, {48, 48}, "icon_fortune_ticket");
        refresh->gameObject()->SetActive(false);
        cookie->gameObject()->SetActive(false);
        visible->gameObject()->SetActive(false);
        return root;
    });
}

}  // namespace game
