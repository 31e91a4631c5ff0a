#pragma once
#include "engine/core/Component.h"
#include "engine/widgets/ILayoutElement.h"

namespace engine {

// Sizes its own rect to its min or preferred size (a text's, a layout group's).
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void Fit(int axis);
};

}  // namespace engine
