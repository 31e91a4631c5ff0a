#pragma once
#include <functional>
#include <string>

namespace engine {

// Process-wide state (singletons, static fields) registers how to reset itself, so a host can
// quit and boot the game again in one process.
class ProcessState {
public:
    static void Register(const std::string& name, std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
