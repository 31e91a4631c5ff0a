#pragma once
#include <string>
#include <vector>

#include "game/services/IServicesGame.h"

namespace game {

// Keeps every quest progress request in order, for tests and scripted runs.
class RecordingServicesGame : public IServicesGame {
public:
    struct Quest {
        E_QUEST_TYPE type;
        int value;
        int target;
        bool operator==(const Quest&) const = default;
    };

    void AddQuestValue(E_QUEST_TYPE type, int value, int target) override;
    std::string BundleId() override { return bundleId; }

    std::string bundleId = kDefaultBundleId;
    const std::vector<Quest>& Quests() const { return quests_; }
    // Progress of one kind, summed.
    int Total(E_QUEST_TYPE type) const;

private:
    std::vector<Quest> quests_;
};

}  // namespace game
