/*
 * Keeps the state of one offer slot: SetPack starts its time, the table row gives its length, and
 * IsView combines both with the bought flag.
 */
#include "game/data/IngamePackageData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/GameUtil.h"
#include "game/data/TableManager.h"
#include "game/data/UserShopData.h"

namespace game {

// isBuy and beIdx stay as they are; while isBuy is set, IsView remains false.
void IngamePackageData::SetPack(int packageIdx) {
    idx = packageIdx;
    timer = GameUtil::GetNowTimeSec();
}

void IngamePackageData::InitPack() {
    idx = 0;
    timer = -1;
    isBuy = false;
    beIdx.clear();
}

// Without an owner the flag changes in memory only.
void IngamePackageData::SetPurchase() {
    isBuy = true;
    if (owner_)
        owner_->Save_ShopData();
    else
        engine::Log::Error("IngamePackageData : a slot without its shop record cannot be saved");
}

const PackageInGameInfo* IngamePackageData::GetPackageInGameInfo() const {
    if (idx == 0 || !TableManager::Exists()) return nullptr;
    return TableManager::Instance()._dataPackageInGame.GetPackageInfo(idx);
}

int IngamePackageData::GetRemainTimer() const {
    if (idx == 0 || timer <= 0) return 0;
    const PackageInGameInfo* info = GetPackageInGameInfo();
    if (!info) return 0;
    // With appear_time 3600, timer 1000 and now 1600, 3000 seconds remain. Clamping comes before
    // the cast, so an expired offer gives 0 and a huge value cannot wrap.
    const int64_t remain = info->appear_time + timer - GameUtil::GetNowTimeSec();
    return static_cast<int>(std::clamp<int64_t>(remain, 0, INT32_MAX));
}

bool IngamePackageData::IsView() const { return idx != 0 && !isBuy && GetRemainTimer() > 0; }

bool IngamePackageData::IsBeIdx(int packageIdx) const {
    return packageIdx == idx || std::find(beIdx.begin(), beIdx.end(), packageIdx) != beIdx.end();
}

}  // namespace game
