#pragma once

namespace game {

// The reward pop-ups, their cells and the card cell they draw, with their show operations.
void RegisterRewardTemplates();

}  // namespace game
