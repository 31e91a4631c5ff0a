/*
 * Shows the landmark on the field: a skinned figure, an optional effect and two widgets made
 * through InGameUI, one for the red dot and one for progress. SetLandmark picks the look from the
 * index, while SetPos places the figure and lines the widgets up with it. Both go through
 * CreateUI, which makes the widgets on demand, and OnDestroy removes them. The Register functions
 * supply the figure data and templates used for all this.
 */
#include "game/world/Landmark.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/Table_Landmark.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/InGameUI.h"
#include "game/ui/UiFactory.h"
#include "game/world/FieldFactory.h"
#include "game/world/Landmark_Progress.h"

namespace game {

void Landmark::SetLandmark(int idx, bool showAni) {
    landmarkidx = idx;
    const std::string name = "landmark_" + std::to_string(idx);
    if (auto* f = figure.get()) {
        FieldFactory::SetSkin(f, name);
        GameUtil::StartSkeletalAnimation(f, 1, name, true);
    }
    // The old effect goes first so that effects don't pile up over changes. The reference is
    // emptied as well, because an index without an effect template creates no replacement.
    if (auto* eff = objLandmarkEff.get()) engine::GameObject::Destroy(eff);
    objLandmarkEff.reset();
    if (auto tmpl = GameResources::GetEffectObject(std::to_string(idx) + "_Landmark_eff"))
        if (auto* eff = tmpl->Instantiate(gameObject())) {
            eff->transform()->SetLocalPosition({0, 0, 0});
            objLandmarkEff = eff;
        }
    if (auto* f = figure.get(); f && showAni) {
        // Stops a drop still in progress before starting a new one, as two tweens would otherwise
        // both drive the local Y. The figure then starts at 1 and bounces down to 0 in half a
        // second.
        engine::Tweens::Kill(f->gameObject());
        auto* t = f->transform();
        engine::Vec3 p = t->localPosition();
        t->SetLocalPosition({p.x, 1, p.z});
        engine::Tweens::MoveLocalY(t, 0, 0.5f).SetEase(engine::Ease::OutBounce);
    }
    // Comes before the progress steps because SetReddot calls CreateUI, which may only now create
    // the progress widget they use.
    SetReddot(UserData::Instance().StageData().IsLandmark_New());
    if (auto* progress = landmark_Progress.get()) progress->SetLandmark();
    RePosition_Progress();
}

// Can be called repeatedly: a widget is made only while its reference is empty and its template
// name is set. If InGameUI does not exist yet, nothing happens and a later call tries again.
void Landmark::CreateUI() {
    InGameUI* ui = InGameUI::Instance();
    if (!ui) return;
    if (!landmarkUI && !pfLandmarkUI.empty()) landmarkUI = ui->CreateUIObject(pfLandmarkUI, {0, 0, 0}, false);
    if (!landmark_Progress && !pfLandmark_Progress.empty())
        if (auto* obj = ui->CreateUIObject(pfLandmark_Progress, {0, 0, 0}, false)) {
            landmark_Progress = obj->GetComponent<Landmark_Progress>();
            if (auto* progress = landmark_Progress.get()) progress->SetLandmark();
        }
}

void Landmark::SetPos(engine::Vec3 worldPos, bool isFlip) {
    transform()->SetPosition(worldPos);
    CreateUI();
    if (auto* widget = landmarkUI.get()) {
        auto* t = widget->transform();
        // Snaps the widget to the landmark's world position, then shifts it in its own local
        // units. A local point of (40, 300) becomes (140, 100), or (-60, 100) when flipped.
        t->SetPosition(transform()->position());
        engine::Vec3 p = t->localPosition();
        t->SetLocalPosition({p.x + (isFlip ? -100.f : 100.f), p.y - 200, p.z});
    }
    RePosition_Progress();
    if (auto* f = figure.get()) FieldFactory::SetFigureScaleX(f, isFlip ? 1.f : -1.f);
}

void Landmark::RePosition_Progress() {
    auto* progress = landmark_Progress.get();
    if (!progress) return;
    auto* t = progress->transform();
    // Starts again from the landmark's position each time, so the raise below never adds up over
    // repeated calls. With a local Y of 100, index 301 ends at 450 and an index not listed, such
    // as 102, at 390.
    t->SetPosition(transform()->position());
    float raise = 290;
    switch (landmarkidx) {
        case 101:
            raise = 470;
            break;
        case 201:
            raise = 450;
            break;
        case 301:
            raise = 350;
            break;
        case 401:
            raise = 370;
            break;
        default:
            break;
    }
    engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y + raise, p.z});
}

void Landmark::SetReddot(bool active) {
    CreateUI();
    engine::GameObject* widget = landmarkUI.get();
    // The child count is tested before GetChild(0). The path below it, first child, then
    // "Landmark", then "Reddot", has to match the names and nesting built in RegisterTemplate.
    if (!widget || widget->childCount() == 0) return;
    engine::GameObject* holder = widget->GetChild(0)->Find("Landmark");
    if (engine::GameObject* dot = holder ? holder->Find("Reddot") : nullptr) dot->SetActive(active);
}

void Landmark::OnDestroy() {
    if (auto* widget = landmarkUI.get()) engine::GameObject::Destroy(widget);
    // The reference is to the component, so its owning object is what gets destroyed.
    if (auto* progress = landmark_Progress.get()) engine::GameObject::Destroy(progress->gameObject());
    landmarkUI.reset();
    landmark_Progress.reset();
}

void Landmark::RegisterFigureData(const Table_Landmark& table) {
    engine::SkeletonDataInfo data;
    // The animation names must be spelled as SetLandmark builds them: row 101 gives
    // "landmark_101", which is used there as both skin and animation.
    for (const auto& row : table.GetInfos())
        data.animations["landmark_" + std::to_string(row.GetIdx())] = 1.f;
    engine::SkeletonData::Register(kFigureData, data);
}

void Landmark::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject* parent) {
        auto* root = FieldFactory::Node("Landmark", parent);
        auto* landmark = root->AddComponent<Landmark>();
        landmark->pfLandmark_Progress = Landmark_Progress::kTemplate;
        auto* f = FieldFactory::Figure("Figure_Landmark", root, {0, 0, 0}, {1.0f, 1.2f}, "landmark_0",
                                       engine::Color{0.8f, 0.7f, 0.5f, 1}, 5);
        // Ties the figure to the data that RegisterFigureData stores under the same key.
        f->skeletonDataName = kFigureData;
        f->gameObject()->SetTag("LANDMARK");
        FieldFactory::Collider(f->gameObject(), {0, 0.6f, 0}, {0.9f, 1.2f, 0});
        landmark->figure = f;
        return root;
    });
    engine::Templates::Register(kTemplateUI, [](engine::GameObject* parent) {
        auto* root = UiFactory::Rect("LandmarkUI", parent, {0, 0}, {90, 40});
        auto* body = UiFactory::Rect("Body", root, {0, 0}, {90, 40});
        auto* holder = UiFactory::Icon("Landmark", body, {0, 0}, {90, 40}, "icon_landmark");
        auto* dot =
            UiFactory::Panel("Reddot", holder->gameObject(), {40, 16}, {20, 20}, UiFactory::kRedColor);
        // The dot takes no raycasts, so it doesn't catch taps meant for the icon under it, and it
        // stays hidden until SetReddot turns it on.
        dot->raycastTarget = false;
        dot->gameObject()->SetActive(false);
        return root;
    });
    // Registers the template named in pfLandmark_Progress above, which CreateUI needs to build the
    // progress widget.
    Landmark_Progress::RegisterTemplate();
}

}  // namespace game
