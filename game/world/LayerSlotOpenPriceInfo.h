#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The price bubble of a worker-slot purchase, in the in-field widget layer.
class LayerSlotOpenPriceInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Text> lbPrice;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Button> button;
    std::function<void()> cb;
    engine::BigInteger price;

    // The bubble of the scene's in-field layer, made on first use; null without the layer.
    static LayerSlotOpenPriceInfo* Get();

    void ShowSlotPrice(const engine::BigInteger& price, engine::Vec3 worldPos, std::function<void()> cb);
    void RedrawSlotPrice();
    // Hidden, and its action dropped: a confirm can only come from a bubble shown again.
    void HideSlotPrice();
    void OnClick_SlotOpen();
    const engine::BigInteger& GetPrice() const { return price; }
    bool IsShown() const;

    void Awake() override;
    std::string TypeName() const override { return "LayerSlotOpenPriceInfo"; }
};

}  // namespace game
