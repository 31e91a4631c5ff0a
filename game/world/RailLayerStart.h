/*
 * Declares the component for the floor at the head of the line. RailManager::CreateRails places it
 * at the start rail and then calls SetStartData; later the manager reaches it through layer_Start
 * to redraw its card figures, refresh its card bonus and fetch its level-up button. Scene objects
 * are held as engine::Ref handles that may be empty, while table rows are plain pointers.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LayerLevelUpButton;
class LayerLevelValueInfo;
class LayerObjectInfo;
class LayerSlotAlarm;

// The start floor beside the start rail: once per cool time it has one item ready, and a tap
// on its worker (or its automation) sends the item down the line.
class RailLayerStart : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/Rail_Layer_Start";
    static constexpr const char* kTimerId = "CreateTimer";
    // Sizes figure_Card, sprite_CardNone and cardNone_ alike, so one card index from 0 to 2
    // addresses the same place in all three.
    static constexpr int kCards = 3;

    std::string pfSlotProgress;
    std::string pfLayerLevelUpBtn;
    engine::Ref<engine::SkeletonAnimation> figure_Unit;  // "Figure_Layer_Start"
    engine::Ref<engine::SpriteRenderer> spBG;
    std::array<engine::Ref<engine::SkeletonAnimation>, kCards> figure_Card;
    engine::Ref<LayerSlotAlarm> objCreateAlarms;
    std::array<engine::Ref<engine::SpriteRenderer>, kCards> sprite_CardNone;
    // Not owned: the row belongs to a table, so this pointer must not be used once that table has
    // been replaced.
    const LayerLevelValueInfo* layerStartValueInfo = nullptr;
    const LayerObjectInfo* layerObjInfo = nullptr;
    engine::Ref<engine::Image> spSlotProgress;
    engine::Ref<engine::GameObject> objSlotAuto;
    engine::Ref<LayerLevelUpButton> ui_btnLevelUp;
    bool isRailItemCreate = false;
    // RailManager::GetLayerCardTotalBonusValue passes this on for floor 1000, and gives 0 instead
    // when there is no start floor.
    int totalBonusValue = 1;
    std::string aniWork = "worker_cashier";
    engine::Vec3 initCardNoneSize{0.91f, 1.31f, 0};
    float createTimer = 0;

    void SetStartData();
    void SetLevel(int level, bool userSave);
    int GetLevel() const;
    engine::BigInteger GetStartGold() const;
    // The launch: nothing unless an item is ready.
    void SetRailItem();
    void ResetCoolTime(float addTime);
    void SetLayerAuto(bool autoOn);
    void SetAutoText();
    void RedrawCardNpc(bool isAuto = false);
    void RefreshLayerCardBonusValue();
    int GetLayerCardTotalBonusValue() const { return totalBonusValue; }
    engine::GameObject* GetCardNone(int order, bool isCreate);
    bool IsRailReady() const { return isRailItemCreate; }
    // Null until a button exists, so callers test it before redrawing.
    LayerLevelUpButton* GetLayerLevelUpButton() const { return ui_btnLevelUp.get(); }
    const LayerLevelValueInfo* LayerStartValueInfo() const { return layerStartValueInfo; }
    const LayerObjectInfo* LayerObjInfo() const { return layerObjInfo; }
    engine::GameObject* ProgressBar() const { return bar_.get(); }

    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "RailLayerStart"; }
    static void RegisterTemplate();

private:
    void StartCoolTimeAnimation();
    void ReadyRailItem();
    void StartTimer(float seconds);
    float RowSpeed() const;

    engine::Ref<engine::GameObject> bar_;
    std::array<engine::Ref<engine::GameObject>, kCards> cardNone_;
};

}  // namespace game
