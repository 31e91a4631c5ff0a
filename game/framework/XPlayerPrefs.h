#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/framework/XPlayerPrefsSaveModel.h"

namespace game {

// The framework's typed key-value store, kept in the file "xplayerprefs.sav" of the
// application's files directory. Loaded on the first operation; written only by Save (asked
// for, or by the store's listener when the game goes to the background or quits).
class XPlayerPrefs {
public:
    static constexpr const char* SaveFileName = "xplayerprefs.sav";

    static void Init();

    static bool TrySetInt(const std::string& key, int value);
    static bool TrySetFloat(const std::string& key, float value);
    static bool TrySetBool(const std::string& key, bool value);
    static bool TrySetString(const std::string& key, const std::string& value);
    static bool TrySetVector2(const std::string& key, engine::Vec2 value);
    static bool TrySetVector3(const std::string& key, engine::Vec3 value);

    static void SetInt(const std::string& key, int value) { TrySetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { TrySetFloat(key, value); }
    static void SetBool(const std::string& key, bool value) { TrySetBool(key, value); }
    static void SetString(const std::string& key, const std::string& value) { TrySetString(key, value); }
    static void SetVector2(const std::string& key, engine::Vec2 value) { TrySetVector2(key, value); }
    static void SetVector3(const std::string& key, engine::Vec3 value) { TrySetVector3(key, value); }

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static engine::Vec2 GetVector2(const std::string& key, engine::Vec2 defaultValue = {});
    static engine::Vec3 GetVector3(const std::string& key, engine::Vec3 defaultValue = {});

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Asked of the platform on every load and save.
    static std::string GetSaveDirectory();
    static std::string GetSavePath();

    static bool isLoaded;
    static std::unique_ptr<XPlayerPrefsSaveModel> saveModel;

private:
    static XPlayerPrefsSaveModel& Loaded();
    template <class Fn>
    static bool TrySet(Fn&& set);
};

}  // namespace game
