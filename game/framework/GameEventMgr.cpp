/*
 * Routes an event key on a layer to its listeners. Subscribing, unsubscribing and sending turn key
 * and layer into one integer id and look up a ListenerWrap in a shared map; only subscribing
 * creates one. The wrap's firing_ counter tells Remove and Clear whether a walk over the list is
 * under way, and so whether they may erase entries or must mark them.
 */
#include "game/framework/GameEventMgr.h"

#include "engine/core/Log.h"

namespace game {

// ---- ListenerWrap ----

bool GameEventMgr::ListenerWrap::Add(const OnEvent& listener) {
    // Marked entries do not count as duplicates, so a listener removed and added again during a
    // firing gets a new entry at the end.
    for (auto& e : mEventList)
        if (!e.removed && e.fn == listener) return false;
    mEventList.push_back({listener});
    return true;
}

void GameEventMgr::ListenerWrap::Remove(const OnEvent& listener) {
    for (auto it = mEventList.begin(); it != mEventList.end(); ++it) {
        if (it->removed || !(it->fn == listener)) continue;
        if (firing_ > 0)
            it->removed = true;
        else
            mEventList.erase(it);
        return;
    }
}

void GameEventMgr::ListenerWrap::Clear() {
    if (firing_ == 0) {
        mEventList.clear();
        return;
    }
    for (auto& e : mEventList) e.removed = true;
}

void GameEventMgr::ListenerWrap::Sweep() {
    mEventList.remove_if([](const Entry& e) { return e.removed; });
}

bool GameEventMgr::ListenerWrap::Fire(int key, const EventParams& param) {
    // The destructor does the decrement, so a throwing listener still restores the count. When a
    // listener fires the same list again, firing_ goes 1, 2, 1, 0 and only the step to 0 sweeps.
    struct Depth {
        ListenerWrap& w;
        explicit Depth(ListenerWrap& wrap) : w(wrap) { ++w.firing_; }
        ~Depth() {
            if (--w.firing_ == 0) w.Sweep();
        }
    } depth(*this);
    // Nothing is erased while firing_ > 0, so the iterator stays valid; listeners appended by
    // a listener run in this same firing.
    for (auto it = mEventList.begin(); it != mEventList.end(); ++it) {
        if (it->removed) continue;
        OnEvent fn = it->fn;  // the entry may be marked removed while it runs
        fn(key, param);
    }
    // True even when no listener ran: a list emptied by Remove stays in the map, so sending to it
    // still reports true.
    return true;
}

// ---- GameEventMgr ----

GameEventMgr::GameEventMgr() { mAllListenerMap.reserve(50); }

bool GameEventMgr::KeyAccepted(int k, const std::string& keyText) const {
    if (k >= 0 && k < TEventLayer::maxEventCount) return true;
    engine::Log::Warning("键值超出TEventLayer的极限范围:" + keyText);
    return false;
}

int GameEventMgr::ListenerId(int k, LayerEnum layer) {
    // Key 5 on AUDIO_EVT (2) gives 2 * 65536 + 5 = 131077.
    return static_cast<int>(layer) * TEventLayer::maxEventCount + k;
}

bool GameEventMgr::SubscribeId(int k, const std::string& keyText, const OnEvent& fun, LayerEnum layer) {
    if (!KeyAccepted(k, keyText)) return false;
    // The lookup inserts a null pointer for a new id, which the next line fills in.
    auto& wrap = mAllListenerMap[ListenerId(k, layer)];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    if (!wrap->Add(fun)) {
        engine::Log::Warning("Already Register Same Event:" + keyText);
        return false;
    }
    return true;
}

void GameEventMgr::UnsubscribeId(int k, const OnEvent& fun, LayerEnum layer) {
    // An out-of-range key can hold no listener; its id would name another layer's key.
    if (k < 0 || k >= TEventLayer::maxEventCount) return;
    auto it = mAllListenerMap.find(ListenerId(k, layer));
    if (it != mAllListenerMap.end()) it->second->Remove(fun);
}

bool GameEventMgr::SendId(int k, const std::string& keyText, LayerEnum layer, const EventParams& param) {
    if (!KeyAccepted(k, keyText)) return false;
    auto it = mAllListenerMap.find(ListenerId(k, layer));
    if (it == mAllListenerMap.end()) return false;
    // The iterator is not used after this, since a listener may subscribe and make the map rehash.
    std::shared_ptr<ListenerWrap> wrap = it->second;
    return wrap->Fire(k, param);
}

void GameEventMgr::CleanUp(LayerEnum layer) {
    // For UI_EVT the range is 65536 up to, but not including, 131072.
    const int lo = ListenerId(0, layer);
    const int hi = lo + TEventLayer::maxEventCount;  // exclusive: the next layer's key 0
    for (auto it = mAllListenerMap.begin(); it != mAllListenerMap.end();) {
        if (it->first >= lo && it->first < hi) {
            it->second->Clear();
            it = mAllListenerMap.erase(it);
        } else {
            ++it;
        }
    }
}

void GameEventMgr::CleanUpAll() {
    // Clearing comes before the map is dropped because a send in progress holds its own pointer to
    // the list and would otherwise go on calling its listeners.
    for (auto& [id, wrap] : mAllListenerMap) wrap->Clear();
    std::unordered_map<int, std::shared_ptr<ListenerWrap>> fresh;
    fresh.reserve(50);
    mAllListenerMap.swap(fresh);
}

}  // namespace game
