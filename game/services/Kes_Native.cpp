#include "game/services/Kes_Native.h"

#include "engine/core/Log.h"

namespace game {

std::string Kes_Native::getLocaleCode() {
    const std::string code = "ja";  // this edition's answer on every device
    engine::Log::Info("cur Locale is " + code);
    return code;
}

}  // namespace game
