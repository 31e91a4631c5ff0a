#pragma once

namespace game {

// Which counters of the top bar a pop-up lifts above its dim.
enum class E_GOODS_ORDERSTATE {
    GEM = 0,
    GOLD = 1,
    COOKIE = 2,
    GEM_GOLD = 3,
    GEM_COOKIE = 4,
    GOLD_COOKIE = 5,
    ALL = 6
};

// Where a bar is drawn: its own container, above the middle pop-up layer, above the front one.
enum class E_ORDER_UI { ORDER_NORMAL = 0, ORDER_MIDDLE = 1, ORDER_FRONT = 2 };

// The pack the shop focuses on when it opens from a field feature.
enum class E_SHOP_FOCUSPACK { VIP = 1, GOODS = 2, FORTUNE = 3 };

// State of the event button and mode of the event pop-up.
enum class E_EVENT_TYPE { NONE = 0, PRE = 1, ENTER = 2, PASSINFO = 3, REWARD = 4, EXIT = 5, STAGE_LOCK = 6 };

}  // namespace game
