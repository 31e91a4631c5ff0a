#include "game/framework/XPlayerPrefsAppListener.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/XPlayerPrefs.h"

namespace game {
namespace {
const char* BoolText(bool b) { return b ? "True" : "False"; }
}  // namespace

void XPlayerPrefsAppListener::Init() { XPlayerPrefs::Init(); }

void XPlayerPrefsAppListener::NormalSave() { XPlayerPrefs::Save(); }

void XPlayerPrefsAppListener::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    XPlayerPrefs::Init();
}

// The pause notice comes first on the way to the background, and the process may be killed
// before any later notice: save here already. The focus-loss save below then finds nothing new.
void XPlayerPrefsAppListener::OnApplicationPause(bool state) {
    isPause = state;
    engine::Log::Info(std::string("[OnApplicationPause] isPause ") + BoolText(isPause) + " isFocus " +
                      BoolText(isFocus));
    if (state) XPlayerPrefs::Save();
}

void XPlayerPrefsAppListener::OnApplicationFocus(bool state) {
    isFocus = state;
    engine::Log::Info(std::string("[OnApplicationFocus] isPause ") + BoolText(isPause) + " isFocus " +
                      BoolText(isFocus));
    if (!state && isPause) XPlayerPrefs::Save();
}

void XPlayerPrefsAppListener::OnApplicationQuit() { XPlayerPrefs::Save(); }

}  // namespace game
