#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The in-field widget layer: a world-space layer whose parents hold the floors' buttons,
// progress bars and other widgets that move with the field.
class InGameUI : public engine::Behaviour {
public:
    enum class E_INGAME_UI_PARENT { NORMAL = 0, LAYER_INFO = 1, LAYER_LEVELUP = 2, SLOT_PROGRESS = 3 };
    static constexpr const char* kTemplate = "UI/InGameUI";

    engine::Ref<engine::GameObject> uiParent;
    engine::Ref<engine::GameObject> parent_LayerInfo;
    engine::Ref<engine::GameObject> parent_LayerLvUpBtn;
    engine::Ref<engine::GameObject> parent_SlotProgress;
    engine::Ref<engine::GameObject> parent_Effect;
    engine::Ref<engine::GameObject> railOpenButton;
    engine::Ref<engine::Image> spEndGoldIcon;
    engine::Ref<engine::Text> lbEndGold;
    engine::Ref<engine::GameObject> layerSlotOpenPriceInfo;

    // The live layer of the scene, or null.
    static InGameUI* Instance();

    void InitIngameUI();
    // A widget from a template under the parent of its kind, at pos (local or world). Null,
    // logged, when the template does not exist.
    engine::GameObject* CreateUIObject(const std::string& templateName, engine::Vec3 pos, bool localPos);
    engine::GameObject* CreateUIObject(const std::string& templateName, E_INGAME_UI_PARENT parentType,
                                       engine::Vec3 pos, bool localPos);
    void RedrawEndGold(const engine::BigInteger& gold);
    void RedrawEndGold();
    void ShowSlotOpenPriceInfo(const engine::BigInteger& price, engine::Vec3 worldPos,
                               std::function<void()> cb);
    void HideSlotOpenPriceInfo();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "InGameUI"; }

    static void RegisterTemplate();
};

}  // namespace game
