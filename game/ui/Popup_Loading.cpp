/*
 * Shows a loading overlay in a plain or a seasonal look and takes it away after a short delay.
 * ShowPopup_Loading picks the look from eventIdx, where 0 is the plain one, and for an event sets
 * the colours, the landmark figure and its effect. HidePopup_Loading only starts a timer on the
 * same object, so a new showing must cancel it first. The effect kept in objLandmarkEff belongs to
 * one showing and is replaced by the next.
 */
#include "game/ui/Popup_Loading.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/data/GameResources.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/ui/UiFactory.h"

namespace game {

void Popup_Loading::Awake() {
    auto* g = gameObject();
    // References that are already set are kept. A child that is missing leaves its reference
    // empty, which ShowPopup_Loading allows for.
    if (!objNormal) objNormal = g->Find("Normal");
    if (!objSeasonal) objSeasonal = g->Find("Seasonal");
    if (!spEventBG)
        if (auto* o = g->Find("Seasonal/EventBG")) spEventBG = o->GetComponent<engine::Image>();
    if (!spEventBG_Tile)
        if (auto* o = g->Find("Seasonal/EventBG_Tile")) spEventBG_Tile = o->GetComponent<engine::Image>();
    if (!skeleton_seasonal)
        if (auto* o = g->Find("Seasonal/Skeleton"))
            skeleton_seasonal = o->GetComponent<engine::SkeletonGraphic>();
}

void Popup_Loading::ShowPopup_Loading(int eventIdx) {
    // A hide still counting down would take the overlay away under the new showing.
    engine::Tweens::Kill(gameObject());
    if (auto* o = objNormal.get()) o->SetActive(eventIdx == 0);
    if (auto* o = objSeasonal.get()) o->SetActive(eventIdx != 0);
    gameObject()->SetActive(true);
    // This comes before the early return, so going from an event to the plain look also removes
    // the old effect.
    if (auto* eff = objLandmarkEff.get()) engine::GameObject::Destroy(eff);
    objLandmarkEff.reset();

    // Used when the event has no table entry; the background and tile then keep the colours they
    // had.
    int landmark = 101;
    if (eventIdx == 0) return;
    const EventStageInfo* info =
        TableManager::Exists() ? TableManager::Instance()._dataEventStage.GetInfo(eventIdx) : nullptr;
    if (info) {
        landmark = info->landmark_idx;
        if (auto* bg = spEventBG.get())
            bg->color = GameUtil::ColorOrWhite(info->color_loading, false);
        if (auto* tile = spEventBG_Tile.get()) {
            engine::Color c = GameUtil::ColorOrWhite(info->color_loadingTile, false);
            // Only the tint comes from the table; the tile keeps its own transparency.
            c.a = tile->color.a;
            tile->color = c;
        }
    }
    // One name serves as both skin and animation: landmark 101 gives "landmark_101", with the
    // effect looked up as "101_Landmark_eff".
    const std::string name = "landmark_" + std::to_string(landmark);
    if (auto* skeleton = skeleton_seasonal.get()) {
        UiFactory::SetFigureSkin(skeleton, name);
        GameUtil::StartSkeletonAnimation(skeleton, 1, name, true);
        // The effect is optional; without it the figure plays alone.
        if (auto tmpl = GameResources::GetEffectObject(std::to_string(landmark) + "_Landmark_eff")) {
            if (auto* eff = tmpl->Instantiate(skeleton->gameObject())) {
                // On the figure's middle; its origin is at its feet.
                const float middle = skeleton->gameObject()->rectTransform()->size().y / 2;
                eff->transform()->SetLocalPosition({0, middle, 0});
                eff->transform()->SetLocalScale({100, 100, 100});
                objLandmarkEff = eff;
            }
        }
    }
}

void Popup_Loading::HidePopup_Loading() {
    // A repeated hide drops the earlier timer and starts the full delay again.
    engine::Tweens::Kill(gameObject());
    engine::Ref<engine::GameObject> self(gameObject());
    // Only a timer: the overlay already sits at x 0.
    engine::Tweens::MoveLocalX(transform(), 0, kHideDelay).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace game
