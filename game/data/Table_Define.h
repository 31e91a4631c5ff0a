/*
 * Holds the game's constants as a map from key name to float, with a C string constant for each
 * known key so that callers need not spell the names by hand. jsonParse fills the map from the
 * table rows and must run before lookups, since GetValue gives 0 for whatever is not there.
 * GetValueInt is the same lookup followed by TruncateToInt. The key constants and the list from
 * AllKeys are written out separately and have to be kept in step.
 */
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/TableBase.h"

namespace game {

// "Define": the named game constants. Each key below holds its own name, the key under which
// its constant stands in the table.
class Table_Define : public TableBase {
public:
    // Filled from the table's rows, not from the constants below: a row whose key has no constant
    // is kept too, and a constant without a row has no entry here.
    std::unordered_map<std::string, float> infos;

    // The text is what counts in a lookup, so it must equal the table's idx cell letter for
    // letter; renaming a constant leaves the lookup as it was, changing its text does not. These
    // are const char*, so == between two of them compares addresses, while GetValue turns its
    // argument into a std::string and compares contents.
    static constexpr const char* rail_speed = "rail_speed";
    static constexpr const char* ad_fly_start_stage = "ad_fly_start_stage";
    static constexpr const char* ad_fly_cooltime = "ad_fly_cooltime";
    static constexpr const char* ad_fly_movetime = "ad_fly_movetime";
    static constexpr const char* ad_fly_value = "ad_fly_value";
    static constexpr const char* ad_clear_stage = "ad_clear_stage";
    static constexpr const char* ad_boost_start_stage = "ad_boost_start_stage";
    // The spelling pirce is part of the key, so a table row has to use it as well.
    static constexpr const char* ad_boost_pirce_gem = "ad_boost_pirce_gem";
    static constexpr const char* ad_boost_profit_value = "ad_boost_profit_value";
    static constexpr const char* ad_boost_max_time = "ad_boost_max_time";
    static constexpr const char* ad_boost_add_time = "ad_boost_add_time";
    static constexpr const char* ad_pomble_start_stage = "ad_pomble_start_stage";
    static constexpr const char* ad_pomble_cookie_value = "ad_pomble_cookie_value";
    static constexpr const char* ad_pomble_cooltime = "ad_pomble_cooltime";
    static constexpr const char* ad_pomble_cnt = "ad_pomble_cnt";
    static constexpr const char* bonecookie_gem_price_value = "bonecookie_gem_price_value";
    static constexpr const char* shop_card_refresh = "shop_card_refresh";
    static constexpr const char* shop_package_megacookie = "shop_package_megacookie";
    static constexpr const char* shop_package_megagem = "shop_package_megagem";
    static constexpr const char* vip_start_stage = "vip_start_stage";
    static constexpr const char* tutorial_quest_stage_value = "tutorial_quest_stage_value";
    static constexpr const char* slot_start_stage = "slot_start_stage";
    static constexpr const char* shop_menu_start_stage = "shop_menu_start_stage";
    static constexpr const char* card_menu_start_stage = "card_menu_start_stage";
    // Spelled timewrap, while ad_quest_upgradebox_timewarp has timewarp; each is looked up as it
    // stands.
    static constexpr const char* timewrap_min = "timewrap_min";
    static constexpr const char* offline_min_time = "offline_min_time";
    static constexpr const char* offline_max_time = "offline_max_time";
    static constexpr const char* offline_dishwashing_deduct = "offline_dishwashing_deduct";
    static constexpr const char* offline_layer_deduct = "offline_layer_deduct";
    static constexpr const char* offline_counter_deduct = "offline_counter_deduct";
    static constexpr const char* offline_start_stage = "offline_start_stage";
    static constexpr const char* ad_quest_upgrade_start_stage = "ad_quest_upgrade_start_stage";
    static constexpr const char* ad_quest_upgrade_card = "ad_quest_upgrade_card";
    static constexpr const char* ad_quest_upgrade_cookie = "ad_quest_upgrade_cookie";
    static constexpr const char* ad_quest_upgradebox_timewarp = "ad_quest_upgradebox_timewarp";
    static constexpr const char* ad_quest_upgrade_gem = "ad_quest_upgrade_gem";
    static constexpr const char* ad_quest_upgradebox_card = "ad_quest_upgradebox_card";
    static constexpr const char* ad_quest_upgradebox_cookie = "ad_quest_upgradebox_cookie";
    static constexpr const char* ad_quest_upgradebox_gold = "ad_quest_upgradebox_gold";
    static constexpr const char* ad_quest_clear_cnt = "ad_quest_clear_cnt";
    static constexpr const char* event_change_cookie = "event_change_cookie";
    static constexpr const char* event_change_cookie_max = "event_change_cookie_max";
    static constexpr const char* event_enter_icon_start_stage = "event_enter_icon_start_stage";
    static constexpr const char* event_start_stage = "event_start_stage";
    static constexpr const char* event_doggypass_gem = "event_doggypass_gem";
    // Three separate keys, numbered from 1. Each is looked up on its own, so one may be absent and
    // read as 0 while the others are set.
    static constexpr const char* event_doggypassbundle_card1 = "event_doggypassbundle_card1";
    static constexpr const char* event_doggypassbundle_card2 = "event_doggypassbundle_card2";
    static constexpr const char* event_doggypassbundle_card3 = "event_doggypassbundle_card3";
    static constexpr const char* event_doggypassbundle_adsbox_cooltime =
        "event_doggypassbundle_adsbox_cooltime";
    static constexpr const char* event_doggypassbundle_offline_add = "event_doggypassbundle_offline_add";
    static constexpr const char* fortune_refresh_time = "fortune_refresh_time";
    static constexpr const char* piggybank_start_stage = "piggybank_start_stage";
    static constexpr const char* piggybank_gem_cnt = "piggybank_gem_cnt";
    static constexpr const char* piggybank_gem_max_cnt = "piggybank_gem_max_cnt";
    static constexpr const char* piggybank_gem_min_cnt = "piggybank_gem_min_cnt";
    static constexpr const char* dailypack_start_stage = "dailypack_start_stage";

    // The 56 keys in declaration order.
    static const std::vector<std::string>& AllKeys();

    // The first row of a key wins; a later one is logged and ignored.
    void jsonParse(const std::optional<TextAsset>& asset);
    // 0 when the key is absent; no event-stage remapping here.
    float GetValue(const std::string& key) const;
    // The value passes through float, which holds every whole number exactly only up to 16777216:
    // a constant of 16777217 comes back as 16777216. Fractions are cut, so 0.9 gives 0.
    int GetValueInt(const std::string& key) const;

    // Truncation toward zero, saturated to the int range (NaN gives 0).
    static int TruncateToInt(float value);
};

}  // namespace game
