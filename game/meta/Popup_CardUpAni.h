#pragma once
#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
struct TrackEntry;
}  // namespace engine

namespace game {

class LayerLevelUpButton;

// Shows card level-ups on the field one after the other: the camera flies to the card's floor,
// its worker (or special guest) is lifted above the dim and plays its show, then the floor
// button shows the old and new floor bonus. Changes nothing saved.
class Popup_CardUpAni : public PopupBase {
public:
    static constexpr const char* kName = "Popup_CardUpAni";
    static constexpr float kWatchInterval = 0.1f;
    static constexpr float kEffectFrom = 0.2f;
    static constexpr float kGuestSeconds = 1.f;

    struct S_CARDUP_DATA {
        int cardIdx = 0;
        int beValue = 0;
        int afValue = 0;
        void SetData(int idx, int be, int af) {
            cardIdx = idx;
            beValue = be;
            afValue = af;
        }
        int GetCardIdx() const { return cardIdx; }
        int GetBeValue() const { return beValue; }
        int GetAfValue() const { return afValue; }
    };

    engine::Ref<engine::GameObject> fxEffect;
    std::deque<S_CARDUP_DATA> list_Data;
    S_CARDUP_DATA cardData;
    engine::Ref<LayerLevelUpButton> layerInfoButton;
    engine::Ref<engine::GameObject> initParent_layerIcon;
    engine::Ref<engine::SkeletonAnimation> figure;
    engine::Ref<engine::GameObject> initParent_figure;
    engine::Ref<engine::SpriteRenderer> figureRenderer;
    std::string initSortingLayer;
    engine::TrackEntry* trackEntry = nullptr;

    void ShowPopup_CardUpAni(int cardIdx, int beValue, int afValue);
    void AddCardData(int cardIdx, int beValue, int afValue);
    void StartCardLayerFocus();
    void StartSpecialCardFocus();
    void ShowCardAniUp();
    void hidePopup() override;

    void Update() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "Popup_CardUpAni"; }
    static void RegisterTemplate();

private:
    enum class Phase { Idle, Moving, Watch, Guest, Button };
    // Lifts the held figure above the dim.
    void LiftFigure();
    void PlaceEffect();
    // Puts back whatever is lifted: the figure, and the button's background and controls.
    void RestoreFigure();
    void RestoreButton();
    void SetButtonControls(bool on);
    Phase phase_ = Phase::Idle;
    // Where the lifted figure and button background stood among their siblings: a worker's
    // place among its floor's workers is its slot, which a tap on it completes.
    int figureSibling_ = 0;
    int layerIconSibling_ = 0;
    float timer_ = 0;
};

}  // namespace game
