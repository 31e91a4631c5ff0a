#pragma once
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "game/framework/OnEvent.h"
#include "game/framework/Singleton.h"
#include "game/framework/TEventLayer.h"
#include "game/framework/TGlobalEvents.h"

namespace game {

// The process-wide publish/subscribe bus. A key k on layer L has the listener id
// L * maxEventCount + k; a send runs the listeners of that id in subscription order. Keys are
// 0 to maxEventCount - 1, so no key reaches into the next layer's block. Main thread only.
class GameEventMgr : public Singleton<GameEventMgr> {
public:
    using LayerEnum = TEventLayer::LayerEnum;

    // One listener list. Removals during a firing only mark the entry, so the walk never
    // touches a freed node and a removed listener is never called; the marks are swept when
    // the outermost firing ends.
    class ListenerWrap {
    public:
        bool Add(const OnEvent& listener);
        void Remove(const OnEvent& listener);
        bool Fire(int key, const EventParams& param);
        // Drops every listener; a firing in progress calls none of them any more.
        void Clear();

    private:
        struct Entry {
            OnEvent fn;
            bool removed = false;
        };
        void Sweep();
        std::list<Entry> mEventList;
        int firing_ = 0;
    };

    template <class K>
    bool Subscribe(K key, OnEvent fun, LayerEnum layer) {
        return SubscribeId(KeyValue(key), KeyText(key), fun, layer);
    }
    template <class K>
    void Unsubscribe(K key, OnEvent fun, LayerEnum layer) {
        UnsubscribeId(KeyValue(key), fun, layer);
    }
    // Listeners get the key itself (not its listener id) and the parameters.
    template <class K>
    bool Send(K key, LayerEnum layer, const EventParams& param = {}) {
        return SendId(KeyValue(key), KeyText(key), layer, param);
    }

    void CleanUp(LayerEnum layer);
    void CleanUpAll();
    void InitModule() {}

private:
    friend class SingletonCreator;
    GameEventMgr();

    template <class K>
    static int KeyValue(K key) {
        static_assert(std::is_enum_v<K> || std::is_integral_v<K>, "event keys are enumerations or ints");
        return static_cast<int>(key);
    }
    template <class K>
    static std::string KeyText(K key) {
        if constexpr (requires { EventKeyName(key); })
            return EventKeyName(key);
        else
            return std::to_string(static_cast<long long>(key));
    }

    bool KeyAccepted(int k, const std::string& keyText) const;
    static int ListenerId(int k, LayerEnum layer);
    bool SubscribeId(int k, const std::string& keyText, const OnEvent& fun, LayerEnum layer);
    void UnsubscribeId(int k, const OnEvent& fun, LayerEnum layer);
    bool SendId(int k, const std::string& keyText, LayerEnum layer, const EventParams& param);

    // Shared so that a send keeps its list alive while a listener cleans the table up.
    std::unordered_map<int, std::shared_ptr<ListenerWrap>> mAllListenerMap;
};

}  // namespace game
