/*
 * Keeps a smoothed frame time with a text form, and switches debug objects off.
 */
#include "game/ui/DebugMarkers.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void frame_count::Start() { engine::Time::SetTargetFrameRate(60); }

// Moves a tenth of the way to the newest frame: from 10 ms, a 20 ms frame gives 11 ms.
void frame_count::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string frame_count::Label() const {
    char buf[64];
    const double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", deltaTime * 1000.0, fps);
    return buf;
}

void DebugObject::Awake() { gameObject()->SetActive(false); }

}  // namespace game
