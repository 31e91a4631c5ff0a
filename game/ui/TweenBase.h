#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// The shared settings of the designer tweens: duration, loops, ease and relative mode.
class TweenBase : public engine::Behaviour {
public:
    float time = 0;
    int loopCount = 0;  // as the tween library counts: 0 and 1 play once, -1 is endless
    engine::Ease easeType = engine::Ease::Linear;
    engine::LoopType loopType = engine::LoopType::Restart;
    bool isRelative = false;

    void OnDestroy() override;

protected:
    // Applies the settings above to a freshly made tween.
    engine::TweenPtr Apply(const engine::TweenPtr& tween) const;
};

}  // namespace game
