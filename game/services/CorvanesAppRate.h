/*
 * Declares a singleton component whose platform flag is static, while the pause and focus flags
 * belong to the instance.
 */
#pragma once
#include <string>

#include "game/framework/SingletonMono.h"

namespace game {

// The rating-prompt bookkeeping. This edition shows no prompt on any platform.
class CorvanesAppRate : public SingletonMono<CorvanesAppRate> {
public:
    // Stays false until Init has run, so read it only afterwards.
    static inline bool isPCEditor = false;
    bool isPause = false;
    bool isFocus = false;

    static void Init();
    static void ShowRateApp();
    static void AppGoesToBackground(bool isInBackground);
    // Both platform initialisers are empty, so the reminder settings passed to the second have no
    // effect.
    static void Internal_InitAndroid() {}
    static void Internal_InitiOS(const std::string& appId, int daysUntilPrompt, int usesUntilPrompt,
                                 int significantEventsUntilPrompt, int timeBeforeReminding, bool debug) {}

    void OnApplicationPause(bool state) override;
    void OnApplicationFocus(bool state) override;
};

}  // namespace game
