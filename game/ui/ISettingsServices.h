#pragma once
#include <functional>
#include <memory>
#include <string>

namespace game {

// What the settings, option and rate pop-ups ask of the platform: the game-services sign-in
// and the player's id, the store review page, and the cloud save client. The platform layer
// installs its implementation (the game-services, review and cloud-save wrappers); until then
// the default logs each request once (StandInLog) and answers as a device without a cloud copy
// would: the id of the wrappers' debug rule, the engine's sign-in stand-in, and every cloud
// request failing at once, so a caller's wait overlay always comes down.
class ISettingsServices {
public:
    // The outcome of one cloud request, as the cloud save client reports it.
    struct SaveLoadResult {
        enum class Result { Failed = 0, Success = 1 };
        Result result = Result::Failed;
        std::string data;      // the answer body of a successful request
        std::string dateTime;  // a successful save: the date text sent with the copy
        bool ok() const { return result == Result::Success; }
    };
    using SaveLoadCallback = std::function<void(const SaveLoadResult&)>;

    virtual ~ISettingsServices() = default;

    // Kes_GPGS
    virtual std::string UserId();
    virtual bool IsGPGS_Login();
    virtual void Login(std::function<void()> loginCB);
    virtual void LogOut();
    // Kes_Review
    virtual void ShowReview();
    // Kes_SaveLoad: the callback runs exactly once, possibly before the call returns.
    virtual void Send_SaveData(const std::string& saveData, SaveLoadCallback cb);
    virtual void Send_LoadData(SaveLoadCallback cb);

    // The installed implementation, or the default one. Back to the default on reset.
    static ISettingsServices& Get();
    static void Set(std::shared_ptr<ISettingsServices> services);
};

}  // namespace game
