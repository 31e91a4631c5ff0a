#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/platform/BigInteger.h"
#include "game/data/GameEnums.h"

namespace game {

// The quest panel and the one sink of quest progress. The panel and the progress rules come
// with the quest feature; this build answers the stage-clear questions from the saved quest
// slots and logs the progress it is given.
class QuestManager : public engine::Behaviour {
public:
    void AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target);
    // What the progress sink was told, summed by kind and target, until the quest rules exist.
    engine::BigInteger Received(E_QUEST_TYPE type, int target) const;
    // The scene's quest manager, or null (no scene, or a scene being torn down).
    static QuestManager* Current();
    // AddQuestValue on the scene's quest manager; nothing without one.
    static void Add(E_QUEST_TYPE type, const engine::BigInteger& value, int target);
    void InitStageQuestData(int gameType, int stage);
    // Every quest slot of the stage claimed.
    bool IsQuestAllClear() const;
    // The main stage's clear rule: claimed quests reach the stage row's quest_require_count.
    bool IsStageClear() const;

    std::string TypeName() const override { return "QuestManager"; }

private:
    std::map<std::pair<int, int>, engine::BigInteger> received_;
};

}  // namespace game
