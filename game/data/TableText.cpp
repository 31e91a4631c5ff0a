/*
 * Looks up the text of a key through a replaceable function, falling back to the localisation
 * service while none is installed.
 */
#include "game/data/TableText.h"

#include "engine/core/ProcessState.h"
#include "game/data/LocalizationManager.h"

namespace game {
namespace {
std::function<std::string(const std::string&)>& Source() {
    static std::function<std::string(const std::string&)> source;
    static const bool registered = [] {
        // Registered on first use, so a source installed in one run does not carry over a process
        // reset.
        engine::ProcessState::Register("game.TableText", [] { Source() = nullptr; });
        return true;
    }();
    (void)registered;
    return source;
}
}  // namespace

std::string TableText::Get(const std::string& key) {
    auto& source = Source();
    return source ? source(key) : LocalizationManager::Instance().GetLocal(key);
}

void TableText::SetSource(std::function<std::string(const std::string&)> source) {
    Source() = std::move(source);
}

void TableText::ClearSource() { Source() = nullptr; }

}  // namespace game
