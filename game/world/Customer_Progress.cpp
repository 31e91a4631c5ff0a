/*
 * Drives a widget that counts down a card ability's cool time and pays its reward on a tap.
 * SetAbility binds a card, copies its table rows and reads the remaining time; Update counts that
 * down by the second and RedrawTimer turns it into fill, label and pulse. OnClick_Info draws the
 * rewards, books them, restarts the cool time and binds the card again, and FlyRewards then shows
 * icons flying to the HUD. levelInfo is the switch between these methods: while it is empty,
 * redraws and taps do nothing.
 */
#include "game/world/Customer_Progress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/services/Kes_Log.h"
#include "game/ui/BottomUI.h"
#include "game/ui/EffectManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UiFactory.h"
#include "game/world/FieldTimerDial.h"

namespace game {
namespace {

UserCardData& Cards() { return UserData::Instance().StageData().CardData(); }

const CardInfo* Card(int idx) {
    return TableManager::Exists() ? TableManager::Instance()._dataCard.GetInfo(idx) : nullptr;
}

engine::Vec2 WorldOf(const engine::GameObject* obj) {
    const engine::Vec3 p = obj->transform()->position();
    return {p.x, p.y};
}

// Turns an amount into a number of icons between 0 and most. The comparison is made on the big
// number, so a huge amount never needs converting: with most 5, an amount of 12 gives 5, 3 gives 3
// and -2 gives 0.
int IconCount(const engine::BigInteger& amount, int most) {
    return amount >= engine::BigInteger(most) ? most : std::max(0, amount.ToInt32Saturated());
}

}  // namespace

void Customer_Progress::Awake() {
    auto* g = gameObject();
    auto image = [g](const std::string& path) -> engine::Image* {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Image>() : nullptr;
    };
    auto text = [g](const std::string& path) -> engine::Text* {
        auto* o = g->Find(path);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    };
    // References set beforehand are kept; the rest are looked up by path under this object, so the
    // names must match those the template builds. A part that is not found stays empty, and the
    // methods below check for that before use.
    if (!spProgress) spProgress = image("Frame/Sprite_Progress");
    if (!objProgress_Full) objProgress_Full = g->Find("Frame/Progress_Full");
    if (!twScale && objProgress_Full) twScale = objProgress_Full->GetComponent<TweenScale>();
    if (!spIcon) spIcon = image("Frame/Icon");
    if (!lbValue) lbValue = text("Frame/Label_Value");
    if (!objTimer) objTimer = g->Find("Timer");
    if (!lbTime) lbTime = text("Timer/Label_Time");
    if (auto* o = g->Find("Frame"))
        if (auto* b = o->GetComponent<engine::Button>()) {
            engine::Ref<Customer_Progress> self(this);
            b->onClick.AddListener([self] {
                if (self) self->OnClick_Info();
            });
        }
}

void Customer_Progress::Update() {
    timer += engine::Time::deltaTime();
    if (timer < 1) return;
    // Subtracting 1 instead of clearing timer keeps the fraction, so the count does not drift. A
    // frame makes one step at most: a frame of 2.5 seconds from 0 leaves 1.5 in timer, and the
    // next frame makes up the second step.
    timer -= 1;
    if (remainTime > 0) --remainTime;
    RedrawTimer();
}

void Customer_Progress::SetAbility(int idx, E_ABILITY type) {
    cardIdx = idx;
    if (auto* icon = spIcon.get()) icon->SetSprite(GameManager::GetAbilityIconSprite(type));
    // Both copies are cleared before the lookups, so a card without a level or a row cannot go on
    // showing or paying the previous card's values.
    info.reset();
    levelInfo.reset();
    const TableManager* tables = TableManager::Exists() ? &TableManager::Instance() : nullptr;
    if (tables)
        if (const AbilityInfo* row = tables->_dataAbility.GetInfo(static_cast<int>(type))) info = *row;
    const int level = Cards().GetLevel(cardIdx);
    if (level <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const CardInfo* card = Card(cardIdx);
    if (tables && card)
        if (const AbilityLevelInfo* row = tables->_dataAbilityLevel.GetInfo(card->ability, level))
            levelInfo = *row;
    remainTime = Cards().GetRemainAbilityCoolTime(cardIdx);
    if (auto* l = lbValue.get()) l->text = "x" + std::to_string(levelInfo ? levelInfo->value : 0);
    if (auto* bubble = objTimer.get()) bubble->SetActive(false);
    // Drawn at once, not a second later, so a fresh widget never shows the template's fill.
    RedrawTimer();
}

void Customer_Progress::RedrawTimer() {
    if (!levelInfo) return;
    if (auto* l = lbTime.get()) l->text = GameUtil::ConvertRemainTime(remainTime);
    // With a cool time of 60 and 45 seconds left the fill is (60 - 45) / 60 = 0.25; with 0 left it
    // is 1, which hides the partly filled picture and shows the full one with its pulse.
    const int coolTime = levelInfo->cooltime;
    // A level without a cool time is always ready.
    const float fill =
        coolTime > 0 ? static_cast<float>(coolTime - remainTime) / static_cast<float>(coolTime) : 1.f;
    const bool full = fill >= 1;
    if (auto* progress = spProgress.get()) {
        progress->SetFillAmount(fill);
        progress->gameObject()->SetActive(!full);
    }
    if (auto* o = objProgress_Full.get()) o->SetActive(full);
    if (auto* pulse = twScale.get()) pulse->SetEnabled(full);
}

// The goods abilities pay the amount as one entry; the card abilities pass it to a random draw. An
// unknown type, or a card draw without the tables, gives an empty list, which OnClick_Info takes
// as nothing to pay.
std::vector<RewardData> Customer_Progress::MakeRewardList(E_ABILITY type, int amount) {
    const engine::BigInteger value(amount);
    auto draw = [amount](E_CARD_RANDOM set) {
        return TableManager::Exists() ? TableManager::Instance()._dataCard.GetCardRandomIdx(set, amount)
                                      : std::vector<RewardData>{};
    };
    switch (type) {
        case E_ABILITY::CREATE_COOKIE:
            return {RewardData(E_REWARD::GOODS, static_cast<int>(E_GOODS::CARD_UPGRADE), value)};
        case E_ABILITY::CREATE_CARD_NOR:
            return draw(E_CARD_RANDOM::STAGE_NOW_NORMAL);
        case E_ABILITY::CREATE_CARD_RARE:
            return draw(E_CARD_RANDOM::ALL_RARE);
        case E_ABILITY::CREATE_CARD_EPIC:
            return draw(E_CARD_RANDOM::ALL_EPIC);
        case E_ABILITY::CREATE_GEM:
            return {RewardData(E_REWARD::GOODS, static_cast<int>(E_GOODS::GEM_FREE), value)};
    }
    return {};
}

void Customer_Progress::OnClick_Info() {
    if (!info || !levelInfo) return;
    UserCardData& cards = Cards();
    // An unowned card has no ability, whatever its stamp says.
    if (!cards.IsCard(cardIdx)) return;
    // A true result lets the payout go ahead; on false the tap just shows the remaining time and
    // pays nothing.
    if (!cards.IsAbilityCoolTime(cardIdx)) {
        ShowTimer();
        return;
    }
    const CardInfo* card = Card(cardIdx);
    if (!card) return;
    const E_ABILITY type = static_cast<E_ABILITY>(card->ability);
    // Copied out because SetAbility below clears levelInfo before FlyRewards needs the amount.
    const int amount = levelInfo->value;
    const int idx = cardIdx;
    const std::vector<RewardData> rewards = MakeRewardList(type, amount);
    // Nothing to give (no card to draw): the ability stays ready instead of cooling down for nothing.
    if (rewards.empty()) {
        engine::Log::Error("Customer_Progress: ability " + std::to_string(card->ability) + " of card " +
                           std::to_string(idx) + " has nothing to give");
        return;
    }
    // The drawn list is paid once and reused for the icons, as a second MakeRewardList call could
    // draw other cards. The new cool time is stamped before SetAbility, which reads the remaining
    // time back from the card data.
    UserData::Instance().setReward(rewards);
    cards.SetAbilityCoolTime(idx);
    if (auto* progress = spProgress.get()) progress->SetFillAmount(0);
    SetAbility(idx, type);
    FlyRewards(type, rewards, amount);
    RedrawTimer();
    Kes_Log::LogEvent(Kes_Log::key_Customer_Reward,
                      Kes_Log::ParamList{{"season", Kes_Log::D3(GameTypeProvider::GameType())},
                                         {"idx", std::to_string(idx)}});
}

// Display only: the rewards are already booked, so an early return here loses icons and nothing
// else.
void Customer_Progress::FlyRewards(E_ABILITY type, const std::vector<RewardData>& rewards, int amount) {
    EffectManager* effects = EffectManager::Instance();
    GameUI* ui = GameUI::Instance();
    if (!effects || !ui) return;
    using Order = EffectManager::E_EFFECT_ORDER;
    const engine::Vec2 from = WorldOf(gameObject());
    if (type == E_ABILITY::CREATE_COOKIE || type == E_ABILITY::CREATE_GEM) {
        // Gems are booked as GEM_FREE but fly with the GEM icon to the GEM counter.
        const bool cookie = type == E_ABILITY::CREATE_COOKIE;
        HUDTopUI* top = ui->hudTopUI.get();
        engine::Image* counter =
            top ? top->GetGoodsIcon(cookie ? E_GOODS::CARD_UPGRADE : E_GOODS::GEM) : nullptr;
        const int count = IconCount(engine::BigInteger(amount), 5);
        if (!counter || count <= 0) return;
        effects->ShowRangeMoveIconEffect(
            Order::FRONT, GameManager::GetGoodsIcon(cookie ? E_GOODS::CARD_UPGRADE : E_GOODS::GEM), from,
            WorldOf(counter->gameObject()), 80, count, 0.03f, 0.15f, 1, nullptr);
        return;
    }
    BottomUI* bottom = ui->bottomUI.get();
    engine::Image* button = bottom ? bottom->GetButtonIcon(BottomUI::E_BOTTOM_MENU::CARD) : nullptr;
    if (!button || rewards.empty()) return;
    bottom->ActiveCardIcon(true, true);
    // Held as a Ref because the bar may be destroyed before the icons land. Each reward below gets
    // its own flight of up to 10 icons.
    engine::Ref<BottomUI> bar(bottom);
    for (const RewardData& reward : rewards) {
        const int count = IconCount(reward.rValue, 10);
        if (count <= 0) continue;
        effects->ShowRangeMoveIconEffect(Order::FRONT, GameManager::GetRewardIconSprite(reward, false), from,
                                         WorldOf(button->gameObject()), 80, count, 0.03f, 0.15f, 1, 1.3f,
                                         [bar] {
                                             if (bar) bar->ActiveCardIcon(false, true);
                                         });
    }
}

void Customer_Progress::ShowTimer() { FieldTimerDial::ShowBubble(objTimer.get()); }

void Customer_Progress::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = FieldTimerDial::Build("Customer_Progress", parent,
                                            {70, 64, 4, 38, -22, 22, 18, 58, 120, 36, 20, "icon_cookie", false});
        root->AddComponent<Customer_Progress>();
        return root;
    });
}

}  // namespace game
