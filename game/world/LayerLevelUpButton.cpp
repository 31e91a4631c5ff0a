/*
 * Runs a floor's level-up button, its automation button and its info badges for a start, end or
 * side floor. SetLayerData binds the floor and draws everything; after that, goods changes, the
 * max-buy switch and a one-second timer trigger redraws. RedrawLayerButton works out how many
 * levels the gold buys and leaves the target in nextLevel, which OnClick_LevelUp then prices
 * again, pays and reports through cbLvUp. A target level that carries a reward also grants it and
 * starts an effect, which AnimationEvent steps through. Game type 0 is the main game, and any
 * other value counts as an event.
 */
#include "game/world/LayerLevelUpButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/Card_UpgradeInfo.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/LayerValueAddInfo.h"
#include "game/data/PopupRewardData.h"
#include "game/data/RewardBoxInfo.h"
#include "game/data/SoundManager.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserEventStageData.h"
#include "game/data/UserStageData.h"
#include "game/ui/AnimationListener.h"
#include "game/ui/BottomUI.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/Kes_ScrollTouch.h"
#include "game/ui/EffectManager.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUI.h"
#include "game/ui/HUDTopUI.h"
#include "game/ui/IUiTutorial.h"
#include "game/ui/UiFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {
namespace {

// Without a scene this falls back to 0, so tables and icons are then the main game's.
int CurrentGameType() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->gameType : 0;
}

GameField* Field() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->gameField.get() : nullptr;
}

BottomUI* ActiveBottomUI() {
    GameUI* ui = GameUI::Instance();
    return ui ? ui->GetActiveBottomUI() : nullptr;
}

void PlaySfx(const std::string& key, float volume) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySFXSound(key, volume);
}

engine::Vec2 WorldXY(engine::GameObject* obj) {
    const engine::Vec3 p = obj->transform()->position();
    return {p.x, p.y};
}

}  // namespace

// ---- the floor's table ----

engine::BigInteger LayerLevelUpButton::LevelTable::Price(int sLevel, int eLevel) const {
    // -1 stands for "no price". Callers test the sign before comparing with gold, since any amount
    // of gold would cover a negative price.
    if (!table) return engine::BigInteger(-1);
    // The casts rely on GetTable having set layerOrder and isEnd to match the table's real type:
    // an order of 0 or more means a side floor's table, otherwise isEnd decides between end and
    // start. Changing one function without the other would cast to the wrong class.
    if (layerOrder >= 0)
        return static_cast<const Table_LayerValue*>(table)->GetLevelUpPrice(layerOrder, sLevel, eLevel);
    if (isEnd) return static_cast<const Table_LayerEndValue*>(table)->GetLevelUpPrice(sLevel, eLevel);
    return static_cast<const Table_LayerStartValue*>(table)->GetLevelUpPrice(sLevel, eLevel);
}

// Asks the table how many levels the gold buys from startLevel on. The span receives the range of
// gold that RedrawOnGoodsChange later tests with Holds.
int LayerLevelUpButton::LevelTable::GoldCount(const engine::BigInteger& gold, int startLevel,
                                              LayerLevelTable::GoldSpan* span) const {
    if (!table) return 0;
    if (layerOrder >= 0)
        return static_cast<const Table_LayerValue*>(table)->GetLevelUpGoldCount(layerOrder, gold, startLevel,
                                                                                span);
    if (isEnd)
        return static_cast<const Table_LayerEndValue*>(table)->GetLevelUpGoldCount(gold, startLevel, span);
    return static_cast<const Table_LayerStartValue*>(table)->GetLevelUpGoldCount(gold, startLevel, span);
}

// Picks the table by floor kind and game type. The main game's tables come from TableManager, an
// event's from the current rails, so an event without rails yields a null table, which the callers
// treat as having no levels to sell.
LayerLevelUpButton::LevelTable LayerLevelUpButton::GetTable() const {
    LevelTable t;
    const bool event = CurrentGameType() != 0;
    RailManager* rails = RailManager::Current();
    if (!TableManager::Exists()) return t;
    TableManager& tables = TableManager::Instance();
    if (railLayerStart) {
        t.table = event
                      ? static_cast<const LayerLevelTable*>(rails ? rails->GetTable_Balance_Start() : nullptr)
                      : &tables._dataLayerStartValue;
    } else if (railLayerEnd) {
        t.isEnd = true;
        t.table = event ? static_cast<const LayerLevelTable*>(rails ? rails->GetTable_Balance_End() : nullptr)
                        : &tables._dataLayerEndValue;
    } else if (auto* r = railData.get()) {
        t.table = event ? static_cast<const LayerLevelTable*>(
                              rails ? rails->GetTable_Balance_Layer(r->layerBalanceType) : nullptr)
                        : &tables._dataLayerValue;
        // Set for side floors only, whose shared table needs the order to find the floor's rows.
        t.layerOrder = r->layerOrder;
    }
    return t;
}

bool LayerLevelUpButton::HasFloor() const { return railLayerStart || railLayerEnd || railData; }

// The start floor is order 0, and so is a button with no floor; HasFloor tells the two apart.
int LayerLevelUpButton::GetLayerOrder() const {
    if (railLayerStart) return 0;
    if (auto* e = railLayerEnd.get()) return e->GetLayerOrder();
    if (auto* r = railData.get()) return r->GetLayerOrder();
    return 0;
}

// Quests know the end floor as 99 whatever its layer order is, so quest calls must use this and
// not GetLayerOrder.
int LayerLevelUpButton::QuestTarget() const {
    if (railLayerStart) return 0;
    if (railLayerEnd) return 99;
    return GetLayerOrder();
}

// The level comes from the record, not from what is drawn, and is 0 before Awake has set userData.
int LayerLevelUpButton::SavedLevel() const {
    return userData ? userData->GetLayerLevel(GetLayerOrder(), false) : 0;
}

engine::BigInteger LayerLevelUpButton::Earnings() const {
    if (auto* s = railLayerStart.get()) return s->GetStartGold();
    if (auto* e = railLayerEnd.get()) return e->GetEndGoldReward();
    if (auto* r = railData.get()) return r->GetLayerGold(false);
    return engine::BigInteger(0);
}

// The rail object that answers whether the floor can be automated. For a side floor it is looked
// up one below the layer order, so order 3 asks for 2. Null without rails or a floor.
RailObject* LayerLevelUpButton::Segment() const {
    RailManager* rails = RailManager::Current();
    if (!rails) return nullptr;
    if (railLayerStart) return rails->GetRailStart();
    if (railLayerEnd) return rails->GetRailEnd();
    if (auto* r = railData.get()) return rails->GetRailObjectOrder(r->layerOrder - 1);
    return nullptr;
}

// ---- binding and lifecycle ----

void LayerLevelUpButton::Awake() {
    userData = &UserData::Instance().StageData();
    // Taken before any pulse changes it, because ActiveDoTween uses it as the resting scale.
    if (auto* b = btnAuto.get()) initScale = b->transform()->localScale();
    engine::Ref<LayerLevelUpButton> self(this);
    if (auto* b = btnLevelUp.get())
        b->onClick.AddListener([self] {
            if (self) self->OnClick_LevelUp(true);
        });
    if (auto* b = btnAuto.get())
        b->onClick.AddListener([self] {
            if (self) self->OnClick_Automate();
        });
    if (auto* b = btnInfo.get())
        b->onClick.AddListener([self] {
            if (self) self->OnClick_LayerInfo();
        });
    // Both effects report their animation events to the same handler and start hidden; they are
    // shown only when played.
    for (engine::Animator* anim : {effAnimator.get(), effAnimator_CardUP.get()}) {
        if (!anim) continue;
        if (auto* listener = anim->GetComponent<AnimationListener>())
            listener->eventListener = [self](const std::string& key) {
                if (self) self->AnimationEvent(key);
            };
        anim->gameObject()->SetActive(false);
    }
}

// Each subscription is guarded by its id, so enabling twice does not subscribe twice. If no bottom
// UI is active yet, the id stays 0 and the next enable tries again.
void LayerLevelUpButton::OnEnable() {
    engine::Ref<LayerLevelUpButton> self(this);
    auto redraw = [self] {
        if (self) self->RedrawLayerButton();
    };
    if (BottomUI* bottom = ActiveBottomUI(); bottom && !maxListenerId_)
        maxListenerId_ = bottom->AddMaxUpListener(redraw);
    if (!goodsListenerId_) {
        // The listener goes to the record current at this moment, the main one or an event's.
        goodsRecord_ = &UserData::Instance().StageData();
        goodsListenerId_ = goodsRecord_->goodsListener.Add([self] {
            if (self) self->RedrawOnGoodsChange();
        });
    }
}

void LayerLevelUpButton::OnDisable() { Unsubscribe(); }

// Can be called repeatedly, since ids are cleared once handled. UserData is asked whether it
// exists first, so this does not reach for the instance when there is none.
void LayerLevelUpButton::Unsubscribe() {
    if (maxListenerId_) {
        if (BottomUI* bottom = ActiveBottomUI()) bottom->RemoveMaxUpListener(maxListenerId_);
        maxListenerId_ = 0;
    }
    if (goodsListenerId_ && UserData::Exists()) {
        UserData& root = UserData::Instance();
        // Both records: the game type may have changed since the listener was added.
        root.GetMainStageData().goodsListener.Remove(goodsListenerId_);
        root.GetEventStageData().goodsListener.Remove(goodsListenerId_);
    }
    goodsListenerId_ = 0;
    goodsRecord_ = nullptr;
}

void LayerLevelUpButton::Update() {
    timer += engine::Time::deltaTime();
    if (timer > 1) {
        RedrawReddot();
        RedrawAdBoost();
        timer -= 1;
    }
}

// The three overloads differ only in the floor's kind. Lookups elsewhere test start, then end,
// then side, and an overload leaves the other two references as they are, so one button should
// serve one kind of floor. The floor is stored before the redraws because they read it, and
// RedrawAutoButton also caches layerInfo, which the card sums need.
void LayerLevelUpButton::SetLayerData(RailLayerStart* floor, std::function<void(int)> callback) {
    layer_type = E_LAYER_TYPE::START;
    railLayerStart = floor;
    cbLvUp = std::move(callback);
    RedrawLayerButton();
    RedrawAutoButton();
    SetLayerIconSet(floor ? floor->layerObjInfo : nullptr);
}

void LayerLevelUpButton::SetLayerData(RailLayerEnd* floor, std::function<void(int)> callback) {
    layer_type = E_LAYER_TYPE::END;
    railLayerEnd = floor;
    cbLvUp = std::move(callback);
    RedrawLayerButton();
    RedrawAutoButton();
    SetLayerIconSet(floor ? floor->layerObjInfo : nullptr);
}

void LayerLevelUpButton::SetLayerData(RailObject* floor, std::function<void(int)> callback) {
    layer_type = E_LAYER_TYPE::SIDE;
    railData = floor;
    cbLvUp = std::move(callback);
    RedrawLayerButton();
    RedrawAutoButton();
    SetLayerIconSet(floor ? floor->layerObjInfo : nullptr);
}

// ---- the level part ----

bool LayerLevelUpButton::DrawnFrom::SameBesidesGold(const DrawnFrom& o) const {
    return record == o.record && table.table == o.table.table && table.layerOrder == o.table.layerOrder &&
           table.isEnd == o.table.isEnd && gameType == o.gameType && level == o.level && isMax == o.isMax &&
           earnings == o.earnings;
}

// Gathers all that the level part is drawn from, apart from gold. The record is fetched anew
// because it changes with the game type. The gold span is filled in later by RedrawLayerButton.
LayerLevelUpButton::DrawnFrom LayerLevelUpButton::CurrentInputs() const {
    DrawnFrom in;
    in.record = &UserData::Instance().StageData();
    in.table = GetTable();
    in.gameType = CurrentGameType();
    in.level = in.record->GetLayerLevel(GetLayerOrder(), false);
    in.isMax = in.record->GetIsMax();
    in.earnings = Earnings();
    return in;
}

// Goods change often, so the redraw is skipped when it would give the same picture. If the last
// one found a span of 100 to 249 gold, going from 120 to 180 changes nothing, while reaching 250
// redraws. The other inputs must match too, as a new level or earnings value alters the texts at
// the same gold.
void LayerLevelUpButton::RedrawOnGoodsChange() {
    if (drawnFrom_ && gameObject()->activeInHierarchy() && HasFloor() &&
        drawnFrom_->gold.Holds(UserData::Instance().StageData().GetGold()) &&
        drawnFrom_->SameBesidesGold(CurrentInputs()))
        return;
    RedrawLayerButton();
}

void LayerLevelUpButton::RedrawLayerButton() {
    if (!gameObject()->activeInHierarchy()) return;
    // Forgotten first, so a return without a full drawing leaves nothing for RedrawOnGoodsChange
    // to match.
    drawnFrom_.reset();
    if (!HasFloor()) {
        CheckAutoCard(SetLayerInfo());
        return;
    }
    DrawnFrom in = CurrentInputs();
    // Rebound because the game type, and with it the record, may have changed since Awake.
    userData = in.record;
    // A reference into in, so it must not be used after in is moved into drawnFrom_.
    const LevelTable& table = in.table;
    const int level = in.level;
    const engine::BigInteger gold = userData->GetGold();
    if (auto* l = lbGold.get()) l->text = "+" + GameUtil::ConvertNumberToShort(in.earnings);
    auto* button = btnLevelUp.get();
    // A missing table is drawn like the maximum level. nextLevel equals the level here, which
    // OnClick_LevelUp refuses.
    if (!table || level >= table.table->maxLevel) {
        if (auto* l = lbLevel.get()) l->text = "Lv." + std::to_string(level);
        if (auto* l = lbPrice.get()) l->text = "MAX";
        if (auto* i = spNormal.get()) i->SetFillAmount(1);
        if (auto* i = spPre.get()) i->SetFillAmount(0);
        if (button) button->SetInteractable(false);
        nextLevel = level;
        drawnFrom_ = std::move(in);  // no gold changes this
        return;
    }
    // The gauge covers the current level group only: with a group from 10 to 25, level 13 fills
    // (13 - 10) / (25 - 10) = 0.2.
    const int s = table.table->GetLevelGroupStartCount(level);
    const int m = table.table->GetLevelGroupMaxCount(level);
    // An empty milestone range reads as a full gauge.
    auto fill = [s, m](int l) {
        return m - s > 0 ? static_cast<float>(l - s) / static_cast<float>(m - s) : 1.f;
    };
    if (auto* i = spNormal.get()) i->SetFillAmount(fill(level));
    int k = table.GoldCount(gold, level, &in.gold);
    nextLevel = level + k;
    bool interactable;
    // At level 12 with gold for four levels, max-buy offers "+4" and target 16; without it the
    // offer is "+1" and target 13. With gold for none, it still shows "+1" and the price of level
    // 13, but the button is disabled.
    if (k > 1 && in.isMax) {
        interactable = true;
    } else {
        // Read before k is overwritten with 1, or the button would be enabled without gold.
        interactable = k > 0;
        k = 1;
        nextLevel = level + 1;
    }
    if (button) button->SetInteractable(interactable);
    if (auto* bg = spGaugeBG.get())
        bg->SetSprite(
            GameResources::GetAtlasSprite(atlas, interactable ? "gague_btn_lvup" : "gague_btn_lvup_disable"));
    const engine::BigInteger price = table.Price(level, nextLevel);
    if (auto* l = lbLevel.get())
        l->text =
            GameUtil::Format("Lv.{0}<color=yellow>+{1}</color>", {std::to_string(level), std::to_string(k)});
    // No price (a floor without its table row) shows none, and the tap is refused.
    if (auto* l = lbPrice.get()) l->text = price.Sign() < 0 ? "" : GameUtil::ConvertNumberToShort(price);
    // Shows where the gauge will stand after the purchase, next to the current fill in spNormal.
    if (auto* i = spPre.get()) i->SetFillAmount(fill(level + k));
    if (button)
        if (auto* scale = button->GetComponent<ButtonScale>())
            scale->SetEnabled(price.Sign() >= 0 && gold >= price);
    // Stored last, now that GoldCount has filled the gold span.
    drawnFrom_ = std::move(in);
}

// ---- the level-up ----

void LayerLevelUpButton::OnClick_LevelUp(bool isAutoCheck) {
    // Gold, level and price are read again here and only the target comes from the last redraw, so
    // a stale drawing cannot cause a purchase the gold does not cover. isAutoCheck is false when
    // the player has already confirmed the automation warning.
    if (!HasFloor() || !userData) return;
    userData = &UserData::Instance().StageData();
    const LevelTable table = GetTable();
    if (!table) return;
    const engine::BigInteger gold = userData->GetGold();
    const int level = SavedLevel();
    const int target = nextLevel;
    // A maximum level or a target that no redraw computed for this level refuses the tap.
    if (level >= table.table->maxLevel || target <= level || target > table.table->maxLevel) return;
    const engine::BigInteger price = table.Price(level, target);
    if (price.Sign() < 0 || gold < price) return;
    // Read before the callback and rewards run, so all later quest and record calls refer to the
    // same floor.
    const int order = GetLayerOrder();
    const int questTarget = QuestTarget();
    const bool event = CurrentGameType() != 0;

    if (auto* panel = trLayerInfo.get()) {
        // A running tween is stopped first, so that quick taps each restart the pop from 1.2
        // instead of having two tweens set the scale.
        engine::Tweens::Kill(panel);
        if (!railLayerStart) {
            panel->SetLocalScale({1.2f, 1.2f, 1.2f});
            engine::Tweens::Scale(panel, engine::Vec3{1, 1, 1}, 0.25f);
        }
    }

    const LayerLevelValueInfo* row = table.table->GetInfo(target);
    // A reward on the target level's row is what makes it a milestone, with its own reward,
    // quests, effect and sound.
    const bool milestone = row && row->GetReward_Value().Sign() > 0;
    // Asked before the payment: when the warning opens, this tap ends with nothing spent, and
    // confirming it calls this method again with false.
    if (milestone && event && isAutoCheck && IsCheckAutoCancel()) return;
    // Paid before anything is granted: a refused payment grants nothing.
    if (!userData->AddGold(-price, "")) return;
    if (milestone) {
        userData->AddLayerJumpUpCount(order, 1);
        QuestManager::Add(E_QUEST_TYPE::LAYER_JUMP_UP_ALL, 1, -1);
        QuestManager::Add(E_QUEST_TYPE::LAYER_JUMP_UP_TARGET, 1, questTarget);
        GrantMilestoneReward(*row);
    }

    // This method does not write the new level itself; it hands the target to the callback. The
    // call has to precede RedrawLayerButton, which reads the level from the record.
    if (cbLvUp) cbLvUp(target);

    if (milestone) {
        if (auto* icon = spEffIcon.get())
            icon->SetSprite(GameResources::GetAtlasSprite(atlas, event ? "icon_coin_seasonal" : "icon_coin"));
        // The effect compares the target with the level just below it, not with the level before
        // the tap. Speeds of 2.5 and 2.25 give "-0.25s".
        const LayerLevelValueInfo* prev = table.table->GetInfo(target - 1);
        const LayerLevelValueInfo* cur = table.table->GetInfo(target);
        const std::string speedText =
            prev && cur ? "-" + FormatDecimal2(static_cast<double>(prev->GetSpeed()) - cur->GetSpeed()) + "s"
                        : "";
        // For the start floor both labels carry the speed text, with the timer icon from the
        // beginning; other floors show the profit ratio first and the speed second.
        if (railLayerStart) {
            if (auto* icon = spEffIcon.get())
                icon->SetSprite(GameResources::GetAtlasSprite(atlas, "icon_timer_fx"));
            if (auto* l = lbEffGold.get()) l->text = speedText;
            if (auto* l = lbEffSpeed.get()) l->text = speedText;
        } else {
            if (auto* l = lbEffGold.get())
                l->text = prev && cur ? ProfitRatioText(cur->GetProfit(), prev->GetProfit()) : "x1";
            if (auto* l = lbEffSpeed.get()) l->text = speedText;
        }
        if (event) {
            RailObject* segment = Segment();
            // At the new level the cards may no longer suffice for automation, so it is switched
            // off in the record and then the button and the floor's text are refreshed.
            if (segment && segment->IsCanAuto(true) == E_LAYER_AUTO::CANNOT) {
                userData->SetLayerAutoManager(order, false);
                RedrawAutoButton();
                FloorSetAutoText();
            }
        }
        if (auto* anim = effAnimator.get()) {
            // Activated before Play, because the effect object is kept hidden between runs.
            anim->gameObject()->SetActive(true);
            anim->Play("LayerUpgrade", -1, 0);
        }
    }

    PlaySfx(milestone ? "ui_layer_jumpup" : "ui_layer_lvup", 0.5f);
    RedrawLayerButton();
    // Counts levels, not taps: going from 12 to 16 adds 4. The local level still holds the value
    // from before the purchase.
    QuestManager::Add(E_QUEST_TYPE::LAYER_UP_ALL, target - level, -1);
    QuestManager::Add(E_QUEST_TYPE::LAYER_UP_TARGET, target - level, questTarget);
}

// Grants the reward through UserData in every case; the cases differ in what is shown with it. A
// missing pop-up, effect manager or icon drops the show but not the reward.
void LayerLevelUpButton::GrantMilestoneReward(const LayerLevelValueInfo& row) {
    const RewardData& reward = row.GetRewardData();
    UserData& root = UserData::Instance();
    switch (reward.rType) {
        case E_REWARD::BOX: {
            // The box's lines are expanded into one list, which is used for both the pop-up and
            // the grant, so the player receives what was shown. An unknown box gives an empty
            // list.
            std::vector<RewardData> list;
            if (TableManager::Exists())
                if (const auto* lines = TableManager::Instance()._dataRewardBox.GetInfo(reward.rIdx))
                    for (const RewardBoxInfo& line : *lines)
                        for (const RewardData& r : GameManager::GetRewardSort(line.GetRewardData()))
                            list.push_back(r);
            QuestManager::Add(E_QUEST_TYPE::REWARD_BOX_OPEN, 1, -1);
            if (GamePopup* popup = GamePopup::Instance())
                popup->ShowPopup_RewardGiftBox({PopupRewardData(reward.rIdx, list)}, nullptr, false);
            root.setReward(list);
            break;
        }
        case E_REWARD::CARD: {
            root.setReward(reward);
            BottomUI* bottom = ActiveBottomUI();
            // The bottom menu's card icon is switched on for the flight and released by the
            // effect's callback.
            if (bottom) bottom->ActiveCardIcon(true, true);
            EffectManager* effects = EffectManager::Instance();
            engine::Image* to = bottom ? bottom->GetButtonIcon(BottomUI::E_BOTTOM_MENU::CARD) : nullptr;
            if (effects && to) {
                engine::Ref<BottomUI> bottomRef(bottom);
                // One icon per card, up to ten. The big number is saturated to an int before the
                // comparison, so a huge value cannot wrap around.
                const int count = std::min(reward.rValue.ToInt32Saturated(), 10);
                effects->ShowRangeMoveIconEffect(EffectManager::E_EFFECT_ORDER::FRONT,
                                                 GameManager::GetRewardIconSprite(reward, false),
                                                 WorldXY(gameObject()), WorldXY(to->gameObject()), 80, count,
                                                 0.03f, 0.15f, 1, 1.3f, [bottomRef] {
                                                     if (bottomRef) bottomRef->ActiveCardIcon(false, true);
                                                 });
            }
            break;
        }
        case E_REWARD::GOODS: {
            root.setReward(reward);
            // The goods' own icon flies to its counter; goods without a counter fly nothing.
            GameUI* ui = GameUI::Instance();
            HUDTopUI* top = ui ? ui->hudTopUI.get() : nullptr;
            engine::Image* to = top ? top->GetGoodsIcon(static_cast<E_GOODS>(reward.rIdx)) : nullptr;
            EffectManager* effects = EffectManager::Instance();
            if (effects && to) {
                // Icons start at the level-up button, or at this object if there is no such
                // button.
                engine::GameObject* from = btnLevelUp ? btnLevelUp->gameObject() : gameObject();
                effects->ShowRangeMoveIconEffect(
                    EffectManager::E_EFFECT_ORDER::MIDDLE,
                    GameManager::GetGoodsIcon(static_cast<E_GOODS>(reward.rIdx), false), WorldXY(from),
                    WorldXY(to->gameObject()), 80, 5, 0.03f, 0.15f, 1, nullptr);
            }
            break;
        }
        default:
            root.setReward(reward);
            break;
    }
}

// The floor keeps its own automation text, which has to be told when this button changes the
// state.
void LayerLevelUpButton::FloorSetAutoText() {
    if (auto* s = railLayerStart.get())
        s->SetAutoText();
    else if (auto* e = railLayerEnd.get())
        e->SetAutoText();
    else if (auto* r = railData.get())
        r->SetAutoText();
}

// ---- the event warning ----

int LayerLevelUpButton::NeedAutoLevel(int level) const {
    // The card level sum needed to automate the floor at the given level. Side floors have it in a
    // table by game type and order, while start and end floors take it from the event stage's row.
    // Without a row it is 0, so nothing is required.
    const int gameType = CurrentGameType();
    if (railData) {
        if (!TableManager::Exists()) return 0;
        const LayerValueAddInfo* add =
            TableManager::Instance()._dataLayerValueAdd.GetInfo(gameType, GetLayerOrder());
        return add ? add->GetAutoLevel(level) : 0;
    }
    GameField* field = Field();
    const EventStageInfo* info = field ? field->eventStageInfo : nullptr;
    return info ? info->GetAutoLevel(level, railLayerStart.get() != nullptr) : 0;
}

// Slots marked -1 hold no card: levels 3 and 5 with one empty slot give 8. It relies on layerInfo,
// which SetLayerInfo caches.
int LayerLevelUpButton::CardLevelSum() const {
    if (!layerInfo || !userData) return 0;
    int sum = 0;
    for (int card : layerInfo->cardIdx)
        if (card != -1) sum += userData->CardData().GetLevel(card);
    return sum;
}

// Returns true when the warning has opened and the level-up must wait, false when it may go on. It
// uses nextLevel, so it belongs to the target of the last redraw.
bool LayerLevelUpButton::IsCheckAutoCancel() {
    const int order = GetLayerOrder();
    const bool wasAuto = userData->GetLayerAutoManager(order);
    const int level = SavedLevel();
    const int c = CardLevelSum();
    const int needNow = NeedAutoLevel(level);
    const int needNext = NeedAutoLevel(nextLevel);
    // An automated floor with a card sum of 8 passes if the target needs 8 but warns if it needs
    // 10. A floor that is not automated warns only when the need rises, for instance from 8 to 10.
    if (wasAuto && c >= needNext) return false;
    if (!wasAuto && needNow >= needNext) return false;
    GamePopup* popup = GamePopup::Instance();
    // With no pop-up to ask through, the level-up goes ahead.
    if (!popup) return false;
    engine::Ref<LayerLevelUpButton> self(this);
    const int questTarget = QuestTarget();
    // wasAuto, order and questTarget are captured now because the level-up in the callback can
    // change the automation state they are compared with.
    popup->ShowPopup_NonAuto(c, needNow, needNext, [self, wasAuto, order, questTarget] {
        if (!self) return;
        // False skips this check, or confirming would open the same warning again. The level-up
        // can still be refused, for example if the gold has been spent meanwhile.
        self->OnClick_LevelUp(false);
        // Only a switch-off that really happened takes the automation quests back.
        if (wasAuto && !UserData::Instance().StageData().GetLayerAutoManager(order)) {
            QuestManager::Add(E_QUEST_TYPE::LAYER_AUTO_ALL, -1, -1);
            QuestManager::Add(E_QUEST_TYPE::LAYER_AUTO_TARGET, -1, questTarget);
        }
    });
    return true;
}

// ---- the automation button ----

void LayerLevelUpButton::RedrawAutoButton() {
    RailObject* segment = Segment();
    if (!segment) return;
    auto* button = btnAuto.get();
    if (!button) return;
    const E_LAYER_AUTO state = segment->IsCanAuto(false);
    bool shown;
    if (state == E_LAYER_AUTO::ACTIVATE) {
        shown = false;
    } else {
        IUiTutorial& tutorial = IUiTutorial::Get();
        // From stage 3 on the button is shown regardless; earlier it depends on the tutorial.
        shown = GameField::CurrentStage() > 2 || tutorial.IsTutorial(9) || tutorial.IsPalyingTutorial(9);
    }
    if (!shown) {
        // Tweens are stopped before the button is hidden, so none keeps running on an inactive
        // object.
        engine::Tweens::Kill(button->transform());
        sequence.Kill();
        button->gameObject()->SetActive(false);
    } else {
        button->gameObject()->SetActive(true);
        if (state == E_LAYER_AUTO::DEACTIVATE) {
            if (auto* icon = spAuto.get())
                icon->SetSprite(GameResources::GetAtlasSprite(atlas, "icon_auto_xs"));
            ActiveDoTween();
        } else {
            if (auto* icon = spAuto.get()) {
                icon->SetSprite(GameResources::GetAtlasSprite(atlas, "icon_deactive-auto_xs"));
                // A spin left from the other state would go on turning the inactive icon, so it is
                // stopped and the angle set back to 0.
                engine::Tweens::Kill(icon->transform());
                icon->transform()->SetLocalRotation(0);
            }
            sequence.Kill();
        }
    }
    CheckAutoCard(SetLayerInfo());
}

// Safe to repeat: the scale returns to initScale and the old spin and pulse are killed before new
// ones start. Otherwise a redraw in mid-pulse would begin from an enlarged button, and the spins
// would add up.
void LayerLevelUpButton::ActiveDoTween() {
    auto* button = btnAuto.get();
    if (!button) return;
    auto* t = button->transform();
    t->SetLocalScale(initScale);
    if (auto* icon = spAuto.get()) {
        engine::Tweens::Kill(icon->transform());
        // One full turn takes three seconds. Relative, incremental and linear together let each
        // loop continue from the last angle at an even speed.
        engine::Tweens::RotateLocal(icon->transform(), -360, 3)
            .SetRelative(true)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    sequence.Kill();
    sequence = engine::Sequence::Create();
    // Half a second up and half a second back. With a resting scale of 1 and an addScale of 0.1
    // the button swings between 1 and 1.1.
    sequence.Append(
        engine::Tweens::Scale(t, engine::Vec3{initScale.x + addScale.x, initScale.y + addScale.y, 1}, 0.5f)
            .SetEase(engine::Ease::OutQuad));
    sequence.Append(engine::Tweens::Scale(t, engine::Vec3{initScale.x, initScale.y, 1}, 0.5f)
                        .SetEase(engine::Ease::OutQuad));
    sequence.SetTarget(button->gameObject()).SetLoops(-1, engine::LoopType::Restart).Play();
}

// Caches the bound floor's object info in layerInfo and returns it. With no floor bound, the
// earlier value stays.
const LayerObjectInfo* LayerLevelUpButton::SetLayerInfo() {
    if (auto* s = railLayerStart.get())
        layerInfo = s->layerObjInfo;
    else if (auto* e = railLayerEnd.get())
        layerInfo = e->layerObjInfo;
    else if (auto* r = railData.get())
        layerInfo = r->layerObjInfo;
    return layerInfo;
}

// Lights the badge if at least one of the floor's cards has enough copies for its next upgrade.
// Only copies are compared, not the upgrade's price. Empty slots and cards without a table row are
// passed over, and missing info or tables switch the badge off.
void LayerLevelUpButton::CheckAutoCard(const LayerObjectInfo* info) {
    bool ready = false;
    if (info && TableManager::Exists() && userData) {
        TableManager& tables = TableManager::Instance();
        const UserCardData& cards = userData->CardData();
        for (int card : info->cardIdx) {
            const CardInfo* row = card == -1 ? nullptr : tables._dataCard.GetInfo(card);
            if (!row) continue;
            const Card_UpgradeInfo* up = tables._dataCardUpgrade.GetInfo(row->grade, cards.GetLevel(card));
            if (up && cards.GetCount(card) >= up->GetCardCount()) ready = true;
        }
    }
    if (auto* o = objAutoUpgrade.get()) o->SetActive(ready);
}

// ---- other buttons and redraws ----

void LayerLevelUpButton::OnClick_Automate() {
    // The pop-up is given the order, an object number and this button. Side floors take the number
    // from their object info, or 0 without it; start and end floors pass fixed ones.
    GamePopup* popup = GamePopup::Instance();
    if (!popup) return;
    if (railLayerStart)
        popup->ShowPopup_LayerAuto(0, 1000, this);
    else if (auto* e = railLayerEnd.get())
        popup->ShowPopup_LayerAuto(e->endOrder, 9999, this);
    else if (auto* r = railData.get())
        popup->ShowPopup_LayerAuto(r->layerOrder, r->layerObjInfo ? r->layerObjInfo->idx : 0, this);
}

void LayerLevelUpButton::OnClick_LayerInfo() {
    if (GamePopup* popup = GamePopup::Instance()) {
        if (auto* s = railLayerStart.get())
            popup->ShowPopup_LayerInfo(s, newCardIdxList);
        else if (auto* e = railLayerEnd.get())
            popup->ShowPopup_LayerInfo(e, newCardIdxList);
        else if (auto* r = railData.get())
            popup->ShowPopup_LayerInfo(r, newCardIdxList);
    }
    // Opening the pop-up counts as having seen the new cards, so the dot goes off at once;
    // RedrawReddot checks the card data again within about a second. The list is cleared only
    // after it has been passed on.
    if (auto* o = objReddot.get()) o->SetActive(false);
    newCardIdxList.clear();
}

void LayerLevelUpButton::ShowArrow_LevelUp(bool active) {
    if (auto* o = arrow_LevelUp.get()) o->SetActive(active);
}

void LayerLevelUpButton::ShowCardUpAni(const std::string& strBeValue, const std::string& strAfValue,
                                       std::function<void()> endCB) {
    // The two values are shown in the card effect, and endCB runs when the effect has finished
    // hiding. Without an animator it runs immediately, so the caller's next step is not lost.
    auto* anim = effAnimator_CardUP.get();
    if (!anim) {
        if (endCB) endCB();
        return;
    }
    anim->gameObject()->SetActive(true);
    if (auto* l = lbEff_CardValueBe.get()) l->text = strBeValue;
    if (auto* l = lbEff_CardValueAf.get()) l->text = strAfValue;
    anim->Play("CardUp", -1, 0);
    CardUpAni_CB = std::move(endCB);
    // The gold text gives way to the effect and returns on END_CARDHIDE.
    if (auto* l = lbGold.get())
        if (auto* parent = l->gameObject()->parent()) parent->SetActive(false);
}

void LayerLevelUpButton::RedrawAdBoost() {
    if (auto* badge = spAdBoost.get())
        badge->gameObject()->SetActive(UserData::Instance().StageData().GetBuffIsActive(0));
}

// Rebuilds the list from the card data each time instead of adding to it, so a card cannot appear
// twice. The dot is lit exactly when the list has entries.
void LayerLevelUpButton::RedrawReddot() {
    if (!Segment()) return;
    newCardIdxList.clear();
    if (const LayerObjectInfo* info = SetLayerInfo()) {
        const UserCardData& cards = UserData::Instance().StageData().CardData();
        for (int card : info->cardIdx)
            if (card != -1 && cards.GetIsNewCard(card)) newCardIdxList.push_back(card);
    }
    if (auto* o = objReddot.get()) o->SetActive(!newCardIdxList.empty());
}

// An event's gold has its own icon, which replaces the coin in the card effect and beside the
// price. In the main game those two keep the icons they have, while the boost badge is set either
// way.
void LayerLevelUpButton::SetLayerIconSet(const LayerObjectInfo* info) {
    if (!info) return;
    if (auto* icon = spLayer_Icon.get())
        icon->SetSprite(GameResources::GetAtlasSprite(atlas, info->GetIconPath()));
    const bool event = CurrentGameType() != 0;
    if (auto* badge = spAdBoost.get())
        badge->SetSprite(GameResources::GetAtlasSprite(
            atlas, event ? "icon_x2booster_gauge_seasonal" : "icon_x2booster_gauge"));
    if (event) {
        const std::string gold = GameManager::GetGoodsIcon(E_GOODS::GOLD, false);
        if (auto* i = spEffIcon2.get()) i->SetSprite(GameResources::GetAtlasSprite(atlas, gold));
        if (auto* i = spLevelPriceIcon.get()) i->SetSprite(GameResources::GetAtlasSprite(atlas, gold));
    }
}

// Moves the two effects along as their states end. The card effect goes from CardUp to CardHide
// and then off. The milestone effect plays LayerUpgrade, LayerUpgrade_speed and UpgradeHide, and
// then closes; the start floor skips the middle state because it has shown its speed already.
void LayerLevelUpButton::AnimationEvent(const std::string& key) {
    if (key == "END_CARDUP") {
        if (auto* anim = effAnimator_CardUP.get()) anim->Play("CardHide", -1, 0);
        return;
    }
    if (key == "END_CARDHIDE") {
        if (auto* anim = effAnimator_CardUP.get()) anim->gameObject()->SetActive(false);
        if (auto* l = lbGold.get())
            if (auto* parent = l->gameObject()->parent()) parent->SetActive(true);
        if (CardUpAni_CB) {
            // Moved out and cleared before the call, so a callback that starts another card effect
            // can store a new one without losing it.
            auto cb = std::move(CardUpAni_CB);
            CardUpAni_CB = nullptr;
            cb();
        }
        return;
    }
    auto* anim = effAnimator.get();
    if (!anim) return;
    if (key == "END_NORMAL" && !railLayerStart) {
        anim->Play("LayerUpgrade_speed", -1, 0);
    } else if (key == "CLOSE") {
        // Rebound before it is hidden, so the next run does not start from the faded state.
        anim->Rebind();
        anim->gameObject()->SetActive(false);
    } else {
        // Reached by END_SPEED, and by END_NORMAL on the start floor: the speed text and timer
        // icon take the first line's place while the effect hides.
        if (auto* gold = lbEffGold.get())
            if (auto* speed = lbEffSpeed.get()) gold->text = speed->text;
        if (auto* icon = spEffIcon.get())
            icon->SetSprite(GameResources::GetAtlasSprite(atlas, "icon_timer_fx"));
        anim->Play("UpgradeHide", -1, 0);
    }
}

// ---- texts ----

std::string LayerLevelUpButton::ProfitRatioText(const engine::BigInteger& cur,
                                                const engine::BigInteger& prev) {
    // A previous profit of 0 has no ratio and would divide by zero, so it reads as "x1".
    if (prev.Sign() == 0) return "x1";
    // Multiplying before dividing keeps two decimals in whole-number arithmetic: 1050 against 1000
    // gives 105, later split into 1 and 5.
    const engine::BigInteger q = cur * engine::BigInteger(100) / prev;  // two decimals, truncated
    const int64_t hundredths = q.ToInt64Saturated();
    std::string text = std::to_string(hundredths / 100);
    const int64_t frac = std::llabs(hundredths % 100);
    if (frac != 0) {
        char buf[4];
        // The padding keeps the places right: a remainder of 5 prints "05" for "x1.05", while 50
        // loses its last zero for "x1.5". Two digits and the terminator fit the buffer.
        std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(frac));
        std::string f = buf;
        if (f.back() == '0') f.pop_back();
        text += "." + f;
    }
    return "x" + text;
}

std::string LayerLevelUpButton::FormatDecimal2(double value) {
    // Half away from zero, as the number format does.
    const double rounded = std::round(value * 100.0) / 100.0;
    // Fixed two decimals are printed and then trimmed: 0.5 goes from "0.50" to "0.5", and 2 from
    // "2.00" through "2." to "2".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string s = buf;
    // Zeros are trimmed only behind a point, since in a text without one they would be part of the
    // whole number.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative such as -0.001 rounds to negative zero and would show its sign.
    if (s == "-0") s = "0";
    return s;
}

// ---- template ----

void LayerLevelUpButton::RegisterTemplate() {
    // Builds the button's widget tree and hands the parts to the component at the end. State
    // names, event keys and added components must agree with the methods above, which refer to
    // them by name or look them up by type.
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("LayerLevelUpButton", parent, {0, 0}, {320, 90});
        auto* bg = UiFactory::Panel("BG", root, {0, 0}, {320, 90}, UiFactory::kCounterColor);
        // The background takes no touches, so it does not block what lies behind it.
        bg->raycastTarget = false;
        auto* info = UiFactory::Rect("LayerInfo", root, {-80, 0}, {140, 80});
        // The gold label has a parent of its own because the card effect hides that parent, not
        // just the label.
        auto* goldParent = UiFactory::Rect("Gold", info, {0, 0}, {140, 40});
        auto* gold = UiFactory::Label("Label_Gold", goldParent, {0, 0}, {140, 40}, 24);
        auto* layerIcon = UiFactory::Icon("Icon_Layer", info, {-60, 20}, {40, 40}, "LayerIconBg_1");
        auto* up = UiFactory::Button("Btn_LevelUp", root, {60, 0}, {150, 70}, UiFactory::kGreenColor);
        // RedrawLayerButton looks this component up on the button and enables it only when the
        // price is affordable.
        up->gameObject()->AddComponent<ButtonScale>();
        up->gameObject()->AddComponent<Kes_ScrollTouch>();
        auto* gaugeBG = UiFactory::Icon("Gauge_BG", up->gameObject(), {0, -32}, {150, 8}, "gague_btn_lvup");
        // Both gauges have the same place and size, so the current fill and the fill after the
        // purchase can be compared directly.
        auto* normal =
            UiFactory::Icon("Gauge_Normal", gaugeBG->gameObject(), {0, 0}, {150, 8}, "gague_lvup_normal");
        auto* pre = UiFactory::Icon("Gauge_Pre", gaugeBG->gameObject(), {0, 0}, {150, 8}, "gague_lvup_pre");
        auto* level = UiFactory::Label("Label_Level", up->gameObject(), {0, 12}, {150, 34}, 22);
        auto* price = UiFactory::Label("Label_Price", up->gameObject(), {10, -14}, {130, 30}, 20);
        auto* priceIcon = UiFactory::Icon("Icon_Price", up->gameObject(), {-60, -14}, {24, 24}, "icon_coin");
        auto* arrow = UiFactory::Icon("Arrow_LevelUp", up->gameObject(), {0, 60}, {40, 40}, "icon_arrow");
        arrow->gameObject()->SetActive(false);
        auto* aut = UiFactory::Button("Btn_Auto", root, {-200, 0}, {60, 60}, UiFactory::kGreyColor);
        auto* icon = UiFactory::Icon("Icon", aut->gameObject(), {0, 0}, {50, 50}, "icon_auto_xs");
        auto* tail = UiFactory::Icon("Tail", aut->gameObject(), {-25, 8}, {20, 20}, "img_auto_tail");
        // Starts hidden, as RedrawAutoButton decides whether it is shown.
        aut->gameObject()->SetActive(false);
        auto* btnInfo = UiFactory::InfoButton("Btn_Info", root, {-140, 30}, {40, 40});
        auto* reddot = UiFactory::Icon("Reddot", btnInfo->gameObject(), {15, 15}, {16, 16}, "icon_reddot");
        reddot->gameObject()->SetActive(false);
        auto* autoUp =
            UiFactory::Icon("AutoUpgrade", btnInfo->gameObject(), {-15, 15}, {16, 16}, "icon_upgrade");
        autoUp->gameObject()->SetActive(false);
        auto* boost = UiFactory::Icon("AdBoost", root, {140, 40}, {40, 24}, "icon_x2booster_gauge");
        boost->gameObject()->SetActive(false);

        // The milestone effect and the card-upgrade effect with their event points.
        auto* eff = UiFactory::Rect("Eff_LayerUpgrade", root, {0, 60}, {200, 60});
        auto* effIcon = UiFactory::Icon("Icon", eff, {-60, 0}, {30, 30}, "icon_coin");
        auto* effGold = UiFactory::Label("Label_Gold", eff, {20, 10}, {140, 30}, 22);
        auto* effSpeed = UiFactory::Label("Label_Speed", eff, {20, -14}, {140, 24}, 18);
        auto* effAnim = eff->AddComponent<engine::Animator>();
        effAnim->AddState("LayerUpgrade", 0.6f, false);
        effAnim->AddState("LayerUpgrade_speed", 0.6f, false);
        effAnim->AddState("UpgradeHide", 0.3f, false);
        // Each event sits at the end of its state, at 0.6 or 0.3 seconds, so the next state starts
        // when the last has played out. The keys are those AnimationEvent tests, with END_SPEED
        // falling to its last branch.
        effAnim->AddEvent("LayerUpgrade", 0.6f, "END_NORMAL");
        effAnim->AddEvent("LayerUpgrade_speed", 0.6f, "END_SPEED");
        effAnim->AddEvent("UpgradeHide", 0.3f, "CLOSE");
        // Has to be on the same object as the animator, because Awake looks for the listener
        // there.
        eff->AddComponent<AnimationListener>();
        auto* card = UiFactory::Rect("Eff_CardUp", root, {0, 60}, {200, 60});
        auto* be = UiFactory::Label("Label_Be", card, {-50, 0}, {90, 30}, 20);
        auto* af = UiFactory::Label("Label_Af", card, {50, 0}, {90, 30}, 20);
        auto* effIcon2 = UiFactory::Icon("Icon", card, {-90, 0}, {26, 26}, "icon_coin");
        auto* cardAnim = card->AddComponent<engine::Animator>();
        cardAnim->AddState("CardUp", 0.8f, false);
        cardAnim->AddState("CardHide", 0.3f, false);
        cardAnim->AddEvent("CardUp", 0.8f, "END_CARDUP");
        cardAnim->AddEvent("CardHide", 0.3f, "END_CARDHIDE");
        card->AddComponent<AnimationListener>();

        auto* c = root->AddComponent<LayerLevelUpButton>();
        c->btnLevelUp = up;
        c->btnAuto = aut;
        c->spAuto = icon;
        c->spAutoTail = tail;
        c->spGaugeBG = gaugeBG;
        c->spNormal = normal;
        c->spPre = pre;
        c->spBG = bg->gameObject();
        c->lbGold = gold;
        c->lbLevel = level;
        c->lbPrice = price;
        c->spLayer_Icon = layerIcon;
        c->objlayerIcon = layerIcon->gameObject();
        c->spLevelPriceIcon = priceIcon;
        c->spAdBoost = boost;
        c->objReddot = reddot->gameObject();
        c->objAutoUpgrade = autoUp->gameObject();
        c->arrow_LevelUp = arrow->gameObject();
        c->trLayerInfo = info->transform();
        c->effAnimator = effAnim;
        c->spEffIcon = effIcon;
        c->lbEffGold = effGold;
        c->lbEffSpeed = effSpeed;
        c->effAnimator_CardUP = cardAnim;
        c->lbEff_CardValueBe = be;
        c->lbEff_CardValueAf = af;
        c->spEffIcon2 = effIcon2;
        c->btnInfo = btnInfo;
        return root;
    });
}

}  // namespace game
