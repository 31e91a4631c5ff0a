#pragma once

namespace game {

// A class the singleton factory can create: told once, right after its creation.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

}  // namespace game
