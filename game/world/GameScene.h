#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class AdManager;
class FieldCameraControll;
class GameField;
class GamePopup;
class GameSceneHooks;
class GameUI;
class InGameUI;
class PackageManager;

// The game scene's hub on its "Main Camera": the start-up, the stage build and the switch
// between the main stage and an event stage, the one-second scheduler, and the application's
// pause, resume and quit.
class GameScene : public engine::Behaviour {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kSceneName = "GameScene";
    static constexpr const char* kCameraName = "Main Camera";

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<game::FieldCameraControll> _fieldCameraControll;
    engine::Ref<GameField> gameField;
    engine::Ref<GamePopup> gamePopup;
    engine::Ref<GameUI> gameUI;
    engine::Ref<InGameUI> ingameUI;
    engine::Ref<AdManager> adManager;
    engine::Ref<PackageManager> packageManager;
    engine::Ref<engine::GameObject> effectCanvas;
    bool isLoadComplete = false;
    float _timer = 0;
    int gameType = 0;

    // The scene's hub, found on "Main Camera" when the cached one is gone; null without a scene.
    static GameScene* Instance();
    // The cached hub, without a look-up.
    static GameScene* GetInstance();
    engine::Vec2 MainScreenSize() const;
    game::FieldCameraControll* FieldCameraControll();
    int GameType() const { return gameType; }
    void SetGameType(int type) { gameType = type; }

    void SetGameStage(int stage, bool initData, bool killAni);
    void InitGameStage();
    void SetGameChange(int newGameType);
    void LoadDataStartGame(bool isVip);
    void SetNextStage();
    void MoveCamera(float posY, bool ani, std::function<void()> cb);
    void MoveCamera_TargetLayer(int layerOrder, bool ani, std::function<void()> cb);
    void SendLocalPushList();
    void CheckGameVersion();
    void OnClick_GameVersion();
    void StartTutorialCheck();
    void TimeSecondScheduler();

    // Whether the local version is at or below the remote one, compared number by number
    // ("2.0" is above "1.9.9"; missing parts count 0, unreadable ones 0).
    static bool IsVersionAtOrBelow(const std::string& local, const std::string& remote);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    std::string TypeName() const override { return "GameScene"; }

    // The scene's objects: camera, HUD, pop-up manager, in-field layer, field and helpers.
    static void BuildScene(engine::Scene& scene);

    // The event pop-up of the start-up (with its tutorial and stage gates) and of the
    // next-stage pop-up's end (without them).
    void CheckEventPopup(bool gates);

private:
    std::shared_ptr<GameSceneHooks> hooks_;
};

}  // namespace game
