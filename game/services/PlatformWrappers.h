#pragma once
#include "game/ui/ISettingsServices.h"

namespace game {

// The settings pop-ups' platform requests, answered by the game-services, review and cloud
// save wrappers.
class PlatformSettingsServices : public ISettingsServices {
public:
    std::string UserId() override;
    bool IsGPGS_Login() override;
    void Login(std::function<void()> loginCB) override;
    void LogOut() override;
    void ShowReview() override;
    void Send_SaveData(const std::string& saveData, SaveLoadCallback cb) override;
    void Send_LoadData(SaveLoadCallback cb) override;
};

// The desktop device's language as the language choice reads it: "ko", "ja", or "en" for any
// other system language.
std::string DesktopLanguageCode();

// Installs the wrappers for this run: the settings services and the device locale.
void RegisterPlatformWrappers();

}  // namespace game
