#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class QuestInfo;
class Stage_QuestInfo;

// A quest row of the field's quest panel. The panel decides which quest a row holds; the row's
// drawing, its tap and the claim come with the quest row screen, so until then the row keeps its
// quest and logs the redraws it is asked for.
class QuestItem : public engine::Behaviour {
public:
    const Stage_QuestInfo* stageQuestInfo = nullptr;
    const QuestInfo* questInfo = nullptr;
    // Run after each progress redraw (set while the quest's detail pop-up is open).
    std::function<void()> cb_Value;

    // Null hides the row; otherwise the row takes the quest and its kind record and draws them.
    void SetQuestData(const Stage_QuestInfo* info);
    // Only while the row is shown.
    void RedrawValue();
    void RedrawTitleLocal();

    std::string TypeName() const override { return "QuestItem"; }
};

}  // namespace game
