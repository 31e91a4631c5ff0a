#pragma once
#include <functional>
#include <string>

namespace game {

// Where the remote advertising configuration comes from: the portal's advertising endpoint,
// which the portal layer plugs in here. Until it does, every fetch fails at once.
class AdConfigSource {
public:
    // The members of the portal's advertising document that the ad policy reads.
    struct Info {
        std::string cfg_show_rate;
        std::string inst_interval;
        bool fcm = true;
    };
    // onSuccess may be given null (nothing parsed); exactly one of the two is called, on the
    // main thread.
    using OnSuccess = std::function<void(const Info* info)>;
    using OnFail = std::function<void(const std::string& error)>;
    using Fetcher =
        std::function<void(const std::string& bundleId, const std::string& channelId, OnSuccess, OnFail)>;

    static void FetchPellamAdcInfo(const std::string& bundleId, const std::string& channelId,
                                   OnSuccess onSuccess, OnFail onFail);
    static void SetFetcher(Fetcher fetcher);
};

}  // namespace game
