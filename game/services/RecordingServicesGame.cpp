/*
 * Appends each quest request to a list and sums values by kind on demand; targets play no part.
 */
#include "game/services/RecordingServicesGame.h"

namespace game {

void RecordingServicesGame::AddQuestValue(E_QUEST_TYPE type, int value, int target) {
    quests_.push_back({type, value, target});
}

int RecordingServicesGame::Total(E_QUEST_TYPE type) const {
    int sum = 0;
    for (auto& q : quests_)
        if (q.type == type) sum += q.value;
    return sum;
}

}  // namespace game
