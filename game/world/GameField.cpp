/*
 * Switches the field between main and event stages and builds its object tree. setStage looks up
 * the table row for the mode, then hands game type and stage to the rails, the user's quest record
 * and the quest panel, and last swaps the background sprite. GetStage answers from the scene's
 * game type, so the scene must set that type before the field is asked.
 */
#include "game/world/GameField.h"

#include "engine/core/GameObject.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameResources.h"
#include "game/data/StageInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserStageData.h"
#include "game/world/FieldFactory.h"
#include "game/world/GameScene.h"
#include "game/world/Landmark.h"
#include "game/world/QuestManager.h"
#include "game/world/RailItem.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {

// Looks up just the references that are still empty, so those assigned by Build are kept.
void GameField::Awake() {
    auto* g = gameObject();
    if (!railManager)
        if (auto* o = g->Find("RailManager")) railManager = o->GetComponent<RailManager>();
    if (!questManager)
        if (auto* o = g->Find("QuestManager")) questManager = o->GetComponent<QuestManager>();
}

int GameField::GetStage() const {
    GameScene* scene = GameScene::Instance();
    if (scene && scene->gameType != 0) return 1;
    return stageInfo ? stageInfo->idx : 0;
}

// Gives 1 without a scene or field, but can still give 0 when the field has no main stage row.
int GameField::CurrentStage() {
    GameScene* scene = GameScene::Instance();
    if (!scene || !scene->gameField) return 1;
    return scene->gameField->GetStage();
}

void GameField::setStage(int gameType, int stage) {
    const bool tables = TableManager::Exists();
    std::string bg;
    // An event is looked up by its game type, and the stage passed in is replaced by 1. Each
    // branch writes just its own row pointer: back on the main line eventStageInfo still points at
    // the last event's row, so tell the modes apart by game type, not by a null pointer. Without
    // tables the row is null and the rest still runs.
    if (gameType != 0) {
        eventStageInfo = tables ? TableManager::Instance()._dataEventStage.GetInfo(gameType) : nullptr;
        stage = 1;
        if (eventStageInfo) bg = eventStageInfo->bg_layer;
    } else {
        stageInfo = tables ? TableManager::Instance()._dataStage.GetInfo(stage) : nullptr;
        if (stageInfo) bg = stageInfo->bg_layer;
    }
    if (auto* rails = railManager.get()) rails->InitRails(gameType);
    // The user's quest record is set up for this stage before the panel is.
    UserData::Instance().StageData().QuestData().InitStageQuestData(gameType, stage);
    if (auto* quests = questManager.get()) quests->InitStageQuestData(gameType, stage);
    if (auto* tile = spBGTile.get())
        tile->sprite = GameResources::GetAtlasSprite(GameResources::Atlas_Room_BackGround, bg);
}

engine::GameObject* GameField::Build(engine::GameObject* parent) {
    auto* root = FieldFactory::Node("GameField", parent);
    auto* tile =
        FieldFactory::Box("BG_Tile", root, {0, -12, 10}, {6.4f, 40}, GameResources::Atlas_Room_BackGround,
                          "bg_tile", engine::Color{0.42f, 0.36f, 0.3f, 1}, 0, "Back");
    auto* railsObj = FieldFactory::Node("RailManager", root);
    FieldFactory::Node("Parent_Rail", railsObj);
    FieldFactory::Node("Parent_Layer", railsObj);
    FieldFactory::Node("Parent_RailItem", railsObj);
    auto* rails = railsObj->AddComponent<RailManager>();
    rails->pfRail_Start = RailObject::kTemplateStart;
    rails->pfRail_End = RailObject::kTemplateEnd;
    rails->pfRail_Obj = RailObject::kTemplateFloor;
    rails->pfRail_Item = RailItem::kTemplate;
    rails->pfLandmark = Landmark::kTemplate;
    rails->pfRail_Layer_Start = RailLayerStart::kTemplate;
    rails->pfRail_Layer_End = RailLayerEnd::kTemplate;
    auto* quests = FieldFactory::Node("QuestManager", root)->AddComponent<QuestManager>();
    auto* field = root->AddComponent<GameField>();
    field->spBGTile = tile;
    field->railManager = rails;
    field->questManager = quests;
    return root;
}

}  // namespace game
