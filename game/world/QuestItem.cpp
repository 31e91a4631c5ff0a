/*
 * Binds a row to a quest and its kind record, hides it when there is none, and passes value
 * redraws on to a callback.
 */
#include "game/world/QuestItem.h"

#include "engine/core/GameObject.h"
#include "game/data/Stage_QuestInfo.h"
#include "game/data/TableManager.h"
#include "game/world/StandInLog.h"

namespace game {

void QuestItem::SetQuestData(const Stage_QuestInfo* info) {
    stageQuestInfo = info;
    if (!info) {
        questInfo = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    questInfo =
        TableManager::Exists() ? TableManager::Instance()._dataQuest.GetInfo(info->questIdx) : nullptr;
    // The row is activated first because RedrawValue returns while it is inactive, and cb_Value
    // would then not run.
    gameObject()->SetActive(true);
    RedrawTitleLocal();
    RedrawValue();
}

void QuestItem::RedrawValue() {
    if (!gameObject()->activeInHierarchy()) return;
    StandInLog::Call("QuestItem.RedrawValue");
    if (cb_Value) cb_Value();
}

void QuestItem::RedrawTitleLocal() {
    if (!stageQuestInfo || !questInfo) return;
    StandInLog::Call("QuestItem.RedrawTitleLocal");
}

}  // namespace game
