#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/ISettingsServices.h"

namespace game {

// Uploads the saved game to the cloud and fetches it back: one JSON POST per request to the
// cloud-functions host named by the Http setting kServerSetting (there is no built-in one).
class Kes_SaveLoad : public engine::Behaviour {
public:
    using Result = ISettingsServices::SaveLoadResult::Result;
    using Result_SaveLoadData = ISettingsServices::SaveLoadResult;
    using DataCallback = std::function<void(const Result_SaveLoadData&)>;

    static constexpr const char* kServerSetting = "cloudsave.server";
    static constexpr const char* kSavePath = "/SaveUserData";
    static constexpr const char* kLoadPath = "/LoadUserData";
    static constexpr const char* kObjectName = "SaveDataManager";
    // The load answer carries the whole stored save.
    static constexpr std::size_t kMaxAnswerBytes = 4u << 20;

    // Created on first use on its own object, which outlives scene loads.
    static Kes_SaveLoad* Instance();

    // cb gets the outcome of this request exactly once, possibly before the call returns.
    void Send_SaveData(const std::string& saveData, DataCallback cb);
    void Send_LoadData(DataCallback cb);

    // One POST; OnSuccess gets the answer body when it reads {"result":1}.
    engine::Routine PostJson(std::string jsonSendData, std::string serverURL,
                             std::function<void(const std::string&)> OnSuccess, std::function<void()> OnFail);

    // Now, local time, as month/day/year and 24-hour time: "01/31/2024 17:05:09".
    static std::string DateText();
    // The function's address under the configured host; "" (logged) when the host is missing
    // or would carry the save in the clear to another machine.
    static std::string FunctionURL(const char* path);

    DataCallback dataCB;  // the latest request's callback

private:
    bool Allowed();
    void Fail(const DataCallback& cb);
};

}  // namespace game
