/*
 * Loads the quest kinds into a map keyed by the "idx" cell, where the first row of an idx wins.
 */
#include "game/data/Table_Quest.h"

namespace game {

void Table_Quest::jsonParse(const std::optional<TextAsset>& asset) {
    if (!asset || !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        QuestInfo info;
        info.questIdx = GetData_Int(order, "idx", true);
        info.title = GetData_String(order, "quest_str_1", true);
        info.desc = GetData_String(order, "quest_str_2", false);
        info.accType = GetData_Int(order, "acc_type", true);
        info.icon = GetData_String(order, "icon", false);
        // Copied out because info is moved into the map on the next line, while the log message
        // still needs the key.
        const int key = info.questIdx;
        if (!infos.Add(key, std::move(info)))
            LogRow(order, "idx", "repeated key " + std::to_string(key) + " ignored");
    }
    ClearJsonData();
}

}  // namespace game
