/*
 * Places the cookie on its floor and keeps an alarm widget hovering above it. The widget lives in
 * the in-game UI and not under the cookie, so SetFortuneCookie creates it on demand, RedrawUIPos
 * moves it to the cookie, and OnDestroy removes it. RegisterTemplates has to run before the widget
 * is first created, since it is made from its template name.
 */
#include "game/world/FortuneCookie.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/InGameUI.h"
#include "game/world/FieldFactory.h"
#include "game/world/FortuneCookie_Item.h"
#include "game/world/Fortune_Alarm.h"
#include "game/world/Fortune_ProbabilityItem.h"

namespace game {

// Can be called repeatedly: the widget is created once, and if InGameUI is not there yet, a later
// call tries again. The timer and position are refreshed each time.
void FortuneCookie::SetFortuneCookie() {
    if (!alarmUI && !pfAlarmUI.empty())
        if (InGameUI* ui = InGameUI::Instance())
            if (auto* obj =
                    ui->CreateUIObject(pfAlarmUI, InGameUI::E_INGAME_UI_PARENT::NORMAL, {0, 0, 0}, false))
                alarmUI = obj->GetComponent<Fortune_Alarm>();
    if (auto* alarm = alarmUI.get()) alarm->RedrawTimer();
    RedrawUIPos();
}

void FortuneCookie::RedrawUIPos() {
    auto* alarm = alarmUI.get();
    if (!alarm) return;
    auto* t = alarm->transform();
    t->SetPosition(transform()->position());
    engine::Vec3 p = t->localPosition();
    // The lift is in the widget parent's local units, so a local y of 150 becomes 350. Setting the
    // world position first keeps repeated calls from adding up.
    t->SetLocalPosition({p.x, p.y + 200, p.z});
}

bool FortuneCookie::IsAlarm() const {
    auto* alarm = alarmUI.get();
    return alarm && alarm->IsAlarm();
}

void FortuneCookie::PulseArrival() {
    // Ending the running pulse first lets tickets that land close together restart it from 1.1
    // without two tweens fighting over the scale.
    engine::Tweens::Kill(gameObject());
    auto* t = transform();
    t->SetLocalScale({1.1f, 1.1f, 1});
    engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.2f);
}

void FortuneCookie::OnDestroy() {
    // Destroying the cookie would not take the widget along, as it hangs under another parent.
    if (auto* alarm = alarmUI.get()) engine::GameObject::Destroy(alarm->gameObject());
    alarmUI.reset();
}

FortuneCookie* FortuneCookie::Create(engine::GameObject* parent) {
    auto* root = FieldFactory::Node("FortuneCookie", parent, {2.9f, 0.05f, 0});
    root->SetTag("FORTUNE_COOKIE");
    FieldFactory::Box("Sprite_Cookie", root, {0, 0.22f, 0}, {0.5f, 0.45f}, FieldFactory::kAtlasRoom,
                      "fortune_cookie", engine::Color{0.95f, 0.75f, 0.35f, 1}, 6);
    FieldFactory::Collider(root, {0, 0.22f, 0}, {0.45f, 0.45f, 0});
    auto* cookie = root->AddComponent<FortuneCookie>();
    cookie->pfAlarmUI = Fortune_Alarm::kTemplate;
    return cookie;
}

void FortuneCookie::RegisterTemplates() {
    Fortune_Alarm::RegisterTemplate();
    FortuneCookie_Item::RegisterTemplate();
    Fortune_ProbabilityItem::RegisterTemplate();
}

}  // namespace game
