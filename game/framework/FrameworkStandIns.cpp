/*
 * Gives the current bridge activity a getFilesDir method returning a new file object, whose
 * getCanonicalPath yields the engine's data directory.
 */
#include "game/framework/FrameworkStandIns.h"

#include <memory>

#include "engine/platform/AndroidBridge.h"
#include "engine/storage/Files.h"

namespace game {

void RegisterFrameworkStandIns() {
    engine::BridgeObjectRef activity = engine::AndroidBridge::CurrentActivity();
    // Without a current activity nothing is registered, so the call has to come after the activity
    // exists.
    if (!activity || activity->methods.count("getFilesDir")) return;
    activity->signatures["getFilesDir"] = {};
    activity->methods["getFilesDir"] = [](engine::BridgeObject&,
                                          const engine::BridgeArgs&) -> engine::BridgeValue {
        auto file = std::make_shared<engine::BridgeObject>();
        file->className = "java.io.File";
        file->signatures["getCanonicalPath"] = {};
        file->methods["getCanonicalPath"] = [](engine::BridgeObject&,
                                               const engine::BridgeArgs&) -> engine::BridgeValue {
            // Looked up at each call, so the path is not fixed at registration.
            return engine::Files::DataDirectory();
        };
        return file;
    };
}

}  // namespace game
