#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Json.h"

namespace game {

// The store's value records; each carries its own key.
struct UString {
    std::string Key;
    std::string Value;
};
struct UFloat {
    std::string Key;
    float Value = 0;
};
struct UInteger {
    std::string Key;
    int32_t Value = 0;
};
struct UBoolean {
    std::string Key;
    bool Value = false;
};
struct UVector2 {
    std::string Key;
    float ValueX = 0;
    float ValueY = 0;
    engine::Vec2 ToVector2() const { return {ValueX, ValueY}; }
};
struct UVector3 {
    std::string Key;
    float ValueX = 0;
    float ValueY = 0;
    float ValueZ = 0;
    engine::Vec3 ToVector3() const { return {ValueX, ValueY, ValueZ}; }
    engine::Vec2 ToVector2() const { return {ValueX, ValueY}; }
};

// Keys compare without regard to ASCII case: "Event_Period" and "event_period" are one entry.
struct CaseInsensitiveLess {
    bool operator()(std::string_view a, std::string_view b) const;
};

// The framework store's contents and its file "SAVE" "DATA" crc32 length payload (little
// endian), with a Base64 copy of the whole image in the engine's settings store, written
// before the file, so a damaged file can always be replaced by a copy at least as new.
class XPlayerPrefsSaveModel {
public:
    template <class R>
    using Pool = std::map<std::string, R, CaseInsensitiveLess>;

    static constexpr std::string_view BK_SUFFIX = "_bkdata";
    // Used when the settings store holds no copy: decodes to 6 bytes, too short to restore.
    static constexpr std::string_view kBackupDefault = "JTdCJTdE";
    static constexpr size_t kHeaderSize = 16;

    int GetInt(const std::string& key, int defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    engine::Vec2 GetVector2(const std::string& key, engine::Vec2 defaultValue) const;
    engine::Vec3 GetVector3(const std::string& key, engine::Vec3 defaultValue) const;

    // Setting an existing key replaces its value. Every change marks the model changed.
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);
    void SetFloat(const std::string& key, float value);
    void SetVector2(const std::string& key, engine::Vec2 value);
    void SetVector3(const std::string& key, engine::Vec3 value);

    bool HasKey(const std::string& key) const;
    void RemoveKey(const std::string& key);
    void DeleteAll();

    // Writes path/fileName when the model changed since the last write; failures are logged
    // and leave the model changed, so the next save tries again.
    void Save(const std::string& path, const std::string& fileName, const std::function<void()>& onComplete);
    void LoadFromData(const std::string& path, const std::string& fileName);
    void LoadFromBackup(const std::string& path, const std::string& fileName);

    bool IsLoaded() const { return isLoaded; }
    bool IsChanged() const { return isChanged; }
    void MarkChanged() { isChanged = true; }
    int32_t LastCrc() const { return lastCrc; }
    const std::vector<uint8_t>& ChunkData() const { return chunkdata; }

    // The six pools as they go to the file, in member order.
    friend void to_json(engine::OrderedJson& j, const XPlayerPrefsSaveModel& m);
    friend void from_json(const engine::OrderedJson& j, XPlayerPrefsSaveModel& m);

    // The file image of a payload.
    static std::vector<uint8_t> BuildImage(int32_t crc, std::string_view payload);
    // The payload of a well-formed image: both magics, a length inside the image, and a
    // matching CRC; false for anything else.
    static bool ReadImage(std::string_view image, std::string& payload);

private:
    void TakePools(XPlayerPrefsSaveModel&& other);

    bool isLoaded = false;
    bool isChanged = false;
    Pool<UString> strPool;
    Pool<UFloat> floatPool;
    Pool<UInteger> intPool;
    Pool<UBoolean> boolPool;
    Pool<UVector2> vector2Pool;
    Pool<UVector3> vector3Pool;
    std::string savePath;
    std::string saveName;
    int32_t lastCrc = -255;
    // The payload of the last successful write: the unchanged test compares bytes, since two
    // different payloads may share a CRC.
    std::string lastPayload;
    bool inFSWrite = false;
    std::vector<uint8_t> chunkdata;
};

}  // namespace game
