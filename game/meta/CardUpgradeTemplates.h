#pragma once

namespace game {

// The card upgrade pop-up.
void RegisterCardUpgradeTemplates();
// The card reveal and the card level-up show that follow a card's level change.
void RegisterCardShowTemplates();

}  // namespace game
