/*
 * Passes quest progress and event gauge calls to the implementation held in one shared slot, or
 * logs them while the slot is empty. Logged progress is not added up anywhere, so it does not
 * reach an implementation installed afterwards.
 */
#include "game/data/IQuestHooks.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace game {
namespace {

class LoggingQuestHooks : public IQuestHooks {
public:
    // The text carries the type as its enum number, the amount in full and the target, so lost
    // progress can be read from the log.
    void AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target) override {
        engine::Log::Info("QuestManager.AddQuestValue(" + std::to_string(static_cast<int>(type)) + ", " +
                          value.ToString() + ", " + std::to_string(target) + ") : no quest manager yet");
    }
    void StartEventValueAni() override {
        engine::Log::Info("QuestManager.StartEventValueAni : no quest manager yet");
    }
    void RedrawEventValue(bool) override {
        engine::Log::Info("QuestManager.RedrawEventValue : no quest manager yet");
    }
};

std::shared_ptr<IQuestHooks>& Slot() {
    static std::shared_ptr<IQuestHooks> slot;
    static const bool registered = [] {
        engine::ProcessState::Register("game.IQuestHooks", [] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return slot;
}

}  // namespace

IQuestHooks& IQuestHooks::Get() {
    static LoggingQuestHooks logging;
    auto& slot = Slot();
    return slot ? *slot : static_cast<IQuestHooks&>(logging);
}

// Takes shared ownership; the slot releases the previous implementation.
void IQuestHooks::Set(std::shared_ptr<IQuestHooks> hooks) { Slot() = std::move(hooks); }

}  // namespace game
