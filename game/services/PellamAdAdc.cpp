/*
 * Fetches the advertising document and its pictures from the portal's web server and turns the
 * text into WebAdInfo. For the ad policy, FetchPellamAdcInfo builds the address, HTTPReqJson gets
 * the body and trims its tail, and ParseJson reads it; the result or an error text then goes to
 * the caller's callbacks. Install plugs this path into AdConfigSource and passes on just the three
 * policy values. The base address is read from the settings each time an address is built, so no
 * copy of it is held here.
 */
#include "game/services/PellamAdAdc.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "game/services/AdConfigSource.h"

namespace game {

using engine::Log;

namespace {

// Works byte by byte, which is enough for ASCII names; the cast keeps bytes above 127 within the
// range std::tolower accepts.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A text member, or a number written out; anything else keeps the default.
void ReadText(const engine::OrderedJson& v, std::string& out) {
    if (v.is_string())
        out = v.get<std::string>();
    else if (v.is_number_integer())
        out = std::to_string(v.get<long long>());
}

std::string ErrorText(const engine::HttpResponse& r) {
    // Failed compares against this exact text to log an abort as a warning instead of an error, so
    // the two must change together.
    if (r.error == "aborted") return "Request Aborted!";
    if (r.error.find("Timeout") != std::string::npos || r.error.find("timed out") != std::string::npos) {
        // The transfer engine reports both limits alike; before any byte arrived it was the connect.
        return r.status == 0 && r.headers.empty() && r.body.empty() ? "Connection Timed Out!"
                                                                    : "Processing the request Timed Out!";
    }
    return "Request Finished with Error! " + r.error + "\n";
}

// Runs the failure path of one finished request; true when it was a failure.
bool Failed(const engine::HttpResponse& r, const PellamAdAdc::OnText& onFail) {
    // rfind with position 0 is a starts-with test. A nonzero status with an error such as "HTTP
    // 404" means the server did answer, so it is not a transfer failure and the caller deals with
    // the status itself.
    if (r.status != 0 && r.error.rfind("HTTP ", 0) == 0) return false;  // a finished request
    if (r.ok) return false;
    std::string text = ErrorText(r);
    if (text == "Request Aborted!")
        Log::Warning(text);
    else
        Log::Error(text);
    if (onFail) onFail(text);
    return true;
}

// onFail runs before the function returns, and the null result means there is no request to hold
// or abort. Callers of the fetch methods must allow for both.
engine::HttpRequestPtr FailNow(const PellamAdAdc::OnText& onFail) {
    const std::string text = "Request Finished with Error! no portal address is set\n";
    // The desktop build ships with no portal: a setting to make, not a fault of the run.
    Log::Warning(text);
    if (onFail) onFail(text);
    return nullptr;
}

// Replaces the first occurrence of each numbered token in turn and skips a token the pattern
// lacks. "p={0}&b={1}" with "ios" and "x" gives "p=ios&b=x".
std::string Fill(std::string pattern, std::initializer_list<std::string> args) {
    int i = 0;
    for (const auto& a : args) {
        const std::string token = "{" + std::to_string(i++) + "}";
        if (auto pos = pattern.find(token); pos != std::string::npos) pattern.replace(pos, token.size(), a);
    }
    return pattern;
}

}  // namespace

// Unknown keys are skipped, and a value of an unsuitable type leaves the default: cfg_show_rate 30
// becomes "30", while 0.5 is neither text nor an integer and leaves "0".
WebAdInfo PellamAdMsgParser::ParseJson(const std::string& msg) {
    WebAdInfo info;
    if (msg.empty() || msg.front() != '{') return info;
    std::string error;
    auto parsed = engine::ParseOrderedJson(msg, &error);
    // FetchPellamAdcInfo catches this and passes the text to onFail; other callers must be ready
    // for the exception.
    if (!parsed) throw std::runtime_error(error);
    const engine::OrderedJson& j = *parsed;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string key = Lower(it.key());
        const auto& v = it.value();
        if (key == "items" && v.is_array()) {
            for (const auto& e : v) {
                // Entries that are not objects are dropped, but an object without a link or image
                // still adds an item with that member empty.
                if (!e.is_object()) continue;
                WebAdInfo::AdItem item;
                for (auto f = e.begin(); f != e.end(); ++f) {
                    const std::string k = Lower(f.key());
                    if (k == "link") ReadText(f.value(), item.Link);
                    if (k == "image") ReadText(f.value(), item.Image);
                }
                info.Items.push_back(std::move(item));
            }
        } else if (key == "layout") {
            ReadText(v, info.Layout);
        } else if (key == "cfg_show_rate") {
            ReadText(v, info.cfg_show_rate);
        } else if (key == "inst_interval") {
            ReadText(v, info.inst_interval);
        } else if (key == "fcm" && v.is_boolean()) {
            info.fcm = v.get<bool>();
        }
    }
    return info;
}

// Line breaks are removed first because "." in these expressions does not match them; a link
// spread over several lines would otherwise be missed. The joined text must outlive the loop,
// since the iterator points into it.
WebAdInfo PellamAdMsgParser::ParseHtml(const std::string& msg) {
    std::string text;
    for (char c : msg)
        if (c != '\r' && c != '\n') text += c;
    // The standard library's expressions have no named groups: the same patterns by number.
    static const std::regex anchor("<a (.*?)>(.*?)</a>");
    static const std::regex link("href=\"(.*?)\"");
    // The capture runs to the first quote directly followed by ">", so src is expected to be the
    // last attribute of the picture's tag.
    static const std::regex imgur("src=\"(.*?)\">");
    WebAdInfo info;
    const std::string server = PellamAdAdc::WebServer();
    for (std::sregex_iterator it(text.begin(), text.end(), anchor), end; it != end; ++it) {
        // Both parts are kept as named strings because m holds iterators into the searched text; a
        // temporary would leave them dangling.
        const std::string linkPart = (*it)[1].str();
        const std::string imgPart = (*it)[2].str();
        std::smatch m;
        std::string href, src;
        if (std::regex_search(linkPart, m, link)) href = m[1].str();
        if (std::regex_search(imgPart, m, imgur)) src = m[1].str();
        // An item needs both halves. The link is kept as written, while the picture's path gets
        // the server's base address in front.
        if (!href.empty() && !src.empty()) info.Items.push_back({href, server + src});
    }
    return info;
}

// Trailing slashes go because the address patterns start with "/ads/". With no base the built
// address starts with "/", which is how HTTPReqJson notices the missing setting.
std::string PellamAdAdc::WebServer() {
    std::string base = engine::Http::Setting(kWebServerSetting);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// "iOS" and "IOS" both give "ios"; an empty or unknown name gives "android".
std::string PellamAdAdc::PlatformKey(const std::string& platform) {
    return Lower(platform) == "ios" ? "ios" : "android";
}

// Platform "iOS", package "a.b" and channel "c1" give "/ads/?p=ios&b=a.b&f=json&c=c1" after the
// base address.
std::string PellamAdAdc::PolicyUrl(const std::string& platform, const std::string& packageName,
                                   const std::string& channelName) {
    return WebServer() + Fill("/ads/?p={0}&b={1}&f=json&c={2}", {PlatformKey(platform), packageName, channelName});
}

std::string PellamAdAdc::PanelUrl(const std::string& platform, const std::string& packageName, int version,
                                  const std::string& channelName) {
    return WebServer() + Fill("/ads/?p={0}&b={1}&f=json&v={2}&c={3}",
                              {PlatformKey(platform), packageName, std::to_string(version), channelName});
}

// Lets a document that ends like a script statement pass the closing-brace test: {"a":1}; followed
// by a line break becomes {"a":1}.
std::string PellamAdAdc::TrimJsonTail(std::string text) {
    while (!text.empty() && std::string_view("\r\n ;,").find(text.back()) != std::string_view::npos)
        text.pop_back();
    return text;
}

engine::HttpRequestPtr PellamAdAdc::HTTPReqJson(const std::string& uri, OnText onSuccess, OnText onFail,
                                                OnStatus onOtherStatus) {
    // No base address leaves a bare path.
    if (uri.empty() || uri.front() == '/') return FailNow(onFail);
    engine::HttpOptions options;
    options.connectTimeoutMs = kJsonTimeoutMs;
    options.timeoutMs = kJsonTimeoutMs;
    options.maxBodyBytes = kMaxDocumentBytes;
    // The client keeps no cache, so every call fetches anew.
    auto request = engine::Http::Get(uri, {{"Cache-Control", "no-cache"}}, options);
    request->OnComplete([onSuccess, onFail, onOtherStatus](const engine::HttpResponse& r) {
        if (Failed(r, onFail)) return;
        if (!r.ok) {
            if (onOtherStatus) onOtherStatus(r.status);
            return;
        }
        std::string text = TrimJsonTail(r.body);
        // Only a quick look at the outer braces: {x} passes here and is turned down later by the
        // parser. The size test comes first because front() on empty text is undefined; an empty
        // body ends in onFail.
        if (text.size() >= 2 && text.front() == '{' && text.back() == '}') {
            if (onSuccess) onSuccess(text);
        } else if (onFail) {
            onFail("not a valid json");
        }
    });
    return request;
}

engine::HttpRequestPtr PellamAdAdc::HTTPFetchTexture(engine::GameObject* parent, const std::string& url,
                                                     OnTexture onSuccess, OnText onFail) {
    if (url.empty()) return FailNow(onFail);
    engine::HttpOptions options;
    options.connectTimeoutMs = kTextureTimeoutMs;
    options.timeoutMs = kTextureTimeoutMs;
    auto request = engine::Http::DownloadImage(url, options);
    // The object may be destroyed while the picture is on its way, so the handler keeps a Ref it
    // can test, not the bare pointer.
    engine::Ref<engine::GameObject> target(parent);
    request->OnComplete([target, onSuccess, onFail](const engine::HttpResponse& r) {
        if (Failed(r, onFail)) return;
        if (!r.ok || !r.image) return;
        if (target && onSuccess) onSuccess(target.get(), *r.image);
    });
    return request;
}

void PellamAdAdc::FetchPellamAdcInfo(const std::string& packageName, const std::string& channelName,
                                     OnInfo onSuccess, OnText onFail) {
    HTTPReqJson(
        PolicyUrl(engine::Device::platform(), packageName, channelName),
        [onSuccess, onFail](const std::string& text) {
            WebAdInfo info;
            // The try block covers the parsing alone, so an exception thrown by onSuccess is not
            // reported as a bad document.
            try {
                info = PellamAdMsgParser::ParseJson(text);
            } catch (const std::exception& e) {
                if (onFail) onFail(e.what());
                return;
            }
            if (onSuccess) onSuccess(info);
        },
        onFail);
}

void PellamAdAdc::Install() {
    AdConfigSource::SetFetcher([](const std::string& bundleId, const std::string& channelId,
                                  AdConfigSource::OnSuccess ok, AdConfigSource::OnFail fail) {
        FetchPellamAdcInfo(
            bundleId, channelId,
            [ok](const WebAdInfo& info) {
                // policy is a local, so the pointer given to ok is valid only during that call.
                AdConfigSource::Info policy{info.cfg_show_rate, info.inst_interval, info.fcm};
                if (ok) ok(&policy);
            },
            [fail](const std::string& error) {
                if (fail) fail(error);
            });
    });
}

}  // namespace game
