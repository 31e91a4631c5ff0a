#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/net/ImageDecode.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

using namespace std::chrono_literals;
using engine::Http;
using engine::HttpOptions;
using engine::HttpRequestPtr;
using engine::HttpResponse;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

bool Pump(const HttpRequestPtr& req, std::chrono::milliseconds limit = 5s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!req->done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Http::Poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Polls for a while without waiting on anything in particular.
void PollFor(std::chrono::milliseconds span) {
    auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        Http::Poll();
        std::this_thread::sleep_for(1ms);
    }
}

std::string Png(int w, int h, int comp, const std::vector<uint8_t>& pixels) {
    int len = 0;
    unsigned char* png = stbi_write_png_to_mem(pixels.data(), w * comp, w, h, comp, &len);
    std::string out(reinterpret_cast<char*>(png), static_cast<size_t>(len));
    STBIW_FREE(png);
    return out;
}

// A port nothing listens on: bound once, then released.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

struct Seen {
    std::string body, contentType, apiKey;
    std::multimap<std::string, std::string> params;
};

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hello world", "text/plain");
        });
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::atoi(req.matches[1].str().c_str());
            // A 204 carries no body; sending one would garble the next reply on the connection.
            if (res.status != 204) res.set_content("status body", "text/plain");
        });
        server_.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server_.Get("/count", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content("counted", "text/plain");
        });
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                seen_.body = req.body;
                seen_.contentType = req.get_header_value("Content-Type");
                seen_.apiKey = req.get_header_value("X-Api-Key");
                seen_.params = req.params;
            }
            res.status = 201;
            res.set_content(R"({"saved":true})", "application/json");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            releaseCv_.wait_for(lock, 5s, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/image", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.set_content(image_, "image/png");
        });
        server_.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            int left = std::atoi(req.matches[1].str().c_str());
            if (left == 0)
                res.set_content("landed", "text/plain");
            else
                res.set_redirect("/hop/" + std::to_string(left - 1));
        });
        server_.Get(R"(/redirect-to/(.+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect(req.matches[1].str());
        });
        server_.Post(R"(/post-redirect/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_redirect("/landing", std::atoi(req.matches[1].str().c_str()));
        });
        auto landing = [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("landed", "text/plain");
        };
        server_.Get("/landing", landing);
        server_.Post("/landing", landing);
        server_.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1].str()), 'x'), "text/plain");
        });
        server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            auto left = std::make_shared<size_t>(std::stoul(req.matches[1].str()));
            res.set_chunked_content_provider("text/plain", [left](size_t, httplib::DataSink& sink) {
                std::string part(std::min<size_t>(*left, 4096), 'x');
                *left -= part.size();
                if (!part.empty()) sink.write(part.data(), part.size());
                if (*left == 0) sink.done();
                return true;
            });
        });
        server_.Get("/held-image", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::unique_lock lock(mutex_);
                maxHeld_ = std::max(maxHeld_, ++held_);
                releaseCv_.wait_for(lock, 5s, [this] { return released_; });
                --held_;
            }
            res.set_content(Png(1, 1, 3, {1, 2, 3}), "image/png");
        });
        // Each connection serves one request, so held requests cannot starve the server's pool.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(server_.is_running());
    }

    void TearDown() override {
        // Closing our connections first lets the server's keep-alive threads end at once.
        Http::ResetAll();
        Http::ClearSettings();
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        releaseCv_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        calls_.push_back(req.method + " " + req.path + " [" + req.body + "]");
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    int Held() {
        std::lock_guard lock(mutex_);
        return held_;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        releaseCv_.notify_all();
    }
    Seen LastSeen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    void SetImage(std::string bytes) {
        std::lock_guard lock(mutex_);
        image_ = std::move(bytes);
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable releaseCv_;
    bool released_ = false;
    Seen seen_;
    std::string image_;
    std::vector<std::string> calls_;
    int held_ = 0, maxHeld_ = 0;
};

TEST_F(HttpTest, GetReturnsBodyStatusAndHeaders) {
    auto req = Http::Get(Url("/hello"));
    ASSERT_TRUE(Pump(req));
    const HttpResponse& r = req->response();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello world");
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.headers.at("x-reply"), "yes");
    EXPECT_EQ(r.headers.at("content-type"), "text/plain");
    EXPECT_FALSE(r.image);
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, RedirectIsFollowedAndOnlyTheFinalHeadersKept) {
    auto req = Http::Get(Url("/redirect"));
    ASSERT_TRUE(Pump(req));
    EXPECT_TRUE(req->response().ok);
    EXPECT_EQ(req->response().body, "hello world");
    EXPECT_EQ(req->response().headers.count("location"), 0u);
}

TEST_F(HttpTest, OnlyStatus2xxIsSuccess) {
    struct Case {
        int status;
        bool ok;
    };
    for (Case c : {Case{200, true}, Case{204, true}, Case{202, true}, Case{300, false}, Case{404, false},
                   Case{500, false}}) {
        SCOPED_TRACE(c.status);
        auto req = Http::Get(Url("/status/" + std::to_string(c.status)));
        ASSERT_TRUE(Pump(req));
        const HttpResponse& r = req->response();
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        if (c.ok) {
            EXPECT_EQ(r.error, "");
            EXPECT_EQ(r.body, c.status == 204 ? "" : "status body");
        } else {
            EXPECT_EQ(r.error, "HTTP " + std::to_string(c.status));
            EXPECT_EQ(r.body, "status body");
        }
    }
}

TEST_F(HttpTest, PostFormEscapesNamesAndValues) {
    auto req = Http::PostForm(Url("/echo"), {{"plain", "value"},
                                             {"amp&eq=", "a&b=c"},
                                             {"space", "hello world"},
                                             {"utf8", "한글 ü"},
                                             {"empty", ""}});
    ASSERT_TRUE(Pump(req));
    EXPECT_TRUE(req->response().ok);
    EXPECT_EQ(req->response().status, 201);
    Seen seen = LastSeen();
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(
        seen.body,
        "plain=value&amp%26eq%3D=a%26b%3Dc&space=hello%20world&utf8=%ED%95%9C%EA%B8%80%20%C3%BC&empty=");
    // And a form parser reads back exactly what was sent.
    auto param = [&](const std::string& key) {
        auto it = seen.params.find(key);
        return it == seen.params.end() ? std::string("<missing>") : it->second;
    };
    EXPECT_EQ(param("plain"), "value");
    EXPECT_EQ(param("amp&eq="), "a&b=c");
    EXPECT_EQ(param("space"), "hello world");
    EXPECT_EQ(param("utf8"), "한글 ü");
    EXPECT_EQ(param("empty"), "");
}

TEST_F(HttpTest, PostJsonSendsRawBodyContentTypeAndHeaders) {
    const std::string body = R"({"name":"한","n":[1,2],"s":"a&b=c d"})";
    auto req = Http::PostJson(Url("/echo"), body, {{"X-Api-Key", "k-123"}});
    ASSERT_TRUE(Pump(req));
    EXPECT_TRUE(req->response().ok);
    EXPECT_EQ(req->response().body, R"({"saved":true})");
    Seen seen = LastSeen();
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.apiKey, "k-123");
}

TEST_F(HttpTest, HeaderThatCouldInjectLinesIsRefusedWithoutSending) {
    for (const engine::HttpHeaders& headers :
         {engine::HttpHeaders{{"X-Evil", "a\r\nX-Injected: 1"}},
          engine::HttpHeaders{{"X-Evil\r\nX-Injected", "1"}}, engine::HttpHeaders{{"Bad Name", "1"}},
          engine::HttpHeaders{{"", "1"}}}) {
        auto req = Http::Get(Url("/count"), headers);
        EXPECT_FALSE(req->done());  // reported by Poll like any other outcome
        ASSERT_TRUE(Pump(req));
        EXPECT_FALSE(req->response().ok);
        EXPECT_EQ(req->response().status, 0);
        EXPECT_THAT(req->response().error, HasSubstr("invalid request header"));
    }
    EXPECT_EQ(hits_, 0);
}

TEST_F(HttpTest, ConnectFailureHasStatusZeroAndErrorText) {
    int port = ClosedPort();
    ASSERT_GT(port, 0);
    auto req = Http::Get("http://127.0.0.1:" + std::to_string(port) + "/", {}, {.connectTimeoutMs = 2000});
    ASSERT_TRUE(Pump(req));
    const HttpResponse& r = req->response();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.error, HasSubstr("Couldn't connect"));
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpTest, WholeRequestTimesOut) {
    auto req = Http::Get(Url("/slow"), {}, {.timeoutMs = 200});
    ASSERT_TRUE(Pump(req, 3s));
    const HttpResponse& r = req->response();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, OnlyHttpSchemesAreFetched) {
    for (const std::string& url : {std::string("file:///etc/hostname"), Url("/redirect-file")}) {
        SCOPED_TRACE(url);
        auto req = Http::Get(url);
        ASSERT_TRUE(Pump(req));
        EXPECT_FALSE(req->response().ok);
        EXPECT_EQ(req->response().status, 0);
        EXPECT_THAT(req->response().error, HasSubstr("refused"));
        EXPECT_EQ(req->response().body, "");
    }
}

TEST_F(HttpTest, CallbacksRunOnlyInsidePollOnTheMainThread) {
    bool inPoll = false;
    std::vector<std::string> calls;
    auto mainThread = std::this_thread::get_id();
    auto req = Http::Get(Url("/count"));
    req->OnComplete([&](const HttpResponse& r) {
        EXPECT_TRUE(inPoll);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        calls.push_back("first " + r.body);
    });
    req->OnComplete([&](const HttpResponse&) { calls.push_back("second"); });

    // Without Poll nothing moves: no background thread sends or completes anything.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(hits_, 0);
    EXPECT_FALSE(req->done());
    EXPECT_EQ(Http::PendingCount(), 1);

    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!req->done() && std::chrono::steady_clock::now() < deadline) {
        inPoll = true;
        Http::Poll();
        inPoll = false;
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(req->done());
    EXPECT_EQ(calls, (std::vector<std::string>{"first counted", "second"}));

    // Added once done: deferred to the next Poll, never run on the spot.
    req->OnComplete([&](const HttpResponse&) {
        EXPECT_TRUE(inPoll);
        calls.push_back("late");
    });
    EXPECT_EQ(calls.size(), 2u);
    inPoll = true;
    Http::Poll();
    inPoll = false;
    EXPECT_EQ(calls.back(), "late");
    Http::Poll();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(HttpTest, DroppedHandleStillCompletes) {
    std::string body;
    Http::Get(Url("/hello"))->OnComplete([&](const HttpResponse& r) { body = r.body; });
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        Http::Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(body, "hello world");
}

TEST_F(HttpTest, CallbackMayChainAnotherRequest) {
    HttpRequestPtr second;
    auto first = Http::Get(Url("/hello"));
    first->OnComplete([&](const HttpResponse&) { second = Http::Get(Url("/count")); });
    ASSERT_TRUE(Pump(first));
    ASSERT_TRUE(second);
    ASSERT_TRUE(Pump(second));
    EXPECT_EQ(second->response().body, "counted");
}

TEST_F(HttpTest, AbortStopsTransferAndCallbacks) {
    int called = 0;
    auto slow = Http::Get(Url("/slow"));
    slow->OnComplete([&](const HttpResponse&) { ++called; });
    PollFor(50ms);  // in flight
    slow->Abort();
    EXPECT_TRUE(slow->done());
    EXPECT_TRUE(slow->aborted());
    EXPECT_FALSE(slow->response().ok);
    EXPECT_EQ(slow->response().error, "aborted");
    EXPECT_EQ(Http::PendingCount(), 0);
    slow->OnComplete([&](const HttpResponse&) { ++called; });

    // A completed request keeps its response; its late callbacks are dropped.
    auto quick = Http::Get(Url("/hello"));
    ASSERT_TRUE(Pump(quick));
    quick->OnComplete([&](const HttpResponse&) { ++called; });
    quick->Abort();
    EXPECT_TRUE(quick->response().ok);

    PollFor(20ms);
    EXPECT_EQ(called, 0);
}

TEST_F(HttpTest, ResetAllForgetsRequestsButKeepsSettings) {
    Http::SetSetting("server.base", Url(""));
    EXPECT_EQ(Http::Setting("server.base"), Url(""));
    EXPECT_EQ(Http::Setting("missing", "fallback"), "fallback");

    int called = 0;
    auto finished = Http::Get(Url("/hello"));
    ASSERT_TRUE(Pump(finished));
    auto slow = Http::Get(Url("/slow"));
    auto queued = Http::Get(Url("/count"), {{"Bad Name", "x"}});  // waits for the next Poll
    for (auto& req : {slow, queued, finished}) req->OnComplete([&](const HttpResponse&) { ++called; });
    EXPECT_EQ(Http::PendingCount(), 2);

    Http::ResetAll();
    EXPECT_EQ(Http::PendingCount(), 0);
    EXPECT_TRUE(slow->done());
    EXPECT_EQ(slow->response().error, "aborted");
    PollFor(20ms);
    EXPECT_EQ(called, 0);

    // The game boots again against the same server.
    auto again = Http::Get(Http::Setting("server.base") + "/hello");
    ASSERT_TRUE(Pump(again));
    EXPECT_TRUE(again->response().ok);
}

TEST_F(HttpTest, CallbackMayResetEverythingMidPoll) {
    // Refused headers make both complete in the same Poll.
    int second = 0;
    auto a = Http::Get(Url("/count"), {{"Bad Name", "x"}});
    auto b = Http::Get(Url("/count"), {{"Bad Name", "x"}});
    a->OnComplete([](const HttpResponse&) { Http::ResetAll(); });
    b->OnComplete([&](const HttpResponse&) { ++second; });
    Http::Poll();
    Http::Poll();
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(b->aborted());
}

TEST_F(HttpTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    engine::LogCapture log;
    int ran = 0;
    auto a = Http::Get(Url("/count"), {{"Bad Name", "x"}});
    auto b = Http::Get(Url("/count"), {{"Bad Name", "x"}});
    a->OnComplete([](const HttpResponse&) { throw std::runtime_error("boom"); });
    a->OnComplete([&](const HttpResponse&) { ++ran; });
    b->OnComplete([&](const HttpResponse&) { ++ran; });
    Http::Poll();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains("completion callback threw: boom"));
}

TEST_F(HttpTest, FailuresAreLoggedWithoutQueryString) {
    engine::LogCapture log;
    auto req = Http::Get(Url("/status/404?token=s3cret"));
    ASSERT_TRUE(Pump(req));
    EXPECT_TRUE(log.Contains("/status/404: HTTP 404"));
    for (auto& [level, line] : log.Lines()) EXPECT_THAT(line, Not(HasSubstr("s3cret")));
}

TEST_F(HttpTest, TlsVerificationCannotBeSwitchedOffForRemoteHosts) {
    engine::LogCapture log;
    auto remote = Http::Get("https://192.0.2.1/", {}, {.verifyTls = false});
    EXPECT_TRUE(log.Contains("TLS verification stays on for https://192.0.2.1/"));
    remote->Abort();
    log.Clear();
    auto local = Http::Get("https://127.0.0.1:1/", {}, {.verifyTls = false});
    EXPECT_FALSE(log.Contains("TLS verification"));
    local->Abort();
}

TEST_F(HttpTest, DownloadImageDecodesToRgba) {
    struct Case {
        const char* name;
        int w, h, comp;
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> rgba;
    };
    const std::vector<Case> cases = {
        {"rgba", 2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 128}, {255, 0, 0, 255, 0, 0, 255, 128}},
        {"rgb gains opaque alpha", 1, 2, 3, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 255, 40, 50, 60, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetImage(Png(c.w, c.h, c.comp, c.pixels));
        auto req = Http::DownloadImage(Url("/image"));
        ASSERT_TRUE(Pump(req));
        const HttpResponse& r = req->response();
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_TRUE(r.image);
        EXPECT_EQ(r.image->w, c.w);
        EXPECT_EQ(r.image->h, c.h);
        EXPECT_EQ(r.image->rgba, c.rgba);
    }
}

TEST_F(HttpTest, UndecodableImageFails) {
    std::string png = Png(4, 4, 4, std::vector<uint8_t>(64, 7));
    for (const std::string& bytes :
         {std::string("not a picture"), png.substr(0, png.size() / 2), std::string()}) {
        SetImage(bytes);
        auto req = Http::DownloadImage(Url("/image"));
        ASSERT_TRUE(Pump(req));
        const HttpResponse& r = req->response();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.error, "image decode failed");
        EXPECT_FALSE(r.image);
    }

    auto missing = Http::DownloadImage(Url("/status/404"));
    ASSERT_TRUE(Pump(missing));
    EXPECT_EQ(missing->response().error, "HTTP 404");
    EXPECT_FALSE(missing->response().image);
}

}  // namespace

namespace {

TEST(HttpAddress, HttpsOnlyExceptLoopbackAndNoUserInfo) {
    struct Case {
        const char* url;
        const char* problem;  // "" when allowed
    };
    const Case cases[] = {
        {"https://saves.example.org/fn", ""},
        {"http://127.0.0.1:8080/x", ""},
        {"http://127.200.3.4/", ""},
        {"http://localhost:1/", ""},
        {"http://[::1]:9/", ""},
        {"HTTPS://Example.org/", ""},
        {"http://saves.example.org/", "plain http"},
        {"http://128.0.0.1/", "plain http"},
        {"http://127.0.0.1.example.org/", "plain http"},
        {"http://127.0.0.1:1@nonexistent.invalid/", "user info"},
        {"https://user:secret@saves.example.org/", "user info"},
        {"https://user@saves.example.org/", "user info"},
        {"ftp://127.0.0.1/", "scheme"},
        {"file:///etc/hostname", "does not parse"},
        {"saves.example.org/fn", "does not parse"},
        {"", "does not parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string problem = Http::AddressProblem(c.url);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_THAT(problem, HasSubstr(c.problem));
    }
}

}  // namespace

namespace {

TEST_F(HttpTest, RefusedAddressFailsWithoutSending) {
    // Looks like loopback to a text test; its host is another machine.
    auto req = Http::PostJson("http://127.0.0.1:" + std::to_string(port_) + "@nonexistent.invalid/echo", "save");
    ASSERT_TRUE(Pump(req));
    EXPECT_FALSE(req->response().ok);
    EXPECT_EQ(req->response().status, 0);
    EXPECT_THAT(req->response().error, HasSubstr("user info"));
    EXPECT_EQ(LastSeen().body, "");
}

TEST_F(HttpTest, RedirectsStayOnTheHostAndScheme) {
    const std::string port = std::to_string(port_);
    struct Case {
        std::string path;
        bool followed;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"/hop/3", true, ""},
        {"/hop/4", false, "more than 3 redirects"},
        {"/redirect-to/http://localhost:" + port + "/hello", false, "leaves the host"},
        {"/redirect-to/http://127.0.0.2:" + port + "/hello", false, "leaves the host"},
        {"/redirect-to/http://example.invalid/hello", false, "plain http"},
        {"/redirect-to/https://example.invalid/hello", false, "leaves the host"},
        {"/redirect-to/http://127.0.0.1:1@example.invalid/hello", false, "user info"},
        {"/redirect-to/ftp://127.0.0.1/hello", false, "scheme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        auto req = Http::Get(Url(c.path));
        ASSERT_TRUE(Pump(req));
        const HttpResponse& r = req->response();
        EXPECT_EQ(r.ok, c.followed) << r.error;
        if (c.followed) continue;
        // A refused redirect is a failed transfer: no status or body of the redirect answer.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.body, "");
        EXPECT_THAT(r.error, HasSubstr("redirect refused"));
        EXPECT_THAT(r.error, HasSubstr(c.why));
        EXPECT_TRUE(log.Contains("refused"));
    }
}

TEST_F(HttpTest, RedirectNeverSendsThePostBodyAgain) {
    for (int status : {307, 308}) {
        SCOPED_TRACE(status);
        calls_.clear();
        auto req = Http::PostJson(Url("/post-redirect/" + std::to_string(status)), R"({"gamedata":"all"})");
        ASSERT_TRUE(Pump(req));
        EXPECT_FALSE(req->response().ok);
        EXPECT_THAT(req->response().error, HasSubstr("send the request body again"));
        EXPECT_EQ(Calls(), (std::vector<std::string>{"POST /post-redirect/" + std::to_string(status) +
                                                     R"( [{"gamedata":"all"}])"}));
    }
    for (int status : {301, 302, 303}) {
        SCOPED_TRACE(status);
        calls_.clear();
        auto req = Http::PostJson(Url("/post-redirect/" + std::to_string(status)), "body");
        ASSERT_TRUE(Pump(req));
        EXPECT_TRUE(req->response().ok) << req->response().error;
        EXPECT_EQ(Calls(), (std::vector<std::string>{"POST /post-redirect/" + std::to_string(status) + " [body]",
                                                     "GET /landing []"}));
    }
}

TEST_F(HttpTest, BodiesOverTheirCapFail) {
    struct Case {
        std::string path;
        std::size_t cap;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"/bytes/1000", 1000, true},
        {"/bytes/1001", 1000, false},      // declared length
        {"/chunked/9000", 9000, true},
        {"/chunked/20000", 9000, false},   // no length given: cut off while reading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        auto req = Http::Get(Url(c.path), {}, {.maxBodyBytes = c.cap});
        ASSERT_TRUE(Pump(req));
        EXPECT_EQ(req->response().ok, c.ok) << req->response().error;
        if (c.ok) continue;
        EXPECT_EQ(req->response().status, 0);
        EXPECT_EQ(req->response().body, "");
        EXPECT_THAT(req->response().error, HasSubstr("over the size limit"));
        EXPECT_TRUE(log.Contains(c.path));  // the failure is logged
    }
}

TEST_F(HttpTest, PicturesAreCappedInBytesAndSize) {
    SetImage(Png(Http::kMaxImageSide, 1, 3, std::vector<uint8_t>(Http::kMaxImageSide * 3, 9)));
    auto fits = Http::DownloadImage(Url("/image"));
    ASSERT_TRUE(Pump(fits));
    EXPECT_TRUE(fits->response().ok);

    // A few kilobytes that would decode to gigabytes.
    SetImage(Png(1, Http::kMaxImageSide + 1, 3, std::vector<uint8_t>((Http::kMaxImageSide + 1) * 3, 9)));
    auto tall = Http::DownloadImage(Url("/image"));
    ASSERT_TRUE(Pump(tall));
    EXPECT_EQ(tall->response().error, "image decode failed");

    SetImage(std::string(Http::kMaxImageBytes + 1, 'x'));
    auto heavy = Http::DownloadImage(Url("/image"));
    ASSERT_TRUE(Pump(heavy));
    EXPECT_THAT(heavy->response().error, HasSubstr("size limit"));
}

TEST_F(HttpTest, AtMostEightPicturesDownloadAtOnce) {
    std::vector<HttpRequestPtr> pictures;
    for (int i = 0; i < 20; ++i) pictures.push_back(Http::DownloadImage(Url("/held-image")));
    pictures[9]->Abort();  // a waiting one leaves the queue
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (Held() < Http::kMaxImageDownloads && std::chrono::steady_clock::now() < deadline) PollFor(5ms);
    PollFor(100ms);  // time for a ninth to arrive, were it sent
    EXPECT_EQ(Http::PendingCount(), 19);
    Release();
    for (auto& p : pictures) {
        if (p->aborted()) continue;
        ASSERT_TRUE(Pump(p));
        EXPECT_TRUE(p->response().ok) << p->response().error;
    }
    std::lock_guard lock(mutex_);
    EXPECT_EQ(maxHeld_, Http::kMaxImageDownloads);
}

}  // namespace
