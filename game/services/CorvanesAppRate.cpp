/*
 * Tracks pause and focus changes in two flags and logs them, with the platform deciding what is
 * logged. Init classifies the platform, and the two application callbacks update isPause and
 * isFocus, which influence each other.
 */
#include "game/services/CorvanesAppRate.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"

namespace game {

using engine::Log;

namespace {
bool OnAndroid() { return !engine::Device::isEditor() && engine::Device::platform() == "android"; }
bool OnIos() { return !engine::Device::isEditor() && engine::Device::platform() == "ios"; }
}  // namespace

void CorvanesAppRate::Init() {
    static const bool registered = [] {
        engine::ProcessState::Register("game.CorvanesAppRate", [] { isPCEditor = false; });
        return true;
    }();
    (void)registered;
    // True for whatever is neither an Android nor an iOS device, so a desktop build outside the
    // editor counts too.
    isPCEditor = !OnAndroid() && !OnIos();
}

void CorvanesAppRate::ShowRateApp() {
    if (OnAndroid())
        Log::Warning("Show RateApp");
    else if (!OnIos())
        Log::Info("Show RateApp");
}

void CorvanesAppRate::AppGoesToBackground(bool) {
    if (!OnIos()) Log::Info("AppGoesToBackground");
}

void CorvanesAppRate::OnApplicationPause(bool state) {
    isPause = state;
    if (state)
        isFocus = true;
    else
        AppGoesToBackground(true);
    isPause = true;
    Log::Warning("OnApplicationPause isPause:" + std::string(isPause ? "True" : "False") +
                 " isFocus:" + (isFocus ? "True" : "False"));
}

// Gaining focus clears both flags. Losing it leaves isFocus true only if isPause was already set:
// with isPause true the result is true, with isPause false it is false.
void CorvanesAppRate::OnApplicationFocus(bool state) {
    isFocus = state;
    if (state) {
        AppGoesToBackground(false);
        isPause = false;
        isFocus = false;
    } else if (isPause) {
        isFocus = true;
    }
    Log::Warning("OnApplicationFocus isPause:" + std::string(isPause ? "True" : "False") +
                 " isFocus:" + (isFocus ? "True" : "False"));
}

}  // namespace game
