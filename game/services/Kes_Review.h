#pragma once
#include "engine/core/Component.h"

namespace game {

// Sends the player to the store's review page.
class Kes_Review : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "ReviewManager";
    // Creates the "ReviewManager" object carrying it when there is none.
    static Kes_Review* Instance();
    void ShowReview();
};

}  // namespace game
