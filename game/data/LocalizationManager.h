#pragma once
#include <functional>
#include <map>
#include <string>

namespace game {

// Texts by key in the chosen language, from the text asset "Data/Localization": a JSON array of
// {"key": ..., "ko": ..., "en": ..., "ja": ...}. Created on first use, kept for the run.
class LocalizationManager {
public:
    static constexpr const char* localFilePath = "Data/Localization";
    static constexpr const char* kLangCodeKey = "LangCode";

    static LocalizationManager& Instance();

    // The language choice: "LangCode" of the settings store, else the device language; a code
    // other than "ko", "en", "ja" becomes "en", which is then stored. A supported code is not.
    static std::string SelectLanguageCode();
    // The choice above, then InitLocalizationData with it.
    void InitLanguage();

    void InitLocalizationData(const std::string& lang);
    void ReloadLocalizationData(const std::string& lang);
    bool IsLoad() const { return isLoad; }
    const std::string& GetLanguage() const { return lang; }

    // The text of key, "{cookie}" replaced by the cookie name of the stage kind being played;
    // "NONE" when the key has no text.
    std::string GetLocal(const std::string& key);

    // Where the device language comes from; unset: "ja", this edition's device locale answer.
    static void SetDeviceLanguageSource(std::function<std::string()> source);

private:
    LocalizationManager() = default;
    std::string Text(const std::string& key) const;

    std::map<std::string, std::string> local;
    bool isLoad = false;
    // A load was tried for the current choice; a missing file is not read again on every look-up.
    bool loadTried = false;
    std::string lang = "ja";
};

}  // namespace game
