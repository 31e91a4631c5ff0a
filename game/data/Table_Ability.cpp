/*
 * Turns each row of the ability text into one record keyed by its index; a missing or malformed
 * asset adds nothing.
 */
#include "game/data/Table_Ability.h"

namespace game {

void Table_Ability::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        AbilityInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.name = GetData_String(order, "name", true);
        info.desc = GetData_String(order, "desc", true);
        // Copied first, because info is moved from before the log line needs the key.
        const int key = info.idx;
        if (!infos.Add(key, std::move(info)))
            LogRow(order, "idx", "repeated key " + std::to_string(key) + " ignored");
    }
    ClearJsonData();
}

}  // namespace game
