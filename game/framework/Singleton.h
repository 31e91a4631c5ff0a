#pragma once
#include <memory>
#include <mutex>

#include "engine/core/ProcessState.h"
#include "game/framework/ISingleton.h"
#include "game/framework/SingletonCreator.h"

namespace game {

// Base of the plain (heap) singletons. T keeps its parameterless constructor private and
// befriends SingletonCreator.
template <class T>
class Singleton : public ISingleton {
public:
    ~Singleton() override = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Created on first use under the lock, so two threads never make two instances. A failed
    // creation releases the lock and passes its error on.
    static T* Instance() {
        std::lock_guard<std::mutex> guard(mLock);
        if (!mInstance) {
            mInstance.reset(SingletonCreator::CreateSingleton<T>());
            engine::ProcessState::Register("Singleton<" + SingletonCreator::TypeFullName<T>() + ">",
                                           [] { Dispose(); });
        }
        return mInstance.get();
    }

    // The next Instance creates a new one.
    static void Dispose() {
        std::unique_ptr<T> old;
        {
            std::lock_guard<std::mutex> guard(mLock);
            old = std::move(mInstance);
        }
    }

    void OnSingletonInit() override {}

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> mInstance;
    static inline std::mutex mLock;
};

}  // namespace game
