#pragma once
#include <functional>
#include <string>

namespace engine {

// Application notices and facts. The host drives pause, focus and quit; the game asks to quit.
class Application {
public:
    // Going to the background: pause(true) then focus(false); coming back: focus(true) then
    // pause(false).
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static bool isPaused();
    static bool isFocused();

    static void Quit();  // asks the host to end the game
    static bool QuitRequested();
    static void ClearQuitRequest();

    static std::string version();
    static void SetVersion(std::string v);
    static bool isEditor();
    static std::string platform();  // "android" (default), "editor", ...
    static void SetPlatform(std::string p);

    static void Reset();
};

}  // namespace engine
