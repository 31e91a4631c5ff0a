#pragma once
#include "engine/core/Component.h"

namespace engine {

// Alpha, interactivity and hit blocking for a whole subtree. Nested groups multiply unless
// one ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
