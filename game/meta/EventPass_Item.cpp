/*
 * Builds and fills one season-pass row: a numbered badge in the middle, a normal reward on the
 * left and a premium one on the right. RegisterTemplate lays out the widgets and hands them to the
 * component. SetInfo then fills them from two RewardData values, SetDim shades them, and
 * Unlock_Premium plays the lock's opening clip. The clip's event comes back through
 * Unlock_Listener, which hides the lock; SetInfo subscribes to that event, so it has to run before
 * Unlock_Premium.
 */
#include "game/meta/EventPass_Item.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/GameManager.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/meta/Card_Item_SeasonPass.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

// Both the length of the opening clip and the time of its event, so the lock disappears when the
// clip has run through and not before.
constexpr float kLockOpenSeconds = 0.6f;

// The first two images under the lock: the padlock and its shackle.
void TintLock(engine::Animator* lock, engine::Color color) {
    if (!lock) return;
    int n = 0;
    for (engine::GameObject* child : lock->gameObject()->Children()) {
        // The count goes up per image found, not per child, so a child without an Image does not
        // use up one of the two places.
        if (n >= 2) break;
        if (auto* img = child->GetComponent<engine::Image>()) {
            img->color = color;
            ++n;
        }
    }
}

// Fills one half of the row; SetInfo calls it once per side. Any widget may be null and is then
// skipped. The icon is switched on and the card off first, and a CARD reward swaps the two, so a
// row refilled with another reward type shows nothing of the last one.
void DrawSide(const RewardData& reward, engine::Image* icon, Card_Item_SeasonPass* card,
              engine::Text* amount) {
    if (icon) {
        icon->gameObject()->SetActive(true);
        icon->SetSprite(GameManager::GetRewardIconSprite(reward, true));
        icon->SetNativeSize();
        // The scale goes back to 1 before the BOX case shrinks it to 0.4; without this, a row
        // refilled from a box to another reward would keep the small icon.
        icon->rectTransform()->SetLocalScale({1, 1, 1});
        if (reward.GetRewardTypeEnum() == E_REWARD::BOX)
            icon->rectTransform()->SetLocalScale({0.4f, 0.4f, 1});
    }
    if (card) card->gameObject()->SetActive(false);
    if (reward.GetRewardTypeEnum() == E_REWARD::CARD) {
        if (icon) icon->gameObject()->SetActive(false);
        if (card) {
            card->gameObject()->SetActive(true);
            card->SetInfo(TableManager::Exists()
                              ? TableManager::Instance()._dataCard.GetInfo(reward.GetRewardIdx())
                              : nullptr);
        }
    }
    if (amount) {
        // Gold alone is shortened. Another reward worth 1500 is written out in full as "x1500".
        const bool gold = reward.GetRewardTypeEnum() == E_REWARD::GOODS &&
                          reward.GetRewardIdx() == static_cast<int>(E_GOODS::GOLD);
        amount->text = "x" + (gold ? GameUtil::ConvertNumberToShort(reward.GetRewardValue())
                                   : reward.GetRewardValue().ToString());
    }
}

}  // namespace

void EventPass_Item::SetInfo(int order, const engine::BigInteger&, const RewardData& rNor,
                             const RewardData& rPre) {
    // The normal side does not depend on the premium pass, so its lock is hidden on every fill.
    if (auto* lock = aniLock_Normal.get()) lock->gameObject()->SetActive(false);
    if (auto* lock = aniLock_Premium.get()) {
        if (UserData::Instance().GetEventStageData().IsBuyPassPremium()) lock->gameObject()->SetActive(false);
        // A negative id marks a row that has not subscribed yet; the test keeps a refill of the
        // same row from adding a second listener.
        if (listenerId_ < 0) {
            // The lambda holds a Ref and tests it, because the animator's event may arrive when
            // this component is gone.
            engine::Ref<EventPass_Item> self(this);
            listenerId_ = lock->OnAnimationEvent([self](const std::string& key) {
                if (self) self->Unlock_Listener(key);
            });
        }
        // Keeps the animator still until Unlock_Premium enables it.
        lock->SetEnabled(false);
    }
    // order counts from 0 while the badge counts from 1: order 0 is shown as "1".
    if (auto* l = lbClearCount.get()) l->text = std::to_string(order + 1);
    DrawSide(rNor, spIcon_Normal.get(), cardItem_Normal.get(), lbValue_Normal.get());
    DrawSide(rPre, spIcon_Premium.get(), cardItem_Premium.get(), lbValue_Premium.get());
}

// Shades both sides together. The premium lock is a sibling of its dim panel, not a child, so it
// gets a grey of its own: 120 / 255, about 0.47 per channel. Passing false restores white.
void EventPass_Item::SetDim(bool isDim) {
    if (auto* d = spDim_Normal.get()) d->gameObject()->SetActive(isDim);
    if (auto* d = spDim_Premium.get()) d->gameObject()->SetActive(isDim);
    TintLock(aniLock_Premium.get(),
             isDim ? engine::Color{120 / 255.f, 120 / 255.f, 120 / 255.f, 1} : engine::Color::white());
}

void EventPass_Item::Unlock_Premium() {
    auto* lock = aniLock_Premium.get();
    if (!lock) return;
    // Clears the grey that SetDim may have left, so the lock opens in full colour.
    TintLock(lock, engine::Color::white());
    // SetInfo left the animator disabled, so it has to be enabled again for the clip to run and
    // reach its event.
    lock->SetEnabled(true);
    lock->gameObject()->SetActive(true);
    lock->Play("SmallLockopen", -1, 0);
}

// The key is not looked at: whichever event this animator raises hides the lock. The template adds
// a single event, at the end of the opening clip; another one added to these states would hide the
// lock at that moment too.
void EventPass_Item::Unlock_Listener(const std::string&) {
    auto* lock = aniLock_Premium.get();
    if (!lock) return;
    lock->gameObject()->SetActive(false);
    lock->SetEnabled(false);
}

// Both sides' buttons end up here with their type. A tap on the normal side does nothing, nor does
// a premium tap while no callback is set.
void EventPass_Item::OnClick_Item(const std::string& type) {
    if (type == "PREMIUM" && touchCB) touchCB();
}

void EventPass_Item::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("EventPass_Item", parent, {0, 0}, {520, 110});
        auto* item = root->AddComponent<EventPass_Item>();
        auto* line = UiFactory::Panel("Sp_Line", root, {0, 0}, {6, 110}, UiFactory::kBarColor);
        line->raycastTarget = false;
        auto* clear = UiFactory::Panel("Sp_ClearBG", root, {0, 0}, {50, 50}, UiFactory::kGreenColor);
        clear->raycastTarget = false;
        auto* count = UiFactory::Label("Lb_ClearCount", clear->gameObject(), {0, 0}, {50, 50}, 22);
        item->spLine = line;
        item->spClearBG = clear;
        item->lbClearCount = count;
        engine::Ref<EventPass_Item> ref(item);
        struct Side {
            const char* name;
            float x;
            engine::Color color;
            const char* type;
        };
        for (const Side& s : {Side{"Normal", -140, {0.95f, 0.9f, 0.75f, 1}, "NORMAL"},
                              Side{"Premium", 140, {0.95f, 0.8f, 0.45f, 1}, "PREMIUM"}}) {
            auto* bg = UiFactory::Button(std::string("Btn_") + s.name, root, {s.x, 0}, {220, 100}, s.color);
            auto* side = bg->gameObject();
            auto* icon = UiFactory::Icon("Sp_Icon", side, {-50, 0}, {70, 70}, "");
            // The icon, dim panel and lock images lie over the side's button, so they give up
            // raycasts to let taps through to it.
            icon->raycastTarget = false;
            // Instantiated when a row is built, not when it is registered, so the two templates
            // may be registered in either order as long as both come before the first row.
            auto* card = engine::Templates::Instantiate(Card_Item_SeasonPass::kTemplate, side);
            auto* value = UiFactory::Label("Lb_Value", side, {50, 0}, {110, 40}, 22,
                                           engine::TextAnchor::MiddleCenter, UiFactory::kTextColor);
            auto* dim = UiFactory::Panel("Sp_Dim", side, {0, 0}, {220, 100}, engine::Color{0, 0, 0, 0.45f});
            dim->raycastTarget = false;
            auto* lockObj = UiFactory::Rect("Lock", side, {0, 0}, {220, 100});
            UiFactory::Icon("Sp_Lock", lockObj, {0, 0}, {48, 48}, "icon_lock")->raycastTarget = false;
            UiFactory::Icon("Sp_LockShackle", lockObj, {0, 22}, {30, 20}, "icon_lock_top")->raycastTarget =
                false;
            auto* lock = lockObj->AddComponent<engine::Animator>();
            lock->AddState("Idle", 0, true);
            lock->AddState("SmallLockopen", kLockOpenSeconds, false);
            lock->AddEvent("SmallLockopen", kLockOpenSeconds, "UNLOCK");
            // Wrapped in std::string so that the characters are compared and not the addresses of
            // two literals.
            const bool premium = std::string(s.type) == "PREMIUM";
            (premium ? item->spBG_Premium : item->spBG_Normal) =
                bg->gameObject()->GetComponent<engine::Image>();
            (premium ? item->spIcon_Premium : item->spIcon_Normal) = icon;
            (premium ? item->spDim_Premium : item->spDim_Normal) = dim;
            (premium ? item->lbValue_Premium : item->lbValue_Normal) = value;
            (premium ? item->cardItem_Premium : item->cardItem_Normal) =
                card ? card->GetComponent<Card_Item_SeasonPass>() : nullptr;
            (premium ? item->aniLock_Premium : item->aniLock_Normal) = lock;
            // The listener outlives the loop, so it captures its own copy of the type; a captured
            // s would refer to a list that no longer exists.
            const std::string type = s.type;
            bg->onClick.AddListener([ref, type] {
                if (ref) ref->OnClick_Item(type);
            });
        }
        return root;
    });
}

}  // namespace game
