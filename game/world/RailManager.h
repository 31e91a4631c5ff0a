/*
 * Declares the component that holds the line's segments, its items and the balance tables of event
 * stages. InitRails has to run first, because it fills what the other calls read; before that the
 * lookups give null or empty lists. Segments and items are engine::Ref handles that may be empty,
 * so callers check the pointers they get.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Landmark;
class RailItem;
class RailLayerEnd;
class RailLayerStart;
class RailObject;
class Stage_ItemGroupInfo;
class Stage_LayerGroupInfo;
class Table_LayerEndValue;
class Table_LayerStartValue;
class Table_LayerValue;

// The production line of the stage being played: a zig-zag of segments from the start rail
// through the stage's floors to the end rail, and the items riding it.
class RailManager : public engine::Behaviour {
public:
    // The two group rows belong to TableManager and are looked up anew by each InitRails; null
    // means the stage has no such group.
    const Stage_LayerGroupInfo* layerGroupInfo = nullptr;
    const Stage_ItemGroupInfo* itemGroupInfo = nullptr;
    engine::Ref<engine::GameObject> parent_Rail;
    engine::Ref<engine::GameObject> parent_Layer;
    engine::Ref<engine::GameObject> parent_RailItem;
    // The pf strings are template names given to engine::Templates when the line is built.
    std::string pfRail_Start;
    std::string pfRail_End;
    std::string pfRail_Obj;
    std::string pfRail_Item;
    std::string pfLandmark;
    std::string pfRail_Layer_Start;
    std::string pfRail_Layer_End;
    engine::Ref<RailObject> rail_Start;
    // Place i holds the floor of layer order i + 1; the start and end rails are kept apart from
    // it.
    std::vector<engine::Ref<RailObject>> rail_Obj_List;
    engine::Ref<RailObject> rail_End;
    engine::Ref<RailLayerStart> layer_Start;
    engine::Ref<RailLayerEnd> layer_End;
    // Idle, inactive items waiting for reuse. An item is either here or in rail_Item_List.
    std::vector<engine::Ref<RailItem>> rail_Item_Pool;
    std::vector<engine::Ref<RailItem>> rail_Item_List;
    engine::Ref<Landmark> landmark;
    std::unique_ptr<Table_LayerStartValue> table_Balance_Start;
    std::unique_ptr<Table_LayerEndValue> table_Balance_End;
    // Keyed by balance type, and filled only for event stages.
    std::map<int, std::unique_ptr<Table_LayerValue>> table_Balance_Layer;
    // Floors in even places take the left x and those in odd places the right. The rail geometry
    // in RailObject.cpp is cut to these two values, so change them together.
    float leftRailX = -2.94f;
    float rightRailX = 2.84f;
    float railStartSpacingY = 2;
    float railSpacingY = 3.33f;
    float _redrawOrderTimer = 1;
    bool _isUpdateScheduler = false;

    // Constructor and destructor are defined in the source file because the table classes are only
    // declared here, and unique_ptr needs the complete type to delete one.
    RailManager();
    ~RailManager() override;

    // The scene's line, or null.
    static RailManager* Current();

    void InitRails(int gameType);
    void StartRailItem();
    void OpenRail();
    void RedrawEndRailPos();

    int OpenRailCount() const;
    int GetTotalRailCount() const;
    // Null past the last floor (or below 0): floor of layer order n is GetRailObjectOrder(n - 1).
    RailObject* GetRailObjectOrder(int order) const;
    RailObject* FindRailLayerIdx(int layerIdx) const;
    std::vector<int> GetNotAutoRailCardIdx() const;
    std::vector<int> GetAllRailCardIdx() const;
    void RedrawCardNpc(int cardIdx);
    void RefreshLayerGold(int cardIdx, bool drawBtn);
    void RedrawAllAutoButton();
    void RedrawAllSlotBtn();
    void CheckLayerEndAni();
    // The card bonus of the floor of a kind (1000 start, 9999 end); 0 without such a floor.
    int GetLayerCardTotalBonusValue(int layerIdx) const;

    const Stage_LayerGroupInfo* LayerGroupInfo() const { return layerGroupInfo; }
    const Stage_ItemGroupInfo* ItemGroupInfo() const { return itemGroupInfo; }
    RailObject* GetRailStart() const { return rail_Start.get(); }
    RailObject* GetRailEnd() const { return rail_End.get(); }
    std::vector<RailObject*> GetRailObjectList() const;
    std::vector<RailItem*> GetRailItemList() const;
    std::vector<RailItem*> GetRailItemPool() const;
    RailLayerStart* GetLayerStart() const { return layer_Start.get(); }
    RailLayerEnd* GetLayerEnd() const { return layer_End.get(); }
    Landmark* GetLandmark() const { return landmark.get(); }
    const Table_LayerStartValue* GetTable_Balance_Start() const { return table_Balance_Start.get(); }
    const Table_LayerEndValue* GetTable_Balance_End() const { return table_Balance_End.get(); }
    const Table_LayerValue* GetTable_Balance_Layer(int balanceType) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "RailManager"; }

private:
    void InitLayerBalanceData();
    void RemoveRailsAll();
    void InitLandmark();
    void CreateRails();
    void OnItemGoal(RailItem* item);
    void RedrawOrders();
};

}  // namespace game
