#pragma once
#include <memory>

#include "engine/platform/BigInteger.h"
#include "game/data/GameEnums.h"

namespace game {

// The quest manager's operations that the player records call: the one sink of quest progress
// (QuestManager.AddQuestValue) and the event gauge. The game scene installs its implementation;
// until then every call is logged and does nothing.
class IQuestHooks {
public:
    virtual ~IQuestHooks() = default;

    // target: -1 for quests that count anywhere, else matched exactly.
    virtual void AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target) = 0;
    virtual void StartEventValueAni() = 0;
    virtual void RedrawEventValue(bool isAniCheck) = 0;

    static IQuestHooks& Get();
    static void Set(std::shared_ptr<IQuestHooks> hooks);
};

}  // namespace game
