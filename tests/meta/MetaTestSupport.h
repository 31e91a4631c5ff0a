#pragma once
// The game booted headless on the shipped data, with helpers to open the reward pop-ups and to
// read their cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/PopupRewardData.h"
#include "game/data/RewardData.h"
#include "game/data/UserCardData.h"
#include "game/data/UserData.h"
#include "game/data/UserStageData.h"
#include "game/meta/Card_Item.h"
#include "game/ui/GamePopup.h"
#include "world/WorldTestSupport.h"

namespace meta_test {

using world_test::Game;

inline game::RewardData Goods(game::E_GOODS goods, int amount) {
    return {game::E_REWARD::GOODS, static_cast<int>(goods), engine::BigInteger(amount)};
}
inline game::RewardData Card(int idx, int copies) {
    return {game::E_REWARD::CARD, idx, engine::BigInteger(copies)};
}
inline game::RewardData TimeWarp(int seconds) {
    return {game::E_REWARD::TIME_WARP, 0, engine::BigInteger(seconds)};
}

inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
inline bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
template <class T>
bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
}

class MetaTest : public ::testing::Test {
protected:
    // Also called again by table tests, for a fresh game per case.
    void SetUp() override {
        game.reset();
        game = std::make_unique<Game>();
        game->WaitLoading();
        engine::Audio::ClearHistory();
    }
    void TearDown() override { game.reset(); }

    game::GamePopup& Popups() { return *game::GamePopup::Instance(); }
    template <class T>
    T* Open() {
        return Popups().FindPopup<T>();
    }
    // Open and drawn: a queued pop-up waits hidden for its turn.
    template <class T>
    T* Showing() {
        T* p = Popups().FindPopup<T>();
        return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
    }
    game::UserCardData& Cards() { return game::UserData::Instance().StageData().CardData(); }
    void Advance(double seconds) { game->Advance(seconds); }
    void Back() { game->host().Back(); }
    // A tap through the real hit test; false when the control is hidden or not hit.
    bool Tap(engine::Component* control) {
        if (!control || !control->gameObject()->activeInHierarchy()) return false;
        auto p = game->host().ScreenPointOf(control->gameObject());
        if (!p) return false;
        game->host().TapScreen(*p);
        game->Frames(1);
        return true;
    }

    void FinishCardShows() { game->FinishCardShows(); }

    std::unique_ptr<Game> game;
};

}  // namespace meta_test
