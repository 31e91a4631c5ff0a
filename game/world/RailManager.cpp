/*
 * Builds and runs the production line of the current stage. InitRails picks the floor and item
 * groups, takes the old line down and creates the start rail, the floors from side to side and the
 * end rail. Items circulate through a pool: StartRailItem sends one off and OnItemGoal banks its
 * gold and puts it back. The number of open floors is read from the user's stage record, so
 * OpenRail changes the record first and then moves the end rail to match. Floors are addressed
 * either by zero-based place in rail_Obj_List or by table idx, where 1000 means the start floor
 * and 9999 the end floor.
 */
#include "game/world/RailManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Text.h"
#include "game/data/CardInfo.h"
#include "game/data/EventStageInfo.h"
#include "game/data/StageInfo.h"
#include "game/data/Stage_ItemGroupInfo.h"
#include "game/data/Stage_LayerGroupInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/InGameUI.h"
#include "game/world/FieldCameraControll.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/Landmark.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/RailItem.h"
#include "game/world/RailLayer.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailObject.h"
#include "game/world/RailOpenButton.h"

namespace game {
namespace {

UserStageData& Record() { return UserData::Instance().StageData(); }

// Ends everything a segment has running, so nothing of the old line acts in the frame it is
// taken down.
void Retire(engine::GameObject* obj) {
    // Null is accepted, so RemoveRailsAll can pass segments that were not built, as on the first
    // InitRails.
    if (!obj) return;
    for (auto* b : obj->GetComponentsInChildren<engine::Behaviour>(true)) {
        engine::Tweens::Kill(b->gameObject());
        b->StopAllRoutines();
    }
    engine::GameObject::Destroy(obj);
}

}  // namespace

RailManager::RailManager() = default;
RailManager::~RailManager() = default;

RailManager* RailManager::Current() {
    GameScene* scene = GameScene::Instance();
    if (!scene || !scene->gameField) return nullptr;
    return scene->gameField->railManager.get();
}

// References that are already assigned are kept; the rest are looked up by child name. One that is
// still empty afterwards does no harm to the build, because CreateRails and StartRailItem fall
// back to this object as the parent.
void RailManager::Awake() {
    auto* g = gameObject();
    if (!parent_Rail) parent_Rail = g->Find("Parent_Rail");
    if (!parent_Layer) parent_Layer = g->Find("Parent_Layer");
    if (!parent_RailItem) parent_RailItem = g->Find("Parent_RailItem");
}

void RailManager::OnDestroy() {}

// With k floors open, places 0 to k - 1 of rail_Obj_List are open and place k, if there is one, is
// the next to be bought.
int RailManager::OpenRailCount() const { return Record().layerOpenCount; }

int RailManager::GetTotalRailCount() const { return static_cast<int>(rail_Obj_List.size()); }

RailObject* RailManager::GetRailObjectOrder(int order) const {
    // The range is tested on the signed value, before the cast. RedrawEndRailPos passes -1 when
    // the stage has no floors, and the cast alone would turn that into a huge index.
    if (order < 0 || order >= static_cast<int>(rail_Obj_List.size())) return nullptr;
    return rail_Obj_List[static_cast<size_t>(order)].get();
}

// Searches the side floors only. The start and end rails carry the idx values 1000 and 9999 but
// are not in this list, so callers handle those two first.
RailObject* RailManager::FindRailLayerIdx(int layerIdx) const {
    for (auto& ref : rail_Obj_List)
        if (RailObject* r = ref.get(); r && r->layerObjInfo && r->layerObjInfo->idx == layerIdx) return r;
    return nullptr;
}

// Empty refs are left out, so a place in this result need not equal the place in rail_Obj_List.
std::vector<RailObject*> RailManager::GetRailObjectList() const {
    std::vector<RailObject*> out;
    for (auto& ref : rail_Obj_List)
        if (auto* r = ref.get()) out.push_back(r);
    return out;
}

// The result is a copy, so a loop over it stays valid even if an item leaves rail_Item_List in the
// meantime.
std::vector<RailItem*> RailManager::GetRailItemList() const {
    std::vector<RailItem*> out;
    for (auto& ref : rail_Item_List)
        if (auto* r = ref.get()) out.push_back(r);
    return out;
}

std::vector<RailItem*> RailManager::GetRailItemPool() const {
    std::vector<RailItem*> out;
    for (auto& ref : rail_Item_Pool)
        if (auto* r = ref.get()) out.push_back(r);
    return out;
}

// Null for a type that InitLayerBalanceData has not loaded; RailObject::ReadLevelRow then leaves
// its floor without a level row.
const Table_LayerValue* RailManager::GetTable_Balance_Layer(int balanceType) const {
    auto it = table_Balance_Layer.find(balanceType);
    return it == table_Balance_Layer.end() ? nullptr : it->second.get();
}

// ---- building ----

void RailManager::InitRails(int gameType) {
    GameScene* scene = GameScene::Instance();
    GameField* field = scene ? scene->gameField.get() : nullptr;
    int layerGroup = 0, itemGroup = 0;
    if (gameType != 0) {
        if (field && field->eventStageInfo) {
            layerGroup = field->eventStageInfo->layer_obj_Group;
            itemGroup = field->eventStageInfo->layer_item_Group;
        }
        // Has to run before CreateRails, because each event floor looks up its level row in these
        // tables while it is being set up.
        InitLayerBalanceData();
    } else if (field && field->stageInfo) {
        layerGroup = field->stageInfo->layer_obj_Group;
        itemGroup = field->stageInfo->layer_item_Group;
    }
    const bool tables = TableManager::Exists();
    layerGroupInfo = tables ? TableManager::Instance()._dataStageLayerGroup.GetInfo(layerGroup) : nullptr;
    itemGroupInfo = tables ? TableManager::Instance()._dataStageItemGroup.GetInfo(itemGroup) : nullptr;
    // A missing group does not stop the build: CreateRails then counts zero floors and makes just
    // the start and end segments.
    if (!layerGroupInfo) engine::Log::Error("RailManager: no floor group " + std::to_string(layerGroup));
    if (tables) {
        // Registration comes before InitLandmark and CreateRails, which instantiate their objects
        // from templates by name.
        RailLayer::RegisterTemplates(TableManager::Instance()._dataLayerObject);
        Landmark::RegisterFigureData(TableManager::Instance()._dataLandmark);
    }

    RemoveRailsAll();
    // The landmark has to exist before CreateRails, whose closing RedrawEndRailPos sets it beside
    // the end floor.
    InitLandmark();
    CreateRails();
    RailOpenButton::RedrawRailOpenButton();
    RedrawAllSlotBtn();
}

// Loads the balance tables of an event stage. The start and end tables are parsed again only when
// their balance type differs from the one held, so two events that share a type share the parsed
// table.
void RailManager::InitLayerBalanceData() {
    GameScene* scene = GameScene::Instance();
    const EventStageInfo* info = scene && scene->gameField ? scene->gameField->eventStageInfo : nullptr;
    if (!info) return;
    if (!table_Balance_Start || table_Balance_Start->balanceType != info->start_balance_type) {
        // The assignment destroys the previous table, so row pointers taken from it are invalid
        // from here on.
        table_Balance_Start = std::make_unique<Table_LayerStartValue>();
        table_Balance_Start->balanceType = info->start_balance_type;
        table_Balance_Start->jsonParse(TableManager::GetResourcesLoad_LayerBalance(info->start_balance_type));
    }
    if (!table_Balance_End || table_Balance_End->balanceType != info->end_balance_type) {
        table_Balance_End = std::make_unique<Table_LayerEndValue>();
        table_Balance_End->balanceType = info->end_balance_type;
        table_Balance_End->jsonParse(TableManager::GetResourcesLoad_LayerBalance(info->end_balance_type));
    }
    if (!TableManager::Exists()) return;
    for (int type : TableManager::Instance()._dataLayerValueAdd.GetBalanceTypeList(info->idx)) {
        // Tables of side floors are added and not replaced. Each sits behind its own unique_ptr,
        // so row pointers into one stay valid while others are added.
        if (table_Balance_Layer.count(type)) continue;
        auto table = std::make_unique<Table_LayerValue>();
        table->jsonParse(TableManager::GetResourcesLoad_LayerBalance(type));
        table_Balance_Layer.emplace(type, std::move(table));
    }
}

void RailManager::RemoveRailsAll() {
    // A price bubble of the old line would charge a floor that is gone.
    if (InGameUI* ui = InGameUI::Instance()) ui->HideSlotOpenPriceInfo();
    // Done while the end floor still exists; the ref is emptied further down.
    if (auto* end = layer_End.get()) end->RemoveFigureMoveAni();
    Retire(rail_Start ? rail_Start->gameObject() : nullptr);
    Retire(rail_End ? rail_End->gameObject() : nullptr);
    for (auto& ref : rail_Obj_List) Retire(ref ? ref->gameObject() : nullptr);
    // Emptied right away, so GetTotalRailCount gives 0 and no lookup returns a floor of the old
    // line before CreateRails has run.
    rail_Obj_List.clear();
    Retire(layer_Start ? layer_Start->gameObject() : nullptr);
    Retire(layer_End ? layer_End->gameObject() : nullptr);
    rail_Start.reset();
    rail_End.reset();
    layer_Start.reset();
    layer_End.reset();
    // Items on the line go back to the pool with their gold: it is lost with the old line.
    for (auto& ref : rail_Item_List) {
        RailItem* item = ref.get();
        // An item whose object is already gone is dropped here instead of being pooled as an empty
        // ref.
        if (!item) continue;
        item->gameObject()->SetActive(false);
        item->InitRailItem();
        rail_Item_Pool.push_back(ref);
    }
    rail_Item_List.clear();
    Retire(landmark ? landmark->gameObject() : nullptr);
    landmark.reset();
}

void RailManager::InitLandmark() {
    // A line without a landmark template is valid: landmark stays empty and the code that uses it
    // tests for that.
    if (pfLandmark.empty() || !engine::Templates::Has(pfLandmark)) return;
    engine::GameObject* obj = engine::Templates::Instantiate(pfLandmark, gameObject());
    landmark = obj ? obj->GetComponent<Landmark>() : nullptr;
    if (auto* l = landmark.get()) l->SetLandmark(Record().selectLandmark, false);
}

// Numbers the segments from top to bottom: the start is 0, the floors are 1 to count and the end
// is count + 1. With 5 floors the end is therefore 6. Those orders are also the keys into the
// saved stage record, so they must not shift between sessions.
void RailManager::CreateRails() {
    engine::GameObject* railParent = parent_Rail ? parent_Rail.get() : gameObject();
    engine::GameObject* layerParent = parent_Layer ? parent_Layer.get() : gameObject();

    if (engine::GameObject* obj = engine::Templates::Instantiate(pfRail_Start, railParent)) {
        obj->transform()->SetLocalPosition({0.1f, 0, 0});
        rail_Start = obj->GetComponent<RailObject>();
        if (auto* r = rail_Start.get()) r->SetStartRail(0, "rail_start", false);
    }
    if (engine::GameObject* obj = engine::Templates::Instantiate(pfRail_Layer_Start, layerParent)) {
        obj->SetName("Rail_Layer_Start");
        // Takes the world position of the start rail, because the two objects have different
        // parents. It is set before SetStartData so the floor is set up where it will stand.
        if (rail_Start) obj->transform()->SetPosition(rail_Start->transform()->position());
        layer_Start = obj->GetComponent<RailLayerStart>();
        if (auto* s = layer_Start.get()) s->SetStartData();
    }
    const int count = layerGroupInfo ? layerGroupInfo->GetLayerCount() : 0;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* obj = engine::Templates::Instantiate(pfRail_Obj, railParent);
        if (!obj) continue;
        obj->SetName("Rail_Obj_" + std::to_string(i + 1));
        auto* rail = obj->GetComponent<RailObject>();
        // Added even when the object has no RailObject, so that later floors keep their places;
        // lookups skip or return the empty ref.
        rail_Obj_List.emplace_back(rail);
        const float x = i % 2 == 0 ? leftRailX : rightRailX;
        // Even places stand on the left and odd ones on the right, each 3.33 below the last. With
        // the default spacing place 0 is at y -2, place 1 at -5.33 and place 2 at -8.66.
        obj->transform()->SetLocalPosition({x, -railStartSpacingY - railSpacingY * static_cast<float>(i), 0});
        if (rail) rail->SetRail(i + 1, layerGroupInfo->GetLayerIdx(i), "rail_run", i % 2 == 0);
        // The open floors and the first closed one show; later ones wait.
        if (i > OpenRailCount()) obj->SetActive(false);
    }
    if (engine::GameObject* obj = engine::Templates::Instantiate(pfRail_End, railParent)) {
        rail_End = obj->GetComponent<RailObject>();
        if (auto* r = rail_End.get()) r->SetEndRail(count + 1, "rail_end", false);
    }
    if (engine::GameObject* obj = engine::Templates::Instantiate(pfRail_Layer_End, layerParent)) {
        layer_End = obj->GetComponent<RailLayerEnd>();
        if (auto* e = layer_End.get()) e->SetData(count + 1);
        obj->SetName("Rail_Layer_End");
    }
    // Comes after the end floor is created, because its anchors position the gold label and the
    // landmark.
    RedrawEndRailPos();
    // Lets Update begin sorting the items, now that the line stands.
    _isUpdateScheduler = true;
}

// Puts the end rail below the last visible floor. With 3 of 8 floors open, the reference is place
// 3, the closed floor on offer, p is 4 and y is -2 - 3.33 * 4 = -15.32. With all 8 open the
// reference is place 7, p is 8 and y is -28.64. The end floor, gold label, landmark and camera
// limits follow the rail, so this must run after each change of the open count.
void RailManager::RedrawEndRailPos() {
    const int k = OpenRailCount();
    const int n = GetTotalRailCount();
    RailObject* reference = nullptr;
    int p = k;
    if (k < n) {
        reference = GetRailObjectOrder(k);
        p = k + 1;
    } else {
        reference = GetRailObjectOrder(n - 1);
    }
    // A stage without floors has no reference. It counts as not flipped, which puts the end rail
    // on the left, where the first floor would have stood.
    const bool refFlip = reference && reference->isFlip;
    RailObject* end = rail_End.get();
    if (!end) return;
    end->transform()->SetLocalPosition(
        {refFlip ? rightRailX : leftRailX, -railStartSpacingY - railSpacingY * static_cast<float>(p), 0});
    const bool endFlip = !refFlip;
    // The flip comes before pos_End_Layer is read, because that anchor hangs under the mirrored
    // part of the rail and changes sides with it.
    end->SetRailFlip(endFlip);
    RailLayerEnd* floor = layer_End.get();
    if (floor && end->pos_End_Layer) floor->SetLayerPos(end->pos_End_Layer->position(), endFlip);
    if (InGameUI* ui = InGameUI::Instance(); ui && ui->lbEndGold && floor && floor->pos_EndGold) {
        if (engine::GameObject* label = ui->lbEndGold->gameObject()->parent()) {
            // The parent of the label is first put on the world point, then shifted in its own
            // local units, with z set back to 0.
            label->transform()->SetPosition(floor->pos_EndGold->position());
            engine::Vec3 q = label->transform()->localPosition();
            label->transform()->SetLocalPosition({q.x + 18.7187f, q.y + 34, 0});
        }
    }
    if (auto* l = landmark.get(); l && floor && floor->pos_Landmark)
        l->SetPos(floor->pos_Landmark->position(), endFlip);
    // The camera stops at the building as it now stands.
    if (GameScene* scene = GameScene::Instance())
        if (FieldCameraControll* camera = scene->FieldCameraControll()) camera->FitToBuilding();
}

// ---- items ----

void RailManager::StartRailItem() {
    // Reuses the item that has waited longest and discards empty refs on the way. A new object is
    // made only when the pool runs out, so the pool grows to the largest number of items once in
    // use.
    RailItem* item = nullptr;
    while (!rail_Item_Pool.empty() && !item) {
        item = rail_Item_Pool.front().get();
        rail_Item_Pool.erase(rail_Item_Pool.begin());
    }
    if (!item) {
        engine::GameObject* parent = parent_RailItem ? parent_RailItem.get() : gameObject();
        engine::GameObject* obj = engine::Templates::Instantiate(pfRail_Item, parent);
        item = obj ? obj->GetComponent<RailItem>() : nullptr;
        if (!item) return;
    }
    rail_Item_List.emplace_back(item);
    item->SetRailItem(itemGroupInfo ? itemGroupInfo->GetSpriteName(0) : "", 50);
    RailObject* start = rail_Start.get();
    // Placed before it is activated, so a reused item does not show for a moment where it last
    // stood.
    if (start && start->pos_Start) item->transform()->SetPosition(start->pos_Start->position());
    item->gameObject()->SetActive(true);
    engine::Ref<RailManager> self(this);
    engine::Ref<RailItem> ref(item);
    // The ride may outlast the line or the item, so the callback holds refs and does nothing once
    // either is gone.
    item->SetEndCB([self, ref] {
        if (self && ref) self->OnItemGoal(ref.get());
    });
    // Without an end point the target is the item's own position, so the move covers no distance.
    item->StartRailMove(start && start->pos_End ? start->pos_End->position() : item->transform()->position());
}

// Ends an item's ride. The gold is banked before InitRailItem resets the item for its next use,
// and the item is taken off the active list before it enters the pool, so it is not in both.
void RailManager::OnItemGoal(RailItem* item) {
    UserStageData& record = Record();
    record.AddEndGold(item->GetGold());
    if (InGameUI* ui = InGameUI::Instance()) ui->RedrawEndGold(record.gold_end);
    if (auto* end = layer_End.get()) end->CheckAnimation();
    item->InitRailItem();
    item->gameObject()->SetActive(false);
    engine::Ref<RailItem> ref(item);
    rail_Item_List.erase(std::remove(rail_Item_List.begin(), rail_Item_List.end(), ref),
                         rail_Item_List.end());
    // Joins the back of the pool while StartRailItem takes from the front, so items are reused in
    // turn.
    rail_Item_Pool.push_back(ref);
}

// With 2 of 5 floors open, place 2 opens, the record goes to 3, the end rail moves below place 3
// and that floor appears as the next on offer. k is read before the record changes, so the later
// steps must use k and not ask for the count again.
void RailManager::OpenRail() {
    const int k = OpenRailCount();
    const int n = GetTotalRailCount();
    if (k >= n) return;
    if (RailObject* floor = GetRailObjectOrder(k)) floor->SetOpenRail(true, true);
    Record().AddLayerOpenCount(1);
    // Reads the open count from the record, so it has to follow AddLayerOpenCount.
    RedrawEndRailPos();
    // Opening the last floor leaves the end rail where it was. With n = 5, RedrawEndRailPos gets p
    // = 5 both for 4 and for 5 open floors, so there is no new floor to show and no ride to
    // redirect.
    if (k + 1 < n) {
        if (RailObject* next = GetRailObjectOrder(k + 1)) next->gameObject()->SetActive(true);
        // Items on their last leg were heading for the old place of the end rail and need a new
        // target.
        for (RailItem* item : GetRailItemList())
            if (item->GetState() == RailItem::E_RAILITEM_STATE::RAIL_FINAL) item->ResetFinalMoveItem();
        if (auto* end = layer_End.get()) end->RemoveFigureMoveAni();
    }
    RailOpenButton::RedrawRailOpenButton();
    RedrawAllSlotBtn();
}

// Sorts the items about once a second, not every frame. _redrawOrderTimer starts at 1, so the
// first update after the first build sorts at once.
void RailManager::Update() {
    if (!_isUpdateScheduler) return;
    _redrawOrderTimer += engine::Time::deltaTime();
    if (_redrawOrderTimer < 1) return;
    RedrawOrders();
    _redrawOrderTimer = 0;
}

void RailManager::RedrawOrders() {
    for (RailItem* item : GetRailItemList()) {
        auto* r = item->spItem.get();
        if (!r) continue;
        if (item->GetState() == RailItem::E_RAILITEM_STATE::SLOT_IN)
            r->sortingOrder = 49;
        else
            r->sortingOrder = static_cast<int>(-50 * item->transform()->position().y) + 50;
    }
}

// ---- queries ----

std::vector<int> RailManager::GetNotAutoRailCardIdx() const {
    // Lists the cards of segments whose card levels do not yet allow automation. Closed floors are
    // included too. In cardIdx, -1 marks an unused place and is skipped.
    std::vector<int> out;
    auto add = [&out](const RailObject* rail) {
        if (!rail || !rail->layerObjInfo || rail->IsCanAuto(false) != E_LAYER_AUTO::CANNOT) return;
        for (int card : rail->layerObjInfo->cardIdx)
            if (card != -1) out.push_back(card);
    };
    add(rail_Start.get());
    add(rail_End.get());
    for (auto& ref : rail_Obj_List) add(ref.get());
    return out;
}

// Same order as GetNotAutoRailCardIdx, start, end, then floors from the top, but without the
// automation test.
std::vector<int> RailManager::GetAllRailCardIdx() const {
    std::vector<int> out;
    auto add = [&out](const RailObject* rail) {
        if (!rail || !rail->layerObjInfo) return;
        for (int card : rail->layerObjInfo->cardIdx)
            if (card != -1) out.push_back(card);
    };
    add(rail_Start.get());
    add(rail_End.get());
    for (auto& ref : rail_Obj_List) add(ref.get());
    return out;
}

// The card's table row names its floor. A card whose floor is not part of this stage matches
// nothing and is ignored.
void RailManager::RedrawCardNpc(int cardIdx) {
    if (!TableManager::Exists()) return;
    const CardInfo* card = TableManager::Instance()._dataCard.GetInfo(cardIdx);
    if (!card) return;
    if (card->layerIdx == 9999) {
        if (auto* end = layer_End.get()) end->RedrawCardNpc();
    } else if (card->layerIdx == 1000) {
        if (auto* start = layer_Start.get()) start->RedrawCardNpc();
    } else if (RailObject* floor = FindRailLayerIdx(card->layerIdx)) {
        floor->RedrawCardNpc();
    }
}

// Recomputes the bonus of the floor the card belongs to. drawBtn also redraws the automation
// button, since card levels decide whether a floor can be automated.
void RailManager::RefreshLayerGold(int cardIdx, bool drawBtn) {
    if (!TableManager::Exists()) return;
    const CardInfo* card = TableManager::Instance()._dataCard.GetInfo(cardIdx);
    if (!card) return;
    LayerLevelUpButton* btn = nullptr;
    if (card->layerIdx == 9999) {
        if (auto* end = layer_End.get()) {
            end->RefreshLayerCardBonusValue();
            btn = end->GetLayerLevelUpButton();
        }
    } else if (card->layerIdx == 1000) {
        if (auto* start = layer_Start.get()) {
            start->RefreshLayerCardBonusValue();
            btn = start->GetLayerLevelUpButton();
        }
    } else if (RailObject* floor = FindRailLayerIdx(card->layerIdx)) {
        floor->RefreshLayerCardBonusValue();
        btn = floor->GetLayerLevelUpButton();
    }
    if (drawBtn && btn) btn->RedrawAutoButton();
}

int RailManager::GetLayerCardTotalBonusValue(int layerIdx) const {
    if (layerIdx == 1000) return layer_Start ? layer_Start->GetLayerCardTotalBonusValue() : 0;
    if (layerIdx == 9999) return layer_End ? layer_End->GetLayerCardTotalBonusValue() : 0;
    RailObject* floor = FindRailLayerIdx(layerIdx);
    return floor ? floor->GetLayerCardTotalBonusValue() : 0;
}

// The buttons of the start and end come from layer_Start and layer_End, because SetStartRail and
// SetEndRail give the rails themselves none.
void RailManager::RedrawAllAutoButton() {
    if (auto* start = layer_Start.get())
        if (auto* btn = start->GetLayerLevelUpButton()) btn->RedrawAutoButton();
    if (auto* end = layer_End.get())
        if (auto* btn = end->GetLayerLevelUpButton()) btn->RedrawAutoButton();
    for (auto& ref : rail_Obj_List)
        if (RailObject* floor = ref.get())
            if (auto* btn = floor->GetLayerLevelUpButton()) btn->RedrawAutoButton();
}

// Shows or hides the affordable mark on every visible slot button. The mark is found by position,
// as the first child of the button's first child, so the slot button template must keep that
// order. A price equal to the gold held counts as affordable, and a negative price means there is
// none.
void RailManager::RedrawAllSlotBtn() {
    const engine::BigInteger gold = UserData::Instance().getGoods(E_GOODS::GOLD);
    for (auto& ref : rail_Obj_List) {
        RailObject* floor = ref.get();
        if (!floor) continue;
        // Asks with false, so a floor without a button is passed over and none is created for it.
        engine::GameObject* btn = floor->GetSlotOpenBtn(false);
        if (!btn || !btn->activeSelf() || btn->childCount() == 0) continue;
        engine::GameObject* first = btn->GetChild(0);
        if (first->childCount() == 0) continue;
        const engine::BigInteger price = floor->GetSlotOpenPrice();
        first->GetChild(0)->SetActive(price.Sign() >= 0 && gold >= price);
    }
}

void RailManager::CheckLayerEndAni() {
    if (auto* end = layer_End.get()) end->CheckAnimation();
}

}  // namespace game
