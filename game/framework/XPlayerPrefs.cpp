/*
 * Offers static access to one preference model kept in memory. Reads, writes and deletions go
 * through Loaded, which fills the model from the save file on first use and then returns the same
 * one. Save passes the model the directory and file name to write to, and DeleteAll calls it too.
 * The directory comes from the Android activity, with the engine's data directory as the fallback.
 */
#include "game/framework/XPlayerPrefs.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/storage/Files.h"
#include "game/framework/XPlayerPrefsAppListener.h"

namespace game {

bool XPlayerPrefs::isLoaded = false;
std::unique_ptr<XPlayerPrefsSaveModel> XPlayerPrefs::saveModel;

// The reference is valid until the registered reset frees the model, so fetch it again instead of
// storing it.
XPlayerPrefsSaveModel& XPlayerPrefs::Loaded() {
    if (!isLoaded) {
        // Both statics are reset together, so the next access loads from the file again.
        engine::ProcessState::Register("XPlayerPrefs", [] {
            isLoaded = false;
            saveModel.reset();
        });
        SingletonMono<XPlayerPrefsAppListener>::Instance();
        saveModel = std::make_unique<XPlayerPrefsSaveModel>();
        saveModel->LoadFromData(GetSaveDirectory(), SaveFileName);
        // Set last: if loading throws, the flag stays false and the next access starts over with a
        // new model.
        isLoaded = true;
    }
    return *saveModel;
}

void XPlayerPrefs::Init() { Loaded(); }

template <class Fn>
bool XPlayerPrefs::TrySet(Fn&& set) {
    // Loaded runs inside the try, so a failing first load also ends as a logged error and false.
    // Exceptions not derived from std::exception still reach the caller.
    try {
        set(Loaded());
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return false;
    }
}

bool XPlayerPrefs::TrySetInt(const std::string& key, int value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetInt(key, value); });
}
bool XPlayerPrefs::TrySetFloat(const std::string& key, float value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetFloat(key, value); });
}
bool XPlayerPrefs::TrySetBool(const std::string& key, bool value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetBool(key, value); });
}
bool XPlayerPrefs::TrySetString(const std::string& key, const std::string& value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetString(key, value); });
}
bool XPlayerPrefs::TrySetVector2(const std::string& key, engine::Vec2 value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetVector2(key, value); });
}
bool XPlayerPrefs::TrySetVector3(const std::string& key, engine::Vec3 value) {
    return TrySet([&](XPlayerPrefsSaveModel& m) { m.SetVector3(key, value); });
}

// The getters have no such guard: an exception from the first load passes to the caller, and the
// default value does not cover it.
int XPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Loaded().GetInt(key, defaultValue);
}
float XPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Loaded().GetFloat(key, defaultValue);
}
std::string XPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Loaded().GetString(key, defaultValue);
}
engine::Vec2 XPlayerPrefs::GetVector2(const std::string& key, engine::Vec2 defaultValue) {
    return Loaded().GetVector2(key, defaultValue);
}
engine::Vec3 XPlayerPrefs::GetVector3(const std::string& key, engine::Vec3 defaultValue) {
    return Loaded().GetVector3(key, defaultValue);
}

bool XPlayerPrefs::HasKey(const std::string& key) { return Loaded().HasKey(key); }

void XPlayerPrefs::DeleteKey(const std::string& key) { Loaded().RemoveKey(key); }

void XPlayerPrefs::DeleteAll() {
    Loaded().DeleteAll();
    Save();
}

void XPlayerPrefs::Save() {
    // Going through Loaded means that a Save with no earlier access reads the existing file before
    // writing.
    Loaded().Save(GetSaveDirectory(), SaveFileName, [] { engine::Log::Info("XPlayerPref Data saved."); });
}

// Worked out anew at each call, for loading and saving alike, so nothing here caches the path.
std::string XPlayerPrefs::GetSaveDirectory() {
    engine::AndroidJavaClass player(engine::AndroidBridge::kPlayerClass);
    auto activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
    std::string dir;
    if (activity) {
        auto filesDir = activity.Call<engine::AndroidJavaObject>("getFilesDir");
        if (filesDir) dir = filesDir.Call<std::string>("getCanonicalPath");
    }
    // Covers three cases alike: no activity, no files object, or an empty path.
    if (dir.empty()) {
        engine::Log::Warning("XPlayerPrefs: the platform gave no files directory; using the data directory");
        dir = engine::Files::DataDirectory();
    }
    return dir;
}

std::string XPlayerPrefs::GetSavePath() { return engine::Files::Join(GetSaveDirectory(), SaveFileName); }

}  // namespace game
