#pragma once
#include "engine/core/Component.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "game/framework/ISingleton.h"
#include "game/framework/SingletonCreator.h"

namespace game {

// Base of the component singletons: T derives from SingletonMono<T>. Main thread only.
template <class T>
class SingletonMono : public engine::Behaviour, public ISingleton {
public:
    static T* Instance() {
        if (!mInstance) {
            mInstance = SingletonCreator::CreateSingletonMono<T>();
            engine::ProcessState::Register("SingletonMono<" + SingletonCreator::TypeFullName<T>() + ">",
                                           [] { mInstance.reset(); });
        }
        return mInstance.get();
    }

    void OnSingletonInit() override {}

protected:
    // Derived classes that react to their destruction call this first.
    void OnDestroy() override {
        // A duplicate going away must not make the live instance forgotten.
        if (mInstance.get() == static_cast<T*>(this)) mInstance.reset();
    }

    static inline engine::Ref<T> mInstance;
};

}  // namespace game
