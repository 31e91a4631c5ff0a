#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The pose side of a skeletal figure: skin, scale and tint. Nothing is drawn; tests read the
// skins asked for and how often the pose was reset.
class Skeleton {
public:
    explicit Skeleton(const std::string* dataName = nullptr) : dataName_(dataName) {}

    float scaleX = 1, scaleY = 1;
    float x = 0, y = 0;
    Color color;

    const std::string& skinName() const { return skin_; }
    // An unknown skin is logged once and still taken, so the request stays visible.
    void SetSkin(const std::string& name);
    void SetSlotsToSetupPose() { ++slotResets_; }
    void SetBonesToSetupPose() { ++boneResets_; }
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    bool flipX() const { return scaleX < 0; }
    void SetFlipX(bool flip) { scaleX = flip ? -std::fabs(scaleX) : std::fabs(scaleX); }

    const std::vector<std::string>& skinHistory() const { return skins_; }
    int slotsSetupPoseCount() const { return slotResets_; }
    int bonesSetupPoseCount() const { return boneResets_; }
    // Back to a fresh skeleton (scale, tint, skin), keeping the history.
    void Reset();

private:
    const std::string* dataName_;
    std::string skin_;
    std::vector<std::string> skins_;
    int slotResets_ = 0, boneResets_ = 0;
};

}  // namespace engine
