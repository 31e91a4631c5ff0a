/*
 * Checks how GameManager turns reward, quest, ability, card grade and box values into icon names,
 * sprites, display names and colours. The fixture fills the process-wide tables, localization and
 * atlases with a small data set, and installs callbacks for the floors of the line and the current
 * game type. The tests are mostly tables of inputs and expected results, run in a loop. For icons
 * and target names an unknown input is expected to give an empty string, while card grades fall
 * back to the common look. Changing the fixture's rows can therefore change the expected values in
 * several tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TempAssets.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/data/GameManager.h"
#include "game/data/GameResources.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/LineFloorProvider.h"
#include "game/data/LocalizationManager.h"
#include "game/data/TableManager.h"

namespace {

using game::E_ABILITY;
using game::E_GOODS;
using game::E_QUEST_TYPE;
using game::E_REWARD;
using game::GameManager;
using game::RewardData;

// Plain int reward kinds for the overloads that take an int instead of E_REWARD. The tests use 9
// as a kind outside this range.
constexpr int GOODS = 0, TIME_WARP = 1, CARD = 2, CARD_RANDOM = 3, BOX = 4;

// A small data set: floors 2001 and 2002 between the start and end floors, one floor card, one
// special guest, a few quest kinds and one box.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before any loading, since it would otherwise wipe what the lines below
        // set up. The assets member is constructed before SetUp runs, so its directory already
        // exists here.
        engine::ProcessState::ResetAll();
        assets.Write("Data/Localization.json", R"([
          {"key": "str_card_grade_normal", "en": "Common"},
          {"key": "str_card_grade_rare", "en": "Rare"},
          {"key": "str_card_grade_epic", "en": "Epic"},
          {"key": "str_layer_1000", "en": "Kitchen door"},
          {"key": "str_layer_9999", "en": "Till"},
          {"key": "str_layer_2001", "en": "Oven"},
          {"key": "str_layer_2002", "en": "Icing table"},
          {"key": "str_card_1001", "en": "Baker"}
        ])");
        // The file above has to be written first, because this call loads the texts for the
        // language "en". Card and floor names are expected as these texts, not as their str_ keys.
        game::LocalizationManager::Instance().InitLocalizationData("en");

        auto& tables = game::TableManager::Instance();
        // Cards are parsed before the floors because the floor parser is handed this table. Card
        // 1001 is the one the icon and name tests look up; 4242 is left out on purpose as the
        // missing card.
        tables._dataCard.jsonParse(game::TextAsset{"Card", R"([
          {"idx": "1001", "type": "1", "grade": "1", "str_name": "str_card_1001", "ratio": "1",
           "price_gem_value": "0", "price_cookie_value": "0", "ability": "0"},
          {"idx": "3", "type": "2", "grade": "3", "str_name": "str_card_3", "ratio": "1",
           "price_gem_value": "0", "price_cookie_value": "0", "ability": "101"}
        ])"});
        // Rows 1000 and 9999 are the start and end floors, which the tests reach as orders 0 and
        // 99. Only the start floor names a card, 1001; the other card slots hold -1, for which
        // there is no card row.
        tables._dataLayerObject.jsonParse(game::TextAsset{"LayerObject", R"([
          {"idx": "1000", "str_name": "str_layer_1000", "icon_bg_color": "x", "icon_stroke_color": "x",
           "card_1": "1001", "card_2": "-1", "card_3": "-1"},
          {"idx": "9999", "str_name": "str_layer_9999", "icon_bg_color": "x", "icon_stroke_color": "x",
           "card_1": "-1", "card_2": "-1", "card_3": "-1"},
          {"idx": "2001", "str_name": "str_layer_2001", "icon_bg_color": "x", "icon_stroke_color": "x",
           "card_1": "-1", "card_2": "-1", "card_3": "-1"},
          {"idx": "2002", "str_name": "str_layer_2002", "icon_bg_color": "x", "icon_stroke_color": "x",
           "card_1": "-1", "card_2": "-1", "card_3": "-1"}
        ])"},
                                          &tables._dataCard);
        // Kinds 2 and 34 take a floor order as their target and kind 27 a card id, so their icon
        // comes from the target. The other kinds show the icon of their own row, and of these 11,
        // 22, 31 and 33 change on an event stage.
        tables._dataQuest.jsonParse(game::TextAsset{"Quest", R"([
          {"idx": "2", "quest_str_1": "q", "acc_type": "0", "icon": "icon_quest_layer"},
          {"idx": "6", "quest_str_1": "q", "acc_type": "0", "icon": "icon_quest_slot"},
          {"idx": "11", "quest_str_1": "q", "acc_type": "0", "icon": "icon_coin_popup"},
          {"idx": "13", "quest_str_1": "q", "acc_type": "0", "icon": "icon_quest_gold_use"},
          {"idx": "22", "quest_str_1": "q", "acc_type": "0", "icon": "icon_cookie_popup"},
          {"idx": "27", "quest_str_1": "q", "acc_type": "1", "icon": "icon_quest_card"},
          {"idx": "31", "quest_str_1": "q", "acc_type": "0", "icon": "icon_quest_welshcookie"},
          {"idx": "33", "quest_str_1": "q", "acc_type": "0", "icon": "icon_quest_boost"},
          {"idx": "34", "quest_str_1": "q", "acc_type": "0", "icon": "icon_quest_open"}
        ])"});
        // The img value is the tail of the icon name: "shopspecial" is expected as
        // "icon_box_shopspecial". Box 8 is absent and serves as the missing case.
        tables._dataRewardBox.jsonParse(game::TextAsset{"RewardBox", R"([
          {"idx": "7", "reward_type": "0", "reward_idx": "2", "str_name": "box", "img": "shopspecial",
           "reward_value": "100"}
        ])"});

        // Positions count from 0 while the floor orders in the tests count from 1. Order 1 is
        // position 0 and gives 2001, order 2 gives 2002, and order 3 asks for position 2, gets -1
        // and ends as an empty name.
        game::LineFloorProvider::SetSource([](int position) {
            const int floors[] = {2001, 2002};
            return position >= 0 && position < 2 ? floors[position] : -1;
        });
        // The callback reads the member at each call, so a test can switch stage kind just by
        // assigning gameType. It holds this, so it must be gone before the fixture is destroyed;
        // the reset in TearDown comes early enough for that.
        game::GameTypeProvider::SetSource([this] { return gameType; });
        // The sprite getters look in the loaded atlases, so without this step they would have no
        // atlas to take a sprite from.
        game::GameResources::LoadAtlasAll();
    }
    void TearDown() override {
        // The dance test installs a source that refers to its own local variables, so it must not
        // stay in place for a later test.
        engine::Random::ClearSource();
        engine::ProcessState::ResetAll();
    }
    services_test::TempAssets assets;
    // With 0 the plain icon names are expected, with 2 the "_seasonal" ones where an icon has such
    // a variant.
    int gameType = 0;
};

// One icon request with its expected name on a main stage and on an event stage. The request is
// stored as a callable and not as a result, because the same row is evaluated once for each game
// type.
struct StageCase {
    const char* what;
    std::function<std::string()> call;
    const char* mainStage;
    const char* eventStage;
};

// Runs every row under both game types, so a row whose two names are equal also proves that its
// icon ignores the stage kind. Gems, tickets, cards, boxes and floors are of that sort.
TEST_F(GameManagerTest, IconsOnBothStageKinds) {
    // Gold, cookies, the time warp, the boost and the cookie mascot gain "_seasonal" on an event
    // stage, and isOriginal turns that off for gold and cookies. The same reward can have two
    // names: gold is "icon_coin_popup" as a reward but "icon_coins" in the box info. Random cards
    // differ as well: GetRewardIcon gives the "all" icon for index 5, while the box info maps 3, 4
    // and 5 to one grade each and gives an empty name for 2. A slot quest with a target keeps its
    // row icon, since its target is not a floor or card.
    const StageCase cases[] = {
        {"goods gem", [] { return GameManager::GetGoodsIcon(E_GOODS::GEM, false); }, "icon_gem_popup",
         "icon_gem_popup"},
        {"goods free gem", [] { return GameManager::GetGoodsIcon(E_GOODS::GEM_FREE, false); },
         "icon_gem_popup", "icon_gem_popup"},
        {"goods gold", [] { return GameManager::GetGoodsIcon(E_GOODS::GOLD, false); }, "icon_coin_popup",
         "icon_coin_popup_seasonal"},
        {"goods gold original", [] { return GameManager::GetGoodsIcon(E_GOODS::GOLD, true); },
         "icon_coin_popup", "icon_coin_popup"},
        {"goods cookie", [] { return GameManager::GetGoodsIcon(E_GOODS::CARD_UPGRADE, false); },
         "icon_cookie_popup", "icon_cookie_popup_seasonal"},
        {"goods cookie original", [] { return GameManager::GetGoodsIcon(E_GOODS::CARD_UPGRADE, true); },
         "icon_cookie_popup", "icon_cookie_popup"},
        {"goods ticket", [] { return GameManager::GetGoodsIcon(E_GOODS::FORTUNE_TICKET, false); },
         "icon_fortuneticket_popup", "icon_fortuneticket_popup"},
        {"goods unknown", [] { return GameManager::GetGoodsIcon(static_cast<E_GOODS>(9), false); }, "", ""},

        {"reward gold", [] { return GameManager::GetRewardIcon(GOODS, 2, false); }, "icon_coin_popup",
         "icon_coin_popup_seasonal"},
        {"reward gold original", [] { return GameManager::GetRewardIcon(GOODS, 2, true); }, "icon_coin_popup",
         "icon_coin_popup"},
        {"reward data cookie", [] { return GameManager::GetRewardIcon(RewardData(E_REWARD::GOODS, 3, 5)); },
         "icon_cookie_popup", "icon_cookie_popup_seasonal"},
        // The time warp takes its event icon even with isOriginal.
        {"reward time warp original", [] { return GameManager::GetRewardIcon(TIME_WARP, 0, true); },
         "icon_timewarp", "icon_timewarp_seasonal"},
        {"reward card", [] { return GameManager::GetRewardIcon(CARD, 1001, false); }, "icon_quest_card_1001",
         "icon_quest_card_1001"},
        {"reward card missing", [] { return GameManager::GetRewardIcon(CARD, 4242, false); }, "", ""},
        {"reward random card", [] { return GameManager::GetRewardIcon(CARD_RANDOM, 5, false); },
         "icon_quest_card_all", "icon_quest_card_all"},
        {"reward box", [] { return GameManager::GetRewardIcon(BOX, 7, false); }, "icon_box_shopspecial",
         "icon_box_shopspecial"},
        {"reward box missing", [] { return GameManager::GetRewardIcon(BOX, 8, false); }, "", ""},
        {"reward unknown kind", [] { return GameManager::GetRewardIcon(9, 0, false); }, "", ""},

        {"box info gem", [] { return GameManager::GetBoxRewardInfoIcon(GOODS, 0); }, "icon_gems",
         "icon_gems"},
        {"box info free gem", [] { return GameManager::GetBoxRewardInfoIcon(GOODS, 1); }, "icon_gems",
         "icon_gems"},
        {"box info gold", [] { return GameManager::GetBoxRewardInfoIcon(GOODS, 2); }, "icon_coins",
         "icon_coins_seasonal"},
        {"box info cookie",
         [] { return GameManager::GetBoxRewardInfoIcon(RewardData(E_REWARD::GOODS, 3, 1)); }, "icon_cookies",
         "icon_cookies_seasonal"},
        {"box info ticket", [] { return GameManager::GetBoxRewardInfoIcon(GOODS, 4); }, "icon_fortuneticket",
         "icon_fortuneticket"},
        {"box info goods unknown", [] { return GameManager::GetBoxRewardInfoIcon(GOODS, 5); }, "", ""},
        {"box info time warp", [] { return GameManager::GetBoxRewardInfoIcon(TIME_WARP, 9); },
         "icon_timewarp", "icon_timewarp_seasonal"},
        {"box info card", [] { return GameManager::GetBoxRewardInfoIcon(CARD, 1001); },
         "icon_quest_card_1001", "icon_quest_card_1001"},
        {"box info card missing", [] { return GameManager::GetBoxRewardInfoIcon(CARD, 4242); }, "", ""},
        {"box info random normal", [] { return GameManager::GetBoxRewardInfoIcon(CARD_RANDOM, 3); },
         "icon_commoncards", "icon_commoncards"},
        {"box info random rare", [] { return GameManager::GetBoxRewardInfoIcon(CARD_RANDOM, 4); },
         "icon_rarecards", "icon_rarecards"},
        {"box info random epic", [] { return GameManager::GetBoxRewardInfoIcon(CARD_RANDOM, 5); },
         "icon_epiccards", "icon_epiccards"},
        {"box info random other", [] { return GameManager::GetBoxRewardInfoIcon(CARD_RANDOM, 2); }, "", ""},
        {"box info box", [] { return GameManager::GetBoxRewardInfoIcon(BOX, 7); }, "", ""},

        {"quest coin icon", [] { return GameManager::GetQuestIcon(11, -1); }, "icon_coin_popup",
         "icon_coin_popup_seasonal"},
        {"quest cookie icon", [] { return GameManager::GetQuestIcon(22, -1); }, "icon_cookie_popup",
         "icon_cookie_popup_seasonal"},
        {"quest boost icon", [] { return GameManager::GetQuestIcon(33, -1); }, "icon_quest_boost",
         "icon_quest_boost_seasonal"},
        {"quest cookie mascot icon", [] { return GameManager::GetQuestIcon(31, -1); },
         "icon_quest_welshcookie", "icon_quest_welshcookie_seasonal"},
        {"quest other icon", [] { return GameManager::GetQuestIcon(13, -1); }, "icon_quest_gold_use",
         "icon_quest_gold_use"},
        {"quest slot target keeps its row icon", [] { return GameManager::GetQuestIcon(6, 1); },
         "icon_quest_slot", "icon_quest_slot"},
        {"quest floor 1", [] { return GameManager::GetQuestIcon(2, 1); }, "LayerIconBg_2001",
         "LayerIconBg_2001"},
        {"quest floor 2", [] { return GameManager::GetQuestIcon(34, 2); }, "LayerIconBg_2002",
         "LayerIconBg_2002"},
        {"quest floor 3 of two", [] { return GameManager::GetQuestIcon(2, 3); }, "", ""},
        {"quest start floor", [] { return GameManager::GetQuestIcon(2, 0); }, "LayerIconBg_1000",
         "LayerIconBg_1000"},
        {"quest end floor", [] { return GameManager::GetQuestIcon(2, 99); }, "LayerIconBg_9999",
         "LayerIconBg_9999"},
        {"quest card target", [] { return GameManager::GetQuestIcon(27, 1001); }, "icon_quest_card_1001",
         "icon_quest_card_1001"},
        {"quest card target missing", [] { return GameManager::GetQuestIcon(27, 4242); }, "", ""},
        {"quest unknown kind", [] { return GameManager::GetQuestIcon(999, 1); }, "", ""},
        {"quest no record", [] { return GameManager::GetQuestIcon(nullptr, 1); }, "", ""},

        {"ability cookie", [] { return GameManager::GetAbilityIcon(E_ABILITY::CREATE_COOKIE); },
         "icon_cookie_popup", "icon_cookie_popup_seasonal"},
        {"ability rare card", [] { return GameManager::GetAbilityIcon(E_ABILITY::CREATE_CARD_RARE); },
         "icon_rarecard_xs", "icon_rarecard_xs"},
        {"ability gem", [] { return GameManager::GetAbilityIcon(E_ABILITY::CREATE_GEM); }, "icon_gem_popup",
         "icon_gem_popup"},
        {"ability unknown", [] { return GameManager::GetAbilityIcon(static_cast<E_ABILITY>(7)); }, "", ""},
    };
    // Type 0 stands for the main stage and 2 for an event stage; other values are not covered
    // here.
    for (int type : {0, 2}) {
        // Has to be set before the calls, as each row reads the game type only while it runs.
        gameType = type;
        for (const auto& c : cases)
            EXPECT_EQ(c.call(), type == 0 ? c.mainStage : c.eventStage) << c.what << " on game type " << type;
    }
}

// The atlas follows the reward kind: cards and boxes have their own, while goods and the time warp
// come from Atlas_GameUI. A new kind with art elsewhere needs a row here.
TEST_F(GameManagerTest, RewardSpritesComeFromTheirAtlas) {
    // An event stage is used so that the flag makes a visible difference: gold is seasonal without
    // isOriginal and plain with it, while the time warp stays seasonal even with the flag set.
    gameType = 2;
    const struct {
        int type, idx;
        bool isOriginal;
        const char* atlas;
        const char* name;
    } cases[] = {
        {CARD, 1001, false, "Atlas/Atlas_Card", "icon_quest_card_1001"},
        {BOX, 7, false, "Atlas/Atlas_StoreIcon", "icon_box_shopspecial"},
        {GOODS, 2, false, "Atlas/Atlas_GameUI", "icon_coin_popup_seasonal"},
        {GOODS, 2, true, "Atlas/Atlas_GameUI", "icon_coin_popup"},
        {TIME_WARP, 0, true, "Atlas/Atlas_GameUI", "icon_timewarp_seasonal"},
    };
    for (const auto& c : cases) {
        engine::Sprite sprite = GameManager::GetRewardIconSprite(c.type, c.idx, c.isOriginal);
        // The sprite carries the atlas with its "Atlas/" folder, not the short name used to look
        // it up.
        EXPECT_EQ(sprite.atlas, c.atlas) << c.type << "/" << c.idx;
        EXPECT_EQ(sprite.name, c.name) << c.type << "/" << c.idx;
    }
    // The RewardData and E_REWARD overloads must choose the same atlas as the int form tested
    // above.
    EXPECT_EQ(GameManager::GetRewardIconSprite(RewardData(E_REWARD::CARD, 1001, 1), false).atlas,
              "Atlas/Atlas_Card");
    EXPECT_EQ(GameManager::GetRewardIconSprite(E_REWARD::BOX, 7, false).atlas, "Atlas/Atlas_StoreIcon");
    EXPECT_FALSE(GameManager::GetRewardIconSprite(CARD, 4242, false).valid());  // no icon, no sprite
    // The int form takes an ability number; 501 is expected to give the gem icon.
    engine::Sprite ability = GameManager::GetAbilityIconSprite(501);
    EXPECT_EQ(ability.atlas, "Atlas/Atlas_GameUI");
    EXPECT_EQ(ability.name, "icon_gem_popup");
    // Ability 7 has an empty icon name, as in the stage table, and an empty name must yield an
    // invalid sprite and not one with a blank name.
    EXPECT_FALSE(GameManager::GetAbilityIconSprite(7).valid());
}

// Covers the floor orders from below the start to past the last middle floor, then the quest types
// that pass their target on to a floor or a card lookup.
TEST_F(GameManagerTest, TargetNames) {
    EXPECT_EQ(GameManager::GetTargetLayerOrderName(-1), "");
    // Orders 0 and 99 are fixed to the start and end floors, rows 1000 and 9999, and do not depend
    // on the floors of the line.
    EXPECT_EQ(GameManager::GetTargetLayerOrderName(0), "Kitchen door");
    EXPECT_EQ(GameManager::GetTargetLayerOrderName(99), "Till");
    EXPECT_EQ(GameManager::GetTargetLayerOrderName(1), "Oven");
    EXPECT_EQ(GameManager::GetTargetLayerOrderName(2), "Icing table");
    // The line has two middle floors, so order 3 finds none and gives an empty name, not the end
    // floor.
    EXPECT_EQ(GameManager::GetTargetLayerOrderName(3), "");
    // The quest type decides how the number is read: for the card types 1001 is a card id, for the
    // floor types 2 is a floor order. A card without a row gives an empty name.
    EXPECT_EQ(GameManager::GetQuestTargetName(E_QUEST_TYPE::CARD_UPGRADE_TARGET, 1001), "Baker");
    EXPECT_EQ(GameManager::GetQuestTargetName(E_QUEST_TYPE::CARD_UPGRADE_TARGET_ACC, 4242), "");
    EXPECT_EQ(GameManager::GetQuestTargetName(E_QUEST_TYPE::LAYER_UP_TARGET, 2), "Icing table");
    EXPECT_EQ(GameManager::GetQuestTargetName(E_QUEST_TYPE::LAYER_COMPLETE_TARGET, 99), "Till");
    // Without a line being played there are no middle floors.
    game::LineFloorProvider::ClearSource();
    EXPECT_EQ(GameManager::GetTargetLayerOrderName(1), "");
    // The quest icon resolves its floor through the same source, so it becomes empty together with
    // the name.
    EXPECT_EQ(GameManager::GetQuestIcon(2, 1), "");
}

// Expected names for one grade. The pairs bgFront and bgBack, iconSingular and icon, and tile and
// base are the results of one getter with its flag true and then false.
struct GradeCase {
    int grade;
    // The rows fill these by position, so the order of the fields must match the order of the
    // strings in the table.
    const char *bgFront, *bgBack, *icon, *iconSingular, *str, *back, *title, *tile, *base;
};

// For grades 1 to 3 the label comes from the localization data, for example "Common" for grade 1.
// The "Normal" of the other grades is in no entry of that data, which shows that it is a constant.
// Grades 0 and 4 test both sides of the valid range.
TEST_F(GameManagerTest, CardGradeNames) {
    const GradeCase cases[] = {
        {1, "common_card_front", "common_card_back", "icon_commoncards", "icon_commoncard_xs", "Common",
         "icon_normal_dog", "ribbon_common", "Common_Tile", "Common_Base"},
        {2, "rare_card_front", "rare_card_back", "icon_rarecards", "icon_rarecard_xs", "Rare",
         "icon_rare_dog", "ribbon_rare", "Rare_Tile", "Rare_Base"},
        {3, "epic_card_front", "epic_card_back", "icon_epiccards", "icon_epiccard_xs", "Epic",
         "icon_epic_dog", "ribbon_epic", "Epic_Tile", "Epic_Base"},
        // Any other grade: the common names, a fixed "Normal" label and a front frame for both sides.
        {0, "common_card_front", "common_card_front", "icon_commoncards", "icon_commoncards", "Normal",
         "icon_normal_dog", "ribbon_common", "Common_Tile", "Common_Base"},
        {4, "common_card_front", "common_card_front", "icon_commoncards", "icon_commoncards", "Normal",
         "icon_normal_dog", "ribbon_common", "Common_Tile", "Common_Base"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(GameManager::GetCardGradeBG(c.grade, true), c.bgFront);
        EXPECT_EQ(GameManager::GetCardGradeBG(c.grade, false), c.bgBack);
        EXPECT_EQ(GameManager::GetCardGradeIcon(c.grade, false), c.icon);
        // Only grades 1 to 3 have a separate singular icon ending in "_xs"; outside that range the
        // plural name is expected for both flags.
        EXPECT_EQ(GameManager::GetCardGradeIcon(c.grade, true), c.iconSingular);
        EXPECT_EQ(GameManager::GetCardGradeStr(c.grade), c.str);
        EXPECT_EQ(GameManager::GetCardBackIcon(c.grade), c.back);
        EXPECT_EQ(GameManager::GetCardTitle(c.grade), c.title);
        // This overload takes a card grade; the one taking a box name is tested separately. The
        // flag picks the "_Tile" or "_Base" ending and leaves the colour alone.
        EXPECT_EQ(GameManager::GetBgTileColor(c.grade, true), c.tile);
        EXPECT_EQ(GameManager::GetBgTileColor(c.grade, false), c.base);
    }
}

// The upgrade flag raises the colour by one grade: basic goes from Common to Rare and special from
// Rare to Epic. Legendary is already at the top and stays Epic. An unlisted box counts as Common,
// so its upgrade is Rare.
TEST_F(GameManagerTest, BoxTileColours) {
    const struct {
        const char* box;
        bool isTile, isUpgrade;
        const char* name;
    } cases[] = {
        {"box_shopbasic", true, false, "Common_Tile"},   {"box_shopspecial", false, false, "Rare_Base"},
        {"box_shoplegendary", true, false, "Epic_Tile"}, {"box_other", false, false, "Common_Base"},
        {"box_shopbasic", true, true, "Rare_Tile"},      {"box_shopspecial", true, true, "Epic_Tile"},
        {"box_shoplegendary", true, true, "Epic_Tile"},  {"box_other", false, true, "Rare_Base"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameManager::GetBgTileColor(c.box, c.isTile, c.isUpgrade), c.name)
            << c.box << " " << c.isUpgrade;
}

// Every colour is compared by value for the three grades and for 0, the fallback. Grade 0 shares
// the back, outline, bar and card colours of grade 1, but uses the back colour for the front as
// well and has a text colour of its own, (191, 137, 104).
TEST_F(GameManagerTest, CardGradeColours) {
    using engine::Color;
    // Builds an opaque colour from byte values, so the table can be read as plain RGB.
    const auto rgb = [](int r, int g, int b) { return Color::FromBytes(r, g, b, 255); };
    const struct {
        int grade;
        Color innerFront, innerBack, text, outline, bar, card;
    } cases[] = {
        {1, rgb(255, 244, 187), rgb(250, 203, 141), rgb(255, 235, 200), rgb(148, 93, 14), rgb(194, 119, 48),
         rgb(234, 179, 95)},
        {2, rgb(191, 245, 241), rgb(183, 233, 237), rgb(87, 200, 210), rgb(9, 129, 169), rgb(0, 154, 199),
         rgb(89, 216, 230)},
        {3, rgb(251, 214, 248), rgb(253, 209, 221), rgb(217, 135, 189), rgb(163, 50, 124), rgb(243, 71, 164),
         rgb(242, 128, 204)},
        {0, rgb(250, 203, 141), rgb(250, 203, 141), rgb(191, 137, 104), rgb(148, 93, 14), rgb(194, 119, 48),
         rgb(234, 179, 95)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(GameManager::GetCardGradeInnerColor(c.grade, true), c.innerFront);
        EXPECT_EQ(GameManager::GetCardGradeInnerColor(c.grade, false), c.innerBack);
        EXPECT_EQ(GameManager::GetCardGradeTextColor(c.grade), c.text);
        EXPECT_EQ(GameManager::GetCardGradeTextOutlineColor(c.grade), c.outline);
        EXPECT_EQ(GameManager::GetCardGradeBarBGColor(c.grade), c.bar);
        EXPECT_EQ(GameManager::GetCardColor(c.grade), c.card);
    }
}

// Fixed mappings that read neither the tables nor the stage kind.
TEST_F(GameManagerTest, FixedNameTables) {
    // Several indexes share an icon: 0, 1 and 3 are normal, 2 and 6 are normal or rare. Values
    // outside the list, such as 9 and -1, get the "all" icon and not an empty name, unlike random
    // cards in GetBoxRewardInfoIcon.
    const std::pair<int, const char*> randomIcons[] = {
        {0, "icon_quest_card_normal"},     {1, "icon_quest_card_normal"}, {2, "icon_quest_card_normalrare"},
        {3, "icon_quest_card_normal"},     {4, "icon_quest_card_rare"},   {5, "icon_quest_card_epic"},
        {6, "icon_quest_card_normalrare"}, {7, "icon_quest_card_all"},    {8, "icon_quest_card_rareepic"},
        {9, "icon_quest_card_all"},        {-1, "icon_quest_card_all"},
    };
    for (const auto& [idx, icon] : randomIcons) EXPECT_EQ(GameManager::GetCardRandomIcon(idx), icon) << idx;

    // The input is the full box icon name with its "icon_box_" start, not the bare img value. On
    // upgrade the normal and basic boxes become the rare chest, and the special and legendary ones
    // the epic chest. An unknown or empty name stays empty with either flag.
    const struct {
        const char* box;
        const char *normal, *upgrade;
    } chests[] = {
        {"icon_box_normal", "icon_quest_chest_normal", "icon_quest_chest_rare"},
        {"icon_box_shopbasic", "icon_quest_chest_basic", "icon_quest_chest_rare"},
        {"icon_box_shopspecial", "icon_quest_chest_special", "icon_quest_chest_epic"},
        {"icon_box_shoplegendary", "icon_quest_chest_legendary", "icon_quest_chest_epic"},
        {"icon_box_other", "", ""},
        {"", "", ""},
    };
    for (const auto& c : chests) {
        EXPECT_EQ(GameManager::SetQuestIconStr(c.box, false), c.normal) << c.box;
        EXPECT_EQ(GameManager::SetQuestIconStr(c.box, true), c.upgrade) << c.box;
    }

    // The number is appended without padding.
    EXPECT_EQ(GameManager::GetTimewarpIcon(3), "Timewarp_3");
    // Landmark 0 has a name of its own; 12 shows the numbered form.
    EXPECT_EQ(GameManager::GetLandmarkIcon(0), "00_base_landmark");
    EXPECT_EQ(GameManager::GetLandmarkIcon(12), "img-doggypass_12");
}

// Replaces the random source with a fixed sequence, so each of the three dances is reached exactly
// once and in a known order.
TEST_F(GameManagerTest, RandomDanceIsOneOfThree) {
    // The values lie in the three equal parts of the range from 0 to 1: 0.34 * 3 = 1.02 is just
    // inside the second and 0.999 * 3 = 2.997 at the end of the third, which would expose a wrong
    // bound at the top.
    std::vector<double> values = {0.0, 0.34, 0.999};
    size_t next = 0;
    // The names below assume one draw per call; a second draw would shift the sequence. The modulo
    // only keeps the index in range if more values are asked for.
    engine::Random::SetSource([&] { return values[next++ % values.size()]; });
    EXPECT_EQ(GameManager::GetRandomSkeletalDance(), "card_dance_1");
    EXPECT_EQ(GameManager::GetRandomSkeletalDance(), "card_dance_2");
    // The figure getter takes its names from the same set as the skeletal one.
    EXPECT_EQ(GameManager::GetRandomFigureDance(), "card_dance_3");
}

}  // namespace
