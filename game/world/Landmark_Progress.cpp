/*
 * Turns elapsed cool time into fortune tickets. SetLandmark copies the reward row for the record's
 * medal total into landmark_FortuneInfo; RedrawTimer combines that row with the record's remaining
 * seconds to draw the gauge, and Update repeats it once a second. A tap goes to OnClick_Info,
 * which either opens the time bubble or restarts the cool time, pays the tickets and sends icons
 * to the field's cookie. Until SetLandmark has found a row, redraws and taps do nothing.
 */
#include "game/world/Landmark_Progress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/EffectManager.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UiFactory.h"
#include "game/world/FieldTimerDial.h"
#include "game/world/FortuneCookie.h"
#include "game/world/GameField.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailManager.h"

namespace game {
namespace {

UserStageData& Record() { return UserData::Instance().StageData(); }

// The rails or their end layer may be absent, so each step is tested and the result can be null.
// OnClick_Info then skips the flying icons but still pays.
FortuneCookie* FieldCookie() {
    RailManager* rails = RailManager::Current();
    RailLayerEnd* end = rails ? rails->GetLayerEnd() : nullptr;
    return end ? end->fortuneCookie.get() : nullptr;
}

}  // namespace

bool Landmark_Progress::IsHiddenStage() {
    return GameTypeProvider::GameType() == 0 && GameField::CurrentStage() < 3;
}

// Looks up only the references that are still empty, so one assigned beforehand is kept. A widget
// that is not found stays null, which the redraws allow for.
void Landmark_Progress::Awake() {
    auto* g = gameObject();
    if (!spProgress)
        if (auto* o = g->Find("Frame/Sprite_Progress")) spProgress = o->GetComponent<engine::Image>();
    if (!objProgress_Full) objProgress_Full = g->Find("Frame/Progress_Full");
    if (!twScale && objProgress_Full) twScale = objProgress_Full->GetComponent<TweenScale>();
    if (!spIcon)
        if (auto* o = g->Find("Frame/Icon")) spIcon = o->GetComponent<engine::Image>();
    if (!lbValue)
        if (auto* o = g->Find("Frame/Label_Value")) lbValue = o->GetComponent<engine::Text>();
    if (!objTimer) objTimer = g->Find("Timer");
    if (!lbTime)
        if (auto* o = g->Find("Timer/Label_Time")) lbTime = o->GetComponent<engine::Text>();
    if (auto* o = g->Find("Frame"))
        if (auto* b = o->GetComponent<engine::Button>()) {
            // The listener holds a Ref and tests it at the click instead of capturing a raw this.
            engine::Ref<Landmark_Progress> self(this);
            b->onClick.AddListener([self] {
                if (self) self->OnClick_Info();
            });
        }
    if (auto* icon = spIcon.get())
        icon->SetSprite(GameManager::GetRewardIconSprite(E_REWARD::GOODS,
                                                         static_cast<int>(E_GOODS::FORTUNE_TICKET), false));
}

void Landmark_Progress::Update() {
    timer += engine::Time::deltaTime();
    if (timer >= 1) {
        // Subtracting 1 instead of zeroing keeps the overshoot: 1.02 becomes 0.02, so the redraws
        // do not drift.
        timer -= 1;
        RedrawTimer();
    }
}

void Landmark_Progress::SetLandmark() {
    // Cleared first, so a failed lookup cannot leave the previous tier's row behind; the label
    // then reads "x0".
    landmark_FortuneInfo.reset();
    if (TableManager::Exists())
        if (const Landmark_FortuneInfo* row = TableManager::Instance()._dataLandmark_Fortune.GetNowMedalInfo(
                Record().GetLandmark_TotalMedal()))
            landmark_FortuneInfo = *row;
    if (auto* l = lbValue.get())
        l->text = "x" + std::to_string(landmark_FortuneInfo ? landmark_FortuneInfo->fortune_cnt : 0);
    if (auto* t = objTimer.get()) t->SetActive(false);
    RedrawTimer();
}

void Landmark_Progress::RedrawTimer() {
    if (!landmark_FortuneInfo) return;
    engine::Image* progress = spProgress.get();
    // The frame is reached as the gauge's parent. Hiding it takes the icon and ticket count along,
    // while Timer is a separate child of the root.
    engine::GameObject* frame = progress ? progress->gameObject()->parent() : nullptr;
    if (IsHiddenStage()) {
        if (frame) frame->SetActive(false);
        return;
    }
    if (frame) frame->SetActive(true);
    const int64_t remaining = Record().GetLandmark_RemainTime();
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
    if (auto* l = lbTime.get())
        l->text = GameUtil::Format00(remaining / 3600) + ":" + GameUtil::Format00(remaining / 60 % 60) + ":" +
                  GameUtil::Format00(remaining % 60);
    // With a cool time of 3600 and 900 seconds left, the fill is 2700 / 3600 = 0.75. The casts
    // come before the division, as an integer quotient would drop the fraction.
    const int coolTime = landmark_FortuneInfo->fortune_cooltime;
    // A tier without a cool time is always ready.
    const float fill =
        coolTime > 0 ? static_cast<float>(coolTime - remaining) / static_cast<float>(coolTime) : 1.f;
    const bool full = fill >= 1;
    // The partial gauge and the full one exclude each other, and the pulse runs only with the full
    // one.
    if (progress) {
        progress->SetFillAmount(fill);
        progress->gameObject()->SetActive(!full);
    }
    if (auto* o = objProgress_Full.get()) o->SetActive(full);
    if (auto* pulse = twScale.get()) pulse->SetEnabled(full);
}

void Landmark_Progress::OnClick_Info() {
    if (!landmark_FortuneInfo || IsHiddenStage()) return;
    UserStageData& record = Record();
    // False leads to the bubble and true to the payout, so true is read here as the wait being
    // over.
    if (!record.IsLandmark_CoolTime()) {
        ShowTimer();
        return;
    }
    const int count = landmark_FortuneInfo->fortune_cnt;
    // The setter is given an end time, now plus the cool time, whereas the getter used by
    // RedrawTimer yields seconds left. At 1000 with a cool time of 600 it receives 1600.
    record.SetLandmark_RemainTime(GameUtil::GetNowTimeSec() + landmark_FortuneInfo->fortune_cooltime, true);
    UserData::Instance().setReward(E_REWARD::GOODS, static_cast<int>(E_GOODS::FORTUNE_TICKET), count);
    FortuneCookie* cookie = FieldCookie();
    EffectManager* effects = EffectManager::Instance();
    // Purely visual, as the tickets are already paid. At most five icons fly however large the
    // count, and the cookie pulses through the callback.
    if (effects && cookie && count > 0) {
        const engine::Vec3 from = transform()->position();
        const engine::Vec3 to = cookie->transform()->position();
        engine::Ref<FortuneCookie> target(cookie);
        effects->ShowRangeMoveIconEffect(
            EffectManager::E_EFFECT_ORDER::FRONT,
            GameManager::GetRewardIconSprite(E_REWARD::GOODS, static_cast<int>(E_GOODS::FORTUNE_TICKET),
                                             false),
            {from.x, from.y}, {to.x, to.y + 1}, 80, std::min(count, 5), 0.03f, 0.15f, 1, 1.1f, [target] {
                if (target) target->PulseArrival();
            });
    }
    // Shows the restarted gauge at once instead of at the next one-second tick.
    RedrawTimer();
}

void Landmark_Progress::ShowTimer() { FieldTimerDial::ShowBubble(objTimer.get()); }

void Landmark_Progress::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = FieldTimerDial::Build(
            "Landmark_Progress", parent,
            {120, 100, 6, 56, -34, 28, 22, 90, 150, 44, 24, "icon_fortune_ticket", true});
        // Added after Build returns, so that the children it made are there for Awake's lookups.
        root->AddComponent<Landmark_Progress>();
        return root;
    });
}

}  // namespace game
