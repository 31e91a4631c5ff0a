/*
 * Runs an HTTP server on a loopback port in a thread of its own and points the save service's
 * server setting at it for as long as the object lives. Posts are handled on the server's threads
 * while the test thread scripts answers and reads back what arrived, so the state they share is
 * guarded by one mutex. A request is recorded first. After that a redirect wins outright,
 * otherwise the save or load is carried out, and a scripted answer, if set, then replaces its
 * reply.
 */
#pragma once
// A loopback stand-in for the cloud-functions host: it keeps one copy per user id the way the
// real functions do, or answers with whatever the test set.
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Http.h"
#include "engine/platform/Json.h"
#include "game/services/Kes_SaveLoad.h"

namespace services_test {

class CloudServer {
public:
    struct Request {
        std::string path, body, contentType;
    };

    CloudServer() {
        for (const char* path : {"/SaveUserData", "/LoadUserData"})
            server_.Post(path, [this, path = std::string(path)](const httplib::Request& req, httplib::Response& res) {
                Handle(path, req, res);
            });
        // Binding comes before the thread starts, so port_ is final before Base() is used and
        // before the listening thread runs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Waits at most five seconds for the listener, so the first request of a test does not
        // race the server's start.
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Http::SetSetting(game::Kes_SaveLoad::kServerSetting, Base());
    }
    ~CloudServer() {
        engine::Http::ResetAll();
        engine::Http::SetSetting(game::Kes_SaveLoad::kServerSetting, "");
        server_.stop();
        // A std::thread that is still joinable when destroyed ends the process, so the join has to
        // follow stop().
        if (thread_.joinable()) thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Every later answer is this text with this status, in place of the stored copies.
    void Answer(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(body);
        status_ = status;
    }
    // Every later request is sent on to this address with this redirect status.
    void Redirect(std::string location, int status) {
        std::lock_guard lock(mutex_);
        redirect_ = std::move(location);
        redirectStatus_ = status;
    }
    // The answer to the next save waits this long.
    void DelaySave(int ms) {
        std::lock_guard lock(mutex_);
        saveDelayMs_ = ms;
    }
    std::vector<Request> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Handle(const std::string& path, const httplib::Request& req, httplib::Response& res) {
        std::string reply;
        int status = 200, delay = 0;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({path, req.body, req.get_header_value("Content-Type")});
            // A redirected request is still recorded, but it leaves copies_ and a waiting save
            // delay untouched.
            if (redirect_) {
                res.set_redirect(*redirect_, redirectStatus_);
                return;
            }
            auto doc = engine::ParseJson(req.body);
            const std::string user = doc ? engine::JsonGetString(*doc, "userid") : "";
            if (path == "/SaveUserData") {
                // The delay is used up by one save: DelaySave(300) holds back the next save's
                // answer and the one after it goes out at once.
                delay = saveDelayMs_;
                saveDelayMs_ = 0;
                if (doc) copies_[user] = *doc;
                reply = R"({"result":1})";
            } else if (auto it = copies_.find(user); it != copies_.end()) {
                reply = engine::Json{{"result", 1}, {"items", it->second}}.dump();
            } else {
                reply = R"({"result":0})";
            }
            // Applied after the save has been stored, so a scripted error status still leaves the
            // new copy in place.
            if (answer_) {
                reply = *answer_;
                status = status_;
            }
        }
        // Sleeps with the mutex released, so the test can call Requests() or change the script
        // while an answer is held back.
        if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        res.status = status;
        res.set_content(reply, "application/json");
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Request> requests_;
    // The whole save document by its "userid"; a later save of the same user replaces it.
    std::map<std::string, engine::Json> copies_;
    std::optional<std::string> answer_;
    int status_ = 200;
    int saveDelayMs_ = 0;
    std::optional<std::string> redirect_;
    int redirectStatus_ = 302;
};

}  // namespace services_test
