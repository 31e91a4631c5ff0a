#include "game/world/QuestManager.h"

#include "game/data/StageInfo.h"
#include "game/data/UserData.h"
#include "game/data/UserQuestData.h"
#include "game/data/UserStageData.h"
#include "game/world/GameField.h"
#include "game/world/GameScene.h"
#include "game/world/StandInLog.h"

namespace game {

void QuestManager::AddQuestValue(E_QUEST_TYPE type, const engine::BigInteger& value, int target) {
    StandInLog::Call("QuestManager.AddQuestValue");
    received_[{static_cast<int>(type), target}] += value;
}

engine::BigInteger QuestManager::Received(E_QUEST_TYPE type, int target) const {
    auto it = received_.find({static_cast<int>(type), target});
    return it == received_.end() ? engine::BigInteger() : it->second;
}

QuestManager* QuestManager::Current() {
    GameScene* scene = GameScene::Instance();
    if (!scene || !scene->gameField) return nullptr;
    return scene->gameField->questManager.get();
}

void QuestManager::Add(E_QUEST_TYPE type, const engine::BigInteger& value, int target) {
    if (QuestManager* q = Current()) q->AddQuestValue(type, value, target);
}

void QuestManager::InitStageQuestData(int gameType, int stage) {
    StandInLog::Call("QuestManager.InitStageQuestData");
}

bool QuestManager::IsQuestAllClear() const {
    const auto& quests = UserData::Instance().StageData().QuestData();
    if (quests.questData.empty()) return false;
    for (const auto& q : quests.questData)
        if (!q.clear) return false;
    return true;
}

bool QuestManager::IsStageClear() const {
    GameScene* scene = GameScene::Instance();
    if (!scene || scene->gameType != 0 || !scene->gameField) return false;
    const StageInfo* info = scene->gameField->stageInfo;
    if (!info) return false;
    return UserData::Instance().StageData().QuestData().GetQuestTotalClearCount() >=
           info->quest_require_count;
}

}  // namespace game
