/*
 * Keeps a single review component, builds it on demand, and on request hands the review address to
 * the device to open.
 */
#include "game/services/Kes_Review.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "game/data/GameConsts.h"
#include "game/services/Kes_Log.h"

namespace game {
namespace {
engine::Ref<Kes_Review>& Current() {
    static engine::Ref<Kes_Review> current;
    static const bool registered = [] {
        engine::ProcessState::Register("game.Kes_Review", [] { Current() = nullptr; });
        return true;
    }();
    (void)registered;
    return current;
}
}  // namespace

Kes_Review* Kes_Review::Instance() {
    auto& current = Current();
    // A component whose object is already being destroyed counts as absent, so a dying one is
    // replaced instead of handed out.
    if (!current || current->gameObject()->IsDestroying())
        current = engine::GameObject::Create(kObjectName)->AddComponent<Kes_Review>();
    return current.get();
}

void Kes_Review::ShowReview() {
    engine::Device::OpenURL(GameConsts::GAME_REVIEW_URL());
    Kes_Log::LogEvent(Kes_Log::key_Review_Accept);
}

}  // namespace game
