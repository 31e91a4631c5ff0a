#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/BigInteger.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class QuestInfo;
class Stage_QuestInfo;

// A quest row of the field's quest panel: the quest's icon, title, progress and reward. The
// panel decides which quest a row holds; a tap opens the quest's detail, where it is claimed.
class QuestItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Slider> slider_value;
    engine::Ref<engine::Text> lbTitle;
    engine::Ref<engine::Text> lbValue;
    engine::Ref<engine::GameObject> objQuestInfo;
    engine::Ref<engine::GameObject> objComplete;
    engine::Ref<engine::Text> lbRewardCnt;
    engine::Ref<engine::Text> lbRewardComplete;
    engine::Ref<engine::Image> spRewardIcon;
    engine::Ref<engine::Image> spRewardIcon_bar;
    const Stage_QuestInfo* stageQuestInfo = nullptr;
    const QuestInfo* questInfo = nullptr;
    // Run after each progress redraw (set while the quest's detail pop-up is open).
    std::function<void()> cb_Value;

    // Null hides the row; otherwise the row takes the quest and its kind record and draws them.
    void SetQuestData(const Stage_QuestInfo* info);
    void RedrawTitleLocal();
    // Only while the row is shown.
    void RedrawValue();
    void OnClick_Quest();

    void Set_CB_Value(std::function<void()> action) { cb_Value = std::move(action); }
    void Remove_CB_Value() { cb_Value = nullptr; }
    const Stage_QuestInfo* GetStageQuestInfo() const { return stageQuestInfo; }
    const QuestInfo* GetQuestInfo() const { return questInfo; }
    bool IsQuestEqual(int kind, int target) const;
    bool IsQuestEqualOrder(int order) const;
    int GetQuestOrder() const;
    // The saved progress has reached the goal.
    bool IsComplete() const;

    // Debug tools: the reward at once, or the progress set to the goal.
    void SetQuestClear();
    void SetQuestMax();

    // The row's parts and its tap, built on the row's background (the quest panel's template).
    static QuestItem* BuildRow(engine::Image* background);

    std::string TypeName() const override { return "QuestItem"; }

private:
    // The progress the text and bar show: every quest count redraws the rows, most unchanged.
    const Stage_QuestInfo* shownQuest_ = nullptr;
    engine::BigInteger shownProgress_;
    float shownRatio_ = 0;
};

}  // namespace game
