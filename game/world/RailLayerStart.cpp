/*
 * Runs the start floor's production cycle: a timer fills a progress bar, an item becomes ready,
 * and sending it to the rail starts the next round. SetStartData builds the UI pieces, loads the
 * level and starts the first round. After that StartTimer leads to ReadyRailItem, which either
 * calls SetRailItem at once when the auto manager is on or shows the alarm and waits for a call.
 * createTimer holds the progress from 0 to 1, and isRailItemCreate marks the pause between ready
 * and sent. Level and auto state live in the user's stage record, not in the component.
 */
#include "game/world/RailLayerStart.h"

#include <algorithm>
#include <climits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/sprites/BoxCollider2D.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/SoundManager.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GameUI.h"
#include "game/ui/InGameUI.h"
#include "game/world/FieldFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/LayerSlotAlarm.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayer.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {
namespace {

// The user record keeps levels and auto managers by floor order; the start floor reads and writes
// under 0.
constexpr int kOrder = 0;

UserStageData& Record() { return UserData::Instance().StageData(); }

// Without a scene the type counts as 0, so the callers below take the main-stage path.
int GameType() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->gameType : 0;
}

GameField* Field() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->gameField.get() : nullptr;
}

// A non-zero game type takes its balance table from the current RailManager, type 0 from the
// shared tables. Either source can be absent, so the result may be null; SetLevel handles that.
const Table_LayerStartValue* StartTable() {
    if (GameType() != 0) {
        RailManager* m = RailManager::Current();
        return m ? m->GetTable_Balance_Start() : nullptr;
    }
    return TableManager::Exists() ? &TableManager::Instance()._dataLayerStartValue : nullptr;
}

}  // namespace

// Order matters here: the bar, the button and the animation name must be in place before the first
// round starts. Without an InGameUI the floor still runs, only with no bar or button, since later
// uses check for null.
void RailLayerStart::SetStartData() {
    InGameUI* ui = InGameUI::Instance();
    if (ui && !pfSlotProgress.empty()) {
        bar_ =
            ui->CreateUIObject(pfSlotProgress, InGameUI::E_INGAME_UI_PARENT::SLOT_PROGRESS, {0, 0, 0}, false);
        if (auto* bar = bar_.get()) {
            if (auto* fill = bar->Find("Sprite_Progress")) {
                spSlotProgress = fill->GetComponent<engine::Image>();
                // The label is a sibling of the fill sprite, so it is looked up from the fill's
                // parent.
                if (auto* p = fill->parent()) objSlotAuto = p->Find("Label_Price");
            }
            bar->SetActive(false);
        }
    }
    if (ui && !pfLayerLevelUpBtn.empty())
        if (auto* btn = ui->CreateUIObject(pfLayerLevelUpBtn, InGameUI::E_INGAME_UI_PARENT::LAYER_LEVELUP,
                                           {0, 0, 0}, false))
            ui_btnLevelUp = btn->GetComponent<LayerLevelUpButton>();

    // Moves a mirror from the transform to the skeleton: a scale of exactly -1 becomes 1, and the
    // figure itself is flipped instead. Objects attached to the transform are then no longer
    // mirrored with it.
    auto unmirror = [](engine::SkeletonAnimation* figure) {
        if (!figure) return;
        figure->Initialize(false);
        if (figure->transform()->localScale().x == -1) {
            figure->transform()->SetLocalScale({1, 1, 1});
            FieldFactory::SetFigureScaleX(figure, -1);
        }
    };
    unmirror(figure_Unit.get());
    for (auto& card : figure_Card) {
        unmirror(card.get());
        if (auto* c = card.get()) c->gameObject()->SetActive(false);
    }

    layerObjInfo = TableManager::Exists() ? TableManager::Instance()._dataLayerObject.GetInfo(1000) : nullptr;
    // Must come before StartCoolTimeAnimation, which plays aniWork. Without the row, aniWork keeps
    // the value it already has.
    if (layerObjInfo) {
        aniWork = layerObjInfo->ani_Slot;
        FieldFactory::SetSkin(figure_Unit.get(), layerObjInfo->ani_Slot_Skin);
    }
    // The level was just read from the record, so it isn't saved back. This has to precede
    // StartCoolTimeAnimation, which takes its duration from the row loaded here; the timer that
    // SetLevel starts is replaced by that call.
    SetLevel(Record().GetLayerLevel(kOrder, false), false);
    StartCoolTimeAnimation();
    if (auto* alarm = objCreateAlarms.get()) alarm->HideAlarm();
    RedrawCardNpc();

    // The callback can outlive the floor, so it holds a Ref and tests it before use.
    engine::Ref<RailLayerStart> self(this);
    if (auto* btn = ui_btnLevelUp.get()) {
        btn->SetLayerData(this, [self](int level) {
            if (self) self->SetLevel(level, true);
        });
        auto* t = btn->transform();
        // Takes the floor's world position first, then shifts in the button parent's local units:
        // a local (10, 20) ends at (130, 270).
        t->SetPosition(transform()->position());
        engine::Vec3 p = t->localPosition();
        // The board wraps the level-up button as on the other floors, right of the floor's name
        // plate: hung 125 units above the button, it stood over the quest panel and against the
        // top bar's buttons.
        t->SetLocalPosition({p.x + 120, p.y + 250, p.z});
        if (auto* up = btn->btnLevelUp.get()) up->transform()->SetLocalPosition({60, 0, 0});
        if (auto* a = btn->btnAuto.get()) a->transform()->SetLocalPosition({-365, -130, 0});
        if (auto* bg = btn->spBG.get()) bg->transform()->SetLocalPosition({0, 0, 0});
    }
    // Runs after the button has its floor data, because it also redraws the button.
    RefreshLayerCardBonusValue();
    if (auto* bg = spBG.get()) {
        GameField* field = Field();
        // An event stage without its own info falls back to the main stage's background; with
        // neither, the name stays empty.
        std::string name;
        if (GameType() != 0 && field && field->eventStageInfo)
            name = field->eventStageInfo->bg_start;
        else if (field && field->stageInfo)
            name = field->stageInfo->bg_start;
        bg->sprite = GameResources::GetAtlasSprite(GameResources::Atlas_Room_BackGround, name);
    }
}

void RailLayerStart::Start() {
    if (GameType() != 0) RailLayer::ApplySeasonArt(gameObject(), GameType(), true);
}

float RailLayerStart::RowSpeed() const {
    if (layerStartValueInfo) return layerStartValueInfo->speed;
    // A level without its row would make items every frame; one a second keeps the line sane.
    return 1.f;
}

int RailLayerStart::GetLevel() const { return Record().GetLayerLevel(kOrder, false); }

// Saves only when the change comes from the user. A missing row is logged and leaves the pointer
// null, and RowSpeed then falls back to one second. The final ResetCoolTime(0) keeps the progress
// made and applies the new speed to the rest of the round.
void RailLayerStart::SetLevel(int level, bool userSave) {
    if (userSave) Record().SetLayerLevel(kOrder, level);
    const Table_LayerStartValue* table = StartTable();
    layerStartValueInfo = table ? table->GetInfo(level) : nullptr;
    if (!layerStartValueInfo)
        engine::Log::Error("RailLayerStart: no start-floor row for level " + std::to_string(level));
    ResetCoolTime(0);
}

// Multiplies the stage's base gold by the card bonus and, while buff 0 is active, by the ad boost:
// 100 with a bonus of 3 and a boost of 2 gives 600. A bonus of 0 or less is skipped instead of
// wiping out the gold, and no stage gives 0. The floor's level plays no part.
engine::BigInteger RailLayerStart::GetStartGold() const {
    GameField* field = Field();
    // Event stages price their income from the main stage's row the field keeps.
    const StageInfo* stage = field ? field->stageInfo : nullptr;
    engine::BigInteger gold(stage ? stage->startGold : 0);
    if (totalBonusValue > 0) gold *= engine::BigInteger(totalBonusValue);
    if (Record().GetBuffIsActive(0))
        gold *= engine::BigInteger(TableManager::GetDefineValueInt("ad_boost_profit_value"));
    return gold;
}

// Runs createTimer from its present value to 1 in the given time. The previous tween is killed
// first, as two at once would both write createTimer and each call ReadyRailItem. Linear easing
// keeps the bar in step with elapsed time, and a negative duration is raised to 0.
void RailLayerStart::StartTimer(float seconds) {
    engine::Tweens::Kill(kTimerId);
    engine::Ref<RailLayerStart> self(this);
    engine::Tween::To(
        gameObject(), [self] { return self ? self->createTimer : 0.f; },
        [self](float v) {
            if (self) self->createTimer = v;
        },
        1.f, std::max(0.f, seconds))
        .SetEase(engine::Ease::Linear)
        .SetId(kTimerId)
        .OnUpdate([self] {
            if (self && self->spSlotProgress) self->spSlotProgress->SetFillAmount(self->createTimer);
        })
        .OnComplete([self] {
            if (self) self->ReadyRailItem();
        });
}

// Begins a new round. createTimer isn't cleared here: ReadyRailItem has set it to 0 before
// SetRailItem gets this far, so the full RowSpeed() applies.
void RailLayerStart::StartCoolTimeAnimation() {
    isRailItemCreate = false;
    if (auto* fill = spSlotProgress.get()) fill->SetFillAmount(0);
    if (auto* bar = bar_.get()) {
        engine::Vec3 p = figure_Unit ? figure_Unit->transform()->position() : transform()->position();
        bar->transform()->SetPosition({p.x, p.y + 1.6f, 0});
        bar->SetActive(true);
    }
    GameUtil::StartSkeletalAnimation(figure_Unit.get(), 1, aniWork, true);
    SetAutoText();
    StartTimer(RowSpeed());
}

// The timer is zeroed and the flag set before the auto branch, because SetRailItem refuses to run
// without the flag and starts a new tween from createTimer. With the auto manager on, this makes
// an endless loop; otherwise the floor stays ready until SetRailItem is called.
void RailLayerStart::ReadyRailItem() {
    createTimer = 0;
    isRailItemCreate = true;
    if (auto* bar = bar_.get()) bar->SetActive(false);
    if (Record().GetLayerAutoManager(kOrder)) {
        SetRailItem();
        return;
    }
    GameUtil::StartSkeletalAnimation(figure_Unit.get(), 1, "worker_waiting", true);
    if (auto* alarm = objCreateAlarms.get()) alarm->ShowAlarm();
    if (GameUI* gameUI = GameUI::Instance()) gameUI->CheckArrowFocus();
}

// Sends one item per finished round. Calls during the cool time return at once, so repeated taps
// can't make extra items. StartCoolTimeAnimation clears the flag again.
void RailLayerStart::SetRailItem() {
    if (!isRailItemCreate) return;
    if (RailManager* m = RailManager::Current()) m->StartRailItem();
    StartCoolTimeAnimation();
    if (auto* alarm = objCreateAlarms.get()) alarm->HideAlarm();
    if (!Record().GetLayerAutoManager(kOrder))
        if (SoundManager* s = SoundManager::Instance())
            s->PlaySFXSound(engine::Random::Range(0, 2) == 1 ? "ui_slot_click2" : "ui_slot_click1", 0.3f);
}

void RailLayerStart::ResetCoolTime(float addTime) {
    if (isRailItemCreate) return;
    if (addTime > 0) createTimer += addTime;
    const float v = RowSpeed();
    StartTimer(v - v * createTimer);
}

void RailLayerStart::SetLayerAuto(bool autoOn) {
    Record().SetLayerAutoManager(kOrder, autoOn);
    if (!autoOn) return;
    // An item that was already waiting must be sent here: ReadyRailItem has run for it and won't
    // run again, so the automatic loop would otherwise never start. The record is written first,
    // which also keeps the click sound silent.
    SetRailItem();
    if (auto* btn = ui_btnLevelUp.get()) btn->RedrawAutoButton();
    SetAutoText();
    QuestManager::Add(E_QUEST_TYPE::LAYER_AUTO_TARGET, 1, 0);
    QuestManager::Add(E_QUEST_TYPE::LAYER_AUTO_ALL, 1, -1);
    RedrawCardNpc(true);
}

void RailLayerStart::SetAutoText() {
    if (auto* label = objSlotAuto.get()) label->SetActive(Record().GetLayerAutoManager(kOrder));
}

engine::GameObject* RailLayerStart::GetCardNone(int order, bool isCreate) {
    return RailLayer::GetCardNone(figure_Card, cardNone_, sprite_CardNone, order, isCreate, initCardNoneSize);
}

void RailLayerStart::RedrawCardNpc(bool) {
    RailLayer::RedrawCardStaff(figure_Card, cardNone_, sprite_CardNone, layerObjInfo, Record().CardData(),
                               initCardNoneSize);
}

void RailLayerStart::RefreshLayerCardBonusValue() {
    // The bonus is cached, so a change in the cards reaches GetStartGold only once this has run.
    totalBonusValue = RailLayer::CardBonus(layerObjInfo, Record().CardData());
    if (auto* btn = ui_btnLevelUp.get()) btn->RedrawLayerButton();
}

// The bar and button were created under InGameUI's parents, not under this floor, so they have to
// be destroyed explicitly.
void RailLayerStart::OnDestroy() {
    if (auto* bar = bar_.get()) engine::GameObject::Destroy(bar);
    if (auto* btn = ui_btnLevelUp.get()) engine::GameObject::Destroy(btn->gameObject());
}

// Registers a builder that makes the floor's nodes and stores the template names. The bar and
// button themselves are created later, when SetStartData reads those names.
void RailLayerStart::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Rail_Layer_Start", parent);
        auto* floor = root->AddComponent<RailLayerStart>();
        floor->pfSlotProgress = RailObject::kTemplateSlotProgress;
        floor->pfLayerLevelUpBtn = LayerLevelUpButton::kTemplate;
        floor->spBG = FieldFactory::Box("BG", root, {-0.15f, 1.45f, 0}, {6.3f, 3.1f},
                                        GameResources::Atlas_Room_BackGround, "bg_start",
                                        engine::Color{0.88f, 0.8f, 0.66f, 1}, 0);
        auto* deco = FieldFactory::Node("Deco", root);
        auto* season = FieldFactory::Node("Season", deco);
        FieldFactory::Box("Sign", season, {-1.2f, 2.7f, 0}, {1.6f, 0.4f}, FieldFactory::kAtlasRoom,
                          "sign_start", engine::Color{0.55f, 0.35f, 0.2f, 1}, 1);
        auto* worker = FieldFactory::Figure("Figure_Layer_Start", root, {0.7f, 0.05f, 0}, {0.6f, 0.8f},
                                            "worker", engine::Color{0.95f, 0.8f, 0.6f, 1}, 40);
        worker->skeletonDataName = "worker_SkeletonData";
        // The art faces left; the floor turns it round at set-up.
        worker->transform()->SetLocalScale({-1, 1, 1});
        FieldFactory::Collider(worker->gameObject(), {0, 0.4f, 0}, {0.8f, 0.9f, 0});
        floor->figure_Unit = worker;
        auto* alarm =
            FieldFactory::Box("Alarm", root, {0.7f, 1.1f, 0}, {0.4f, 0.4f}, GameResources::Atlas_GameUI,
                              "icon_alarm", engine::Color{1, 0.35f, 0.3f, 1}, 60);
        auto* a = alarm->gameObject()->AddComponent<LayerSlotAlarm>();
        a->spriteRenderer = alarm;
        alarm->gameObject()->SetActive(false);
        floor->objCreateAlarms = a;
        auto* cards = FieldFactory::Node("Cards", root);
        // One x position per card, 0.75 apart. A larger kCards needs more values here, or the
        // extra cards would land at x 0.
        const float xs[kCards] = {1.2f, 1.95f, 2.7f};
        for (int i = 0; i < kCards; ++i)
            floor->figure_Card[i] =
                FieldFactory::Figure("Figure_Card_" + std::to_string(i), cards, {xs[i], 1.1f, 0},
                                     {0.5f, 0.8f}, "", engine::Color{0.6f, 0.75f, 0.95f, 1}, 10 + i);
        return root;
    });
}

}  // namespace game
