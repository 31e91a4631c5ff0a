/*
 * Runs one roulette spin, paid for with a rewarded video, from the tap to the card payout. Showing
 * the pop-up loads the table rows and labels; the video's reward callback then picks a row by
 * weight, marks a grant as pending and starts the wheel. The row is fixed before the wheel moves,
 * so the animation only displays a result already drawn. The end of the spin, the skip button and
 * closing the pop-up all lead to Complete, where the pending flag lets just one of them pay. If
 * the pop-up is gone when the video ends, the callback draws and pays by itself.
 */
#include "game/meta/Popup_Roulette.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/RouletteInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/CardInfo.h"
#include "game/data/UserStageData.h"
#include "game/data/UserCardData.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

// Eight labels at 45 degrees apiece fill the full circle of 360.
constexpr int kLabelCount = 8;

// Null rows are left out here just as in PickRow, so the range r is drawn from matches the weights
// PickRow walks through. An empty list gives 0.
float TotalPercent(const std::vector<const RouletteInfo*>& rows) {
    float total = 0;
    for (const RouletteInfo* row : rows)
        if (row) total += row->GetPercent();
    return total;
}

// The first row whose running weight reaches r; 0 when none does.
int PickRow(const std::vector<const RouletteInfo*>& rows, float r, float& total, float& reached) {
    // Both out parameters are written on every call, even when no row is found; PickReward passes
    // totalPercent and pickPercent here, so those fields describe the latest draw.
    total = TotalPercent(rows);
    reached = 0;
    for (const RouletteInfo* row : rows) {
        if (!row) continue;
        reached += row->GetPercent();
        // With weights 10, 30 and 60 and r = 25, the running weight goes 10, then 40, and the
        // second row wins. The comparison includes equality, so r = 0 takes the first non-null row
        // and r equal to the total still lands on a row.
        if (reached >= r) return row->GetIdx();
    }
    // Reached for a list without usable rows or an r above the total. Callers treat 0 as "no row",
    // so table rows need an idx other than 0.
    return 0;
}

void SetClickable(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* button = b.get()) button->SetInteractable(on);
}

}  // namespace

void Popup_Roulette::ShowPopup_Roulette() { SetRoulette(); }

void Popup_Roulette::SetRoulette() {
    list.clear();
    if (TableManager::Exists()) list = TableManager::Instance()._dataRoulette.GetList();
    // Labels follow a row's position in the list while SegmentAngle works from its idx, so the
    // number under the pointer matches the pick only when the rows run 1, 2, 3 and so on in list
    // order. A label without a row is blanked.
    for (size_t i = 0; i < lbRewardList.size(); ++i)
        if (auto* l = lbRewardList[i].get()) l->text = i < list.size() && list[i] ? std::to_string(list[i]->idx) : "";
    ReDrawValue();
}

void Popup_Roulette::ReDrawValue() {
    userGold = UserData::Instance().getGoods(E_GOODS::GOLD);
    if (auto* l = lbReqGoods.get()) l->text = LocalizationManager::Instance().GetLocal("str_popup_roulette_spin");
    if (auto* l = lbGoods.get()) l->text = GameUtil::ConvertNumberToShort(userGold);
}

void Popup_Roulette::OnClickSpin() {
    // One spin a pop-up.
    if (isSpin) return;
    // Without an ad manager the tap does nothing, and isSpin stays false so that a later tap can
    // try again.
    GameAdManager* ads = GameAdManager::Instance();
    if (!ads) return;
    engine::Ref<Popup_Roulette> self(this);
    ads->ShowVideo(
        [self] {
            // isSpin is set only once a video has paid out, so a second video can be requested
            // before the first one reports back. Its callback ends here, before it can draw
            // another row over the spin in progress.
            if (self && !self->IsClosed() && self->isSpin) return;
            if (!self || self->IsClosed()) {
                // The pop-up went while the video played: the spin still pays, without the wheel.
                std::vector<const RouletteInfo*> rows;
                if (TableManager::Exists()) rows = TableManager::Instance()._dataRoulette.GetList();
                float total = 0, reached = 0;
                // The pop-up's own list can't be used on this path, so the rows are read from the
                // table again and the card is granted directly, with no pending flag involved.
                const int idx = PickRow(rows, engine::Random::Range(0.f, TotalPercent(rows)), total, reached);
                GrantCard(idx);
            } else {
                SetClickable(self->btnSpin, false);
                self->isSpin = true;
                if (auto* o = self->objSkip.get()) o->SetActive(true);
                SetClickable(self->btnSkip, true);
                // The pick has to come before RouletteSpin, which turns pickIdx into an angle. The
                // grant is marked pending before the tween starts, so a close at any moment of the
                // spin finds it and pays.
                self->PickReward();
                self->pendingGrant = true;
                self->RouletteSpin();
                self->NpcMovement();
            }
            if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
                trackers->GetPlugin()->OnRecordEvent("Video_Roulette");
        },
        [] {
            if (GamePopup* popup = GamePopup::Instance())
                popup->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal("str_semipopup_ads_fail"));
        });
}

// The draw covers the summed weights of the loaded rows, whatever they add up to, so the weights
// need not total 100.
void Popup_Roulette::PickReward() { PickReward(engine::Random::Range(0.f, TotalPercent(list))); }

void Popup_Roulette::PickReward(float r) {
    const int picked = PickRow(list, r, totalPercent, pickPercent);
    // When no row is found, pickIdx keeps its previous value, which is 0 before the first
    // successful pick.
    if (picked != 0) pickIdx = picked;
    if (auto* l = lbReward.get()) l->text = std::to_string(pickIdx);
}

void Popup_Roulette::RouletteSpin() {
    auto* wheel = objRoulette.get();
    if (!wheel) return;
    // Subtracting degree adds full turns without moving the resting place: 1440 is four turns, so
    // idx 3 rests at 45 - 135 = -90 and the tween runs to -1530.
    spinRotate = SegmentAngle(pickIdx) - degree;
    engine::Ref<Popup_Roulette> self(this);
    engine::Tweens::RotateLocal(wheel->transform(), spinRotate, kSpinSeconds)
        .SetEase(engine::Ease::OutQuint)
        .OnComplete([self] {
            if (self) self->Complete();
        });
}

void Popup_Roulette::NpcMovement() {
    auto* npc = objNpc.get();
    if (!npc) return;
    // A punch of the scale: up by 1 and back, six swings dying out over 0.7 s.
    engine::Ref<engine::GameObject> ref(npc);
    // The starting scale is captured so that each frame is computed from it instead of from the
    // previous frame. The swing touches only y: at t = 1/12 it adds about 0.92, at t = 1/4 it
    // takes away 0.75.
    const engine::Vec3 base = npc->transform()->localScale();
    constexpr double kVibrato = 6;
    engine::Tweens::Number(npc, 0, 1, 0.7f, [ref, base](double t) {
        if (!ref) return;
        const double swing = (1 - t) * std::sin(t * kVibrato * std::numbers::pi);
        ref->transform()->SetLocalScale({base.x, base.y + static_cast<float>(swing), base.z});
    }).OnComplete([ref, base] {
        // Puts back the exact starting scale, so no rounding remainder of the last swing is left
        // behind.
        if (ref) ref->transform()->SetLocalScale(base);
    });
}

// Ends the long spin early. It shortens only the animation: the row was picked when the spin
// began, and the wheel still comes to rest on that row's angle.
void Popup_Roulette::OnClickSkip() {
    auto* wheel = objRoulette.get();
    if (!isSpin || !wheel) return;
    SetClickable(btnSkip, false);
    const float rest = SegmentAngle(pickIdx);
    // The wheel jumps to a quarter turn before its resting angle and covers those last 90 degrees
    // in 0.3 s. For idx 3 that is from 0 to -90.
    wheel->transform()->SetLocalRotation(rest + 90);
    // The ten-second tween must go before the short one starts, or both would drive the same
    // rotation.
    engine::Tweens::Kill(wheel);
    engine::Ref<Popup_Roulette> self(this);
    engine::Tweens::RotateLocal(wheel->transform(), rest, 0.3f).OnComplete([self] {
        if (!self) return;
        if (auto* o = self->objSkip.get()) o->SetActive(false);
        self->Complete();
    });
}

// The one place a pending grant is paid. The flag is cleared before the payout, so a second
// arrival, such as a close after the wheel has stopped, returns at once.
void Popup_Roulette::Complete() {
    if (!pendingGrant) return;
    pendingGrant = false;
    GrantCard(pickIdx);
}

void Popup_Roulette::hidePopup() {
    if (IsClosed()) return;
    // Pays a grant still waiting on the wheel before the pop-up closes; the IsClosed check above
    // makes a repeated call do nothing.
    Complete();
    PopupBase::hidePopup();
}

void Popup_Roulette::GrantCard(int cardIdx) {
    // The picked row's idx doubles as the card's idx. An idx without a card, including the 0 of an
    // empty draw, is logged and pays nothing.
    if (!TableManager::Exists() || !TableManager::Instance()._dataCard.GetInfo(cardIdx)) {
        engine::Log::Error("Popup_Roulette: row " + std::to_string(cardIdx) + " names no card");
        return;
    }
    UserData& root = UserData::Instance();
    // Ownership has to be read before the payout, since afterwards a first copy could no longer be
    // told from a further one.
    const bool owned = root.StageData().CardData().GetLevel(cardIdx) > 0;
    root.setReward(RewardData(E_REWARD::CARD, cardIdx, engine::BigInteger(1)));
    if (owned)
        if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_NewCard(cardIdx);
}

void Popup_Roulette::CheckRoulette() { SetClickable(btnSpin, userGold >= spinPrice && !isSpin); }

// Raises the price by 1 while it is below 3 and doubles it from there: 1, 2, 3, 6, 12.
void Popup_Roulette::AddSpinValue() {
    if (spinPrice < engine::BigInteger(3))
        spinPrice = spinPrice + engine::BigInteger(1);
    else
        spinPrice = spinPrice * engine::BigInteger(2);
}

// ---- template ----

void Popup_Roulette::RegisterTemplate() {
    engine::Templates::Register(std::string("Popup/") + kName, [](engine::GameObject* parent) {
        auto* root = UiFactory::Stretch(kName, parent);
        UiFactory::Dim("Dim", root);
        auto* window =
            UiFactory::Panel("Window", root, {0, 0}, {600, 900}, UiFactory::kWindowColor)->gameObject();
        auto* title = UiFactory::Label("Lb_Title", window, {0, 415}, {420, 50}, 32,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
        title->gameObject()->AddComponent<LocalizationComponent>()->key = "str_popup_roulette_title";
        auto* close = UiFactory::CloseButton(window, {265, 415}, {56, 56});
        auto* goods = UiFactory::Panel("Goods", window, {0, 345}, {260, 56}, UiFactory::kBarColor);
        goods->raycastTarget = false;
        UiFactory::Icon("Icon", goods->gameObject(), {-95, 0}, {44, 44}, "icon_gold");
        auto* lbGoods = UiFactory::Label("Lb_Goods", goods->gameObject(), {20, 0}, {180, 50}, 26);

        auto* wheel = UiFactory::Icon("Roulette", window, {0, 40}, {480, 480}, "img_roulette")->gameObject();
        std::vector<engine::Ref<engine::Text>> labels;
        for (int i = 0; i < kLabelCount; ++i) {
            // Row i (idx i + 1) comes under the pointer when the wheel rests at 45 - (i + 1) x 45.
            const double a = (90.0 + i * kSegmentDegrees) * std::numbers::pi / 180.0;
            // Label i sits at 90 + i x 45 degrees on a circle of radius 170. For i = 2 that is 180
            // degrees, or (-170, 0); the resting angle of idx 3 is -90, which brings it to the
            // top.
            const engine::Vec2 pos{static_cast<float>(170 * std::cos(a)), static_cast<float>(170 * std::sin(a))};
            auto* l = UiFactory::Label("Lb_Reward_" + std::to_string(i + 1), wheel, pos, {80, 50}, 30,
                                       engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
            // Turning the label by its own segment angle cancels the wheel's resting rotation, so
            // the winning number stands upright under the pointer.
            l->transform()->SetLocalRotation(i * kSegmentDegrees);
            labels.emplace_back(l);
        }
        UiFactory::Icon("Pointer", window, {0, 300}, {50, 60}, "img_roulette_pointer")->raycastTarget = false;
        auto* npc = UiFactory::Icon("Npc", window, {-200, -300}, {140, 160}, "img_roulette_npc")->gameObject();
        auto* lbReward = UiFactory::Label("Lb_Reward", window, {0, 40}, {120, 60}, 40);

        auto* spin = UiFactory::TextButton("Btn_Spin", window, {80, -300}, {260, 90}, UiFactory::kGreenColor, 28);
        UiFactory::Icon("Sp_Icon_AD", spin->gameObject(), {-100, 0}, {40, 40}, "icon_ads")->raycastTarget = false;
        auto* skipObj = UiFactory::Rect("Skip", root, {0, 0}, {640, 1136});
        auto* skip = UiFactory::TextButton("Btn_Skip", skipObj, {0, -420}, {200, 70}, UiFactory::kBarColor, 24);
        skip->gameObject()->Find("Text")->AddComponent<LocalizationComponent>()->key = "str_popup_roulette_skip";

        auto* popup = root->AddComponent<Popup_Roulette>();
        popup->lbGoods = lbGoods;
        popup->lbReqGoods = spin->gameObject()->Find("Text")->GetComponent<engine::Text>();
        popup->btnSpin = spin;
        popup->btnSkip = skip;
        popup->lbReward = lbReward;
        popup->lbRewardList = std::move(labels);
        popup->objRoulette = wheel;
        popup->objSkip = skipObj;
        popup->objNpc = npc;
        engine::Ref<Popup_Roulette> ref(popup);
        close->onClick.AddListener([ref] {
            if (ref) ref->hidePopup();
        });
        spin->onClick.AddListener([ref] {
            if (ref) ref->OnClickSpin();
        });
        skip->onClick.AddListener([ref] {
            if (ref) ref->OnClickSkip();
        });
        // The skip area starts hidden and is switched on by a paid spin.
        skipObj->SetActive(false);
        return root;
    });
    // Lets code that holds only a PopupBase start this pop-up; an object of another type is
    // ignored.
    PopupShows::Popup_Roulette_ShowPopup_Roulette = [](PopupBase& p) {
        if (auto* popup = dynamic_cast<Popup_Roulette*>(&p)) popup->ShowPopup_Roulette();
    };
}

}  // namespace game
