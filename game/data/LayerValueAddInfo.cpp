/*
 * Maps a floor level to a card-level sum by scanning the thresholds in stored order.
 */
#include "game/data/LayerValueAddInfo.h"

namespace game {

int LayerValueAddInfo::GetAutoLevel(int level) const {
    // With thresholds 10 and 20, level 11 gives auto_lv[1]; the shorter list bounds the scan.
    for (size_t i = 0; i < auto_needlv.size() && i < auto_lv.size(); ++i)
        if (auto_needlv[i] >= level) return auto_lv[i];
    return auto_lv.empty() ? 0 : auto_lv.back();
}

}  // namespace game
