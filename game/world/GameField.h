#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class EventStageInfo;
class QuestManager;
class RailManager;
class StageInfo;

// The current stage of the game scene: its table row, the production line and the quest
// panel, over the background tile.
class GameField : public engine::Behaviour {
public:
    // Kept while an event stage runs: the event's income is priced from the main stage's row.
    const StageInfo* stageInfo = nullptr;
    const EventStageInfo* eventStageInfo = nullptr;
    engine::Ref<engine::SpriteRenderer> spBGTile;
    engine::Ref<RailManager> railManager;
    engine::Ref<QuestManager> questManager;

    void setStage(int gameType, int stage);
    // 1 on an event stage, else the main stage's number (0 before any main stage is set).
    int GetStage() const;
    const StageInfo* GetStageInfo() const { return stageInfo; }
    const EventStageInfo* GetEventStageInfo() const { return eventStageInfo; }

    // GetStage of the scene's field; 1 without a scene.
    static int CurrentStage();

    void Awake() override;
    std::string TypeName() const override { return "GameField"; }

    // The field object: background tile, the line with its parents and the quest panel.
    static engine::GameObject* Build(engine::GameObject* parent);
};

}  // namespace game
