#pragma once
#include <string>

#include "game/data/GameEnums.h"

namespace game {

// One step of a tutorial.
class TutorialInfo {
public:
    int tutoIdx = 0;
    int tutoType = 0;
    std::string text;  // text key; the action key of an ACTION step
    int target_Type = 0;
    int target_Idx = 0;
    float target_Value = 0;

    int GetTutorialIdx() const { return tutoIdx; }
    int GetTutorialType() const { return tutoType; }
    E_TUTORIAL_TYPE GetTutorialType_E() const { return static_cast<E_TUTORIAL_TYPE>(tutoType); }
    E_TUTORIAL_TARGET GetTarget_Type() const { return static_cast<E_TUTORIAL_TARGET>(target_Type); }
    int GetTarget_Idx() const { return target_Idx; }
    float GetTarget_Value() const { return target_Value; }
    std::string GetText() const;
    const std::string& GetActionKey() const { return text; }
};

}  // namespace game
