#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace engine {
class GameObject;
}

namespace game {

// The portal's advertising document: the promoted items and a few ad-policy values.
struct WebAdInfo {
    struct AdItem {
        std::string Link;
        std::string Image;
    };
    std::vector<AdItem> Items;
    std::string Layout = "layout_normal";
    std::string cfg_show_rate = "0";
    std::string inst_interval = "0";
    bool fcm = true;
};

class PellamAdMsgParser {
public:
    static constexpr const char* partten = "<a (?<link>.*?)>(?<imgur>.*?)</a>";
    static constexpr const char* parttenLink = "href=\"(?<link>.*?)\"";
    static constexpr const char* parttenImgur = "src=\"(?<imgur>.*?)\">";

    // Keys match in any letter case; missing keys keep the defaults. Text that does not start
    // with "{" gives the defaults; malformed JSON throws.
    static WebAdInfo ParseJson(const std::string& msg);
    // The older list of <a href=...><img src=...></a> links; pictures live on the web server.
    static WebAdInfo ParseHtml(const std::string& msg);
};

// HTTP to the portal's web server, whose base address is the Http setting kWebServerSetting
// (nothing is built in: with no address every request fails at once).
class PellamAdAdc {
public:
    static constexpr const char* kWebServerSetting = "portal.web";
    static constexpr long kJsonTimeoutMs = 2000;
    static constexpr long kTextureTimeoutMs = 10000;
    // The advertising document and the panel's list; pictures keep the engine's own caps.
    static constexpr std::size_t kMaxDocumentBytes = 256u << 10;

    using OnText = std::function<void(const std::string&)>;
    using OnInfo = std::function<void(const WebAdInfo&)>;
    using OnTexture = std::function<void(engine::GameObject*, const engine::ImageData&)>;
    using OnStatus = std::function<void(long status)>;

    // "" when no address is set.
    static std::string WebServer();
    // p is "ios" on iOS, "android" on every other platform.
    static std::string PlatformKey(const std::string& platform);
    static std::string PolicyUrl(const std::string& platform, const std::string& packageName,
                                 const std::string& channelName);
    static std::string PanelUrl(const std::string& platform, const std::string& packageName, int version,
                                const std::string& channelName);

    static void FetchPellamAdcInfo(const std::string& packageName, const std::string& channelName,
                                   OnInfo onSuccess, OnText onFail);
    // A finished request whose status is not a success runs only onOtherStatus, when given.
    static engine::HttpRequestPtr HTTPReqJson(const std::string& uri, OnText onSuccess, OnText onFail,
                                              OnStatus onOtherStatus = nullptr);
    // onSuccess runs only while parent still exists.
    static engine::HttpRequestPtr HTTPFetchTexture(engine::GameObject* parent, const std::string& url,
                                                   OnTexture onSuccess, OnText onFail);
    static void FetchIDFA() {}

    // The trailing "\r\n ;," removed; nothing at the front.
    static std::string TrimJsonTail(std::string text);

    // Makes this the source of the ad policy's remote configuration.
    static void Install();
};

}  // namespace game
