#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Landmark_Progress;
class Table_Landmark;

// The field's landmark beside the end floor: the selected landmark's figure, its red-dot widget
// and the fortune-ticket timer above it, both in the in-field widget layer.
class Landmark : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LayerObj/Landmark";
    static constexpr const char* kTemplateUI = "LayerObj/UI/LandmarkUI";
    // The landmark figure's skeletal data: one looping "landmark_{idx}" per landmark of the table.
    static constexpr const char* kFigureData = "landmark_SkeletonData";

    engine::Ref<engine::SkeletonAnimation> figure;
    std::string pfLandmarkUI = kTemplateUI;
    std::string pfLandmark_Progress;
    engine::Ref<engine::GameObject> landmarkUI;
    engine::Ref<Landmark_Progress> landmark_Progress;
    engine::Ref<engine::GameObject> objLandmarkEff;
    int landmarkidx = 0;

    void SetLandmark(int idx, bool showAni);
    void SetPos(engine::Vec3 worldPos, bool isFlip);
    void SetReddot(bool active);
    Landmark_Progress* GetProgress() const { return landmark_Progress.get(); }
    engine::GameObject* GetUI() const { return landmarkUI.get(); }

    void OnDestroy() override;
    std::string TypeName() const override { return "Landmark"; }
    static void RegisterTemplate();
    static void RegisterFigureData(const Table_Landmark& table);

private:
    void CreateUI();
    void RePosition_Progress();
};

}  // namespace game
