/*
 * Moves one product along the floors as a chain of tweens, where the arrival of one picks the
 * next. RailMove starts a tween; RailMoveTweenComplete reads state on arrival, sets the following
 * state and calls RailMove again. The chain rests in SLOT_IN, where the floor's callbacks take
 * over, and ends in RAIL_FINAL with endCB. railOrder is the floor being ridden, slotOrder the
 * station on it, and railLevel counts the workers that served the item. SetRailItem sets the
 * speed, so it belongs before StartRailMove.
 */
#include "game/world/RailItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/data/EventStageInfo.h"
#include "game/data/GameResources.h"
#include "game/data/Stage_ItemGroupInfo.h"
#include "game/data/TableManager.h"
#include "game/world/FieldFactory.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/QuestManager.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"

namespace game {

RailManager* RailItem::Manager() {
    if (!_railManager)
        if (GameScene* scene = GameScene::Instance(); scene && scene->gameField)
            _railManager = scene->gameField->railManager.get();
    return _railManager.get();
}

RailObject* RailItem::FloorAt(int order) {
    RailManager* m = Manager();
    return m && order >= 0 ? m->GetRailObjectOrder(order) : nullptr;
}

void RailItem::SetSprite(const std::string& spriteName) {
    if (auto* r = spItem.get())
        r->sprite = GameResources::GetAtlasSprite(GameResources::Atlas_RailsItem, spriteName);
}

void RailItem::SetRailItem(const std::string& spriteName, int sortingOrder) {
    SetSprite(spriteName);
    if (auto* r = spItem.get()) r->sortingOrder = sortingOrder;
    GameScene* scene = GameScene::Instance();
    // The field's event row must be in place before this call, or an event stage gets the general
    // speed.
    if (scene && scene->gameType != 0 && scene->gameField && scene->gameField->eventStageInfo)
        moveSpeed = scene->gameField->eventStageInfo->rail_speed;
    else
        moveSpeed = TableManager::GetDefineValue("rail_speed");
}

void RailItem::StartRailMove(engine::Vec3 target) {
    QuestManager::Add(E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 1, 0);
    QuestManager::Add(E_QUEST_TYPE::LAYER_COMPLETE_TARGET_ACC, 1, 0);
    RailManager* m = Manager();
    RailLayerStart* start = m ? m->GetLayerStart() : nullptr;
    // The gold is replaced, not added to, so nothing from an earlier ride is carried over.
    gold = start ? start->GetStartGold() : engine::BigInteger();
    state = E_RAILITEM_STATE::RAIL_END;
    railLevel = 0;
    // The first arrival is handled as the end of a rail, and that step adds one: -1 becomes floor
    // 0.
    railOrder = -1;
    slotOrder = 0;
    RailMove(target, false);
}

// moveSpeed is time per unit of distance, so a larger value is slower: 2 units at 1.5 take 3
// seconds. killFirst ends the running tween, so that two do not pull the item at once. onArrive
// runs before the state step and may destroy the item, hence the second check of self.
void RailItem::RailMove(engine::Vec3 target, bool killFirst, std::function<void()> onArrive) {
    auto* t = transform();
    if (killFirst) engine::Tweens::Kill(gameObject());
    engine::Vec3 from = t->position();
    engine::Vec3 to{target.x, target.y, 0};
    const float distance = engine::Vec2::Distance(from.xy(), to.xy());
    engine::Ref<RailItem> self(this);
    engine::Tweens::Move(t, to, distance * moveSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, onArrive] {
            if (!self) return;
            if (onArrive) onArrive();
            if (self) self->RailMoveTweenComplete();
        });
}

void RailItem::RailMoveTweenComplete() {
    RailManager* m = Manager();
    if (!m) return;
    const int count = m->GetTotalRailCount();
    switch (state) {
        case E_RAILITEM_STATE::RAIL_FINAL:
            if (endCB) {
                auto cb = endCB;  // the goal action clears it
                cb();
            }
            return;
        case E_RAILITEM_STATE::RAIL_END: {
            RailObject* next = FloorAt(railOrder + 1);
            RailObject* end = m->GetRailEnd();
            engine::Vec3 target = next  ? next->pos_Start->position()
                                  : end ? end->pos_Start->position()
                                        : engine::Vec3{};
            ++railOrder;
            // Past the last floor the order skips one more: with a count of 3, an item leaving
            // order 2 gets 3 and then 4.
            if (railOrder == count) ++railOrder;
            state = E_RAILITEM_STATE::RAIL_START;
            RailMove(target, true);
            return;
        }
        case E_RAILITEM_STATE::RAIL_START: {
            RailObject* floor = FloorAt(railOrder);
            // The floor just after the open ones is still ridden: when OpenRailCount() is 2, order
            // 2 passes and order 3 turns to the goal.
            if (railOrder > m->OpenRailCount() || !floor) {
                slotOrder = 0;
                state = E_RAILITEM_STATE::RAIL_FINAL;
                RailObject* end = m->GetRailEnd();
                RailMove(end ? end->pos_End->position() : transform()->position(), true);
                return;
            }
            state = E_RAILITEM_STATE::SLOT_START;
            RailMove(floor->pos_Slot[slotOrder]->position(), true);
            return;
        }
        case E_RAILITEM_STATE::SLOT_START: {
            RailObject* floor = FloorAt(railOrder);
            if (!floor) return;
            if (floor->isOpenRail) {
                // The levels match while the item was served on the floors before this one but not
                // yet here. An item that finds floor 0 full reaches floor 1 with railLevel 0, so
                // the workers there let it pass.
                if (slotOrder < floor->slotOpenCnt && !floor->isSlotCheck[slotOrder] &&
                    railLevel == railOrder) {
                    // Reserved before the walk in, so another item arriving meanwhile sees the
                    // slot as taken.
                    floor->isSlotCheck[slotOrder] = true;
                    state = E_RAILITEM_STATE::SLOT_IN;
                    RailMove(floor->slot[slotOrder]->transform()->position(), true);
                    return;
                }
                if (slotOrder + 1 < RailObject::kStationCount) {
                    ++slotOrder;
                    RailMove(floor->pos_Slot[slotOrder]->position(), true);
                    return;
                }
            }
            slotOrder = 0;
            state = E_RAILITEM_STATE::RAIL_END;
            RailMove(floor->pos_End->position(), true);
            return;
        }
        case E_RAILITEM_STATE::SLOT_IN: {
            engine::Tweens::Kill(gameObject());
            RailObject* floor = FloorAt(railOrder);
            if (!floor) return;
            engine::Ref<RailItem> self(this);
            floor->StartSlotAni(
                slotOrder,
                [self](const engine::BigInteger& layerGold) {
                    if (self) self->RailSlotComplete(layerGold);
                },
                [self] {
                    if (self) self->SetSlotEndSprite();
                });
            return;
        }
        default:
            return;
    }
}

void RailItem::RailSlotComplete(const engine::BigInteger& layerGold) {
    gold += layerGold;
    ++railLevel;
    // Back at the station the SLOT_START step runs again, but railLevel is now one above
    // railOrder, so the item walks on instead of being served twice.
    state = E_RAILITEM_STATE::SLOT_START;
    RailObject* floor = FloorAt(railOrder);
    if (!floor) return;
    engine::Ref<RailObject> floorRef(floor);
    const int slot = slotOrder;
    // The slot stays reserved until the item is back out at its station.
    RailMove(floor->pos_Slot[slotOrder]->position(), true, [floorRef, slot] {
        if (floorRef) floorRef->EndSlotCheck(slot);
    });
}

void RailItem::SetSlotEndSprite() {
    RailManager* m = Manager();
    const Stage_ItemGroupInfo* group = m ? m->ItemGroupInfo() : nullptr;
    SetSprite(group ? group->GetSpriteName(railLevel + 1) : "");
}

// The state is not tested here, so the caller has to choose the items. From the end of the current
// floor the RAIL_END step leads on to railOrder + 1.
void RailItem::ResetFinalMoveItem() {
    RailManager* m = Manager();
    if (!m) return;
    engine::Tweens::Kill(gameObject());
    slotOrder = 0;
    state = E_RAILITEM_STATE::RAIL_END;
    RailObject* floor = FloorAt(railOrder);
    RailObject* end = m->GetRailEnd();
    engine::Vec3 target = floor ? floor->pos_End->position()
                          : end ? end->pos_Start->position()
                                : transform()->position();
    RailMove(target, true);
}

// Clears the ride but leaves state, picture and speed alone; StartRailMove and SetRailItem set
// those. endCB is dropped, so SetEndCB has to follow.
void RailItem::InitRailItem() {
    gold = engine::BigInteger();
    railLevel = 0;
    railOrder = 0;
    slotOrder = 0;
    endCB = nullptr;
    engine::Tweens::Kill(gameObject());
}

void RailItem::WaitRailMove(bool wait) {
    if (wait)
        engine::Tweens::Pause(gameObject());
    else
        engine::Tweens::Play(gameObject());
}

void RailItem::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Rail_Item", parent);
        auto* sprite =
            FieldFactory::Box("Sprite_Item", root, {0, 0.2f, 0}, {0.42f, 0.42f},
                              GameResources::Atlas_RailsItem, "item", engine::Color{1, 0.85f, 0.4f, 1}, 50);
        auto* item = root->AddComponent<RailItem>();
        item->spItem = sprite;
        return root;
    });
}

}  // namespace game
