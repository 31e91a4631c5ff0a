/*
 * Turns a save or load request into one JSON POST and its answer into one callback. Both kinds of
 * request first pass the login gate and then resolve the function's address; a refusal at either
 * step answers the callback at once with a default result. Otherwise a routine on the component
 * posts the document and runs a success or failure handler, which holds its own copy of the
 * callback.
 */
#include "game/services/Kes_SaveLoad.h"

#include <cctype>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "game/services/Kes_GPGS.h"

namespace game {
namespace {

engine::Ref<Kes_SaveLoad>& Current() {
    static engine::Ref<Kes_SaveLoad> current;
    // Runs on the first access only. The hook drops the reference, so the next Instance call
    // builds a new component.
    static const bool registered = [] {
        engine::ProcessState::Register("game.Kes_SaveLoad", [] { Current() = nullptr; });
        return true;
    }();
    (void)registered;
    return current;
}

// The casts matter: std::isspace is undefined for negative values, which bytes above 127 become
// where char is signed. Text made only of blanks ends with b equal to e and gives "".
std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

Kes_SaveLoad* Kes_SaveLoad::Instance() {
    auto& current = Current();
    if (!current || current->gameObject()->IsDestroying()) {
        auto* go = engine::GameObject::Create(kObjectName);
        engine::GameObject::DontDestroyOnLoad(go);
        current = go->AddComponent<Kes_SaveLoad>();
    }
    return current.get();
}

std::string Kes_SaveLoad::DateText() {
    int y, mo, d, h, mi, s;
    engine::Clock::CivilFromTicks(engine::Clock::LocalNowTicks(), y, mo, d, h, mi, s);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", mo, d, y, h, mi, s);
    return buf;
}

// Blanks go before slashes, so a setting of " base// " becomes "base" and "/SaveUserData" yields
// "base/SaveUserData". A setting of nothing but blanks or slashes counts as not set. Callers take
// "" as the signal to fail the request.
std::string Kes_SaveLoad::FunctionURL(const char* path) {
    std::string base = Trimmed(engine::Http::Setting(kServerSetting));
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) {
        engine::Log::Warning("Server Data Manager: no cloud save address is set");
        return "";
    }
    // Parsed, not matched as text: "http://127.0.0.1:1@elsewhere" is a plain http address of
    // another host.
    if (std::string problem = engine::Http::AddressProblem(base + path); !problem.empty()) {
        engine::Log::Error("Server Data Manager: the cloud save address must use https (" + problem + ")");
        return "";
    }
    return base + path;
}

// Debug builds pass without a login. Otherwise a login is started without a callback, but the
// current request is still refused: nothing here repeats it afterwards, so the caller has to ask
// again.
bool Kes_SaveLoad::Allowed() {
    if (engine::Device::isDebugBuild() || Kes_GPGS::Instance().IsGPGS_Login()) return true;
    engine::Log::Error("Server Data Manager: Not Logged In");
    Kes_GPGS::Instance().Login(nullptr);
    return false;
}

// Gives the same default result that a failed POST reports, so callers need no separate case for a
// request that was not sent.
void Kes_SaveLoad::Fail(const DataCallback& cb) {
    if (cb) cb(Result_SaveLoadData{});
}

// Each outcome goes to the callback of its own request: two overlapping requests must not
// hand a save's answer to the load's caller.
void Kes_SaveLoad::Send_SaveData(const std::string& saveData, DataCallback cb) {
    dataCB = cb;
    if (!Allowed()) return Fail(cb);
    const std::string url = FunctionURL(kSavePath);
    if (url.empty()) return Fail(cb);

    // Taken once, so the date in the uploaded document and the one handed back on success are the
    // same text.
    const std::string date = DateText();
    engine::OrderedJson doc;
    doc["userid"] = Kes_GPGS::Instance().UserId();
    doc["date"] = date;
    // The save goes in as one JSON string, not as a nested object: its quotes are escaped when the
    // document is written out.
    doc["gamedata"] = saveData;
    std::string body = engine::DumpJson(doc);
    // The document holds the player's id and whole save: only its size goes to the log.
    engine::Log::Info("Server Data Manager: Save Data == (" + std::to_string(body.size()) + " bytes)");
    // The body is moved away here, which is why its size is logged first.
    StartRoutine(PostJson(
        std::move(body), url,
        [cb, date](const std::string& answer) {
            engine::Log::Info("Server Data Manager: Save Result == Success");
            if (cb) cb(Result_SaveLoadData{Result::Success, answer, date});
        },
        [cb] {
            engine::Log::Info("Server Data Manager: Save Result == Failure");
            if (cb) cb(Result_SaveLoadData{});
        }));
}

void Kes_SaveLoad::Send_LoadData(DataCallback cb) {
    dataCB = cb;
    if (!Allowed()) return Fail(cb);
    const std::string url = FunctionURL(kLoadPath);
    if (url.empty()) return Fail(cb);

    engine::OrderedJson doc;
    doc["userid"] = Kes_GPGS::Instance().UserId();
    StartRoutine(PostJson(
        engine::DumpJson(doc), url,
        [cb](const std::string& answer) {
            engine::Log::Info("Server Data Manager: Save Result == Success");
            // The caller gets the whole answer body, not just the save inside it, and an empty
            // date.
            if (cb) cb(Result_SaveLoadData{Result::Success, answer, ""});
        },
        [cb] {
            engine::Log::Info("Server Data Manager: Save Result == Failure");
            if (cb) cb(Result_SaveLoadData{});
        }));
}

// The strings and handlers come by value because the routine goes on after its caller has
// returned; references would dangle after the co_await. Each path that ends the routine normally
// runs exactly one of the two handlers.
engine::Routine Kes_SaveLoad::PostJson(std::string jsonSendData, std::string serverURL,
                                       std::function<void(const std::string&)> OnSuccess,
                                       std::function<void()> OnFail) {
    // The engine's time-outs stay on, so a silent server still ends in an outcome and the
    // caller's wait overlay comes down.
    engine::HttpOptions options;
    options.maxBodyBytes = kMaxAnswerBytes;
    engine::HttpResponse r = co_await engine::Http::PostJson(serverURL, std::move(jsonSendData), {}, options);
    // Status 0 is treated as no HTTP answer at all, so the error text is logged in place of a
    // status.
    if (r.status == 0) {
        engine::Log::Error("Server Data Manager: " + r.error);
        OnFail();
        co_return;
    }
    // Only a 2xx answer is the function's own: an error page may carry any body.
    if (r.status < 200 || r.status > 299) {
        engine::Log::Error("Server Data Manager: HTTP status " + std::to_string(r.status));
        OnFail();
        co_return;
    }
    auto json = engine::ParseJson(r.body);
    // Each test guards the next: "result" is looked up only in a parsed object that has it. The
    // pointer reaches into json, which must stay alive while result is used.
    const engine::Json* result = json && json->is_object() && json->contains("result") ? &(*json)["result"] : nullptr;
    // The type is strict: {"result":"1"} and {"result":1.0} both count as failures.
    if (!result || !result->is_number_integer()) {
        OnFail();
        co_return;
    }
    const auto value = result->get<int64_t>();
    if (value == 1) {
        OnSuccess(r.body);
    } else {
        // 0 is the ordinary failure and stays quiet; another value, such as 2, also fails but
        // leaves a warning.
        if (value != 0) engine::Log::Warning("Server Data Manager: unknown result " + std::to_string(value));
        OnFail();
    }
}

}  // namespace game
