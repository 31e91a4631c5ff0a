#pragma once

namespace game {

// The event button's pop-ups and the season pass: templates and show operations.
void RegisterEventTemplates();

}  // namespace game
