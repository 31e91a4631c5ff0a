#include "engine/Engine.h"

int main() {
    engine::Engine::Init();
    engine::Engine::Frame(1.f / 60);
    engine::Engine::Shutdown(true);
    return 0;
}
