#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FortuneInfo;

// One row of the fortune board's odds list: the reward, its amount and its chance.
class Fortune_ProbabilityItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Fortune_ProbabilityItem";

    engine::Ref<engine::Text> lbPercent;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::Image> spIcon;

    void SetInfo(const FortuneInfo& info);
    // The chance as the invariant culture prints a float ("12.5", "10"), then "%".
    static std::string PercentText(float ratio);

    void Awake() override;
    std::string TypeName() const override { return "Fortune_ProbabilityItem"; }
    static void RegisterTemplate();
};

}  // namespace game
