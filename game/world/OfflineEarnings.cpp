#include "game/world/OfflineEarnings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Time.h"
#include "game/data/LayerLevelValueInfo.h"
#include "game/data/TableManager.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/ui/GamePopup.h"
#include "game/ui/IUiTutorial.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailManager.h"
#include "game/world/RailObject.h"
#include "game/world/WorldEnums.h"

namespace game {
namespace {

int SaturateToInt(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

engine::BigInteger TimewarpMin() {
    return engine::BigInteger(TableManager::GetDefineValueInt("timewrap_min"));
}

// Whole items: a count far beyond any line is held at the int64 range rather than wrapped.
int64_t TruncCount(double v) {
    if (!(v > 0)) return 0;
    if (v >= 9.0e18) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(v);
}

bool Automated(const RailObject* rail) { return rail && rail->IsCanAuto(false) == E_LAYER_AUTO::ACTIVATE; }

}  // namespace

void OfflineEarnings::setOfflineReward() {
    UserData& root = UserData::Instance();
    const int64_t leave = root.getGameTimeTick();
    if (leave <= 0) return;
    // A clock set back gives a negative absence, which the minimum turns away; the leave time
    // then stays where it was (setGameTimeTick never moves it back).
    const int64_t leaveSec = TicksToSeconds(leave);
    const int absence = SaturateToInt(TicksToSeconds(engine::Clock::UtcNowTicks()) - leaveSec);
    if (absence < TableManager::GetDefineValueInt("offline_min_time")) return;
    // The pop-up may wait in the queue while the leave time is stored anew below: it is given
    // the leave time of this absence, so the booster's share is the same whenever it opens.
    if (root.StageData().GetStage() >= TableManager::GetDefineValueInt("offline_start_stage") &&
        !IUiTutorial::Get().IsPalyingTutorial(-1))
        if (GamePopup* popup = GamePopup::Instance())
            popup->ShowPopup_Offline(std::min(absence, TableManager::GetDefineValueInt("offline_max_time")),
                                     leaveSec);
    root.CheckNextDay();
}

engine::BigInteger OfflineEarnings::GetOfflineGold(int timeSec, bool autoPenalty, int64_t leaveSec) {
    UserData& root = UserData::Instance();
    if (leaveSec <= 0) leaveSec = TicksToSeconds(root.getGameTimeTick());
    if (leaveSec <= 0) leaveSec = engine::Clock::UtcNowSeconds();
    const int64_t boostEnd = root.StageData().GetBuffData(0).GetBuffDataSecond();
    int64_t overlap = boostEnd > leaveSec ? boostEnd - leaveSec : 0;
    overlap = std::min<int64_t>(overlap, timeSec);
    // The time the booster still ran is counted twice.
    engine::BigInteger gold = checkOfflineGold(SaturateToInt(int64_t{timeSec} + overlap), autoPenalty, true);
    return std::max(gold, TimewarpMin());
}

engine::BigInteger OfflineEarnings::checkOfflineGold(int t, bool autoPenalty, bool isBasicGold) {
    GameScene* scene = GameScene::Instance();
    GameField* field = scene ? scene->gameField.get() : nullptr;
    RailManager* rails = RailManager::Current();
    RailLayerStart* start = rails ? rails->GetLayerStart() : nullptr;
    if (!field || !field->stageInfo || !start || !start->LayerStartValueInfo()) return TimewarpMin();
    const double S = start->LayerStartValueInfo()->GetSpeed();
    // A start floor without a cool time would make items without end.
    if (!(S > 0) || S > t) return TimewarpMin();

    const int64_t cycles = TruncCount(t / S);
    int64_t d = cycles;
    if (!Automated(rails->GetRailStart()) && autoPenalty)
        d = TruncCount(TableManager::GetDefineValue("offline_dishwashing_deduct") / 100.0 *
                       static_cast<double>(cycles));
    engine::BigInteger total = engine::BigInteger(d) * start->GetStartGold();

    const engine::BigInteger layerDeduct(
        Table_Define::TruncateToInt(TableManager::GetDefineValue("offline_layer_deduct")));
    double T = S, f = S;
    for (RailObject* floor : rails->GetRailObjectList()) {
        if (!floor->IsOpenRail()) break;
        const LayerLevelValueInfo* level = floor->GetLayerLevelInfo();
        const double v = level ? level->GetSpeed() : 0;
        const int k = floor->GetOpenSlotCount();
        if (f > v)
            f = v;
        else
            f = std::max(f, k > 0 ? v / k : std::numeric_limits<double>::infinity());
        const int64_t h = TruncCount(t / (T + 6 + f));
        engine::BigInteger gold = engine::BigInteger(std::min(d, h)) * floor->GetLayerGold(isBasicGold);
        if (autoPenalty && !Automated(floor)) gold = gold * layerDeduct / engine::BigInteger(100);
        total += gold;
        T += f;
    }
    return total;
}

}  // namespace game
