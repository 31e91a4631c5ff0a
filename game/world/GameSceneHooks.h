#pragma once
#include <memory>
#include <string>

#include "game/data/IFieldHooks.h"
#include "game/data/IQuestHooks.h"
#include "game/services/IServicesGame.h"
#include "game/ui/IUiScene.h"

namespace game {

// What the records, the HUD, the pop-ups and the platform services ask of the game scene,
// answered by the scene, its line and its quest manager while the scene lives.
class GameSceneHooks : public IFieldHooks, public IQuestHooks, public IUiScene, public IServicesGame {
public:
    // Installs one set for every interface, plus the game-type, stage and floor sources.
    static std::shared_ptr<GameSceneHooks> Install();
    // Takes them back down, when they are still the ones installed.
    static void Uninstall(const std::shared_ptr<GameSceneHooks>& hooks);

    // ---- records ----
    void RedrawRailOpenButton() override;
    void RedrawSlotPrice() override;
    void RedrawAllSlotBtn() override;
    void RefreshLayerGold(int cardIdx, bool drawBtn) override;
    int GetLayerCardTotalBonusValue(int layerIdx) override;
    void RedrawCardNpc(int cardIdx) override;
    void RedrawSpecialGuest(int cardIdx) override;
    void RedrawLandmarkProgress() override;
    std::vector<int> GetNotAutoRailCardIdx() override;
    std::vector<int> GetAllRailCardIdx() override;
    int GetEndRailLayerOrder() override;
    engine::BigInteger GetOfflineGold(int timeSec, bool autoPenalty) override;

    // ---- quests ----
    void AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target) override;
    void StartEventValueAni() override;
    void RedrawEventValue(bool isAniCheck) override;

    // ---- HUD and pop-ups ----
    bool IsLoadComplete() override;
    int GetStage() override;
    void MoveCamera(float posY, bool ani, std::function<void()> cb) override;
    void FieldTouchDown(bool isUI) override;
    void FieldTouchUp() override;
    void SetActiveField(bool show) override;
    std::optional<float> StartFloorReadyY() override;
    std::vector<float> ReadySlotFloorYs() override;
    std::optional<float> EndFloorAlarmY() override;
    std::optional<float> LandmarkY() override;
    std::optional<float> SpecialGuestCompleteY() override;
    std::optional<float> FortuneCookieAlarmY() override;
    bool StartFloorCanAutomate() override;
    bool EndFloorCanAutomate() override;
    int MiddleFloorCount() override;
    // order: the 0-based position from the top, as the bottom bar walks them.
    bool IsMiddleFloorOpen(int order) override;
    bool MiddleFloorCanAutomate(int order) override;
    void RedrawRailOpenGoldIcon() override;
    void ShowSlotPrice(const engine::BigInteger& price, engine::Vec3 worldPos,
                       std::function<void()> cb) override;
    void HideSlotPrice() override;
    void InitTerrace(engine::GameObject* terraceView) override;

    // ---- platform services ----
    void AddQuestValue(E_QUEST_TYPE type, int value, int target) override;
    std::string BundleId() override;
};

}  // namespace game
