/*
 * Wraps the platform sign-in and chooses the id that stands for the player. The instance is
 * created on first use and dropped by a process reset, so callers should go through Instance each
 * time and not keep the reference.
 */
#include "game/services/Kes_GPGS.h"

#include <memory>

#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/storage/SettingsStore.h"

namespace game {

Kes_GPGS& Kes_GPGS::Instance() {
    static std::unique_ptr<Kes_GPGS> instance;
    static const bool registered = [] {
        engine::ProcessState::Register("game.Kes_GPGS", [] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_unique<Kes_GPGS>();
    return *instance;
}

std::string Kes_GPGS::EditorKey() const {
    std::string stored = engine::SettingsStore::GetString("Editor_UserId", "");
    return stored.empty() ? editorKey : stored;
}

std::string Kes_GPGS::UserId() const {
    // Tested before the sign-in, so a debug build has an id with nobody signed in.
    if (engine::Device::isDebugBuild()) return EditorKey();
    if (!IsGPGS_Login()) return "-";
    std::string id = engine::GameServices::PlayerId();
    // A signed-in player whose id is still empty is treated like one who is not signed in.
    return id.empty() ? "-" : id;
}

bool Kes_GPGS::IsGPGS_Login() const { return engine::GameServices::IsAuthenticated(); }

void Kes_GPGS::Login(std::function<void()> cb) {
    loginCB = std::move(cb);
    engine::GameServices::Authenticate([](bool) {});
}

}  // namespace game
