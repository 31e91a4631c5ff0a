#pragma once
// The game booted headless with the floor controls' pop-ups, a ten-level floor table whose
// milestones are levels 5 and 10, and taps on controls through the real hit test.
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/data/UserCardData.h"
#include "game/ui/GamePopup.h"
#include "game/world/FloorControlTemplates.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/QuestManager.h"
#include "world/WorldTestSupport.h"

namespace floor_test {

using world_test::Assets;
using world_test::Game;

constexpr int kMilestoneCookies = 50;  // level 5 grants cookies
constexpr int kMilestoneGems = 7;      // level 10 grants gems

// Ten levels, each costing 10 to leave; row 4 pays 120 in 2.4 s, row 5 (a milestone) 300 in 2.0 s.
inline engine::Json TenLevelTable() {
    engine::Json rows = engine::Json::array();
    for (int l = 1; l <= 10; ++l) {
        engine::Json row;
        row["level"] = std::to_string(l);
        row["reward_type"] = "0";
        row["reward_idx"] = l == 10 ? "0" : "3";
        row["reward_value"] = l == 5    ? std::to_string(kMilestoneCookies)
                              : l == 10 ? std::to_string(kMilestoneGems)
                                        : "0";
        row["price"] = "10";
        row["profit"] = l == 4 ? "120" : l == 5 ? "300" : std::to_string(l * 100);
        row["speed"] = l == 4 ? "2.40" : l == 5 ? "2.00" : "1.00";
        rows.push_back(row);
    }
    return rows;
}

inline void WriteFloorFixture(const Assets& a) {
    world_test::WriteFixtureLine(a);
    a.WriteTable("LayerLevelValue", TenLevelTable());
    a.WriteTable("Layer_Balance/Layer_Balance_103", TenLevelTable());
    engine::Json rows = a.ReadTable("LayerValueAdd");
    for (auto& row : rows) {
        if (row["layer_order"] == "1") row["lv_price_add"] = "1";
        if (row["game_type"] == "0" && row["layer_order"] == "2") row["layer_open_price"] = "5";
        if (row["game_type"] == "0" && row["layer_order"] == "3") row["layer_open_price"] = "0";
        // Event floor 1 needs card levels 1 up to level 4 and 3 from level 5 on.
        if (row["game_type"] == "1" && row["layer_order"] == "1") row["auto_lv"] = "(4:1);(10:3)";
    }
    a.WriteTable("LayerValueAdd", rows);
    a.PatchRow("Stage", "idx", "1", [](engine::Json& row) {
        row["layer_open_price_add"] = "3";
        row["auto_lv"] = "6;6;6;6;6";
    });
    a.SetDefine("shop_menu_start_stage", "1");
    a.PatchRow("Card", "idx", "101", [](engine::Json& row) { row["price_gem_value"] = "4"; });
    engine::Json up = a.ReadTable("Card_Upgrade");
    for (auto& row : up)
        if (row["grade"] == "1" && row["level"] == "1") {
            row["card_cnt"] = "5";
            row["price"] = "300";
        }
    a.WriteTable("Card_Upgrade", up);
    a.SetDefine("bonecookie_gem_price_value", "2");
}

inline world_test::GameOptions Options() {
    world_test::GameOptions o;
    o.beforeBoot = [] { game::RegisterFloorControlTemplates(); };
    return o;
}

// A tap on a widget of the field's UI layer, after bringing it into view.
inline bool TapFieldUI(Game& g, engine::GameObject* obj) {
    g.WaitLoading();
    if (!obj || !obj->activeInHierarchy()) return false;
    g.scene()->MoveCamera(obj->transform()->position().y, false, nullptr);
    g.Frames(1);
    auto p = g.host().ScreenPointOf(obj);
    if (!p) return false;
    g.host().TapScreen(*p);
    return true;
}

// A tap on a pop-up's control.
inline bool TapUI(Game& g, engine::GameObject* obj) {
    g.WaitLoading();
    if (!obj || !obj->activeInHierarchy()) return false;
    auto p = g.host().ScreenPointOf(obj);
    if (!p) return false;
    g.host().TapScreen(*p);
    return true;
}

inline engine::BigInteger Quest(game::E_QUEST_TYPE type, int target) {
    return game::QuestManager::Current()->Received(type, target);
}

inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }

template <class T>
T* OpenPopup() {
    game::GamePopup* popup = game::GamePopup::Instance();
    return popup ? popup->FindPopup<T>() : nullptr;
}

}  // namespace floor_test
