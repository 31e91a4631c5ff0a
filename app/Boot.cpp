#include "app/Boot.h"

#include "game/world/Boot.h"

namespace app {

void BootGame() { game::Boot(); }

}  // namespace app
