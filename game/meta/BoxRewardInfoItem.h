#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One line of a box's possible contents: icon, amount (its largest value for a weighted line)
// and, for random cards, the grade they are drawn from.
class BoxRewardInfoItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/BoxRewardInfoItem";

    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spIcon_Sub;  // never set
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::Text> lbCard_Grade;

    void SetData(int type, int idx, const engine::BigInteger& value, bool isRange);

    std::string TypeName() const override { return "BoxRewardInfoItem"; }
    static void RegisterTemplate();
};

}  // namespace game
