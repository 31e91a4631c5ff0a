/*
 * Reads the named colours from a JSON asset and looks them up by key. Load fetches the text and
 * hands it to Parse, which gives up on the whole document only when it has no Colors array and
 * otherwise drops bad entries one at a time.
 */
#include "game/data/GameColorData.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/storage/Files.h"

namespace game {

std::optional<GameColorData> GameColorData::Load(const std::string& assetName) {
    auto text = engine::Files::ReadAsset(assetName);
    if (!text) {
        engine::Log::Error("Data Load Fail _ " + assetName);
        return std::nullopt;
    }
    return Parse(*text, assetName);
}

std::optional<GameColorData> GameColorData::Parse(const std::string& text, const std::string& name) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object() || !json->contains("Colors") || !(*json)["Colors"].is_array()) {
        engine::Log::Error("Data Load Fail _ " + name);
        return std::nullopt;
    }
    GameColorData data;
    for (const auto& entry : (*json)["Colors"]) {
        // Taken only from an object that has the member; null otherwise, which the test below
        // turns into a skipped entry.
        const engine::Json* channels =
            entry.is_object() && entry.contains("color") ? &entry["color"] : nullptr;
        if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
            channels == nullptr || !channels->is_array() || channels->size() < 3 || channels->size() > 4) {
            engine::Log::Error("ColorData : " + name + " , entry skipped : " + engine::DumpJson(entry));
            continue;
        }
        // Alpha starts at 1, so an entry with three channels comes out opaque.
        float c[4] = {1, 1, 1, 1};
        bool ok = true;
        for (size_t i = 0; i < channels->size(); ++i) {
            // One channel that is not a number rejects the entire entry, so no half-read colour is
            // stored.
            if (!(*channels)[i].is_number())
                ok = false;
            else
                c[i] = (*channels)[i].get<float>();
        }
        if (!ok) {
            engine::Log::Error("ColorData : " + name + " , entry skipped : " + engine::DumpJson(entry));
            continue;
        }
        data.Colors.push_back({entry["key"].get<std::string>(), engine::Color(c[0], c[1], c[2], c[3])});
    }
    return data;
}

engine::Color GameColorData::GetColor(const std::string& colorCode) const {
    // Linear scan in file order, so a later duplicate key is never reached.
    for (const auto& entry : Colors)
        if (entry.key == colorCode) return entry.color;
    return engine::Color::white();
}

}  // namespace game
