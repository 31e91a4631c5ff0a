#pragma once

namespace game {

// The shop, its sections and rows, and the two purchase confirmations, with their show operations.
void RegisterShopTemplates();

}  // namespace game
