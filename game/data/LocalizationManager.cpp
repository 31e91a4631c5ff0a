/*
 * Loads the text asset for one language into a map and answers look-ups by key. The language comes
 * from the settings store or the device; the first look-up triggers the load if none was tried.
 * Table records reach these texts through TableText, whose source is set during static
 * initialization and leads to the single instance. The instance and the device language source
 * share one state object, which ProcessState can reset.
 */
#include "game/data/LocalizationManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameTypeProvider.h"
#include "game/data/TableText.h"

namespace game {
namespace {

struct State {
    std::unique_ptr<LocalizationManager> instance;
    std::function<std::string()> deviceLanguage;
};

State& S() {
    static State state;
    // The initializer runs on the first call only, so the reset is registered once. A reset also
    // drops the device language source, which must then be set again.
    static const bool registered = [] {
        engine::ProcessState::Register("game.LocalizationManager", [] {
            S().instance.reset();
            S().deviceLanguage = nullptr;
        });
        return true;
    }();
    (void)registered;
    return state;
}

std::string DeviceLanguage() {
    if (auto& source = S().deviceLanguage) return source();
    return "ja";  // this edition's device locale answer
}

void InstallTableText() {
    // The lambda asks for the instance at each look-up instead of holding a pointer, so it still
    // works after a reset has dropped the instance.
    TableText::SetSource(
        [](const std::string& key) { return LocalizationManager::Instance().GetLocal(key); });
}

// Table records read their names through TableText from the start.
const bool kInstalled = [] {
    InstallTableText();
    return true;
}();

std::string MemberText(const engine::Json& element, const std::string& name) {
    auto it = element.find(name);
    if (it == element.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    // A number or boolean is kept as its JSON text, so 5 becomes "5".
    return engine::DumpJson(*it);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. An empty search text would never end the loop.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
    auto& slot = S().instance;
    if (!slot) {
        (void)kInstalled;
        slot.reset(new LocalizationManager());
        InstallTableText();
    }
    return *slot;
}

void LocalizationManager::SetDeviceLanguageSource(std::function<std::string()> source) {
    S().deviceLanguage = std::move(source);
}

std::string LocalizationManager::SelectLanguageCode() {
    std::string code = engine::SettingsStore::GetString(kLangCodeKey, "");
    if (code.empty()) code = DeviceLanguage();
    // A stored code is checked too. "fr" becomes a stored "en", which then wins over the device on
    // later calls; a supported device code is not stored and is asked for again.
    if (code != "ko" && code != "en" && code != "ja") {
        code = "en";
        engine::SettingsStore::SetString(kLangCodeKey, code);
    }
    return code;
}

void LocalizationManager::InitLanguage() { InitLocalizationData(SelectLanguageCode()); }

void LocalizationManager::InitLocalizationData(const std::string& language) {
    if (isLoad) return;
    lang = language;
    // Set before the read, so a failed load also counts as tried and GetLocal does not repeat it.
    // Only a reload or another explicit call reads the asset again.
    loadTried = true;

    auto text = engine::Files::ReadAsset(localFilePath);
    std::optional<engine::Json> json;
    if (text) json = engine::ParseJson(*text);
    if (!json || !json->is_array()) {
        engine::Log::Error(std::string("Data Load Fail _ ") + localFilePath);
        return;
    }
    for (const auto& element : *json) {
        if (!element.is_object()) continue;
        std::string key = MemberText(element, "key");
        if (key.empty()) continue;
        // A row without this language stores "", so its key still counts as present.
        local[key] = MemberText(element, lang);  // a later row of a key wins
    }
    isLoad = true;
}

void LocalizationManager::ReloadLocalizationData(const std::string& language) {
    // InitLocalizationData returns at once while isLoad is set, so the flag has to be cleared
    // first.
    isLoad = false;
    InitLocalizationData(language);
}

std::string LocalizationManager::Text(const std::string& key) const {
    auto it = local.find(key);
    // Gives "" for an absent key, so a missing cookie name removes the placeholder instead of
    // showing "NONE".
    return it == local.end() ? std::string() : it->second;
}

std::string LocalizationManager::GetLocal(const std::string& key) {
    if (!isLoad && !loadTried) InitLanguage();
    auto it = local.find(key);
    if (it == local.end()) return "NONE";
    // The placeholder is replaced in a copy; the map keeps it, so the name follows the game type
    // at each call.
    std::string text = it->second;
    if (text.find("{cookie}") != std::string::npos) {
        const bool eventStage = GameTypeProvider::GameType() != 0;
        ReplaceAll(text, "{cookie}", Text(eventStage ? "str_event_cookie" : "str_cookie"));
    }
    return text;
}

}  // namespace game
