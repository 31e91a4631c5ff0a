#pragma once

namespace game {

// The floor controls' pop-ups and widgets: templates and show operations.
void RegisterFloorControlTemplates();

}  // namespace game
