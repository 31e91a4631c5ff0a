#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class RailManager;
class RailObject;

// One product on the line: it rides the rails, stops at a free worker slot of each floor that
// may take it, and carries the gold it gathered to the goal.
class RailItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/Rail_Item";

    enum class E_RAILITEM_STATE {
        RAIL_FIRST = 0,
        RAIL_START = 1,
        RAIL_END = 2,
        SLOT_START = 3,
        SLOT_IN = 4,
        SLOT_OUT = 5,
        RAIL_FINAL = 6,
        RAIL_GOAL = 7,
    };

    engine::Ref<engine::SpriteRenderer> spItem;
    std::function<void()> endCB;
    engine::Ref<RailManager> _railManager;
    E_RAILITEM_STATE state = E_RAILITEM_STATE::RAIL_START;
    int railLevel = 0;
    int railOrder = 0;
    int slotOrder = 0;
    float moveSpeed = 1.5f;
    engine::BigInteger gold;

    // Picture, draw order and speed for this stage.
    void SetRailItem(const std::string& spriteName, int sortingOrder);
    // Leaves the start rail for target with the start floor's gold.
    void StartRailMove(engine::Vec3 target);
    void SetEndCB(std::function<void()> cb) { endCB = std::move(cb); }
    // The worker finished: the item takes the floor's gold and walks back to its station.
    void RailSlotComplete(const engine::BigInteger& layerGold);
    // The worker's timer ended: the item shows the picture of the next step.
    void SetSlotEndSprite();
    // An item bound for the goal when a floor opened follows the newly shown rail instead.
    void ResetFinalMoveItem();
    void InitRailItem();
    // Pauses or resumes the item's movement.
    void WaitRailMove(bool wait);

    int GetLevel() const { return railLevel; }
    E_RAILITEM_STATE GetState() const { return state; }
    const engine::BigInteger& GetGold() const { return gold; }
    void AddGold(const engine::BigInteger& add) { gold += add; }

    std::string TypeName() const override { return "RailItem"; }
    static void RegisterTemplate();

private:
    RailManager* Manager();
    void SetSprite(const std::string& spriteName);
    void RailMove(engine::Vec3 target, bool killFirst, std::function<void()> onArrive = nullptr);
    void RailMoveTweenComplete();
    RailObject* FloorAt(int order);
};

}  // namespace game
