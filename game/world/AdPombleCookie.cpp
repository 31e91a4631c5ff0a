/*
 * Runs a cookie that pays card-upgrade goods for watching a video, either as the field's mascot
 * (NPC) or on a card (CARD). Init sets the role and the amount, and a click leads through the
 * pop-up and the video to OnVideoSuccess, which updates the records and gives the goods. Both
 * roles share one daily count, but only the mascot has a waiting time and a timer, redrawn about
 * once a second. The count and end time live in the user's stage data, not in the cookie.
 * RegisterTemplate builds the object and wires the parts the other methods use.
 */
#include "game/world/AdPombleCookie.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/LocalizationManager.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/services/AddonBroadcast.h"
#include "game/services/CorvanesTrackerMgr.h"
#include "game/services/GameAdManager.h"
#include "game/ui/AnimationListener.h"
#include "game/ui/EffectManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/UiFactory.h"
#include "game/world/AdManager.h"
#include "game/world/Popup_Shortage.h"
#include "game/world/QuestManager.h"

namespace game {
namespace {

constexpr const char* kReady = "ShowWelshcookies";
constexpr const char* kNoOffer = "NoAdsWelsh";
constexpr const char* kIdle = "IdleWelshcookie";
// Used for both the figure and the collider, so that the touch area stays on the picture.
constexpr float kFigureX = 150;

engine::Vec2 WorldXY(engine::GameObject* obj) {
    engine::Vec3 p = obj->transform()->position();
    return {p.x, p.y};
}

}  // namespace

AdPombleCookie::AdPombleCookie() : state(E_ADPOMBLE_TYPE::CARD) {}

// Can be called again on the same cookie, as happens when the card cookie moves to another card. A
// card's amount comes from the upgrade row for its grade and the user's level, and is 0 without a
// card, tables or such a row. The mascot uses the fixed define value and ignores info.
void AdPombleCookie::Init(E_ADPOMBLE_TYPE type, const CardInfo* info) {
    ad_pomble_cookie_value = TableManager::GetDefineValueInt("ad_pomble_cookie_value");
    ad_pomble_cooltime = TableManager::GetDefineValueInt("ad_pomble_cooltime");
    if (type == E_ADPOMBLE_TYPE::CARD) {
        // A card cookie switches itself off after its reward, so it has to be switched on for the
        // next card.
        gameObject()->SetActive(true);
        state = E_ADPOMBLE_TYPE::CARD;
        ad_pomble_value = 0;
        if (info && TableManager::Exists()) {
            const int level = UserData::Instance().StageData().CardData().GetLevel(info->GetIdx());
            if (const Card_UpgradeInfo* row =
                    TableManager::Instance()._dataCardUpgrade.GetInfo(info->GetGrade(), level))
                ad_pomble_value = row->GetAdPombleValue();
        }
        cardInfo = info;
    } else {
        state = E_ADPOMBLE_TYPE::NPC;
    }
    // Only the card's cookie takes UI taps; the mascot is picked by the field's touch test.
    if (auto* b = btnCookie.get()) {
        b->SetEnabled(state == E_ADPOMBLE_TYPE::CARD);
        if (auto* img = b->GetComponent<engine::Image>()) img->raycastTarget = state == E_ADPOMBLE_TYPE::CARD;
    }
    const std::string suffix = GameTypeProvider::GameType() != 0 ? "_seasonal" : "";
    if (auto* i = spCookie_1.get()) i->SetSprite(GameResources::Atlas_GameUI, "img_welshcookies_01" + suffix);
    if (auto* i = spCookie_2.get()) i->SetSprite(GameResources::Atlas_GameUI, "img_welshcookies_02" + suffix);
    isInit = true;
    if (auto* listener = GetComponent<AnimationListener>()) {
        engine::Ref<AdPombleCookie> self(this);
        listener->eventListener = [self](const std::string& key) {
            // Goes to the animator directly, not through Play, so aniState stays at 1. The next
            // redraw then finds the state unchanged and does not start the appearing animation
            // over.
            if (key == "SHOW_WELSH" && self)
                if (auto* a = self->animator.get()) a->Play(kIdle);
        };
    }
    RedrawTimer();
}

// RedrawTimer calls this every second with the same state, so the animation starts only when the
// state changes; otherwise it would restart each time. State 1 is an offer ready to take, 2 is
// none.
void AdPombleCookie::Play(const std::string& anim, int newState) {
    if (aniState != newState)
        if (auto* a = animator.get()) a->Play(anim);
    aniState = newState;
}

// Below the daily limit the label counts down to the end of the waiting time: with an end at 1000,
// a clock at 940 shows 60 seconds and no offer, and at 1000 the offer appears. At the limit it
// counts down to the next day instead and there is no offer, even if the waiting time is over.
void AdPombleCookie::RedrawTimer() {
    if (state != E_ADPOMBLE_TYPE::NPC) return;
    UserStageData& record = UserData::Instance().StageData();
    const int64_t now = GameUtil::GetNowTimeSec();
    const int limit = TableManager::GetDefineValueInt("ad_pomble_cnt");
    if (record.GetPombleCount() < limit) {
        const int64_t remaining = record.GetPombleEndTime() - now;
        if (auto* l = lbRemainTime.get())
            l->text = GameUtil::ConvertRemainTime(std::max<int64_t>(remaining, 0));
        if (remaining <= 0) {
            Play(kReady, 1);
            return;
        }
    } else if (auto* l = lbRemainTime.get()) {
        l->text = GameUtil::ConvertRemainTime(std::max<int64_t>(GameUtil::GetNextDayTimeSec() - now, 0));
    }
    Play(kNoOffer, 2);
}

void AdPombleCookie::Update() {
    if (!isInit) return;
    timer += engine::Time::deltaTime();
    if (timer >= 1) {
        // Subtracting 1 instead of clearing keeps the remainder, so the pace does not drift: 1.03
        // leaves 0.03.
        timer -= 1;
        RedrawTimer();
    }
}

// Returns true when the day's limit is reached, after showing a notice if the pop-up manager
// exists. It depends on no single cookie, so the pop-up's callback can call it without one.
bool AdPombleCookie::RefuseAtDailyCap() {
    if (UserData::Instance().StageData().GetPombleCount() < TableManager::GetDefineValueInt("ad_pomble_cnt"))
        return false;
    if (GamePopup* p = GamePopup::Instance())
        p->ShowPopup_SemiNotice(LocalizationManager::Instance().GetLocal("str_semipopup_pomble_limit"));
    return true;
}

void AdPombleCookie::OnClick_AdPombleCookie() {
    // A mascot still waiting ignores the tap without a notice. The card's cookie has no waiting
    // time and is held back by the daily limit only.
    if (state == E_ADPOMBLE_TYPE::NPC &&
        GameUtil::GetNowTimeSec() < UserData::Instance().StageData().GetPombleEndTime())
        return;
    GamePopup* popup = GamePopup::Instance();
    if (!popup || RefuseAtDailyCap()) return;
    // The same choice by role is made again in OnVideoSuccess; the two must agree, or the pop-up
    // would promise another amount than is paid.
    const int count = state == E_ADPOMBLE_TYPE::NPC ? ad_pomble_cookie_value : ad_pomble_value;
    // The callbacks run later, when the cookie may be gone, so they hold a Ref and test it before
    // calling back.
    engine::Ref<AdPombleCookie> self(this);
    popup->ShowPopup_AdPombleCookie(
        count,
        [self] {
            // The other cookie may have used the day's last video meanwhile.
            if (RefuseAtDailyCap()) return;
            GameAdManager* ads = GameAdManager::Instance();
            if (!ads) return;
            ads->ShowVideo(
                [self] {
                    if (self) self->OnVideoSuccess();
                },
                [] {
                    if (GamePopup* p = GamePopup::Instance())
                        p->ShowPopup_SemiNotice(
                            LocalizationManager::Instance().GetLocal("str_semipopup_ads_fail"));
                });
        },
        nullptr);
}

void AdPombleCookie::OnVideoSuccess() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound("sfx_reward_watchads", 0.3f);
    QuestManager::Add(E_QUEST_TYPE::POMBLECOOKIE_GET, engine::BigInteger(1), -1);
    UserData& root = UserData::Instance();
    UserStageData& record = root.StageData();
    // The records are written before RedrawTimer and the shortage check further down, because both
    // read the new state.
    record.SetPombleCount(false);
    const int amount = state == E_ADPOMBLE_TYPE::CARD ? ad_pomble_value : ad_pomble_cookie_value;
    root.setReward(E_REWARD::GOODS, static_cast<int>(E_GOODS::CARD_UPGRADE), engine::BigInteger(amount));
    if (state == E_ADPOMBLE_TYPE::CARD) {
        if (cardInfo) record.CardData().SetIsPomble(cardInfo->GetIdx(), false);
    } else {
        record.SetPombleEndTime(ad_pomble_cooltime);
    }
    // An open shortage pop-up checks again now that the goods have been added.
    if (GamePopup* popup = GamePopup::Instance())
        if (auto* shortage = popup->FindPopup<Popup_Shortage>();
            shortage && shortage->gameObject()->activeSelf())
            shortage->ReCheckShortage();
    // The mascot stays and shows its new countdown; the card's cookie disappears until Init is
    // called for a card.
    if (state == E_ADPOMBLE_TYPE::NPC)
        RedrawTimer();
    else
        gameObject()->SetActive(false);
    GameUI* ui = GameUI::Instance();
    HUDTopUI* hud = ui ? ui->hudTopUI.get() : nullptr;
    engine::Image* to = hud ? hud->GetGoodsIcon(E_GOODS::CARD_UPGRADE) : nullptr;
    if (EffectManager* effects = EffectManager::Instance(); effects && to)
        effects->ShowRangeMoveIconEffect(EffectManager::E_EFFECT_ORDER::FRONT,
                                         GameManager::GetGoodsIcon(E_GOODS::CARD_UPGRADE, false),
                                         WorldXY(gameObject()), WorldXY(to->gameObject()), 80,
                                         std::min(amount, 10), 0.02f, 0.12f, 0.8f, nullptr);
    if (CorvanesTrackerMgr* trackers = CorvanesTrackerMgr::Instance())
        trackers->GetPlugin()->OnRecordEvent("Video_PombleCookie");
}

void AdPombleCookie::RegisterTemplate(const std::string& name) {
    engine::Templates::Register(name, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("AdPombleCookieNPC", parent, {0, 0}, {120, 120});
        // The figure stands right of its anchor, so the field's left edge does not cut it.
        auto* figure = UiFactory::Rect("Figure", root, {kFigureX, 0}, {120, 120});
        auto* hit = figure->AddComponent<engine::Image>();
        // Invisible, but still the button's hit area, as the two cookie icons and the label take
        // no taps.
        hit->color = engine::Color{1, 1, 1, 0};
        auto* button = figure->AddComponent<engine::Button>();
        auto* c1 = UiFactory::Icon("Cookie_1", figure, {-16, 10}, {70, 70}, "img_welshcookies_01");
        auto* c2 = UiFactory::Icon("Cookie_2", figure, {16, 10}, {70, 70}, "img_welshcookies_02");
        auto* time = UiFactory::Label("RemainTime", figure, {0, -56}, {140, 30}, 20);
        auto* animator = root->AddComponent<engine::Animator>();
        animator->AddState(kIdle, 1, true);
        animator->AddState(kReady, 0.5f, false);
        animator->AddState(kNoOffer, 1, true);
        // The event comes at 0.5, the length given to the appearing state, and its key must match
        // the one Init's listener compares; that listener then starts the idle loop.
        animator->AddEvent(kReady, 0.5f, "SHOW_WELSH");
        // Must be on the same object as the cookie, since Init looks for it there.
        root->AddComponent<AnimationListener>();
        auto* collider = root->AddComponent<engine::BoxCollider2D>();
        // Matches the figure's offset and size. With the root at -400, where AdManager puts the
        // mascot, picture and collider are centred on -250.
        collider->center = {kFigureX, 0, 0};
        collider->size = {120, 120, 0};
        auto* cookie = root->AddComponent<AdPombleCookie>();
        cookie->spCookie_1 = c1;
        cookie->spCookie_2 = c2;
        cookie->lbRemainTime = time;
        cookie->animator = animator;
        cookie->btnCookie = button;
        engine::Ref<AdPombleCookie> ref(cookie);
        button->onClick.AddListener([ref] {
            if (ref) ref->OnClick_AdPombleCookie();
        });
        return root;
    });
}

}  // namespace game
