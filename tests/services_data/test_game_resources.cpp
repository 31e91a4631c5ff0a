/*
 * Checks how GameResources finds skeletons, popups, object templates, atlases, sounds and colours
 * by name. Skeletons, atlases and sounds have to be bulk loaded before a lookup finds them, popups
 * are loaded on request and cached, and object templates are looked up anew each time. The engine
 * registries and the temporary assets directory stand in for real art. A missing item is expected
 * as null, an empty optional or an invalid sprite.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempAssets.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Templates.h"
#include "game/data/GameResources.h"
#include "game/data/TableManager.h"

namespace {

using game::GameResources;

class GameResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // The template, skeleton and audio registries are process-wide and are cleared on top of the
    // general reset. Running this before and after each test keeps names registered by one test
    // from being found by another.
    static void Clean() {
        engine::ProcessState::ResetAll();
        engine::Templates::Clear();
        engine::SkeletonData::Clear();
        engine::AudioClips::Clear();
    }
    static void Register(const std::string& name) {
        // The factory runs long after Register has returned, so it captures the name by value; a
        // captured reference could dangle. The object it creates bears the template's full name,
        // which the tests check.
        engine::Templates::Register(
            name, [name](engine::GameObject* parent) { return engine::GameObject::Create(name, parent); });
    }
    services_test::TempAssets assets;
};

// One skeleton lookup with its expected data name; an empty optional means that no figure is
// found.
struct SkeletonCase {
    bool isSpecial;
    int idx;
    std::optional<std::string> data;
};

// The number is read out of the registered name, so "special_guest_03" answers to 3. A card that
// is not special gets the same dog figure whatever its idx, as 7 and 0 show.
TEST_F(GameResourcesTest, CardSkeletonDataByNumberPart) {
    engine::SkeletonData::Register("Dog/special_guest_03_SkeletonData", {});
    engine::SkeletonData::Register("Dog/special_guest_12_SkeletonData", {});
    engine::SkeletonData::Register("Other/special_guest_04_SkeletonData", {});  // not a card figure
    EXPECT_EQ(GameResources::GetSkeleton_CardData(true, 3), std::nullopt);      // before the load
    // Lookups see only what this load collected, so the registrations have to come before it.
    GameResources::LoadSkeleton_CardData();
    const SkeletonCase cases[] = {
        {true, 3, "Dog/special_guest_03_SkeletonData"},
        {true, 12, "Dog/special_guest_12_SkeletonData"},
        {true, 4, std::nullopt},
        {true, 30, std::nullopt},
        {false, 7, "dog_layer_01_SkeletonData"},
        {false, 0, "dog_layer_01_SkeletonData"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameResources::GetSkeleton_CardData(c.isSpecial, c.idx), c.data)
            << c.isSpecial << " " << c.idx;
}

// Nothing is registered here, so the names can come only from the parsed rows. Special card 5
// yields "special_guest_05_SkeletonData", padded to two digits and without a folder, and the bgm
// column yields a clip. Card 6 has no row and no figure.
TEST_F(GameResourcesTest, TheDataSetsFiguresAndMusicAreThereWithoutArt) {
    auto& tables = game::TableManager::Instance();
    tables._dataCard.jsonParse(game::TextAsset{"Card", R"([
      {"idx": "5", "type": "2", "grade": "3", "str_name": "n", "ratio": "1", "price_gem_value": "0",
       "price_cookie_value": "0", "ability": "101"}
    ])"});
    tables._dataEventStage.jsonParse(game::TextAsset{"Event_Stage", R"([
      {"game_type": "2", "layer_item_group": "1", "layer_obj_group": "1", "reward_group": "1", "bg_start": "a",
       "bg_layer": "b", "start_layer_gold": "1", "rail_speed": "1", "bg_color1": "c", "bg_color2": "d",
       "bg_color3": "e", "landmark_idx": "1", "bgm": "bgm_event_02", "start_balance_type": "1",
       "end_balance_type": "1", "start_auto_lv": "-", "end_auto_lv": "-", "special_pack_1": "-1",
       "special_pack_2": "-1"}
    ])"});
    // Both loads read the tables, so they must follow the parsing.
    game::GameResources::LoadSkeleton_CardData();
    game::GameResources::LoadAudioData();
    EXPECT_EQ(GameResources::GetSkeleton_CardData(true, 5), "special_guest_05_SkeletonData");
    EXPECT_EQ(GameResources::GetSkeleton_CardData(true, 6), std::nullopt);
    ASSERT_NE(GameResources::GetAudio("bgm_event_02"), nullptr);
}

// Two digits is a minimum width: 5 becomes "05", while 123 is neither cut nor padded.
TEST_F(GameResourcesTest, EventBannerNumberHasAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {{5, "banner_season_05"},
                                                 {12, "banner_season_12"},
                                                 {123, "banner_season_123"},
                                                 {0, "banner_season_00"}};
    for (const auto& [idx, name] : cases) {
        engine::Sprite banner = GameResources::GetEventBanner(idx);
        EXPECT_EQ(banner.atlas, "UI/Illust/Seasonal");
        EXPECT_EQ(banner.name, name);
    }
}

// Follows one popup through load, cache hit, removal and reload.
TEST_F(GameResourcesTest, PopupTemplateCachedUntilItsPopupCloses) {
    Register("Popup/Popup_Test");
    auto first = GameResources::GetPopup("Popup_Test");
    ASSERT_TRUE(first);
    // Callers pass the short name, while the template is registered and named with the "Popup/"
    // folder in front.
    EXPECT_EQ(first->name, "Popup/Popup_Test");
    EXPECT_TRUE(GameResources::IsPopupCached("Popup_Test"));
    EXPECT_EQ(GameResources::GetPopup("Popup_Test"), first);  // from the cache

    // Closed and opened again: loaded a second time.
    GameResources::RemovePopup("Popup_Test");
    EXPECT_FALSE(GameResources::IsPopupCached("Popup_Test"));
    auto second = GameResources::GetPopup("Popup_Test");
    ASSERT_TRUE(second);
    // A different template shows that the removal dropped the cache entry and the request did a
    // fresh load.
    EXPECT_NE(second, first);

    auto* obj = second->Instantiate();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->name(), "Popup/Popup_Test");

    GameResources::RemovePopup("Popup_Never");  // absent: nothing happens
    GameResources::RemovePopupAll();
    // The second request had cached the popup again, so this result comes from RemovePopupAll.
    EXPECT_FALSE(GameResources::IsPopupCached("Popup_Test"));
}

TEST_F(GameResourcesTest, MissingPopupIsNotCachedSoTheNextRequestTriesAgain) {
    EXPECT_EQ(GameResources::GetPopup("Popup_Late"), nullptr);
    EXPECT_FALSE(GameResources::IsPopupCached("Popup_Late"));
    // Registering the template is enough for the next request to succeed, because the earlier
    // failure left no entry behind.
    Register("Popup/Popup_Late");
    EXPECT_NE(GameResources::GetPopup("Popup_Late"), nullptr);
}

// The folder depends on the getter: layer 1001 is "LayerObj/Layer_1001" in the scene and
// "LayerObj/PopupUI/LayerObj_1001" in popups.
TEST_F(GameResourcesTest, ObjectTemplatesByPlaceNotCached) {
    Register("LayerObj/Layer_1001");
    Register("LayerObj/PopupUI/LayerObj_1001");
    Register("Effect/Effect_Coin");
    ASSERT_TRUE(GameResources::GetLayerObject(1001));
    EXPECT_EQ(GameResources::GetLayerObject(1001)->name, "LayerObj/Layer_1001");
    // Two requests give two different templates, so callers must not rely on identity as they can
    // with a cached popup.
    EXPECT_NE(GameResources::GetLayerObject(1001), GameResources::GetLayerObject(1001));
    EXPECT_EQ(GameResources::GetLayerObjectUI(1001)->name, "LayerObj/PopupUI/LayerObj_1001");
    EXPECT_EQ(GameResources::GetEffectObject("Effect_Coin")->name, "Effect/Effect_Coin");
    EXPECT_EQ(GameResources::GetLayerObject(1002), nullptr);
    EXPECT_EQ(GameResources::GetLayerObjectUI(1002), nullptr);
    EXPECT_EQ(GameResources::GetEffectObject("Effect_None"), nullptr);
}

TEST_F(GameResourcesTest, AtlasesAfterTheBulkLoad) {
    // Made before the bulk load, which has to find this atlas by its folder, as it is not one of
    // the game's own names.
    assets.MakeDir("Atlas/Atlas_Extra");
    EXPECT_EQ(GameResources::GetAtlas(GameResources::Atlas_GameUI), nullptr);
    GameResources::LoadAtlasAll();
    // Only Atlas_Extra has a folder here; the others must be available without one, including the
    // numbered Atlas_Room_Season_3.
    for (const auto* name :
         {"Atlas_Card", "Atlas_GameUI", "Atlas_Store", "Atlas_RailsItem", "Atlas_Room_BackGround",
          "Atlas_Room_Basic", "Atlas_StoreIcon", "Atlas_Extra", "Atlas_Room_Season_3"})
        EXPECT_NE(GameResources::GetAtlas(name), nullptr) << name;
    EXPECT_EQ(GameResources::GetAtlas("Atlas_Nope"), nullptr);
    // The season prefix without a number is not an atlas name.
    EXPECT_EQ(GameResources::GetAtlas("Atlas_Room_Season_"), nullptr);

    engine::Sprite icon = GameResources::GetAtlasSprite("Atlas_GameUI", "icon_gem_popup");
    // No image exists in the directory, so a valid sprite means a known atlas and a name that is
    // not empty, not that the art is there.
    EXPECT_TRUE(icon.valid());
    EXPECT_EQ(icon.atlas, "Atlas/Atlas_GameUI");
    EXPECT_EQ(icon.name, "icon_gem_popup");
    EXPECT_FALSE(GameResources::GetAtlasSprite("Atlas_Nope", "icon_gem_popup").valid());
    EXPECT_FALSE(GameResources::GetAtlasSprite("Atlas_GameUI", "").valid());
}

TEST_F(GameResourcesTest, AudioClipsAfterTheBulkLoad) {
    // Registered ahead of the load with its own length, which the clip found afterwards must keep.
    engine::AudioClips::Register("bgm_event_2", 30.f);
    EXPECT_EQ(GameResources::GetAudio("bgm_01"), nullptr);
    GameResources::LoadAudioData();
    // This clip was never registered, so the load itself has to supply it.
    ASSERT_NE(GameResources::GetAudio("bgm_01"), nullptr);
    EXPECT_EQ(GameResources::GetAudio("ui_button_click")->name, "ui_button_click");
    ASSERT_NE(GameResources::GetAudio("bgm_event_2"), nullptr);
    EXPECT_FLOAT_EQ(GameResources::GetAudio("bgm_event_2")->length, 30.f);
    EXPECT_EQ(GameResources::GetAudio("no_such_sound"), nullptr);
}

// The first request fails for lack of the file. That null must not be remembered, or the file
// written next would never be read.
TEST_F(GameResourcesTest, ColorDataLoadsAgainWhileMissing) {
    EXPECT_EQ(GameResources::GetColorData(), nullptr);
    assets.Write("ColorData/ColorData.json",
                 R"({"Colors": [{"key": "Green_Btn_Out", "color": [0, 1, 0, 1]}]})");
    const game::GameColorData* colors = GameResources::GetColorData();
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->GetColor("Green_Btn_Out"), engine::Color(0, 1, 0, 1));
    // An unknown key gives white, so callers always get a usable colour.
    EXPECT_EQ(colors->GetColor("Unknown"), engine::Color::white());
}

}  // namespace
