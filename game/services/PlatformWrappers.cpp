/*
 * Passes the settings pop-ups' requests on to the game-services, review and cloud-save singletons,
 * fetching the singleton anew on each call and keeping no state here. RegisterPlatformWrappers
 * puts one shared PlatformSettingsServices behind ISettingsServices and gives LocalizationManager
 * a function to call for the device language. Callbacks are moved through untouched, so when and
 * whether they run is decided by the wrapped service.
 */
#include "game/services/PlatformWrappers.h"

#include <memory>

#include "engine/platform/Device.h"
#include "game/data/LocalizationManager.h"
#include "game/services/Kes_GPGS.h"
#include "game/services/Kes_Review.h"
#include "game/services/Kes_SaveLoad.h"

namespace game {

std::string PlatformSettingsServices::UserId() { return Kes_GPGS::Instance().UserId(); }
bool PlatformSettingsServices::IsGPGS_Login() { return Kes_GPGS::Instance().IsGPGS_Login(); }
void PlatformSettingsServices::Login(std::function<void()> loginCB) {
    Kes_GPGS::Instance().Login(std::move(loginCB));
}
void PlatformSettingsServices::LogOut() { Kes_GPGS::Instance().LogOut(); }
void PlatformSettingsServices::ShowReview() { Kes_Review::Instance()->ShowReview(); }
void PlatformSettingsServices::Send_SaveData(const std::string& saveData, SaveLoadCallback cb) {
    Kes_SaveLoad::Instance()->Send_SaveData(saveData, std::move(cb));
}
void PlatformSettingsServices::Send_LoadData(SaveLoadCallback cb) {
    Kes_SaveLoad::Instance()->Send_LoadData(std::move(cb));
}

std::string DesktopLanguageCode() {
    switch (engine::Device::systemLanguage()) {
        case engine::SystemLanguage::Korean:
            return "ko";
        case engine::SystemLanguage::Japanese:
            return "ja";
        default:
            return "en";
    }
}

// Run this before the settings pop-ups or the language choice need their answers, as both are
// reached through what is installed here.
void RegisterPlatformWrappers() {
    ISettingsServices::Set(std::make_shared<PlatformSettingsServices>());
    // The plug-in's own locale answer is fixed; on the desktop the device is the system's locale.
    LocalizationManager::SetDeviceLanguageSource(&DesktopLanguageCode);
}

}  // namespace game
