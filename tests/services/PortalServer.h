/*
 * Serves GET requests on a loopback port from a table of replies keyed by path, and points the
 * advertising and configuration server settings at itself until it is destroyed. The test fills
 * the table with Answer or Picture, and server threads look replies up and log what was asked, so
 * both containers are used under the mutex. A path without a reply gets 404 but is still logged.
 */
#pragma once
// A loopback stand-in for the portal: the advertising endpoint, the game-configuration server
// and the item pictures, each answering what the test set.
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NetWait.h"

#include "engine/net/Http.h"
#include "engine/platform/ScreenCapture.h"
#include "game/services/PellamAdAdc.h"
#include "game/services/PellamRec.h"

namespace services_test {

class PortalServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string type = "application/json";
    };

    PortalServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Reply reply;
            {
                std::lock_guard lock(mutex_);
                std::string query;
                // httplib keeps the parameters in a multimap, so the query is rebuilt in name
                // order and not as it was sent: "/x?b=2&a=1" is logged as "/x?a=1&b=2".
                for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
                requests_.push_back(req.path + (query.empty() ? "" : "?" + query));
                // The lookup uses the bare path, so one reply serves that path whatever its query.
                auto it = replies_.find(req.path);
                if (it == replies_.end()) {
                    res.status = 404;
                    return;
                }
                // Copied out under the lock, so an Answer call for the same path cannot change the
                // text while it is being sent.
                reply = it->second;
            }
            res.status = reply.status;
            res.set_content(reply.body, reply.type);
        };
        server_.Get(R"(/.*)", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The listener runs in another thread, so construction waits for it, up to a limit, before
        // handing out the address.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Http::SetSetting(game::PellamAdAdc::kWebServerSetting, Base());
        engine::Http::SetSetting(game::PellamRec::kConfigServerSetting, Base());
    }
    ~PortalServer() {
        engine::Http::ResetAll();
        engine::Http::SetSetting(game::PellamAdAdc::kWebServerSetting, "");
        engine::Http::SetSetting(game::PellamRec::kConfigServerSetting, "");
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void Answer(const std::string& path, std::string body, int status = 200,
                std::string type = "application/json") {
        std::lock_guard lock(mutex_);
        // The reply stays until the path is set again; it is not used up by a request.
        replies_[path] = {std::move(body), status, std::move(type)};
    }
    // A plain picture of the given size.
    void Picture(const std::string& path, int w, int h) {
        // Three bytes per pixel, each 200, make an even grey; a 4 by 2 picture takes 24 bytes.
        auto png = engine::ScreenCapture::EncodePng(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 3), 200));
        Answer(path, std::string(png.begin(), png.end()), 200, "image/png");
    }
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int RequestsTo(const std::string& path) {
        int n = 0;
        // Requests() returns a copy and has released the mutex by the time the loop runs.
        for (const auto& r : Requests())
            if (r.rfind(path, 0) == 0) ++n;
        return n;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
};

}  // namespace services_test
