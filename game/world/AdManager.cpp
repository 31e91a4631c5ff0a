#include "game/world/AdManager.h"

#include "game/world/StandInLog.h"

namespace game {

void AdManager::Init() { StandInLog::Call("AdManager.Init"); }
void AdManager::CreateAdCookie(int, engine::GameObject*, const CardInfo*) {
    StandInLog::Call("AdManager.CreateAdCookie");
}
void AdManager::CheckAdStartStage() { StandInLog::Call("AdManager.CheckAdStartStage"); }
void AdManager::HideAdBallon() { StandInLog::Call("AdManager.HideAdBallon"); }

}  // namespace game
