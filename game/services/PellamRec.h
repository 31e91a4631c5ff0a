#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// Starts the portal edition's platform services when the splash scene wakes, and six seconds
// later the age-rating kit; lives for the whole run, and a second copy removes itself.
class PellamRec : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "PellamRec";
    // The portal's game-configuration server; nothing is built in.
    static constexpr const char* kConfigServerSetting = "portal.config";
    static constexpr const char* kEventPeriodPath = "/gamecnf/Marrowfield3_Event_Period.json";
    static constexpr const char* KEY_APPSTART_TIMES = "APPSTART_TIMES";
    static constexpr const char* KEY_EVENT_PERIOD = "Event_Period";
    static constexpr double kFcmDelaySeconds = 6;
    static constexpr double kRateDelaySeconds = 2;
    static constexpr int kMaxStartTimes = 100;

    // The desktop build keeps the engine's logger on.
    bool LogON = true;
    static inline int app_start_times = 0;
    bool isShownAd = false;
    int count = 0;

    static PellamRec* Instance();

    void fcm();
    void Login();
    engine::Routine TryRateStars();
    static void ShowPellamAd();
    void OnGameRefocused();
    void ShowBanner();
    void DeleteAllRealName();
    void DebugLogStart() { LogON = true; }

    void Awake() override;
    std::string TypeName() const override { return "PellamRec"; }

private:
    engine::Routine DownloadEventPeriod();
    engine::Routine DelayedFcm();
    static inline engine::Ref<PellamRec> _rec;
};

// The portal's templates and the ad policy's remote configuration source; every boot.
void RegisterPortalServices();

}  // namespace game
