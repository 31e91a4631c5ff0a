#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/ImageDecode.h"

namespace engine {

// Extra request headers, sent in this order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    long connectTimeoutMs = 10000;
    long timeoutMs = 30000;  // the whole request; 0 means no limit
    // Switching this off is honoured only for loopback hosts (a local server with its own
    // certificate); anywhere else the peer and host are still verified.
    bool verifyTls = true;
    // A longer body fails the request ("response body over the size limit"); 0 keeps the
    // default of its kind (Http::kMaxImageBytes for pictures, Http::kMaxBodyBytes otherwise).
    std::size_t maxBodyBytes = 0;
};

struct HttpResponse {
    // True only when the transfer succeeded and the status is 200..299.
    bool ok = false;
    long status = 0;  // 0 when the transfer itself failed
    std::string body;
    std::string error;                           // empty when ok
    std::map<std::string, std::string> headers;  // names in lower case
    std::optional<ImageData> image;              // DownloadImage only
};

class HttpRequest;
using HttpRequestPtr = std::shared_ptr<HttpRequest>;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
  public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Turns true inside Http::Poll, just before the completion callbacks run (or at once on
    // Abort).
    bool done() const { return done_; }
    bool aborted() const { return aborted_; }
    // Empty until done.
    const HttpResponse& response() const { return response_; }

    // Runs inside Http::Poll when the request completes, in the order added; on a request
    // that is already done it runs on the next Poll. Never runs for an aborted request.
    void OnComplete(std::function<void(const HttpResponse&)> callback);

    // Stops the transfer and drops every callback, pending or added later. A request not yet
    // done becomes done with error "aborted"; a completed one keeps its response.
    void Abort();

  private:
    friend struct HttpDetail;
    struct Impl;
    HttpRequest();

    bool done_ = false;
    bool aborted_ = false;
    HttpResponse response_;
    std::vector<std::function<void(const HttpResponse&)>> callbacks_;
    std::unique_ptr<Impl> impl_;
};

// HTTP on a non-blocking transfer engine that the frame loop drives through Poll, so every
// completion runs on the main thread. Main thread only.
class Http {
  public:
    static constexpr std::size_t kMaxBodyBytes = 64u << 20;
    static constexpr std::size_t kMaxImageBytes = 4u << 20;
    static constexpr int kMaxImageSide = 2048;  // decoded width and height
    static constexpr int kMaxImageDownloads = 8;  // at once; the others wait their turn
    static constexpr int kMaxRedirects = 3;

    // Why an address may not be fetched, or "" when it may: it must parse, carry no user info
    // and use https, or plain http to this machine (127.0.0.0/8, ::1, localhost). Every request
    // and every redirect is held to this; a redirect must also stay on the first host, and a
    // POST is never re-sent with its body (301/302/303 continue as a GET, 307/308 fail).
    static std::string AddressProblem(const std::string& url);

    static HttpRequestPtr Get(const std::string& url, const HttpHeaders& headers = {},
                              const HttpOptions& options = {});
    // application/x-www-form-urlencoded; names and values are escaped here.
    static HttpRequestPtr PostForm(const std::string& url, const HttpFormFields& fields,
                                   const HttpHeaders& headers = {}, const HttpOptions& options = {});
    // The body is sent as is, with Content-Type: application/json.
    static HttpRequestPtr PostJson(const std::string& url, std::string body, const HttpHeaders& headers = {},
                                   const HttpOptions& options = {});
    // A GET whose body is decoded into response().image; undecodable bytes fail the request
    // with "image decode failed".
    static HttpRequestPtr DownloadImage(const std::string& url, const HttpOptions& options = {});

    // Advances every transfer without blocking and runs the completions that are due.
    static void Poll();

    // Waits, until deadline at the latest, for every running transfer to finish, without running
    // any completion: the next Poll delivers them. False when some still run. For hosts that
    // step the game faster than the network answers.
    static bool Settle(std::chrono::steady_clock::time_point deadline);

    // Requests started and not yet done.
    static int PendingCount();
    // Aborts every request (no callback runs) and drops open connections. Settings are kept:
    // they are the build's configuration, not game state.
    static void ResetAll();

    // Server base addresses and the like, by name.
    static void SetSetting(const std::string& name, const std::string& value);
    static std::string Setting(const std::string& name, const std::string& fallback = "");
    static void ClearSettings();
};

// Lets a timed routine wait for a request: `const HttpResponse& r = co_await Http::Get(url);`
struct HttpAwait {
    HttpRequestPtr request;
    bool await_ready() const { return !request || request->done(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().ready = [r = request] { return r->done(); };
    }
    HttpResponse await_resume() const { return request ? request->response() : HttpResponse{}; }
};
inline HttpAwait operator co_await(HttpRequestPtr request) { return {std::move(request)}; }

}  // namespace engine
