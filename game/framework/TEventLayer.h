#pragma once

namespace game {

// The bus's layers. Each layer owns one block of listener ids, maxEventCount wide.
class TEventLayer {
public:
    static constexpr int maxEventCount = 65536;

    enum class LayerEnum : int {
        KERNEL_EVT = 0,
        UI_EVT = 1,
        AUDIO_EVT = 2,
        GAMEPLAY_EVT = 3,
        CORVANES_INTERNAL = 4,
    };
};

}  // namespace game
