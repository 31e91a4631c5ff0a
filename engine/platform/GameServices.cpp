/*
 * Plays the part of a sign-in, review and share service by following scripted settings and
 * recording each request. Authenticate either answers at once through Answer or, while holding is
 * on, queues the callback until CompleteAuthentication. A reboot drops the sign-in and the queued
 * callbacks, but keeps the script and the records.
 */
#include "engine/platform/GameServices.h"

#include "engine/core/ProcessState.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {
constexpr const char* kPlayerIdFile = "game_services_id";

struct State {
    bool authenticated = false;
    bool succeeds = true;
    bool hold = false;
    std::vector<std::function<void(bool)>> held;
    int authCalls = 0;
    std::string playerId;  // set by a test; else the installation's own id
    int reviews = 0;
    std::vector<GameServices::ShareRecord> shares;
};

State& S() {
    static State s;
    static bool registered = [] {
        // A new run signs in again; the script and the records are the test's.
        ProcessState::Register("engine.GameServices", [] {
            S().authenticated = false;
            S().held.clear();
        });
        return true;
    }();
    (void)registered;
    return s;
}

// The result is read when the answer is given, so a held request follows the script at release
// time. The state is updated before the callback, which can therefore call PlayerId at once. A
// failure also ends an earlier sign-in.
void Answer(std::function<void(bool)> cb) {
    bool ok = S().succeeds;
    S().authenticated = ok;
    if (cb) cb(ok);
}
}  // namespace

void GameServices::Authenticate(std::function<void(bool)> callback) {
    ++S().authCalls;
    if (S().hold) {
        S().held.push_back(std::move(callback));
        return;
    }
    Answer(std::move(callback));
}

bool GameServices::IsAuthenticated() { return S().authenticated; }
void GameServices::SignOut() { S().authenticated = false; }
std::string GameServices::PlayerId() {
    if (!S().authenticated) return {};
    // One id per installation: two players must never share a cloud save.
    return S().playerId.empty() ? "desktop-" + Device::storedId(kPlayerIdFile) : S().playerId;
}
void GameServices::SetAuthenticationResult(bool succeeds) { S().succeeds = succeeds; }
void GameServices::SetHoldAuthentication(bool hold) { S().hold = hold; }

void GameServices::CompleteAuthentication() {
    // The queue is moved out before the loop because a callback may call Authenticate again. With
    // holding still on, that request joins the emptied queue and waits for the next call.
    auto held = std::move(S().held);
    S().held.clear();
    for (auto& cb : held) Answer(std::move(cb));
}

int GameServices::AuthenticateCalls() { return S().authCalls; }
void GameServices::SetPlayerId(const std::string& id) { S().playerId = id; }

void GameServices::RequestReview(std::function<void(bool)> callback) {
    ++S().reviews;
    if (callback) callback(true);
}
int GameServices::ReviewRequests() { return S().reviews; }

void GameServices::Share(const std::string& text, const std::string& imagePath) {
    S().shares.push_back({text, imagePath});
}
const std::vector<GameServices::ShareRecord>& GameServices::Shares() { return S().shares; }

void GameServices::Reset() { S() = State(); }

}  // namespace engine
