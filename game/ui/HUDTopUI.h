#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/GameEnums.h"
#include "game/ui/UiEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChangeListeners;
class PopupBase;

// The top bar: the gem, gold and cookie counters, redrawn through the wallet's and the played
// record's change listeners, and the stack of counter lifts of the open pop-ups.
class HUDTopUI : public engine::Behaviour {
public:
    // One lift: the counters a pop-up shows above its dim.
    struct GoodsOrder {
        E_GOODS_ORDERSTATE state;
        engine::Ref<PopupBase> owner;
        bool hasOwner = false;
    };

    engine::Ref<engine::GameObject> parent_Goods;
    engine::Ref<engine::Text> lbGoods[3];       // gems, gold, cookies
    engine::Ref<engine::Image> spGoodsIcon[3];  // their icons
    std::vector<GoodsOrder> listState;          // the last is the top

    void InitTopUI();
    void RemoveListener();
    void RedrawGoods();
    void RedrawGoods(E_GOODS goodsType);

    // The counter icon of a goods kind, or null for goods without a counter.
    engine::Image* GetGoodsIcon(E_GOODS type) const;
    void StartGoodsIconScaleAni(E_GOODS type);
    void SetActiveGoodsAll(bool show);

    // A pop-up lifts counters when it opens and drops its own lift when it closes. Without an
    // owner the lift belongs to the top pop-up of the open list; RemoveGoodsOrderState without
    // an owner drops the top lift. One lift per pop-up: lifting again replaces its lift.
    void AddGoodsOrderState(E_GOODS_ORDERSTATE state, PopupBase* owner = nullptr);
    void RemoveGoodsOrderState(PopupBase* owner = nullptr);
    // Drops the lift of owner, if it has one (its close does this).
    bool RemoveGoodsOrderStateOf(const PopupBase* owner);
    std::vector<E_GOODS_ORDERSTATE> OrderStates() const;

    void ChangeOrder(E_ORDER_UI order);
    void OnClick_Goods(E_GOODS goodsType);

    // Whether the redraw is subscribed to this list (tests and the terrace read it).
    bool IsSubscribedTo(const ChangeListeners* list) const;

    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "HUDTopUI"; }

private:
    void SetGoodsOrderState();
    void Subscribe();
    engine::Routine SubscribeWhenLoaded();
    engine::GameObject* Counter(int i) const;

    engine::Ref<engine::GameObject> container_;  // where the bar rests in normal order
    engine::RoutineId subscribeRoutine_ = 0;
    ChangeListeners* walletList_ = nullptr;
    ChangeListeners* recordList_ = nullptr;
    int walletId_ = 0;
    int recordId_ = 0;
    // Callbacks of an earlier subscription hold the old token and do nothing.
    std::shared_ptr<int> token_;
};

}  // namespace game
