#pragma once

namespace game {

// The rewarded-video offer pop-ups: balloon, booster and mascot cookie.
void RegisterAdOfferTemplates();

}  // namespace game
