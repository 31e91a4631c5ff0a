/*
 * Declares one engine behaviour that serves three kinds of rail segment, told apart by which of
 * the three Set...Rail builders is called on it. Per-station state sits in parallel arrays of
 * kStationCount entries, so one station number picks the matching slot object, timer, flags and
 * callbacks across them. How many slots are open is a single count, slotOpenCnt, which the inline
 * queries read directly. Inline getters hand out stored state as it stands, so their results
 * depend on what the building and slot methods have already filled in.
 */
#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/BigInteger.h"
#include "game/world/WorldEnums.h"

namespace engine {
// Forward declarations are enough here because the class holds these types only through Ref or
// plain pointers. A source file that uses their members must include their headers.
class GameObject;
class Image;
class SkeletonAnimation;
class Transform;
struct TrackEntry;
}  // namespace engine

namespace game {

class LayerLevelUpButton;
class LayerLevelValueInfo;
class LayerObjectInfo;
class LayerSlotAlarm;
class RailLayer;

// One segment of the production line: a middle floor with its rail, four stations, up to three
// worker slots and their timers, its level and gold per item, automation and slot purchase; or
// the start rail or the end rail, which only carry a rail, an order and a floor kind.
class RailObject : public engine::Behaviour {
public:
    // Sizes every per-station array, so valid indices run from 0 to 3. It is one more than
    // kMaxSlots, so the two limits are not interchangeable as loop bounds.
    static constexpr int kStationCount = 4;
    static constexpr int kMaxSlots = 3;
    static constexpr const char* kTemplateFloor = "LayerObj/Rail_Obj";
    static constexpr const char* kTemplateStart = "LayerObj/Rail_Start";
    static constexpr const char* kTemplateEnd = "LayerObj/Rail_End";
    static constexpr const char* kTemplateSlotProgress = "LayerObj/UI/Slot_Progress";
    static constexpr const char* kTemplateSlotOpenBtn = "LayerObj/UI/Slot_OpenBtn";
    static constexpr const char* kTemplateAddEffect = "Effect/Effect_SlotOpen";

    using FinishAction = std::function<void(const engine::BigInteger&)>;
    using ReadyAction = std::function<void()>;

    // ---- set in the template ----
    std::string pfSlotOpenBtn = kTemplateSlotOpenBtn;
    // Each object gets its own string copy of the constant, so changing the path on one rail
    // leaves other rails and the constant untouched.
    std::string pfSlotProgress = kTemplateSlotProgress;
    // Unlike its neighbours this path has no default and stays empty until it is assigned.
    std::string pfLayerLevelUpBtn;
    std::string pfAddEffect = kTemplateAddEffect;
    engine::Ref<engine::GameObject> flipObj;
    engine::Ref<engine::Transform> pos_Unit_Center;
    engine::Ref<engine::GameObject> parent_Layer;
    engine::Ref<engine::GameObject> parent_LayerPos;
    std::array<engine::Ref<engine::GameObject>, kStationCount> slot;
    std::array<engine::Ref<LayerSlotAlarm>, kStationCount> slotAlarms;
    std::array<engine::Ref<engine::SkeletonAnimation>, kStationCount> figure_Unit;
    engine::Ref<engine::Transform> pos_Start;
    std::array<engine::Ref<engine::Transform>, kStationCount> pos_Slot;
    engine::Ref<engine::Transform> pos_End;
    engine::Ref<engine::Transform> pos_End_Layer;
    engine::Ref<engine::SkeletonAnimation> figure_rail;

    // ---- state ----
    const LayerLevelValueInfo* layerLevelInfo = nullptr;
    // Plain pointer, null until assigned; GetLayerInfo returns it unchecked, so a caller on an
    // unbuilt rail gets null.
    const LayerObjectInfo* layerObjInfo = nullptr;
    engine::Ref<engine::GameObject> layerEmpty;
    engine::Ref<RailLayer> railLayer;
    engine::Ref<engine::GameObject> objEffect;
    engine::TrackEntry* aniState = nullptr;
    bool isFlip = false;
    // The empty braces set all entries to false; without them the array would start with
    // indeterminate values.
    std::array<bool, kStationCount> isSlotReady{};
    std::array<bool, kStationCount> isSlotCheck{};
    std::array<bool, kStationCount> isSlotAni{};
    int layerOrder = 0;
    bool isOpenRail = false;
    // Counts open slots and so is also the index of the next one: at 2, slots 0 and 1 are open and
    // 2 is next.
    int slotOpenCnt = 0;
    std::array<float, kStationCount> slotAniTimer{};
    int totalBonusValue = 1;
    E_LAYER_TYPE layerType = E_LAYER_TYPE::SIDE;
    int layerBalanceType = 0;
    std::string figure_ani_Work = "worker_cashier";
    // A pattern, not a finished skin name: the placeholder stands for a number padded to two
    // digits, so 3 would give rail_season_03.
    std::string railSkin = "rail_season_{0:00}";
    std::array<engine::Vec2, kStationCount> unitPos{};
    // Entries start empty, and calling an empty std::function throws std::bad_function_call.
    std::array<FinishAction, kStationCount> slotEndCB;
    std::array<ReadyAction, kStationCount> slotSpriteCB;
    engine::Ref<engine::GameObject> ui_btnSlotOpen;
    std::array<engine::Ref<engine::Image>, kStationCount> spSlotProgress;
    std::array<engine::Ref<engine::GameObject>, kStationCount> objSlotAuto;
    engine::Ref<LayerLevelUpButton> ui_btnLevelUp;

    // ---- building ----
    void SetRail(int order, int idx, const std::string& railName, bool flip);
    void SetStartRail(int order, const std::string& railName, bool flip);
    void SetEndRail(int order, const std::string& railName, bool flip);
    void SetRailFlip(bool flip);
    // Both parameters are bool, so swapped arguments still compile.
    void SetOpenRail(bool open, bool slotOpen);

    // ---- worker slots ----
    void StartSlotAni(int slotOrder, FinishAction finish, ReadyAction ready);
    void SetReadySlot(int slotOrder);
    void SetCompleteSlot(int slotOrder);
    engine::BigInteger GetLayerGold(bool isOffLineBuff) const;
    // The answer is an enum, not a bool, so compare it with a named E_LAYER_AUTO value.
    E_LAYER_AUTO IsCanAuto(bool isCheck) const;
    void SetLayerAuto(bool autoOn);
    void SetLevel(int level);
    void ResetCoolTime(int slotOrder);

    // ---- slot purchase ----
    void onClick_SlotOpen();
    // Opens the next slot: shown, saved and counted.
    void SetOpenSlot();
    void RedrawSlot();
    void RedrawRailSlot();
    void RedrawSlotOpenButton();
    engine::GameObject* GetSlotOpenBtn(bool isCreate);
    // The slot price of the next slot (-1 when there is none to buy).
    engine::BigInteger GetSlotOpenPrice() const;
    bool IsSlotOpening() const { return isSlotOpening_; }

    // ---- cards ----
    void RefreshLayerCardBonusValue();
    void RedrawCardNpc();
    void SetAutoText();

    // ---- queries ----
    bool IsRailSlotReady() const;
    bool IsRailSlotCheck(int slotOrder) const;
    void SetRailSlotCheck(int slotOrder, bool check);
    void EndSlotCheck(int slotOrder);
    // Relies on slots opening in order from 0, and checks no lower bound, so pass a non-negative
    // index.
    bool IsOpenSlot(int slotOrder) const { return slotOrder < slotOpenCnt; }
    int GetLayerOrder() const { return layerOrder; }
    const LayerObjectInfo* GetLayerInfo() const { return layerObjInfo; }
    const LayerLevelValueInfo* GetLayerLevelInfo() const { return layerLevelInfo; }
    int GetLayerBalanceType() const { return layerBalanceType; }
    // Returns the bare pointer inside the Ref, without handing over ownership.
    LayerLevelUpButton* GetLayerLevelUpButton() const { return ui_btnLevelUp.get(); }
    int GetLayerCardTotalBonusValue() const { return totalBonusValue; }
    int GetOpenSlotCount() const { return slotOpenCnt; }
    bool IsOpenRail() const { return isOpenRail; }
    float GetSlotSpeed() const;
    int GetLevel() const;
    // The slot's timer id, "{0}_SlotTimer_{1}".
    std::string SlotTimerId(int slotOrder) const;

    void OnDestroy() override;
    std::string TypeName() const override { return "RailObject"; }

    static void RegisterTemplates();

private:
    void InitFigureRail(const std::string& railName);
    void SetRailSkin();
    void StartSlotTimer(int slotOrder, float from, float seconds);
    void ReadLevelRow(int level);
    void SlotOpenAni();
    engine::Routine SlotOpenAniRoutine(int unit);
    void FinishSlotOpen();
    bool IsSlotBuyEnabled() const;
    void PlaceLevelUpButton();

    // Exposed read-only through IsSlotOpening, so outside code can ask about an opening but cannot
    // set the flag.
    bool isSlotOpening_ = false;
    std::array<engine::Ref<engine::GameObject>, kStationCount> slotProgress_;
};

}  // namespace game
