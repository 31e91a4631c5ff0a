#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "game/framework/FrameworkStandIns.h"
#include "game/services/IServicesGame.h"
#include "game/services/IServicesUi.h"
#include "game/services/RecordingServicesGame.h"
#include "game/services/RecordingServicesUi.h"
#include "game/services/standins/AdPluginStandIn.h"
#include "game/services/standins/PluginStandIns.h"
#include "game/services/standins/UtilityPluginStandIn.h"

namespace services_test {

// A fresh data directory, a fixed clock, the device platform and the plug-in stand-ins for
// each test, with a clean process state on both sides of it. The pop-up manager and the game
// scene are recording stand-ins.
class ServicesFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    void SetUp() override {
        engine::Engine::Shutdown(false);
        std::string tmpl = (std::filesystem::temp_directory_path() / "mf-services-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        platform_ = engine::Device::platform();
        engine::Device::SetPlatform("android");
        engine::Clock::SetFixed(engine::Clock::TicksFromCivil(2026, 3, 1, 9, 0, 0));
        engine::AndroidBridge::ClearAll();  // the device's plug-ins outlive a restart, not a test
        engine::GameServices::Reset();
        game::AdPluginStandIn::Reset();
        game::UtilityPluginStandIn::Reset();
        Boot();
    }

    void TearDown() override {
        engine::Engine::Shutdown(false);
        engine::SettingsStore::Close();
        engine::Files::SetDataDirectory("");
        engine::Files::SetAssetsDirectory("");
        engine::Device::SetPlatform(platform_);
        engine::Clock::SetReal();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void Boot() {
        engine::Files::SetDataDirectory(DataDir());
        ASSERT_TRUE(engine::SettingsStore::Open(root_ + "/settings.db"));
        engine::Engine::Init();
        game::RegisterFrameworkStandIns();
        game::RegisterPluginStandIns();
        ui = std::make_shared<game::RecordingServicesUi>();
        quests = std::make_shared<game::RecordingServicesGame>();
        game::IServicesUi::Set(ui);
        game::IServicesGame::Set(quests);
    }

    // Frames at 60 fps; the wall clock moves with them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Clock::Advance(kFrame);
            engine::Engine::Frame(kFrame);
        }
    }
    void Advance(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // An assets directory of the test's own, with the given files (name -> text).
    void UseAssets(const std::vector<std::pair<std::string, std::string>>& files) {
        std::string dir = root_ + "/assets";
        std::filesystem::create_directories(dir);
        for (auto& [name, text] : files) {
            auto path = std::filesystem::path(dir) / name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text;
        }
        engine::Files::SetAssetsDirectory(dir);
    }

    // Calls of the ad plug-in's bridge object by method name, in order.
    static std::vector<std::string> AdCalls() {
        std::vector<std::string> out;
        for (auto& c : engine::AndroidBridge::Calls())
            if (c.kind == "call" &&
                c.className == "com.telmora.corvanes_adsdk.cvadsdkostrelbridge.OstrelBridge")
                out.push_back(c.member);
        return out;
    }
    static int AdCalls(const std::string& method) {
        int n = 0;
        for (auto& m : AdCalls())
            if (m == method) ++n;
        return n;
    }

    std::string DataDir() const { return root_ + "/data"; }
    const std::string& Root() const { return root_; }

    std::shared_ptr<game::RecordingServicesUi> ui;
    std::shared_ptr<game::RecordingServicesGame> quests;

private:
    std::string root_;
    std::string platform_;
};

// Lines that are exactly text.
inline int Exactly(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (auto& [level, line] : log.Lines())
        if (line == text) ++n;
    return n;
}

}  // namespace services_test
