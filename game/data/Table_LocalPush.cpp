/*
 * Loads the notification rows, taking the remotely configured text when there is one and the
 * bundled asset otherwise, and tells whether a notification kind is switched on.
 */
#include "game/data/Table_LocalPush.h"

#include "game/data/RemoteValueSource.h"

namespace game {

void Table_LocalPush::jsonParse(const std::optional<TextAsset>& asset) {
    // The asset is required even when remote text is going to be used, since it is the fallback.
    if (!asset) return;
    bool ok = false;
    if (RemoteValueSource::IsRemoteConfig("LocalPush")) {
        std::string text = RemoteValueSource::GetRemoteValueStr("LocalPush");
        ok = !text.empty() && SetJsonParse("LocalPush", text);
    }
    // Reached with ok still false when there is no remote value, when it is empty, or when it
    // fails to parse; the asset is then parsed instead.
    if (!ok && !SetJsonParse(*asset)) return;
    for (int order = 0; order < GetDataCount(); ++order) {
        LocalPushInfo info;
        info.idx = GetData_Int(order, "idx", true);
        info.time = GetData_Int(order, "time", true);
        info.active = GetData_Int(order, "active", true);
        info.type = GetData_Int(order, "type", true);
        info.title = GetData_String(order, "title", true);
        info.desc = GetData_String(order, "desc", true);
        const int key = info.idx;
        if (!infos.Add(key, std::move(info)))
            LogRow(order, "idx", "repeated key " + std::to_string(key) + " ignored");
    }
    ClearJsonData();
}

// An idx without a row counts as switched off.
bool Table_LocalPush::IsLocalPush(int idx) const {
    const LocalPushInfo* info = infos.Find(idx);
    return info != nullptr && info->IsActive();
}

}  // namespace game
