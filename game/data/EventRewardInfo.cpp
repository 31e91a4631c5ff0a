/*
 * Finds a season-pass step by scanning thresholds in list order: with 10 and 20, 10 points give
 * step 1.
 */
#include "game/data/EventRewardInfo.h"

namespace game {

int EventRewardInfo::GetValue_Order(const engine::BigInteger& value) const {
    const int count = GetRewardCount();
    for (int i = 0; i < count; ++i)
        if (value < list_value[static_cast<size_t>(i)]) return i;
    return count - 1;
}

}  // namespace game
