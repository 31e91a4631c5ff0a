#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

// Creates the instances of both singleton bases. A plain singleton keeps its parameterless
// constructor private and befriends this class, so nothing else can make a second one.
class SingletonCreator {
public:
    // Full type name with its namespaces ("game::GameEventMgr").
    template <class T>
    static std::string TypeFullName() {
        int status = 0;
        char* dem = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string s = status == 0 && dem ? dem : typeid(T).name();
        std::free(dem);
        return s;
    }

    // The name without its namespaces ("GameEventMgr").
    template <class T>
    static std::string TypeShortName() {
        std::string s = TypeFullName<T>();
        auto lt = s.find('<');
        auto pos = s.rfind("::", lt);
        return pos == std::string::npos ? s : s.substr(pos + 2);
    }

    // A public parameterless constructor would let anyone make a second instance: refused.
    template <class T>
    static T* CreateSingleton() {
        if constexpr (!std::is_default_constructible_v<T> && requires { new T(); }) {
            std::unique_ptr<T> inst(new T());
            inst->OnSingletonInit();
            return inst.release();
        } else {
            throw std::logic_error("Non-public ctor() not found! in " + TypeFullName<T>());
        }
    }

    // The first live T in the loaded scenes as it is, else a new surviving object holding one.
    template <class T>
    static T* CreateSingletonMono() {
        for (auto* root : engine::SceneManager::AllRoots()) {
            if (root->IsDestroying()) continue;
            for (auto* c : root->GetComponentsInChildren<T>())
                if (!c->IsDestroying() && !c->gameObject()->IsDestroying()) return c;
        }
        engine::GameObject* go = engine::GameObject::Create("[Singleton]" + TypeShortName<T>());
        engine::GameObject::DontDestroyOnLoad(go);
        T* inst = go->AddComponent<T>();
        inst->OnSingletonInit();
        return inst;
    }
};

}  // namespace game
