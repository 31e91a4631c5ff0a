#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class LayerObjectInfo;
class LayerValueAddInfo;

// The buy-next-floor widget of the in-field layer: it stands on the first closed floor with
// that floor's icon and opening price.
class RailOpenButton : public engine::Behaviour {
public:
    static constexpr float kRoomLift = 240;  // canvas units of the in-field layer
    engine::Ref<engine::Button> btn_RailOpen;
    engine::Ref<engine::Image> spGoldIcon;
    engine::Ref<engine::Text> lbGold;
    engine::Ref<engine::Image> spLayer_Icon;
    engine::Ref<engine::Button> btn_RailInfo;

    // The widget of the scene's in-field layer, bound on first use; null without the layer.
    static RailOpenButton* Get();
    // The redraws the line and the wallet call; nothing without the widget.
    static void RedrawRailOpenButton();
    static void RedrawGoldIcon();

    void Redraw();
    void RedrawIcon();
    void SetLayerIcon(const LayerObjectInfo* info);
    static engine::BigInteger GetOpenPrice(const LayerValueAddInfo* info);
    void OnClick_RailOpenButton();
    void OnClick_RailInfo();

    std::string TypeName() const override { return "RailOpenButton"; }

private:
    void Bind();
};

}  // namespace game
