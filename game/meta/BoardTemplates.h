#pragma once

namespace game {

// The fortune board, the roulette and the landmark pop-ups, with their show operations.
void RegisterBoardTemplates();

}  // namespace game
