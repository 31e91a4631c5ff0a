/*
 * Runs an HTTP server on its own thread while the test drives the game on another. The two sides
 * share the answer settings and the recorded requests, which the mutex guards. The constructor
 * also points the kit's server setting at this server, so the object has to exist before the kit
 * sends anything.
 */
#pragma once
// A loopback stand-in for the age-rating server: it decodes each request's document and answers
// with whatever the test set, Base64-encoded unless told otherwise.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NetWait.h"

#include "engine/net/Http.h"
#include "engine/platform/Crypto.h"
#include "game/agekit/HttpService.h"

namespace kittest {

class KitServer {
public:
    KitServer() {
        server_.Post("/api/fcm/", [this](const httplib::Request& req, httplib::Response& res) {
            std::string reply;
            int status;
            int delayMs;
            {
                std::lock_guard lock(mutex_);
                // Both lists grow under one lock, so the same index in each belongs to the same
                // request.
                params_.push_back(req.get_param_value("params"));
                auto doc = engine::Crypto::Base64Decode(params_.back());
                documents_.push_back(doc.value_or("<not base64>"));
                reply = raw_ ? answer_ : engine::Crypto::Base64Encode(std::string_view(answer_));
                status = status_;
                delayMs = delayMs_;
            }
            // The sleep is outside the lock, so the test can go on calling the methods below
            // meanwhile. The reply is already chosen: a new Answer affects the next request.
            if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            res.status = status;
            res.set_content(reply, "text/plain");
        });
        // Binding comes before the thread starts, so the port is known as soon as Base needs it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWaitSeconds);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Http::SetSetting(agekit::HttpService::kServerSetting, Base());
    }
    ~KitServer() {
        engine::Http::ResetAll();
        engine::Http::SetSetting(agekit::HttpService::kServerSetting, "");
        // stop comes before join, since listen_after_bind returns when the server stops; joining
        // first would wait forever.
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The JSON text the server answers with; raw sends it as it is.
    void Answer(std::string json, int status = 200, bool raw = false) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(json);
        status_ = status;
        raw_ = raw;
    }
    void Delay(int ms) {
        std::lock_guard lock(mutex_);
        delayMs_ = ms;
    }
    std::vector<std::string> Documents() {
        std::lock_guard lock(mutex_);
        return documents_;
    }
    std::vector<std::string> Params() {
        std::lock_guard lock(mutex_);
        return params_;
    }
    int Requests() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(documents_.size());
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards the fields below; the handler writes the lists on a server thread.
    std::mutex mutex_;
    std::string answer_ = "{}";
    int status_ = 200;
    bool raw_ = false;
    int delayMs_ = 0;
    std::vector<std::string> documents_, params_;
};

}  // namespace kittest
