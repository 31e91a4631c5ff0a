/*
 * Requests go through Get, which hands out the object given to Set or, while there is none, a
 * static instance of the base class, whose own methods are the default answers. A reset of the
 * process state empties the installed pointer, so the next Get falls back again. A derived class
 * that leaves a method out keeps its default.
 */
#include "game/ui/ISettingsServices.h"

#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/storage/SettingsStore.h"
#include "game/data/GameConsts.h"
#include "game/world/StandInLog.h"

namespace game {
namespace {
// The slot behind Get and Set; the first call also registers the reset hook, once per process.
std::shared_ptr<ISettingsServices>& Installed() {
    static std::shared_ptr<ISettingsServices> services;
    static const bool registered = [] {
        engine::ProcessState::Register("game.ISettingsServices", [] { Installed().reset(); });
        return true;
    }();
    (void)registered;
    return services;
}
}  // namespace

std::string ISettingsServices::UserId() {
    StandInLog::Call("Kes_GPGS.UserId");
    if (!engine::Device::isDebugBuild()) return "-";
    std::string key = engine::SettingsStore::GetString("Editor_UserId", "");
    return key.empty() ? "Ostrel_Editor" : key;
}

bool ISettingsServices::IsGPGS_Login() { return engine::GameServices::IsAuthenticated(); }

void ISettingsServices::Login(std::function<void()>) {
    // The sign-in's completion is not reported to the caller.
    StandInLog::Call("Kes_GPGS.Login");
    engine::GameServices::Authenticate();
}

void ISettingsServices::LogOut() { StandInLog::Call("Kes_GPGS.LogOut"); }

void ISettingsServices::ShowReview() {
    StandInLog::Call("Kes_Review.ShowReview");
    engine::Device::OpenURL(GameConsts::GAME_REVIEW_URL());
}

void ISettingsServices::Send_SaveData(const std::string&, SaveLoadCallback cb) {
    StandInLog::Call("Kes_SaveLoad.Send_SaveData");
    // A default-built result is Failed with empty texts, so ok() is false.
    if (cb) cb(SaveLoadResult{});
}

void ISettingsServices::Send_LoadData(SaveLoadCallback cb) {
    StandInLog::Call("Kes_SaveLoad.Send_LoadData");
    if (cb) cb(SaveLoadResult{});
}

ISettingsServices& ISettingsServices::Get() {
    static ISettingsServices fallback;
    auto& services = Installed();
    // The reference shares no ownership: fetch it for each request, since Set can release the
    // object behind a kept one.
    return services ? *services : fallback;
}

void ISettingsServices::Set(std::shared_ptr<ISettingsServices> services) {
    Installed() = std::move(services);
}

}  // namespace game
