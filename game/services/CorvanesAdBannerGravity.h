#pragma once

namespace game {

// Banner placement, as the Android gravity values.
enum class CorvanesAdBannerGravity { TOP = 48, BOTTOM = 87 };

}  // namespace game
