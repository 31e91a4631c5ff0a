/*
 * Serves the utility classes' bridge calls on the desktop and remembers what the game asked for.
 * Register installs two tables of static functions, one for the utilities and one for APK access.
 * Calls that need a fact or a file get it from the engine, while dialogs, broadcasts and quit
 * requests are added to one State object reached through S(). The public accessors read that same
 * object, and SetAppsOnDevice and Reset change it. Failed file reads and bad base-64 come back as
 * Java exceptions.
 */
#include "game/services/standins/UtilityPluginStandIn.h"

#include <cstdio>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/storage/Files.h"
#include "game/services/CVCoreUtils.h"

namespace game {

using engine::AndroidJavaException;
using engine::BridgeArg;
using engine::BridgeArgs;
using engine::BridgeType;
using engine::BridgeValue;

namespace {

struct State {
    std::vector<UtilityPluginStandIn::Dialog> dialogs;
    std::vector<UtilityPluginStandIn::Broadcast> broadcasts;
    int quits = 0;
    std::set<std::string> apps;
};

// Created on first use and kept for the life of the process. It is returned by reference, so the
// bridge functions and the public accessors work on the same object.
State& S() {
    static State s;
    return s;
}

constexpr BridgeType O = BridgeType::Object;
constexpr BridgeType T = BridgeType::String;

// A packaged file by its exact name, as the device's asset manager gives it.
std::string Asset(const std::string& name) {
    // Checking the joined path first ties the answer to a file at that very place, before
    // ReadAsset is asked. An empty name can mean no file and is refused at once.
    if (name.empty() || !engine::Files::Exists(engine::Files::Join(engine::Files::AssetsDirectory(), name)))
        throw AndroidJavaException("java.io.FileNotFoundException: " + name);
    auto text = engine::Files::ReadAsset(name);
    if (!text) throw AndroidJavaException("java.io.FileNotFoundException: " + name);
    return *text;
}

// Signature and function must be filed under the same name, which this keeps in one step. A
// repeated name replaces both.
void Static(engine::BridgeClass& cls, const std::string& name, engine::BridgeSignature sig,
            engine::BridgeStatic fn) {
    cls.signatures[name] = std::move(sig);
    cls.statics[name] = std::move(fn);
}

// Where a signature starts with O, that argument is ignored here, so the first text argument sits
// at index 1.
engine::BridgeClass UtilsClass() {
    engine::BridgeClass cls;
    Static(cls, "readTextFileFromAssets", {O, T},
           [](const BridgeArgs& a) -> BridgeValue { return Asset(BridgeArg<std::string>(a, 1)); });
    Static(cls, "encodeBase64", {T}, [](const BridgeArgs& a) -> BridgeValue {
        return engine::Crypto::Base64Encode(std::string_view(BridgeArg<std::string>(a, 0)));
    });
    // Malformed input is raised as a Java exception instead of giving an empty result, so a caller
    // can tell it from text that decodes to nothing.
    Static(cls, "decodeBase64", {T}, [](const BridgeArgs& a) -> BridgeValue {
        auto out = engine::Crypto::Base64Decode(BridgeArg<std::string>(a, 0));
        if (!out) throw AndroidJavaException("java.lang.IllegalArgumentException: bad base-64");
        return *out;
    });
    Static(cls, "getDeviceCRC", {O}, [](const BridgeArgs&) -> BridgeValue {
        char buf[16];
        // Pads to eight lower-case hex digits, so a checksum of 0x1a2b gives "00001a2b". With the
        // terminator that takes 9 of the 16 bytes. The same device identifier gives the same text
        // each time.
        std::snprintf(buf, sizeof buf, "%08x",
                      engine::Crypto::Crc32(engine::Device::deviceUniqueIdentifier()));
        return std::string(buf);
    });
    Static(cls, "getAppName", {O},
           [](const BridgeArgs&) -> BridgeValue { return std::string("Marrowfield"); });
    Static(cls, "getAppVersion", {O},
           [](const BridgeArgs&) -> BridgeValue { return engine::Device::version(); });
    Static(cls, "isDebugVersion", {O},
           [](const BridgeArgs&) -> BridgeValue { return engine::Device::isDebugBuild(); });
    Static(cls, "showAlertDialog", {O, T, T}, [](const BridgeArgs& a) -> BridgeValue {
        S().dialogs.push_back({BridgeArg<std::string>(a, 1), BridgeArg<std::string>(a, 2)});
        return {};
    });
    // Not kept in State: the share goes straight on to the engine, so look for it there and not
    // among the dialogs.
    Static(cls, "openShareDialog", {O, T, T}, [](const BridgeArgs& a) -> BridgeValue {
        engine::GameServices::Share(BridgeArg<std::string>(a, 1), BridgeArg<std::string>(a, 2));
        return {};
    });
    Static(cls, "broadcastCommand", {O, BridgeType::Int, T}, [](const BridgeArgs& a) -> BridgeValue {
        // A missing or non-text command is recorded as nullopt, which keeps it apart from an empty
        // command.
        std::optional<std::string> command;
        if (a.size() > 2 && std::holds_alternative<std::string>(a[2])) command = std::get<std::string>(a[2]);
        S().broadcasts.push_back({BridgeArg<int>(a, 1), command});
        return {};
    });
    Static(cls, "execApplicationQuit", {}, [](const BridgeArgs&) -> BridgeValue {
        // Counted before the engine is told to quit, so the request is on record whatever Quit
        // does.
        ++S().quits;
        engine::Device::Quit();
        return {};
    });
    Static(cls, "isAppOnDevice", {O, T}, [](const BridgeArgs& a) -> BridgeValue {
        // The set starts empty, so the answer is false until SetAppsOnDevice names the package.
        return S().apps.count(BridgeArg<std::string>(a, 1)) > 0;
    });
    return cls;
}

engine::BridgeClass ApkClass() {
    engine::BridgeClass cls;
    // Bytes cross the bridge as a string of bytes.
    Static(cls, "getDataFromAssets", {O, T},
           [](const BridgeArgs& a) -> BridgeValue { return Asset(BridgeArg<std::string>(a, 1)); });
    Static(cls, "getDataFromAPK", {O, T},
           [](const BridgeArgs& a) -> BridgeValue { return Asset(BridgeArg<std::string>(a, 1)); });
    return cls;
}

}  // namespace

// The two classes are checked separately, so one that is already registered stays while the other
// is added. Recorded state is not touched.
void UtilityPluginStandIn::Register() {
    if (!engine::AndroidBridge::Has(CVCoreUtils::JAVA_CLASS))
        engine::AndroidBridge::RegisterClass(CVCoreUtils::JAVA_CLASS, UtilsClass());
    if (!engine::AndroidBridge::Has(CVCoreUtils::APK_CLASS))
        engine::AndroidBridge::RegisterClass(CVCoreUtils::APK_CLASS, ApkClass());
}

// Refers to the live list: later calls add to it and Reset empties it, so copy it to compare
// before and after.
const std::vector<UtilityPluginStandIn::Dialog>& UtilityPluginStandIn::Dialogs() { return S().dialogs; }
const std::vector<UtilityPluginStandIn::Broadcast>& UtilityPluginStandIn::Broadcasts() {
    return S().broadcasts;
}
int UtilityPluginStandIn::QuitRequests() { return S().quits; }
// Replaces the whole set; packages from an earlier call are forgotten.
void UtilityPluginStandIn::SetAppsOnDevice(std::set<std::string> packages) { S().apps = std::move(packages); }
// Also clears the app set. The classes stay registered.
void UtilityPluginStandIn::Reset() { S() = State{}; }

}  // namespace game
