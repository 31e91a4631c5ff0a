#pragma once
#include "game/framework/SingletonMono.h"

namespace game {

// Saves the framework store when the game goes to the background and when it quits.
class XPlayerPrefsAppListener : public SingletonMono<XPlayerPrefsAppListener> {
public:
    bool isPause = false;
    bool isFocus = false;

    void Init();
    void NormalSave();
    void HookListener() {}

    void Start() override;
    void OnApplicationPause(bool state) override;
    void OnApplicationFocus(bool state) override;
    void OnApplicationQuit() override;
};

}  // namespace game
