/*
 * Fills the engine's registries at start-up and then enters the first scene. RegisterGame is a
 * flat run of registration calls: services and shared templates first, then figure data, field
 * objects and pop-ups, and the two scenes at the end. It loads nothing itself, so a caller can
 * register and then pick another scene. Boot is that call followed by loading the splash scene.
 */
#include "game/world/Boot.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "game/framework/FrameworkStandIns.h"
#include "game/meta/BoardTemplates.h"
#include "game/meta/AdOfferTemplates.h"
#include "game/meta/CardUpgradeTemplates.h"
#include "game/meta/EventTemplates.h"
#include "game/meta/PiggyVipTemplates.h"
#include "game/meta/Popup_Card.h"
#include "game/meta/Popup_Package_Simple.h"
#include "game/meta/Popup_QuestInfo.h"
#include "game/meta/RewardTemplates.h"
#include "game/meta/ShopTemplates.h"
#include "game/services/FakeStoreDialog.h"
#include "game/services/PellamRec.h"
#include "game/services/PlatformWrappers.h"
#include "game/services/standins/PluginStandIns.h"
#include "game/ui/Popup_BoxTest.h"
#include "game/ui/RegisterUiTemplates.h"
#include "game/ui/TutorialManager.h"
#include "game/world/AdManager.h"
#include "game/world/FieldFactory.h"
#include "game/world/FloorControlTemplates.h"
#include "game/world/FortuneCookie.h"
#include "game/world/GameScene.h"
#include "game/world/Landmark.h"
#include "game/world/LayerLevelUpButton.h"
#include "game/world/Popup_NextStage.h"
#include "game/world/Popup_Offline.h"
#include "game/world/Popup_StageClear.h"
#include "game/world/RailItem.h"
#include "game/world/RailLayerEnd.h"
#include "game/world/RailLayerStart.h"
#include "game/world/RailObject.h"
#include "game/world/SplashManager.h"
#include "game/world/Terrace.h"

namespace game {
namespace {

// No art ships: the field's skeletal figures are registered with the lengths their
// animations play for.
void RegisterFigureData() {
    // Each entry pairs an animation name with its length. The names are plain strings, so an
    // animation renamed in the code that plays it has to be renamed here too.
    engine::SkeletonDataInfo worker;
    worker.animations = {{"worker_idle", 1.f},     {"worker_waiting", 1.f}, {"card_show", 0.6f},
                         {"worker_bake", 1.f},     {"worker_cashier", 1.f}, {"worker_chop", 1.f},
                         {"worker_decorate", 1.f}, {"worker_grill", 1.f},   {"worker_plate", 1.f},
                         {"worker_scoop", 1.f},    {"worker_stir", 1.f},    {"worker_wash", 1.f}};
    engine::SkeletonData::Register("worker_SkeletonData", worker);
    engine::SkeletonDataInfo figures;
    // A floor's card goes back to "worker_idle" after its level-up show, as the workers do.
    figures.animations = {
        {"card_idle", 1.2f}, {"card_show", 0.6f}, {"guest_move", 1.f}, {"worker_idle", 1.f}};
    // Filed under FieldFactory's own constant, so the key is shared with that class, while the
    // worker and rail data use literal names that have to be repeated exactly wherever they are
    // looked up.
    engine::SkeletonData::Register(FieldFactory::kFigureData, figures);
    engine::SkeletonDataInfo rail;
    rail.animations = {{"rail_start", 1.f}, {"rail_run", 1.f}, {"rail_end", 1.f}};
    engine::SkeletonData::Register("rail_SkeletonData", rail);
}

}  // namespace

// Several classes register through their own static RegisterTemplate or RegisterTemplates; the
// free functions cover the rest. A new template needs its call added to this list, so that it is
// known before the code that asks for it by name runs.
void RegisterGame() {
    RegisterFrameworkStandIns();
    RegisterPluginStandIns();
    RegisterPlatformWrappers();
    RegisterPortalServices();
    RegisterStoreTemplates();
    RegisterUiTemplates();
    RegisterFigureData();
    RailObject::RegisterTemplates();
    RailItem::RegisterTemplate();
    RailLayerStart::RegisterTemplate();
    RailLayerEnd::RegisterTemplate();
    Landmark::RegisterTemplate();
    Terrace::RegisterTemplate();
    FortuneCookie::RegisterTemplates();
    LayerLevelUpButton::RegisterTemplate();
    RegisterFloorControlTemplates();
    RegisterRewardTemplates();
    RegisterShopTemplates();
    Popup_Card::RegisterTemplate();
    Popup_StageClear::RegisterTemplate();
    Popup_NextStage::RegisterTemplate();
    Popup_Offline::RegisterTemplate();
    Popup_QuestInfo::RegisterTemplate();
    RegisterCardUpgradeTemplates();
    RegisterCardShowTemplates();
    RegisterBoardTemplates();
    RegisterTutorial();
    AdManager::RegisterTemplates();
    RegisterAdOfferTemplates();
    RegisterEventTemplates();
    RegisterPiggyVipTemplates();
    Popup_Package_Simple::RegisterTemplates();
    RegisterDebugTools();
    // Index, name and builder come from the scene class itself. BuildScene is passed as a function
    // and is not called here, so registering a scene creates none of its objects.
    engine::SceneManager::RegisterScene(SplashManager::kBuildIndex, SplashManager::kSceneName,
                                        SplashManager::BuildScene);
    engine::SceneManager::RegisterScene(GameScene::kBuildIndex, GameScene::kSceneName, GameScene::BuildScene);
}

void Boot() {
    // Has to come first: the load below finds the splash scene by the build index registered in
    // this call.
    RegisterGame();
    engine::SceneManager::LoadSceneNow(SplashManager::kBuildIndex);
}

}  // namespace game
