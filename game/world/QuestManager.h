#pragma once
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"
#include "game/data/GameEnums.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AnimationListener;
class EventRewardInfo;
class QuestItem;
class Stage_QuestInfo;

// The quest panel of the field and the one sink of quest progress. A main stage shows its first
// uncleared quests, the bar of cleared quests and the next-stage button; an event stage shows
// three quests and the event gauge against the next pass step.
class QuestManager : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/QuestPanel";
    static constexpr const char* kMarkerTemplate = "UI/QuestPanel_EventMarker";

    std::array<engine::Ref<QuestItem>, 3> questItems;
    engine::Ref<engine::GameObject> objMain;
    engine::Ref<engine::GameObject> objEvent;
    engine::Ref<engine::Slider> sliderQuestBar;
    engine::Ref<engine::Text> lbStage;
    engine::Ref<engine::Button> btnNextStage;
    engine::Ref<engine::Text> lbAllClear;
    engine::Ref<engine::GameObject> pfEventQuestClearCount;
    engine::Ref<engine::GameObject> parentEventQuestCount;
    engine::Ref<engine::Slider> sliderEventBar;
    engine::Ref<engine::Text> lbEventValue;
    engine::Ref<engine::Text> lbEventTimer;
    engine::Ref<engine::Button> btnEventBuyPass;
    engine::Ref<engine::Image> spPassIcon;
    engine::Ref<engine::GameObject> objEventReward_Nor;
    engine::Ref<engine::GameObject> objEventReward_Pre;
    engine::Ref<engine::Image> spEventReward;
    engine::Ref<engine::Image> spEventReward_Nor;
    engine::Ref<engine::Image> spEventReward_Pre;
    engine::Ref<engine::Animator> aniEvent_Gauge;
    engine::Ref<AnimationListener> aniEvent_Listener;
    std::vector<engine::Ref<engine::GameObject>> listEventQuestCount;
    const std::vector<Stage_QuestInfo>* stageQuestInfo = nullptr;
    const EventRewardInfo* eventRewardInfo = nullptr;
    float eventTimer = 0;
    bool isEventTime = false;
    bool isEventGaugeAni = false;

    void AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target);
    void AddQuestValue(int type, const engine::BigInteger& value, int targetLayer);
    // What the sink was told, summed by kind and target (tests read what reporters sent).
    engine::BigInteger Received(E_QUEST_TYPE type, int target) const;
    // The scene's quest manager, or null (no scene, or a scene being torn down).
    static QuestManager* Current();
    // AddQuestValue on the scene's quest manager; nothing without one.
    static void Add(E_QUEST_TYPE type, const engine::BigInteger& value, int target);

    void InitStageQuestData(int gameType, int stage);
    void RedrawStageQuestSort();
    void RedrawQuestValue();
    void RedrawQuestValue(int uiOrder);
    bool IsStageClear() const;
    bool IsQuestAllClear() const;
    void OnClick_NextStage();
    void RedrawPassIcon();
    void RedrawEventRewardIcon();
    void RedrawEventValue(bool isAniCheck);
    void StartEventValueAni();
    void RedrawEventTimer();
    void RedrawQuestTitleAll();
    void DrawStage(int stage);
    void OnClick_EventBuyPass();
    void OnClick_EventReward();
    int GetMaxStageQuestCount() const;
    const Stage_QuestInfo* GetNextQuestInfo() const;

    // The panel from its template under this object, its parts bound and its buttons wired.
    void AttachPanel();

    void Update() override;
    std::string TypeName() const override { return "QuestManager"; }

    static void RegisterTemplates();

private:
    void InitEventStage(int gameType);
    void RedrawQuestCount();
    void RunTutorialHooks(const Stage_QuestInfo& quest);
    void EventValueAni_Listener(const std::string& key);
    bool IsEventStage() const;

    std::map<std::pair<int, int>, engine::BigInteger> received_;
};

}  // namespace game
