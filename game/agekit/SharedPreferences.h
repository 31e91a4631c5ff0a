#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace agekit {

enum class e_DataType { STRING = 0, INT = 1, FLOAT = 2, BOOL = 3 };

struct IDataItem {
    virtual ~IDataItem() = default;
    virtual const std::string& GetKey() const = 0;
    virtual e_DataType GetDataType() const = 0;
};

struct StringItem : IDataItem {
    StringItem(std::string k = {}, std::string v = {}) : Key(std::move(k)), Value(std::move(v)) {}
    std::string Key;
    std::string Value;
    const std::string& GetKey() const override { return Key; }
    e_DataType GetDataType() const override { return e_DataType::STRING; }
};
struct IntItem : IDataItem {
    IntItem(std::string k = {}, int v = 0) : Key(std::move(k)), Value(v) {}
    std::string Key;
    int Value = 0;
    const std::string& GetKey() const override { return Key; }
    e_DataType GetDataType() const override { return e_DataType::INT; }
};
struct FloatItem : IDataItem {
    FloatItem(std::string k = {}, float v = 0) : Key(std::move(k)), Value(v) {}
    std::string Key;
    float Value = 0;
    const std::string& GetKey() const override { return Key; }
    e_DataType GetDataType() const override { return e_DataType::FLOAT; }
};
struct BoolItem : IDataItem {
    BoolItem(std::string k = {}, bool v = false) : Key(std::move(k)), Value(v) {}
    std::string Key;
    bool Value = false;
    const std::string& GetKey() const override { return Key; }
    e_DataType GetDataType() const override { return e_DataType::BOOL; }
};

struct SharedPreferencesSaveFileModel {
    std::vector<StringItem> StringData;
    std::vector<IntItem> IntData;
    std::vector<FloatItem> FloatData;
    std::vector<BoolItem> BoolData;

    // {"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]} with items {"Key":…,"Value":…}.
    std::string ToJson() const;
    // Nullopt (and the reason) when the text is not a model.
    static std::optional<SharedPreferencesSaveFileModel> FromJson(const std::string& text,
                                                                  std::string* error);
};

// The kit's own key-value store, the file "aak.dat" in the data directory, read once a run and
// rewritten whole, through the temporary copy "aak.dat~", after every change. The file is sealed
// (KitCipher), since it holds the players' tokens and ages.
class SharedPreferences {
public:
    static constexpr const char* FileName = "aak.dat";

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);

    // The first item of the kind whose key matches ignoring letter case.
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static std::string GetString(const std::string& key, const char* defaultValue) {
        return GetString(key, std::string(defaultValue ? defaultValue : ""));
    }
    // Nullopt when no text item matches.
    static std::optional<std::string> GetString(const std::string& key, std::nullopt_t);
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);

    // Exact keys, letter case counting.
    static bool HasKey(const std::string& key);
    static bool HasKeyForString(const std::string& key);
    static bool HasKeyForInt(const std::string& key);
    static bool HasKeyForFloat(const std::string& key);
    static bool HasKeyForBool(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteString(const std::string& key);
    static void DeleteInt(const std::string& key);
    static void DeleteFloat(const std::string& key);
    static void DeleteBool(const std::string& key);

    // Text keys, then bool, float and int keys, each in stored order.
    static std::vector<std::string> Keys();
    static void DeleteAll();
    static void Save();
    static void OverwriteLocalSaveFile(const std::string& data);
    // The file's raw (sealed) content.
    static std::string GetSaveFileAsJson();
    static bool DoesSaveFileExist();
    static bool DoesTempSaveFileExist();

    static std::string SaveFilePath();
    static std::string TempSaveFilePath();

private:
    static SharedPreferencesSaveFileModel& Model();
    static void EnsureFile();
    static void Write(const SharedPreferencesSaveFileModel& model);
};

// Writes the store whenever the app gains or loses focus. One survives scene loads.
class SharedPreferencesQuitListener : public engine::Behaviour {
public:
    static engine::Ref<SharedPreferencesQuitListener> Instance;
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace agekit
