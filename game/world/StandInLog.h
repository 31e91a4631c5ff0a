#pragma once
#include <string>

namespace game {

// Entry points of screens and features that are not built yet: each logs its name the first
// time it is called in a run and does nothing, so the game runs around the gap.
class StandInLog {
public:
    static void Call(const std::string& entryPoint);
    // How often an entry point was called in this run (tests).
    static int Count(const std::string& entryPoint);
};

}  // namespace game
