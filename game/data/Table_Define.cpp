/*
 * Loads the named constants into a map of floats and reads them back as float or int. jsonParse
 * takes a row's own value unless RemoteValueSource claims the key, in which case the remote value
 * is stored instead. That choice is made at parse time: GetValue only reads the map, so a remote
 * value that changes later is not seen there.
 */
#include "game/data/Table_Define.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/data/RemoteValueSource.h"

namespace game {

const std::vector<std::string>& Table_Define::AllKeys() {
    // Built once, on the first call. A key added to the header has to be added here too, at the
    // same place, to keep declaration order.
    static const std::vector<std::string> keys = {
        rail_speed,
        ad_fly_start_stage,
        ad_fly_cooltime,
        ad_fly_movetime,
        ad_fly_value,
        ad_clear_stage,
        ad_boost_start_stage,
        ad_boost_pirce_gem,
        ad_boost_profit_value,
        ad_boost_max_time,
        ad_boost_add_time,
        ad_pomble_start_stage,
        ad_pomble_cookie_value,
        ad_pomble_cooltime,
        ad_pomble_cnt,
        bonecookie_gem_price_value,
        shop_card_refresh,
        shop_package_megacookie,
        shop_package_megagem,
        vip_start_stage,
        tutorial_quest_stage_value,
        slot_start_stage,
        shop_menu_start_stage,
        card_menu_start_stage,
        timewrap_min,
        offline_min_time,
        offline_max_time,
        offline_dishwashing_deduct,
        offline_layer_deduct,
        offline_counter_deduct,
        offline_start_stage,
        ad_quest_upgrade_start_stage,
        ad_quest_upgrade_card,
        ad_quest_upgrade_cookie,
        ad_quest_upgradebox_timewarp,
        ad_quest_upgrade_gem,
        ad_quest_upgradebox_card,
        ad_quest_upgradebox_cookie,
        ad_quest_upgradebox_gold,
        ad_quest_clear_cnt,
        event_change_cookie,
        event_change_cookie_max,
        event_enter_icon_start_stage,
        event_start_stage,
        event_doggypass_gem,
        event_doggypassbundle_card1,
        event_doggypassbundle_card2,
        event_doggypassbundle_card3,
        event_doggypassbundle_adsbox_cooltime,
        event_doggypassbundle_offline_add,
        fortune_refresh_time,
        piggybank_start_stage,
        piggybank_gem_cnt,
        piggybank_gem_max_cnt,
        piggybank_gem_min_cnt,
        dailypack_start_stage,
    };
    return keys;
}

void Table_Define::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        std::string key = GetData_String(order, "idx", true);
        float value = GetData_Float(order, "value", true);
        if (key.empty()) continue;
        if (RemoteValueSource::IsRemoteConfig(key))
            value = static_cast<float>(RemoteValueSource::GetRemoteValue(key));
        // emplace leaves an existing entry untouched, which is what makes the first row win.
        if (!infos.emplace(key, value).second) LogRow(order, "idx", "repeated key \"" + key + "\" ignored");
    }
    ClearJsonData();
}

float Table_Define::GetValue(const std::string& key) const {
    // find does not insert the missing key, as operator[] would. A stored 0 and a missing key look
    // alike to the caller.
    auto it = infos.find(key);
    return it == infos.end() ? 0.0f : it->second;
}

int Table_Define::GetValueInt(const std::string& key) const { return TruncateToInt(GetValue(key)); }

int Table_Define::TruncateToInt(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // double holds both int limits exactly, while float would round 2147483647 up to 2147483648.
    // 2.9 gives 2, -2.9 gives -2, and 3e9 gives 2147483647 in place of an undefined cast.
    double t = std::trunc(static_cast<double>(value));
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

}  // namespace game
