#include "game/world/FortuneCookie.h"

#include "game/world/StandInLog.h"

namespace game {

void FortuneCookie::SetFortuneCookie() { StandInLog::Call("FortuneCookie.SetFortuneCookie"); }
void FortuneCookie::RedrawUIPos() { StandInLog::Call("FortuneCookie.RedrawUIPos"); }

}  // namespace game
