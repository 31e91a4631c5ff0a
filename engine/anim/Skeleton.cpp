/*
 * Holds a figure's pose values; Reset restores them but leaves the skin history and setup
 * counters.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/SkeletonData.h"

namespace engine {

void Skeleton::SetSkin(const std::string& name) {
    skins_.push_back(name);
    // An empty name clears the skin, so it is recorded but not checked.
    if (!name.empty()) SkeletonData::CheckSkin(dataName_ ? *dataName_ : std::string(), name);
    skin_ = name;
}

void Skeleton::Reset() {
    scaleX = scaleY = 1;
    x = y = 0;
    color = Color();
    skin_.clear();
}

}  // namespace engine
