/*
 * Declares the component for the end floor: its scene references, level row, cool-time state, card
 * staff and guests, together with the calls that drive them. Only small getters are defined
 * inline; they return stored values or raw pointers, and a pointer can be null until set-up has
 * filled the field behind it. The card data sits in parallel arrays that share the size kCards, so
 * one index names the same card in all of them.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"

namespace engine {
// Only pointers and Refs to these types appear in the class, so their names are enough here. Code
// that calls through such a pointer needs the full header; Vec3 is held by value and so is
// included.
class GameObject;
class Image;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class FortuneCookie;
class LayerLevelUpButton;
class LayerLevelValueInfo;
class LayerObjectInfo;
class LayerSlotAlarm;
class SpecialGuestManager;

// The end floor below the last open floor: items pour their gold into the stage's pool, and
// once per cool time the floor turns one portion of the pool into the stage's gold.
class RailLayerEnd : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/Rail_Layer_End";
    static constexpr const char* kTemplateGuest = "LayerObj/Guest_Walk";
    static constexpr const char* kTimerId = "EndCoolTimer";
    // Sizes the card arrays in this class. The initialiser of cardScaleX lists three ones: with a
    // larger count the extra scales would start at 0, and with a smaller one the list would no
    // longer compile.
    static constexpr int kCards = 3;
    static constexpr int kSpecialGuests = 8;  // the special cards 1 to 8
    // The values are ids with gaps, not positions: entry 6 holds 7, entry 7 holds 10 and the last
    // entry, 11, holds 9999. Pick an entry first and use its value, and don't count from 1 to 12.
    static constexpr std::array<int, 12> kGuestIdxs{1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 1000, 9999};

    std::string pfSlotProgress;
    std::string pfLayerLevelUpBtn;
    // Starts with a usable template name, whereas the two names above start empty and have to be
    // assigned.
    std::string pfGuestWalk = kTemplateGuest;
    engine::Ref<engine::SkeletonAnimation> figure_Unit;  // "Figure_Layer_End"
    engine::Ref<engine::SpriteRenderer> spBG;
    std::array<engine::Ref<engine::SkeletonAnimation>, kCards> figure_Card;
    std::array<engine::Ref<engine::SpriteRenderer>, kCards> sprite_CardNone;
    // Read-only row, null until one is assigned, so callers of LayerEndValueInfo() must check it
    // first.
    const LayerLevelValueInfo* layerEndValueInfo = nullptr;
    const LayerObjectInfo* layerObjInfo = nullptr;
    engine::Ref<engine::Image> spSlotProgress;
    engine::Ref<engine::GameObject> objSlotAuto;
    engine::Ref<LayerLevelUpButton> ui_btnLevelUp;
    // Starts at 1, the neutral factor for a multiplier.
    int totalBonusValue = 1;
    std::string aniWork = "worker_cashier";
    engine::Vec3 initCardNoneSize{0.91f, 1.31f, 0};

    engine::Ref<LayerSlotAlarm> objAlarm;
    engine::Ref<engine::GameObject> objFlip;
    engine::Ref<engine::Transform> pos_UI;
    engine::Ref<engine::Transform> pos_EndGold;
    engine::Ref<engine::Transform> pos_Landmark;
    engine::Ref<SpecialGuestManager> specialGuestManager;
    engine::Ref<FortuneCookie> fortuneCookie;
    engine::Ref<engine::GameObject> parent_Guest;
    engine::Ref<engine::GameObject> parent_SpecialGuest;
    engine::Ref<engine::GameObject> parent_WalkGuest;
    engine::Ref<engine::GameObject> parent_GuestArt;
    std::vector<engine::Ref<engine::SkeletonAnimation>> guestPool;
    std::vector<engine::Ref<engine::SkeletonAnimation>> guestWalking;
    std::vector<engine::Ref<engine::SkeletonAnimation>> standingGuests;
    std::vector<int> standingFacings;
    std::array<float, kCards> cardScaleX{1, 1, 1};
    std::array<engine::Vec3, kCards> cardPos{};
    engine::Vec3 workerPos;
    bool isCoolTime = false;
    bool isCoolTimeAni = false;
    bool isFlip = false;
    float coolTimeTimer = 0;
    int endOrder = 0;
    int guestOrder = 0;

    void SetData(int order);
    void SetLayerPos(engine::Vec3 worldPos, bool flip);
    void SetLevel(int level, bool userSave);
    int GetLevel() const;
    // Returns endOrder, which is 0 until it is set; guestOrder is a separate number.
    int GetLayerOrder() const { return endOrder; }
    void CheckAnimation();
    // The collection: nothing unless ready with gold in the pool.
    void SetRewardGold();
    void ReadyRewardGold();
    engine::BigInteger GetEndGoldReward() const;
    void ResetCoolTime(float addTime);
    void SetLayerAuto(bool autoOn);
    void SetAutoText();
    void RedrawCardNpc(bool isAuto = false);
    void RefreshLayerCardBonusValue();
    int GetLayerCardTotalBonusValue() const { return totalBonusValue; }
    engine::GameObject* GetCardNone(int order, bool isCreate);
    void RemoveFigureMoveAni();
    LayerLevelUpButton* GetLayerLevelUpButton() const { return ui_btnLevelUp.get(); }
    const LayerLevelValueInfo* LayerEndValueInfo() const { return layerEndValueInfo; }
    const LayerObjectInfo* LayerObjInfo() const { return layerObjInfo; }
    // A borrowed pointer to the private bar_, null while there is no bar. Callers should fetch it
    // again instead of keeping it.
    engine::GameObject* ProgressBar() const { return bar_.get(); }
    bool IsAlarmShown() const;

    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "RailLayerEnd"; }
    static void RegisterTemplate();

private:
    void SetFlip(bool flip);
    void EndCoolTime();
    void StartAnimation(const std::string& text);
    void StartTimer(float from, float seconds);
    void PlaceBar();

    engine::Ref<engine::GameObject> bar_;
    std::array<engine::Ref<engine::GameObject>, kCards> cardNone_;
};

}  // namespace game
