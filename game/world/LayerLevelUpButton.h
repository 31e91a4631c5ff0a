#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "engine/tween/Sequence.h"
#include "game/data/LayerLevelTable.h"
#include "game/world/WorldEnums.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LayerLevelValueInfo;
class LayerObjectInfo;
class RailLayerEnd;
class RailLayerStart;
class RailObject;
class UserStageData;

// A floor's control in the in-field layer: earnings, level and price of the next tap, the gauge
// to the next milestone, the automation and information buttons and the level-up effects.
class LayerLevelUpButton : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/UI/LayerLevelUpButton";

    engine::Ref<engine::Button> btnLevelUp;
    engine::Ref<engine::Button> btnAuto;
    engine::Ref<engine::Image> spAuto;
    engine::Ref<engine::Image> spAutoTail;
    engine::Ref<engine::Image> spGaugeBG;
    engine::Ref<engine::Image> spNormal;
    engine::Ref<engine::Image> spPre;
    engine::Ref<engine::Text> lbGold;
    engine::Ref<engine::Text> lbLevel;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Image> spLayer_Icon;
    engine::Ref<engine::GameObject> objlayerIcon;
    engine::Ref<engine::Image> spLevelPriceIcon;
    engine::Ref<engine::Image> spAdBoost;
    engine::Ref<engine::GameObject> objReddot;
    engine::Ref<engine::GameObject> objAutoUpgrade;
    engine::Ref<engine::GameObject> arrow_LevelUp;
    engine::Ref<engine::GameObject> spBG;
    engine::Ref<engine::Transform> trLayerInfo;
    engine::Ref<engine::Animator> effAnimator;
    engine::Ref<engine::Image> spEffIcon;
    engine::Ref<engine::Text> lbEffGold;
    engine::Ref<engine::Text> lbEffSpeed;
    engine::Ref<engine::Animator> effAnimator_CardUP;
    engine::Ref<engine::Text> lbEff_CardValueBe;
    engine::Ref<engine::Text> lbEff_CardValueAf;
    engine::Ref<engine::Image> spEffIcon2;
    engine::Ref<engine::Button> btnInfo;
    engine::SequencePtr sequence;
    engine::Vec3 initScale{1, 1, 1};
    engine::Vec3 addScale{0.1f, 0.1f, 0};
    std::string atlas = "Atlas_GameUI";
    float timer = 0;

    engine::Ref<RailObject> railData;
    engine::Ref<RailLayerStart> railLayerStart;
    engine::Ref<RailLayerEnd> railLayerEnd;
    E_LAYER_TYPE layer_type = E_LAYER_TYPE::SIDE;
    const LayerObjectInfo* layerInfo = nullptr;
    UserStageData* userData = nullptr;
    std::vector<int> newCardIdxList;
    std::function<void(int)> cbLvUp;
    int nextLevel = 0;
    std::function<void()> CardUpAni_CB;

    void SetLayerData(RailLayerStart* floor, std::function<void(int)> callback);
    void SetLayerData(RailLayerEnd* floor, std::function<void(int)> callback);
    void SetLayerData(RailObject* floor, std::function<void(int)> callback);
    void OnClick_LevelUp(bool isAutoCheck);
    void RedrawLayerButton();
    void RedrawAutoButton();
    void RedrawAdBoost();
    void RedrawReddot();
    void OnClick_Automate();
    void OnClick_LayerInfo();
    void ShowArrow_LevelUp(bool active);
    void ShowCardUpAni(const std::string& strBeValue, const std::string& strAfValue,
                       std::function<void()> endCB);
    bool IsCheckAutoCancel();
    void SetLayerIconSet(const LayerObjectInfo* info);
    void AnimationEvent(const std::string& key);
    E_LAYER_TYPE GetLayerType() const { return layer_type; }
    const LayerObjectInfo* GetLayerInfo() const { return layerInfo; }
    int GetLayerOrder() const;
    int GetNextLevel() const { return nextLevel; }

    // "x" and the truncated two-decimal ratio cur / prev ("x1" when prev is 0).
    static std::string ProfitRatioText(const engine::BigInteger& cur, const engine::BigInteger& prev);
    // A float in "0.##" (at most two decimals, no trailing zeros).
    static std::string FormatDecimal2(double value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::string TypeName() const override { return "LayerLevelUpButton"; }
    static void RegisterTemplate();

private:
    // The bound floor's level table and its price rules (the middle floor's LayerValueAdd factor).
    struct LevelTable {
        const LayerLevelTable* table = nullptr;
        int layerOrder = -1;  // >= 0 for middle floors: prices take the floor's factor
        bool isEnd = false;
        explicit operator bool() const { return table != nullptr; }
        engine::BigInteger Price(int sLevel, int eLevel) const;
        int GoldCount(const engine::BigInteger& gold, int startLevel,
                      LayerLevelTable::GoldSpan* span = nullptr) const;
    };
    LevelTable GetTable() const;
    // What the level part is drawn from. Within the gold span, with the rest unchanged, the
    // button shows the same: the count the gold pays for, and so its price and affordability.
    struct DrawnFrom {
        UserStageData* record = nullptr;
        LevelTable table;
        int gameType = 0;
        int level = 0;
        bool isMax = false;
        engine::BigInteger earnings;
        LayerLevelTable::GoldSpan gold;
        bool SameBesidesGold(const DrawnFrom& o) const;
    };
    DrawnFrom CurrentInputs() const;
    // The goods' listener: a gold change that leaves the button as it is draws nothing.
    void RedrawOnGoodsChange();
    bool HasFloor() const;
    int QuestTarget() const;
    int SavedLevel() const;
    engine::BigInteger Earnings() const;
    // The line segment that carries the floor's automation (start rail, floor, end rail).
    RailObject* Segment() const;
    const LayerObjectInfo* SetLayerInfo();
    void CheckAutoCard(const LayerObjectInfo* info);
    int NeedAutoLevel(int level) const;
    int CardLevelSum() const;
    void ActiveDoTween();
    void GrantMilestoneReward(const LayerLevelValueInfo& row);
    void FloorSetAutoText();
    void Unsubscribe();

    int maxListenerId_ = 0;
    int goodsListenerId_ = 0;
    std::optional<DrawnFrom> drawnFrom_;
    UserStageData* goodsRecord_ = nullptr;
};

}  // namespace game
