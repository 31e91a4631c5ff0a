/*
 * Keeps the ordered list of sorting layer names and turns a name into its place in that list. The
 * state is created on first use, never freed, and registers Reset with ProcessState at that
 * moment. Set and Reset also forget which unknown names were logged, so these are logged again
 * under the new list.
 */
#include "engine/sprites/SortingLayers.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

std::vector<std::string> Defaults() {
    return {"Default", "Back", "Field", "Middle", "Front", "UI", "Popup", "Effect", "Top"};
}

struct State {
    std::vector<std::string> names = Defaults();
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State* s = [] {
        auto* st = new State;
        ProcessState::Register("engine.SortingLayers", [] { SortingLayers::Reset(); });
        return st;
    }();
    return *s;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    S().names = names.empty() ? Defaults() : std::move(names);
    S().warned.clear();
}

const std::vector<std::string>& SortingLayers::Names() { return S().names; }

// A name listed twice gets its first place. An unknown one gets 0, whichever layer stands first in
// the list.
int SortingLayers::Index(std::string_view name) {
    auto& n = S().names;
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    if (S().warned.insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer '" + std::string(name) + "': drawn as \"Default\"");
    return 0;
}

bool SortingLayers::Exists(std::string_view name) {
    for (auto& s : S().names)
        if (s == name) return true;
    return false;
}

void SortingLayers::Reset() {
    S().names = Defaults();
    S().warned.clear();
}

}  // namespace engine
