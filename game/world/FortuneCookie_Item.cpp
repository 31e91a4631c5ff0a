/*
 * Runs one cell of the fortune board, from closed cookie to shown reward. SetFortuneCookie draws
 * the cell from the saved stage record, using its order as the key. A tap picks a reward, takes a
 * ticket, saves and credits the result, and only then starts the opening animation. That
 * animation's events call back into PlayOpenSound and EndOpenAni, which frees the board for the
 * next cookie and sends the reward icons flying. The board is reached through IFortuneBoard and
 * may be absent, so each use of it is guarded.
 */
#include "game/world/FortuneCookie_Item.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/BottomUI.h"
#include "game/ui/EffectManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/PopupBase.h"
#include "game/ui/UiFactory.h"
#include "game/world/IFortuneBoard.h"

namespace game {
namespace {

UserStageData& Record() { return UserData::Instance().StageData(); }

// Number of icons to fly, held to 0 to 5: 3 gives 3, 12 gives 5 and -2 gives 0. Large amounts are
// settled by the BigInteger comparison before any narrowing to int.
int IconCount(const engine::BigInteger& amount) {
    return amount >= engine::BigInteger(5) ? 5 : std::max(0, amount.ToInt32Saturated());
}

engine::Vec2 WorldOf(engine::GameObject* obj) {
    const engine::Vec3 p = obj->transform()->position();
    return {p.x, p.y};
}

// Null when there is no TableManager, so callers check the result before reading the card.
const CardInfo* Card(int idx) {
    return TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
}

}  // namespace

// References that are already set are kept, and the rest are looked up by path. The paths mirror
// the node names in RegisterTemplate; a renamed node leaves its reference empty, and the drawing
// code then skips that part silently.
void FortuneCookie_Item::Awake() {
    auto* g = gameObject();
    if (!animator) animator = g->GetComponent<engine::Animator>();
    if (!objReward) objReward = g->Find("Reward");
    if (!spRewardIcon)
        if (auto* o = g->Find("Reward/Icon")) spRewardIcon = o->GetComponent<engine::Image>();
    if (!objReward_Card) objReward_Card = g->Find("Reward/Card");
    if (!spRewardIcon_CardBG)
        if (auto* o = g->Find("Reward/Card/CardBG")) spRewardIcon_CardBG = o->GetComponent<engine::Image>();
    if (!spRewardIcon_Card)
        if (auto* o = g->Find("Reward/Card/CardHead")) spRewardIcon_Card = o->GetComponent<engine::Image>();
    if (!lbValue)
        if (auto* o = g->Find("Reward/Label_Value")) lbValue = o->GetComponent<engine::Text>();
    if (auto* b = g->GetComponent<engine::Button>()) {
        // The listener holds a Ref, so a click that arrives after the cell is destroyed does
        // nothing.
        engine::Ref<FortuneCookie_Item> self(this);
        b->onClick.AddListener([self] {
            if (self) self->OnClick_CookieOpen();
        });
    }
    // The opening animation's events.
    OnMessage("PlayOpenSound", [this](const std::string&) { PlayOpenSound(); });
    OnMessage("EndOpenAni", [this](const std::string&) { EndOpenAni(); });
}

// Null when the popup is gone or does not implement IFortuneBoard.
IFortuneBoard* FortuneCookie_Item::Board() const { return dynamic_cast<IFortuneBoard*>(popup_Fortune.get()); }

// Sets the cell up for its slot, and can be called again to redraw it. The order must be stored
// before the record is read, and the later tap uses the same value to save its result.
void FortuneCookie_Item::SetFortuneCookie(int newOrder, PopupBase* popup) {
    popup_Fortune = popup;
    order = newOrder;
    const bool opened = Record().IsFortuneOpen(order);
    if (auto* o = objReward.get()) o->SetActive(opened);
    auto* anim = animator.get();
    if (anim) anim->SetEnabled(true);
    if (opened) {
        if (auto stored = Record().GetFortuneOpenRewardData(order)) {
            rewardData = *stored;
            DrawRewardIcon(rewardData);
        }
        if (anim) anim->Play(kIdleRewards, -1, 0);
    } else if (anim) {
        // A random start point in the loop keeps neighbouring closed cookies from moving in
        // unison.
        anim->Play(kIdleCookie, -1, engine::Random::Range(0.f, 1.f));
    }
}

// Shows either the card group or the plain icon, never both, so a cell can be redrawn with another
// kind of reward. A card without table data still gets a background, using grade 0, but its head
// picture is left as it was.
void FortuneCookie_Item::DrawRewardIcon(const RewardData& rData) {
    const bool card = rData.rType == E_REWARD::CARD;
    if (auto* o = objReward_Card.get()) o->SetActive(card);
    if (auto* icon = spRewardIcon.get()) icon->gameObject()->SetActive(!card);
    if (card) {
        const CardInfo* info = Card(rData.rIdx);
        if (auto* bg = spRewardIcon_CardBG.get()) {
            bg->SetSprite(GameResources::GetAtlasSprite(
                GameResources::Atlas_GameUI, GameManager::GetCardGradeBG(info ? info->grade : 0, true)));
            // Sprites differ in size, so the image is resized after each change of sprite.
            bg->SetNativeSize();
        }
        if (auto* head = spRewardIcon_Card.get(); head && info) {
            head->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_Card, info->GetCardHeadImg()));
            head->SetNativeSize();
        }
    } else if (auto* icon = spRewardIcon.get()) {
        icon->SetSprite(GameResources::GetAtlasSprite(GameResources::Atlas_GameUI,
                                                      GameManager::GetBoxRewardInfoIcon(rData)));
        icon->SetNativeSize();
    }
    if (auto* l = lbValue.get()) l->text = "x" + rData.rValue.ToString();
}

// Ignores the tap while another cookie is opening or when this one is already open, and leads to
// the shop when no ticket is left. The steps that follow are ordered so that each early return
// leaves the record and the cell unchanged.
void FortuneCookie_Item::OnClick_CookieOpen() {
    IFortuneBoard* board = Board();
    if ((board && board->IsAni()) || Record().IsFortuneOpen(order)) return;
    UserData& user = UserData::Instance();
    if (user.getGoods(E_GOODS::FORTUNE_TICKET) <= engine::BigInteger(0)) {
        if (GamePopup* popup = GamePopup::Instance()) popup->ShowPopup_Shop(E_SHOP_FOCUSPACK::FORTUNE);
        return;
    }
    // The reward is settled before the ticket is taken, so an empty table or card set costs none.
    const FortuneInfo* row =
        TableManager::Exists() ? TableManager::Instance()._dataFortune.GetRandomRewardInfo() : nullptr;
    if (!row) {
        engine::Log::Error("FortuneCookie_Item: the fortune table has no reward");
        return;
    }
    // Works on a copy, because a random card entry is replaced below and the table row must keep
    // its own values.
    RewardData reward = row->rewardData;
    // For this type rIdx names the kind of draw, not a card. The result is turned into a plain
    // CARD reward that keeps the row's amount: a row worth 3 gives 3 of the one card drawn. Saving
    // that resolved reward lets the cell show the same card when it is set up again.
    if (reward.rType == E_REWARD::CARD_RANDOM) {
        const std::vector<RewardData> drawn =
            TableManager::Instance()._dataCard.GetCardRandomIdx(static_cast<E_CARD_RANDOM>(reward.rIdx), 1);
        if (drawn.empty()) {
            engine::Log::Error("FortuneCookie_Item: no card to draw for fortune row " +
                               std::to_string(row->idx));
            return;
        }
        reward = RewardData(E_REWARD::CARD, drawn.front().rIdx, reward.rValue);
    }
    // If the ticket cannot be taken, nothing has been shown, saved or credited yet.
    if (!user.addGoods(E_GOODS::FORTUNE_TICKET, engine::BigInteger(-1), true)) return;

    rewardData = reward;
    DrawRewardIcon(rewardData);
    if (auto* o = objReward.get()) o->SetActive(true);
    // Saved before the animation starts, so from here on a second tap is turned away by the check
    // at the top, even if the popup is closed part way.
    Record().SetFortuneOpen(order, row->idx, rewardData);

    if (GamePopup* popup = GamePopup::Instance())
        popup->AddPopupQueueReady([] {
            if (GamePopup* p = GamePopup::Instance()) p->StartPopupQueue();
        });
    // The player owns the reward from this point; the animation and flying icons are only for
    // show.
    user.setReward(rewardData);

    if (auto* anim = animator.get()) anim->Play(kOpen, -1, 0);
    if (board) {
        // Holds back taps on the other cookies until EndOpenAni clears the state, which relies on
        // the event placed on kOpen in RegisterTemplate.
        board->SetAniState(true);
        board->RedrawTicket();
        board->ShowTicketEffect(*this);
    }
}

void FortuneCookie_Item::PlayOpenSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXSound("sfx_fortune_cookie", 0.7f);
}

// Called by the event at the end of kOpen. The animation state is cleared before
// CheckAllOpenCookie, so the board makes that check with no cookie marked as opening.
void FortuneCookie_Item::EndOpenAni() {
    if (auto* anim = animator.get()) anim->Play(kIdleRewards, -1, 0);
    if (IFortuneBoard* board = Board()) {
        board->SetAniState(false);
        board->CheckAllOpenCookie();
    }
    if (GamePopup* popup = GamePopup::Instance()) popup->StartPopupQueue();
    FlyReward();
}

// Purely visual: it sends up to five icons from the cell to the card button or to a goods counter.
// When the effects, the UI, the target or the amount is missing it returns, and the reward already
// credited is not affected.
void FortuneCookie_Item::FlyReward() {
    EffectManager* effects = EffectManager::Instance();
    GameUI* ui = GameUI::Instance();
    const int count = IconCount(rewardData.rValue);
    if (!effects || !ui || count <= 0) return;
    using Order = EffectManager::E_EFFECT_ORDER;
    if (rewardData.rType == E_REWARD::CARD) {
        BottomUI* bottom = ui->bottomUI.get();
        engine::Image* button = bottom ? bottom->GetButtonIcon(BottomUI::E_BOTTOM_MENU::CARD) : nullptr;
        const CardInfo* info = Card(rewardData.rIdx);
        if (!button || !info) return;
        // Turned on only after the checks above, since the effect's callback is what turns it off
        // again. The callback tests its Ref because the bar may be gone by then.
        bottom->ActiveCardIcon(true, true);
        engine::GameObject* from = spRewardIcon_Card ? spRewardIcon_Card->gameObject() : gameObject();
        engine::Ref<BottomUI> bar(bottom);
        effects->ShowRangeMoveIconEffect(
            Order::FRONT, GameResources::GetAtlasSprite(GameResources::Atlas_Card, info->GetCardHeadImg()),
            WorldOf(from), WorldOf(button->gameObject()), 80, count, 0.03f, 0.15f, 1, 1.5f, [bar] {
                if (bar) bar->ActiveCardIcon(false, true);
            });
        return;
    }
    // Only goods with a counter on the top bar fly; other rewards show in the cell alone.
    if (rewardData.rType != E_REWARD::GOODS) return;
    HUDTopUI* top = ui->hudTopUI.get();
    engine::Image* counter = top ? top->GetGoodsIcon(static_cast<E_GOODS>(rewardData.rIdx)) : nullptr;
    if (!counter) return;
    engine::GameObject* from = spRewardIcon ? spRewardIcon->gameObject() : gameObject();
    effects->ShowRangeMoveIconEffect(
        Order::FRONT, GameManager::GetRewardIconSprite(E_REWARD::GOODS, rewardData.rIdx, false),
        WorldOf(from), WorldOf(counter->gameObject()), 80, count, 0.03f, 0.15f, 1, 1.3f, nullptr);
}

// Registers a builder for the cell. The reward group starts hidden, with the plain icon active and
// the card group off, until SetFortuneCookie or a tap fills it in.
void FortuneCookie_Item::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("FortuneCookie_Item", parent, {0, 0}, {150, 150});
        // A fully transparent image gives the button its touch area over the whole 150 by 150
        // cell, and the pictures above it refuse raycasts.
        auto* hit = root->AddComponent<engine::Image>();
        hit->color = engine::Color{1, 1, 1, 0};
        root->AddComponent<engine::Button>();
        auto* anim = root->AddComponent<engine::Animator>();
        anim->AddState(kIdleCookie, 1.5f, true);
        anim->AddState(kOpen, 1.0f, false);
        anim->AddState(kIdleRewards, 1.5f, true);
        anim->SetDefaultState(kIdleCookie);
        // The event names must match those given to OnMessage in Awake. EndOpenAni falls at 1.0,
        // the full length of kOpen, so lengthening that state means moving the event too.
        anim->AddEvent(kOpen, 0.2f, "PlayOpenSound");
        anim->AddEvent(kOpen, 1.0f, "EndOpenAni");
        UiFactory::Icon("Cookie", root, {0, 0}, {120, 110}, "img_fortune_cookie")->raycastTarget = false;
        auto* reward = UiFactory::Rect("Reward", root, {0, 0}, {150, 150});
        UiFactory::Icon("Icon", reward, {0, 10}, {90, 90}, "icon_gems")->raycastTarget = false;
        auto* card = UiFactory::Rect("Card", reward, {0, 10}, {100, 100});
        UiFactory::Icon("CardBG", card, {0, 0}, {100, 100}, "card_bg_front_1")->raycastTarget = false;
        UiFactory::Icon("CardHead", card, {0, 0}, {90, 90}, "icon_quest_card_1")->raycastTarget = false;
        card->SetActive(false);
        UiFactory::Label("Label_Value", reward, {0, -52}, {150, 32}, 26)->raycastTarget = false;
        reward->SetActive(false);
        // Added last, so the children, Button and Animator that Awake looks up are already in
        // place.
        root->AddComponent<FortuneCookie_Item>();
        return root;
    });
}

}  // namespace game
