#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// The round count-down dial that field widgets (landmark, special guests) share: a radial fill,
// a pulsing "full" ring, an icon, a value label and a time bubble above it.
class FieldTimerDial {
public:
    struct Look {
        float rootSize;
        float frameSize;
        float iconY, iconSize;
        float valueY, valueHeight, valueFont;
        float bubbleY, bubbleWidth, bubbleHeight, bubbleFont;
        std::string iconSprite;
        bool iconTakesTaps;
    };
    // Builds the dial under parent as name; the caller adds its behaviour to the returned root.
    static engine::GameObject* Build(const std::string& name, engine::GameObject* parent, const Look& look);
    // Pops the time bubble up for three seconds; a bubble already up is left to run.
    static void ShowBubble(engine::GameObject* bubble);
};

}  // namespace game
