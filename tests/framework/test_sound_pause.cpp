/*
 * Checks that a pause event sets the pitch of the listed audio sources to 0 and that a live event
 * restores the pitch each had before. The events travel through GameEventMgr on the audio layer to
 * the SoundPauseComponents, and a log capture shows whether a component reacted. Sources or
 * components destroyed along the way must be passed over.
 */
#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/GameEventMgr.h"
#include "game/framework/SoundPauseComponents.h"

namespace framework_test {
namespace {

using engine::AudioSource;
using engine::GameObject;
using game::GameEventMgr;
using game::SoundPauseComponents;
using game::TGlobalEvents;
using Layer = game::TEventLayer::LayerEnum;

class SoundPauseTest : public FrameworkFixture {
protected:
    AudioSource* Source(const char* name, float pitch) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->pitch = pitch;
        return s;
    }
    // Passes on the manager's result, which the last test expects to be true even after the
    // listening components are destroyed.
    bool Send(TGlobalEvents key) { return GameEventMgr::Instance()->Send(key, Layer::AUDIO_EVT); }
};

TEST_F(SoundPauseTest, PauseHoldsTheSourcesAndLiveGivesEachItsOwnPitchBack) {
    AudioSource* fast = Source("Fast", 1.5f);
    AudioSource* slow = Source("Slow", 0.8f);
    AudioSource* gone = Source("Gone", 1.f);
    auto* pauser = GameObject::Create("Pauser")->AddComponent<SoundPauseComponents>();
    // The list mixes live sources with a null entry and one destroyed just below; neither may stop
    // the walk before it reaches the others.
    pauser->CAudiosources = {fast, nullptr, slow, gone};
    GameObject::Destroy(gone->gameObject());
    engine::Engine::ProcessDestroys();

    engine::LogCapture log;
    EXPECT_TRUE(Send(TGlobalEvents::PAUSE_GAME));
    EXPECT_TRUE(log.Contains("SoundPauseEvents::SEND_GAME_PAUSE"));
    EXPECT_EQ(fast->pitch, 0);
    EXPECT_EQ(slow->pitch, 0);

    Send(TGlobalEvents::PAUSE_GAME);  // a second pause must not take 0 for the pitch to restore
    EXPECT_TRUE(Send(TGlobalEvents::LIVE_GAME));
    EXPECT_TRUE(log.Contains("SoundPauseEvents::SEND_GAME_LIVE"));
    EXPECT_EQ(fast->pitch, 1.5f);
    EXPECT_EQ(slow->pitch, 0.8f);

    // A value other than the restored 0.8 shows whether a second live event would write the old
    // pitch again.
    slow->pitch = 2.f;
    Send(TGlobalEvents::LIVE_GAME);  // nothing held: nothing changes
    EXPECT_EQ(slow->pitch, 2.f);
}

TEST_F(SoundPauseTest, SourceDestroyedWhilePausedIsSkipped) {
    AudioSource* a = Source("A", 1.2f);
    AudioSource* b = Source("B", 1.f);
    auto* pauser = GameObject::Create("Pauser")->AddComponent<SoundPauseComponents>();
    pauser->CAudiosources = {a, b};
    Send(TGlobalEvents::PAUSE_GAME);
    // Destroyed between pause and live, so the held pitch has no source to return to; only the
    // other source is looked at afterwards.
    GameObject::Destroy(b->gameObject());
    engine::Engine::ProcessDestroys();
    Send(TGlobalEvents::LIVE_GAME);
    EXPECT_EQ(a->pitch, 1.2f);
}

TEST_F(SoundPauseTest, EmptyListDoesNothingAndADestroyedComponentStopsListening) {
    auto* empty = GameObject::Create("Empty")->AddComponent<SoundPauseComponents>();
    EXPECT_TRUE(Send(TGlobalEvents::PAUSE_GAME));
    EXPECT_TRUE(Send(TGlobalEvents::LIVE_GAME));

    AudioSource* a = Source("A", 1.f);
    auto* pauser = GameObject::Create("Pauser")->AddComponent<SoundPauseComponents>();
    pauser->CAudiosources = {a};
    GameObject::Destroy(pauser->gameObject());
    GameObject::Destroy(empty->gameObject());
    engine::Engine::ProcessDestroys();

    // Opened after the destruction, so a line found here could come only from the event sent next.
    engine::LogCapture log;
    EXPECT_TRUE(Send(TGlobalEvents::PAUSE_GAME));  // the lists stay, empty
    EXPECT_EQ(a->pitch, 1.f);
    EXPECT_FALSE(log.Contains("SEND_GAME_PAUSE"));
}

}  // namespace
}  // namespace framework_test
