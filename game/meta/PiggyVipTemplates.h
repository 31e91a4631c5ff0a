#pragma once

namespace game {

// The piggy bank, VIP and daily pack pop-ups.
void RegisterPiggyVipTemplates();

}  // namespace game
