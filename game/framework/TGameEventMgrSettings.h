#pragma once

namespace game {

// Settings of the bus; it has none yet.
class TGameEventMgrSettings {};

}  // namespace game
