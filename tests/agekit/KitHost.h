/*
 * Gives the kit's tests a running game to work in. The KitHost constructor sets the clock, boots
 * into the game scene, registers the region class and creates the callback; Init then passes that
 * callback to the kit. Since the constructor does not start the kit, a test can still set another
 * region before it calls Init.
 */
#pragma once
// The game booted headless at a chosen instant and zone, with the kit's region plug-in answering
// a region code, and a game callback that counts quit requests.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/testing/Host.h"
#include "game/agekit/AntiAddictionKit.h"
#include "game/world/Boot.h"
#include "game/world/GameScene.h"

namespace kittest {

struct GameCallback : agekit::AntiAddictionKit::IAntiAddictionCallback {
    int quits = 0;
    int results = 0;
    void onAntiAddictionResult(int, const std::string&) override { ++results; }
    void onQuitGameProcess() override { ++quits; }
};

inline int64_t TicksOf(const char* iso) {
    int64_t ticks = 0;
    engine::Clock::ParseIso8601(iso, ticks);
    return ticks;
}

// Whole seconds are taken from the ticks, then moved to the Unix epoch, so 1970-01-01T00:00:00Z
// gives 0.
inline int64_t UnixOf(const char* iso) {
    return TicksOf(iso) / engine::Clock::kTicksPerSecond - engine::Clock::kUnixEpochSeconds;
}

inline void SetRegion(const std::string& code) {
    engine::BridgeClass cls;
    // The code is captured by value because the handler outlives this call.
    cls.statics[agekit::RegionDection::kMethod] = [code](const engine::BridgeArgs&) -> engine::BridgeValue {
        return code;
    };
    engine::AndroidBridge::RegisterClass(agekit::RegionDection::kPluginClass, std::move(cls));
}

class KitHost {
public:
    explicit KitHost(const char* utcIso = "2026-03-04T10:00:00Z", int64_t localOffsetSeconds = 0) {
        engine::testing::HostOptions o;
        o.clockTicks = TicksOf(utcIso);
        o.localOffsetSeconds = localOffsetSeconds;
        o.boot = [] {
            // The game is registered before its scene loads.
            game::RegisterGame();
            engine::SceneManager::LoadSceneNow(game::GameScene::kBuildIndex);
        };
        host.emplace(o);
        host->Boot();
        SetRegion("CN");
        callback = std::make_shared<GameCallback>();
    }
    void Init() { agekit::AntiAddictionKit::init("com.abc.def", callback); }

    // Optional, because the host needs options that the constructor body puts together first.
    std::optional<engine::testing::Host> host;
    std::shared_ptr<GameCallback> callback;
};

}  // namespace kittest
