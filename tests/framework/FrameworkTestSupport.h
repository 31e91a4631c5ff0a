#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace framework_test {

// A fresh data directory and settings database for each test, and a clean process state on
// both sides of it.
class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Shutdown(false);
        std::string tmpl = (std::filesystem::temp_directory_path() / "mf-framework-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        engine::AndroidBridge::ClearAll();  // the device's plug-ins outlive a restart, not a test
        Boot();
    }

    void TearDown() override {
        engine::Engine::Shutdown(false);
        engine::SettingsStore::Close();
        engine::Files::SetDataDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // The process ends without any notice (as when it is killed) and the game starts again
    // on the same data.
    void Relaunch() {
        engine::Engine::Shutdown(false);
        engine::SettingsStore::Close();
        Boot();
    }

    void Boot() {
        engine::Files::SetDataDirectory(DataDir());
        ASSERT_TRUE(engine::SettingsStore::Open(DbPath()));
        engine::Engine::Init();
        BootGame();
    }

    // What the app does at boot for the framework.
    virtual void BootGame();

    std::string DataDir() const { return root_ + "/data"; }
    std::string DbPath() const { return root_ + "/settings.db"; }
    const std::string& Root() const { return root_; }

private:
    std::string root_;
};

}  // namespace framework_test
