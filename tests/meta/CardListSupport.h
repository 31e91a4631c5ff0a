#pragma once
// The game booted headless on stage 2, where the bottom bar's card menu opens, with seven
// special cards and a ten-copy need at grade 1 level 2. The card upgrade pop-up is a recording
// stand-in, so a test reads which cell opened it and with which type.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/widgets/Text.h"
#include "game/data/LayerObjectInfo.h"
#include "game/data/UserCardData.h"
#include "game/meta/CardSort_Item.h"
#include "game/meta/Card_Item.h"
#include "game/meta/Popup_Card.h"
#include "game/ui/GamePopup.h"
#include "game/ui/PopupShows.h"
#include "game/ui/UiFactory.h"
#include "world/WorldTestSupport.h"

namespace cardlist_test {

using world_test::Assets;
using world_test::Game;

constexpr const char* kCardMenu = "GameUI/Parent_Bottom/BottomUI/Menu/Btn_Card";
constexpr int kStartCard = 100001;  // the first cell of the first row

inline void WriteCardFixture(const Assets& a) {
    // Seven special cards: the eighth of the shipped table goes.
    a.FilterRows("Card", [](const engine::Json& row) { return row["idx"] != "8"; });
    engine::Json up = a.ReadTable("Card_Upgrade");
    for (auto& row : up)
        if (row["grade"] == "1" && row["level"] == "2") row["card_cnt"] = "10";
    a.WriteTable("Card_Upgrade", up);
}

// What reached the upgrade pop-up: the cell's card and the type.
struct UpgradeCalls {
    std::vector<std::pair<int, std::string>> calls;

    void Install() {
        engine::Templates::Register("Popup/Popup_CardUpgrade", [](engine::GameObject* parent) {
            auto* root = game::UiFactory::Stretch("Popup_CardUpgrade", parent);
            game::UiFactory::Dim("Dim", root);
            root->AddComponent<game::PopupBase>();
            return root;
        });
        game::PopupShows::Popup_CardUpgrade_ShowPopup_CardUpGrade =
            [this](game::PopupBase&, game::Card_Item* cell, const std::string& type) {
                calls.emplace_back(cell ? cell->GetIdx() : -1, type);
            };
    }
};

class CardListGame {
public:
    explicit CardListGame(int stage = 2) : game_(world_test::GameOptions{}) {
        game_.record().SetStage(stage);
        game_.Rebuild();
        game_.WaitLoading();
        upgrades.Install();
    }

    Game& g() { return game_; }
    game::UserCardData& cards() { return game_.record().CardData(); }
    game::GamePopup& popups() { return *game::GamePopup::Instance(); }
    game::Popup_Card* list() { return popups().FindPopup<game::Popup_Card>(); }

    // Opens the list by its menu and lets the rows pop in.
    game::Popup_Card* Open(double settle = 2) {
        game_.FinishCardShows();  // cards granted before take the screen first
        if (!game_.host().Tap(kCardMenu)) return nullptr;
        game_.Advance(settle);
        return list();
    }

    UpgradeCalls upgrades;

private:
    Game game_;
};

inline std::vector<int> RowKinds(const game::Popup_Card& p) {
    std::vector<int> kinds;
    for (const auto& row : p.list) kinds.push_back(row && row->layerInfo ? row->layerInfo->idx : -1);
    return kinds;
}

inline engine::Vec2 PosOf(const game::Card_Item* cell) {
    return cell->gameObject()->rectTransform()->anchoredPosition();
}

}  // namespace cardlist_test
