#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PackageInGameInfo;
class PopupBase;

// The two in-game offer buttons: packages of the stage's lists placed into two slots as they
// appear, shown for a limited time.
class PackageManager : public engine::Behaviour {
public:
    static constexpr const char* kButtonsName = "Parent_IngamePack";

    std::array<engine::Ref<engine::Button>, 2> btnPack;
    std::array<engine::Ref<engine::Text>, 2> lbPackTime;
    bool isInit = false;
    float timer = 0;

    // Bound by the package pop-up: hands it the slot order and the offer before it is queued.
    static inline std::function<void(PopupBase&, int, const PackageInGameInfo*)> SetPackageData;

    void InitPackage();
    void RedrawPack();
    void RedrawTimer();
    void OnClick_IngamePack(int order);
    void Update() override;
    std::string TypeName() const override { return "PackageManager"; }

    static bool IsPackage_Apprear(int type, int value);

private:
    void FindButtons();
};

}  // namespace game
