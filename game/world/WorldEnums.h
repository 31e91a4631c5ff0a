#pragma once

namespace game {

// The kind of a segment of the production line.
enum class E_LAYER_TYPE { START = 0, SIDE = 1, END = 2 };

// A floor's automation: automated, may be automated, card levels too low.
enum class E_LAYER_AUTO { ACTIVATE = 1, DEACTIVATE = 2, CANNOT = 3 };

}  // namespace game
