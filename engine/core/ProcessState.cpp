#include "engine/core/ProcessState.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
    static std::vector<std::pair<std::string, std::function<void()>>> v;
    return v;
}
}  // namespace

void ProcessState::Register(const std::string& name, std::function<void()> reset) {
    for (auto& [n, fn] : Resets())
        if (n == name) {
            fn = std::move(reset);
            return;
        }
    Resets().emplace_back(name, std::move(reset));
}

void ProcessState::ResetAll() {
    // Latest registrations first: later layers may lean on earlier ones while resetting.
    auto copy = Resets();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) it->second();
}

}  // namespace engine
