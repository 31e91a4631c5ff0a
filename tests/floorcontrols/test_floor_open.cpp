// Buying the next floor: its price on main and event stages, the free price, the new-floor
// pop-up through the queue and the analytics of the first stages.
#include <gtest/gtest.h>

#include "engine/widgets/Image.h"
#include "floorcontrols/FloorControlsSupport.h"
#include "game/data/LocalizationManager.h"
#include "game/services/Kes_Firebase.h"
#include "game/world/Popup_LayerOpen.h"
#include "game/world/RailOpenButton.h"

using namespace floor_test;

namespace {

class FloorOpen : public ::testing::Test {
protected:
    FloorOpen() { WriteFloorFixture(assets); }
    ~FloorOpen() override { game::Kes_Firebase::SetEventSink(nullptr); }
    Assets assets;
};

}  // namespace

TEST_F(FloorOpen, TheMainPriceIsTheRowPriceTimesTheStageFactorAndTheTapOpensTheFloor) {
    std::vector<std::pair<std::string, game::AnalyticsParams>> events;
    game::Kes_Firebase::SetEventSink([&](const std::string& name, const game::AnalyticsParams& params) {
        events.emplace_back(name, params);
    });
    Game g(Options());
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetGold(14);
    auto* widget = game::RailOpenButton::Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(widget->lbGold), "15");
    EXPECT_FALSE(widget->btn_RailOpen->interactable());
    ASSERT_TRUE(TapFieldUI(g, widget->gameObject()));
    EXPECT_EQ(rec.GetLayerOpenCount(), 1);

    rec.SetGold(15);
    EXPECT_TRUE(widget->btn_RailOpen->interactable());
    ASSERT_TRUE(TapFieldUI(g, widget->gameObject()));
    EXPECT_EQ(rec.GetLayerOpenCount(), 2);
    EXPECT_EQ(rec.GetGold(), 0);
    auto* popup = OpenPopup<game::Popup_LayerOpen>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->railObject.get(), g.floor(2));
    g.host().Back();
    EXPECT_NE(OpenPopup<game::Popup_LayerOpen>(), nullptr) << "the back key is ignored";
    ASSERT_TRUE(TapUI(g, popup->gameObject()->Find("Window/Btn_OK")));
    g.Advance(1);
    EXPECT_EQ(OpenPopup<game::Popup_LayerOpen>(), nullptr);
    auto it = std::find_if(events.begin(), events.end(), [](auto& e) { return e.first == "m_open_layer"; });
    ASSERT_NE(it, events.end());
    EXPECT_EQ(it->second.back(), (game::AnalyticsParam{"layer", "2"}));

    // Floor 3 costs nothing: the free text, no gold icon, and a button even without gold.
    EXPECT_EQ(TextOf(widget->lbGold), game::LocalizationManager::Instance().GetLocal("str_free"));
    EXPECT_FALSE(widget->lbGold->gameObject()->GetChild(0)->activeSelf());
    EXPECT_FLOAT_EQ(widget->lbGold->transform()->localPosition().x, 0.f);
    EXPECT_TRUE(widget->btn_RailOpen->interactable());
    ASSERT_TRUE(TapFieldUI(g, widget->gameObject()));
    EXPECT_EQ(rec.GetLayerOpenCount(), 3);
    // Every floor open: the widget is gone and a direct call changes nothing.
    EXPECT_FALSE(widget->gameObject()->activeSelf());
    rec.SetGold(1000);
    widget->OnClick_RailOpenButton();
    EXPECT_EQ(rec.GetLayerOpenCount(), 3);
    EXPECT_EQ(rec.GetGold(), 1000);
}

TEST_F(FloorOpen, AnEventStagePaysTheRowPriceAlone) {
    Game g(Options());
    g.scene()->SetGameChange(1);
    g.Advance(2.1);  // the loading overlay leaves
    auto& rec = g.record();
    if (rec.GetLayerOpenCount() < 1) g.OpenFloors(1);
    auto* widget = game::RailOpenButton::Get();
    ASSERT_NE(widget, nullptr);
    rec.SetGold(299);
    EXPECT_EQ(TextOf(widget->lbGold), "300");
    EXPECT_FALSE(widget->btn_RailOpen->interactable());
    rec.SetGold(300);
    ASSERT_TRUE(TapFieldUI(g, widget->gameObject()));
    EXPECT_EQ(rec.GetLayerOpenCount(), 2);
    EXPECT_EQ(rec.GetGold(), 0);
}

TEST_F(FloorOpen, AFloorWithoutItsTableRowIsRefusedLikeItsLevelUpAndSlots) {
    // Floors 1 and 2 of the main stage lose their LayerValueAdd rows.
    assets.FilterRows("LayerValueAdd", [](const engine::Json& row) {
        return !(row["game_type"] == "0" && (row["layer_order"] == "1" || row["layer_order"] == "2"));
    });
    Game g(Options());
    g.OpenFloors(1);
    auto& rec = g.record();
    rec.SetGold(1000);
    // The opening of floor 2 shows no price and is refused, even when tapped directly.
    auto* widget = game::RailOpenButton::Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(TextOf(widget->lbGold), "");
    EXPECT_FALSE(widget->btn_RailOpen->interactable());
    widget->OnClick_RailOpenButton();
    EXPECT_EQ(rec.GetLayerOpenCount(), 1);
    EXPECT_EQ(rec.GetGold(), 1000);
    // Floor 1's level-up has no price either: no "-1" on the button, and no level bought.
    auto* btn = g.floor(1)->GetLayerLevelUpButton();
    EXPECT_EQ(TextOf(btn->lbPrice), "");
    const int level = rec.GetLayerLevel(1, false);
    btn->OnClick_LevelUp(true);
    EXPECT_EQ(rec.GetLayerLevel(1, false), level);
    EXPECT_EQ(rec.GetGold(), 1000);
}
