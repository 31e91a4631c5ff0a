#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LayerLevelUpButton;
class LayerObjectInfo;
class SpriteCardProgress;

// A floor's automation pop-up: its three cards with their levels against the level automation
// needs, and the automate button.
class Popup_LayerAuto : public PopupBase {
public:
    static constexpr const char* kName = "Popup_LayerAuto";
    static constexpr int kCards = 3;

    // One card cell: name, level, gauge; a tap opens the card's upgrade.
    struct CardCell {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Text> lbName;
        engine::Ref<engine::Text> lbLevel;
        engine::Ref<SpriteCardProgress> progress;
        int cardIdx = -1;
    };
    std::array<CardCell, kCards> card_Items;
    engine::Ref<engine::Image> spTitleIcon;
    engine::Ref<engine::GameObject> objStarIcon;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbDemandTitle;
    engine::Ref<engine::Text> lbTotal;
    engine::Ref<engine::Text> lbAutoValue;
    engine::Ref<engine::Text> lbLevelLack;
    engine::Ref<engine::Text> lbAutoInfo;
    engine::Ref<engine::Button> btnAuto;
    engine::Ref<engine::GameObject> objInfo;
    bool isAutoBtn = false;
    int layerOrder = 0;
    std::vector<int> cardList;
    const LayerObjectInfo* layerInfo = nullptr;
    int totalLevel = 0;
    int needAutoLv = 0;
    engine::Ref<LayerLevelUpButton> layerLevelUpButton;

    void ShowPopup_LayerAuto(int order, int layerIdx, LayerLevelUpButton* button);
    void RedrawInfo();
    void OnClick_Auto();
    void OnClick_Info();
    bool CheckAutoCardList();

    std::string TypeName() const override { return "Popup_LayerAuto"; }
    static void RegisterTemplate();
};

}  // namespace game
