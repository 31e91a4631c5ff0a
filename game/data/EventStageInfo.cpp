/*
 * Picks an automation level by scanning thresholds in order: with needs 10, 20 and levels 3, 5,
 * floor level 11 gives 5.
 */
#include "game/data/EventStageInfo.h"

namespace game {

int EventStageInfo::GetAutoLevel(int level, bool startlayer) const {
    const auto& need = startlayer ? start_auto_needlv : end_auto_needlv;
    const auto& lv = startlayer ? start_auto_lv : end_auto_lv;
    for (size_t i = 0; i < need.size() && i < lv.size(); ++i)
        if (need[i] >= level) return lv[i];
    return lv.empty() ? 0 : lv.back();
}

}  // namespace game
