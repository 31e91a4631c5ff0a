#pragma once

namespace game {

// One daily pack (packages 13 to 16): bought since the last daily reset, and bought at all.
class DailyABC_PackageData {
public:
    int idx = 0;
    int buyCount = 0;  // never reset
    bool isBuy = false;

    void SetBuy(int packIdx, bool buy) {
        idx = packIdx;
        isBuy = buy;
        ++buyCount;
    }
    void ResetBuy() { isBuy = false; }
    int GetIdx() const { return idx; }
    bool IsBuy() const { return isBuy; }
};

}  // namespace game
