#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/PopupBase.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine

namespace game {

class Card_Item;
class CardSort_Item;

// The card list of the bottom bar's card menu: a row per floor and the special cards, on two
// tabs. It is built each time it opens and shows the card state of that moment.
class Popup_Card : public PopupBase {
public:
    static constexpr const char* kName = "Popup_CardList";
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kRowDelay = 0.1f;

    std::string pfCardSort;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::GameObject> objTap_Manager;
    engine::Ref<engine::GameObject> objTap_Special;
    engine::Ref<engine::GameObject> objTap_Manager_On;
    engine::Ref<engine::GameObject> objTap_Special_On;
    engine::Ref<engine::Image> spBG;
    engine::Ref<engine::Image> spTile;
    engine::Ref<engine::Image> spTopBG;
    int tap = 0;  // 0 floor cards, 1 special cards
    std::vector<engine::Ref<CardSort_Item>> list;
    engine::Ref<CardSort_Item> special_CardSortItem;

    void ShowPopup_Card();
    // "Manager" or "Special"; any other text keeps the tab.
    void OnClick_Tap(const std::string& tapName);
    // The cell of a card in the floor rows, or null.
    Card_Item* FindCardItem(int cardIdx) const;

    void OnDestroy() override;
    std::string TypeName() const override { return "Popup_Card"; }
    static void RegisterTemplate();

private:
    void CreateCardList();
    void RedrawTap();
    CardSort_Item* MakeRow();
    // The floor kinds listed, in order.
    static std::vector<int> FloorKinds();
};

}  // namespace game
