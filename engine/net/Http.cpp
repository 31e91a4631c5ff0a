/*
 * Runs HTTP requests without blocking, on one shared curl multi handle that moves forward when
 * Poll or Settle is called. A request is checked and started, or queued as an image waiting for a
 * slot, or failed at once into the ready list. Driving the transfers collects finished ones,
 * follows redirects hop by hop and fills free image slots. Responses are built and callbacks run
 * from Poll, so a caller can attach callbacks after the request is returned. The state is one
 * static object without locks, so calls have to come from one thread.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <cctype>
#include <exception>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Image is a GET whose body is also decoded, and the one kind that is held back by the download
// limit.
enum class Kind { Get, PostForm, PostJson, Image };

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 are where char is signed.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns a view into the caller's text, so that text must outlive the result. The back is trimmed
// more widely than the front: isspace also takes off the "\r\n" that ends a header line.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The characters allowed in a header name. Space and colon are not among them, so a name cannot
// end early and turn its rest into a value.
bool IsTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// A name or value that could smuggle in another header line is refused outright.
bool ValidHeader(const std::string& name, const std::string& value) {
    // all_of is true for an empty range, hence the separate test for an empty name. An empty value
    // is allowed.
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) return false;
    // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
    // view would stop before it and look for CR and LF only.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// The fields other than parsed mean something only when parsed is true. An address without an
// explicit port leaves port empty.
struct UrlParts {
    bool parsed = false;
    bool userInfo = false;
    std::string scheme, host, port, path;
    std::string full;  // the address as the parser normalised it
};

// `base` resolves a relative address (a redirect's Location) against the current one.
UrlParts ParseUrl(const std::string& url, const std::string& base = "") {
    UrlParts parts;
    CURLU* u = curl_url();
    if (u == nullptr) return parts;
    // The base is set first, because curl resolves a second, relative address against the one the
    // handle already holds.
    bool baseOk = base.empty() || curl_url_set(u, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK;
    if (baseOk && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        // Copies one part out and frees curl's own string. A part the address lacks gives false
        // and leaves out unchanged.
        auto get = [u](CURLUPart part, std::string& out) {
            char* text = nullptr;
            if (curl_url_get(u, part, &text, 0) != CURLUE_OK) return false;
            out = text;
            curl_free(text);
            return true;
        };
        // Scheme and host are required for success; the parts read after them are optional, so
        // their results are not tested.
        parts.parsed = get(CURLUPART_SCHEME, parts.scheme) && get(CURLUPART_HOST, parts.host);
        get(CURLUPART_PORT, parts.port);
        get(CURLUPART_PATH, parts.path);
        std::string ignored;
        parts.userInfo = get(CURLUPART_USER, ignored) || get(CURLUPART_PASSWORD, ignored) ||
                         get(CURLUPART_OPTIONS, ignored);
        get(CURLUPART_URL, parts.full);
    }
    curl_url_cleanup(u);
    return parts;
}

// Query strings and user info often carry tokens: keep them out of the log.
std::string LogUrl(const UrlParts& parts) {
    if (!parts.parsed) return "(unparsable address)";
    std::string out = parts.scheme + "://" + parts.host;
    if (!parts.port.empty()) out += ":" + parts.port;
    return out + parts.path;
}

bool IsLoopback(const UrlParts& parts) {
    if (!parts.parsed) return false;
    std::string host = Lower(parts.host);
    if (host == "localhost" || host == "[::1]") return true;
    in_addr addr{};
    return inet_pton(AF_INET, host.c_str(), &addr) == 1 && (ntohl(addr.s_addr) >> 24) == 127;
}

// An empty string means the address may be used. Start asks this for the first address and
// FollowRedirect for each redirect target, so a redirect cannot reach a scheme that a direct
// request could not.
std::string Problem(const UrlParts& parts) {
    if (!parts.parsed) return "the address does not parse";
    if (parts.userInfo) return "the address carries user info";
    const std::string scheme = Lower(parts.scheme);
    if (scheme == "https") return "";
    if (scheme == "http" && IsLoopback(parts)) return "";
    if (scheme == "http") return "plain http is allowed only to this machine";
    return "scheme \"" + scheme + "\" is not allowed";
}

// Other 3xx codes, such as 304, are final answers here and end as an "HTTP 304" error in Complete.
bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Compares without regard to case, so a caller's "content-type" also keeps the default
// Content-Type from being added.
bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return Lower(h.first) == Lower(name); });
}

}  // namespace

// The transfer side of a request. curl holds raw pointers to this object, its error buffer and its
// post body while a transfer runs, so none of them may move or go away before the easy handle is
// removed. The active list holds a reference for that time.
struct HttpRequest::Impl {
    CURL* easy = nullptr;
    bool inMulti = false;
    bool waiting = false;  // a picture waiting for a free download slot
    curl_slist* headerList = nullptr;
    std::string method;
    std::string logUrl;
    bool decodeImage = false;
    std::string postBody;  // curl reads it in place during the transfer
    HttpOptions options;
    // The caller's limit, or when that is 0 the default for images or for other bodies.
    std::size_t maxBody = 0;
    std::string url;   // the address of the current hop
    std::string host;  // of the first address; redirects must keep it
    int redirects = 0;
    // Set once in Start, so time spent waiting for an image slot counts too. It is read only when
    // timeoutMs is above 0.
    std::chrono::steady_clock::time_point deadline{};  // for the whole request, redirects included

    std::string body;
    std::map<std::string, std::string> headers;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    std::string earlyError;  // the transfer never started
    // Set by Drive when curl reports the hop as finished. It stays CURLE_OK for a request that
    // failed early, so earlyError has to be looked at first.
    CURLcode result = CURLE_OK;
    bool queued = false;  // waits in the list the next Poll delivers

    // The easy handle must already be out of the multi handle here; Drive and Abort take it out
    // before they drop the active reference.
    ~Impl() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headerList != nullptr) curl_slist_free_all(headerList);
    }
};

// A request normally sits in one of active, waitingImages, ready or delivering. One that is being
// delivered can be in ready as well, when a callback is added to it after it is done.
struct HttpDetail {
    struct State {
        CURLM* multi = nullptr;
        // Keyed by easy handle, because that is what curl hands back for a finished transfer. An
        // entry must be erased before its handle is cleaned up.
        std::map<CURL*, HttpRequestPtr> active;
        std::vector<HttpRequestPtr> ready;       // delivered by the next Poll
        std::vector<HttpRequestPtr> delivering;  // being delivered by the current Poll
        std::map<std::string, std::string> settings;
        std::deque<HttpRequestPtr> waitingImages;
        // Counts images in active, not those waiting. It goes up in Begin and down in Drive or
        // Abort, together with inMulti.
        int imagesRunning = 0;
        bool polling = false;

        ~State() { AbortEverything(*this); }
    };

    static State& S() {
        static State state;
        return state;
    }

    // Creates the multi handle on first use, and again after AbortEverything has cleaned it up.
    // The global curl setup is tried once; if it fails, this keeps returning null and Begin fails
    // the request early.
    static CURLM* Multi() {
        State& s = S();
        if (s.multi == nullptr) {
            static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
            if (initialised) s.multi = curl_multi_init();
        }
        return s.multi;
    }

    static void AbortEverything(State& s) {
        // Works on a copy of the lists, since Abort erases from active and waitingImages and would
        // break the iteration. The copies also keep the requests alive. One found in two lists is
        // harmless, as a second Abort returns at once.
        std::vector<HttpRequestPtr> all;
        for (auto& [easy, req] : s.active) all.push_back(req);
        all.insert(all.end(), s.waitingImages.begin(), s.waitingImages.end());
        all.insert(all.end(), s.ready.begin(), s.ready.end());
        all.insert(all.end(), s.delivering.begin(), s.delivering.end());
        for (auto& req : all) req->Abort();
        s.active.clear();
        s.waitingImages.clear();
        s.imagesRunning = 0;
        // The delivering list is not cleared: a callback may have called this from inside Poll,
        // which is still stepping through that list. Poll skips the aborted entries and clears the
        // list itself.
        s.ready.clear();
        if (s.multi != nullptr) {
            // Comes after the Abort calls, which still need the multi handle to remove their easy
            // handles from it.
            curl_multi_cleanup(s.multi);
            s.multi = nullptr;
        }
    }

    // Returning less than len makes curl stop with a write error. This counts the bytes as they
    // arrive, after decompression, so it also catches bodies whose length was not declared or that
    // grow when unpacked.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* impl = static_cast<HttpRequest::Impl*>(user);
        size_t len = size * count;
        if (impl->body.size() + len > impl->maxBody) {
            // Lets Complete name the size limit as the cause, since curl's result code would only
            // speak of a failed write.
            impl->tooLarge = true;
            return 0;
        }
        impl->body.append(data, len);
        return len;
    }

    // Called by curl once per header line. It returns len for lines it skips too, such as the
    // blank line at the end, because any other value would end the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* impl = static_cast<HttpRequest::Impl*>(user);
        size_t len = size * count;
        std::string_view line(data, len);
        // A status line starts another response (a redirect, an interim 100): keep the last.
        if (line.starts_with("HTTP/")) {
            impl->headers.clear();
            return len;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return len;
        std::string name = Lower(Trim(line.substr(0, colon)));
        std::string value(Trim(line.substr(colon + 1)));
        // Names are stored in lower case, which lets FollowRedirect look for "location". Repeated
        // headers are joined in order: "Vary: a" and "Vary: b" give "a, b".
        auto [it, inserted] = impl->headers.try_emplace(name, value);
        if (!inserted) it->second += ", " + value;
        return len;
    }

    // Ends a request that has no running transfer. The caller still gets an ordinary request
    // object, and the error reaches its callbacks through the next Poll, not from inside the call
    // that started it.
    static HttpRequestPtr FailEarly(HttpRequestPtr req, std::string error) {
        HttpRequest::Impl& im = *req->impl_;
        im.earlyError = std::move(error);
        if (im.easy != nullptr) {
            // The handle was never added to the multi handle when this is reached, so it can be
            // cleaned up directly.
            curl_easy_cleanup(im.easy);
            im.easy = nullptr;
        }
        im.queued = true;
        S().ready.push_back(req);
        return req;
    }

    // Checks and prepares everything that stays the same over the hops, then hands over to Begin.
    // fields must be set for PostForm and is not read for the other kinds.
    static HttpRequestPtr Start(Kind kind, const std::string& url, const HttpHeaders& headers,
                                const HttpOptions& options, const HttpFormFields* fields, std::string body) {
        HttpRequestPtr req(new HttpRequest());
        HttpRequest::Impl& im = *req->impl_;
        const bool post = kind == Kind::PostForm || kind == Kind::PostJson;
        im.method = post ? "POST" : "GET";
        im.decodeImage = kind == Kind::Image;
        im.options = options;
        im.maxBody = options.maxBodyBytes != 0 ? options.maxBodyBytes
                                               : im.decodeImage ? Http::kMaxImageBytes : Http::kMaxBodyBytes;
        UrlParts parts = ParseUrl(url);
        im.logUrl = LogUrl(parts);
        if (std::string problem = Problem(parts); !problem.empty())
            return FailEarly(req, "address refused: " + problem);
        im.url = url;
        im.host = Lower(parts.host);
        // With a timeout of 0 or less the deadline stays unset, and Begin passes 0 to curl, which
        // means no limit.
        if (options.timeoutMs > 0)
            im.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);

        for (const auto& [name, value] : headers)
            if (!ValidHeader(name, value)) return FailEarly(req, "invalid request header \"" + name + "\"");

        HttpHeaders sent;
        if (kind == Kind::PostForm) {
            // This handle is used only for escaping and is freed on each way out of the block.
            CURL* escaper = curl_easy_init();
            if (escaper == nullptr) return FailEarly(req, "could not start a transfer");
            for (const auto& [name, value] : *fields) {
                char* n = curl_easy_escape(escaper, name.data(), static_cast<int>(name.size()));
                char* v = curl_easy_escape(escaper, value.data(), static_cast<int>(value.size()));
                if (n == nullptr || v == nullptr) {
                    curl_free(n);
                    curl_free(v);
                    curl_easy_cleanup(escaper);
                    return FailEarly(req, "could not encode form field \"" + name + "\"");
                }
                // The fields {"q", "a b"} and {"n", "1"} give "q=a%20b&n=1".
                if (!im.postBody.empty()) im.postBody += '&';
                im.postBody += std::string(n) + "=" + v;
                curl_free(n);
                curl_free(v);
            }
            curl_easy_cleanup(escaper);
            if (!HasHeader(headers, "Content-Type"))
                sent.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        } else if (kind == Kind::PostJson) {
            im.postBody = std::move(body);
            if (!HasHeader(headers, "Content-Type")) sent.emplace_back("Content-Type", "application/json");
        }
        // The wait for "100 Continue" only adds a round trip.
        if (post && !HasHeader(headers, "Expect")) sent.emplace_back("Expect", "");
        sent.insert(sent.end(), headers.begin(), headers.end());
        for (const auto& [name, value] : sent) {
            // "Name:" would delete a header curl adds itself; "Name;" sends it empty.
            std::string line = value.empty() && name != "Expect" ? name + ";" : name + ": " + value;
            // On failure curl returns null and leaves the old list as it was, so headerList is
            // replaced only on success and the destructor can still free what was built.
            curl_slist* grown = curl_slist_append(im.headerList, line.c_str());
            if (grown == nullptr) return FailEarly(req, "out of memory");
            im.headerList = grown;
        }

        // The request is fully prepared by now, so once a slot is free StartWaitingImages only has
        // to call Begin.
        if (im.decodeImage && S().imagesRunning >= Http::kMaxImageDownloads) {
            im.waiting = true;
            S().waitingImages.push_back(req);
            return req;
        }
        return Begin(req);
    }

    // Starts the transfer of the current hop.
    static HttpRequestPtr Begin(HttpRequestPtr req) {
        // Runs once per hop, from Start, StartWaitingImages or FollowRedirect. It makes a new easy
        // handle each time, so no option or result carries over from the hop before.
        HttpRequest::Impl& im = *req->impl_;
        CURLM* multi = Multi();
        im.easy = multi != nullptr ? curl_easy_init() : nullptr;
        if (im.easy == nullptr) return FailEarly(req, "could not start a transfer");
        CURL* e = im.easy;
        im.body.clear();
        im.headers.clear();
        im.tooLarge = false;
        im.errorBuffer[0] = '\0';

        long timeoutMs = 0;
        if (im.options.timeoutMs > 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(im.deadline -
                                                                             std::chrono::steady_clock::now());
            // At least 1, because curl reads 0 as no timeout. If the deadline passed 30 ms ago,
            // left is -30 and the hop gets 1 ms, so it times out instead of running on without
            // limit.
            timeoutMs = std::max<long>(1, static_cast<long>(left.count()));
        }

        CURLcode rc = CURLE_OK;
        // Keeps the first error and skips the options after it, so the single check at the end
        // covers the whole setup.
        auto set = [&](CURLoption option, auto value) {
            if (rc == CURLE_OK) rc = curl_easy_setopt(e, option, value);
        };
        set(CURLOPT_URL, im.url.c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        // Never a local file or any other scheme.
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are checked and followed here, hop by hop (see FollowRedirect).
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_CONNECTTIMEOUT_MS, std::max(0L, im.options.connectTimeoutMs));
        set(CURLOPT_TIMEOUT_MS, timeoutMs);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_ERRORBUFFER, im.errorBuffer);
        set(CURLOPT_WRITEFUNCTION, &HttpDetail::OnBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&im));
        set(CURLOPT_HEADERFUNCTION, &HttpDetail::OnHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(&im));
        // A declared length over the cap ends the transfer before any byte is read.
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(im.maxBody));

        // Decided again for each hop from its own address. Certificate checks are turned off only
        // if the caller asked for it and the address is loopback; otherwise the request goes on
        // with checks and a warning.
        const bool insecureLocal = !im.options.verifyTls && IsLoopback(ParseUrl(im.url));
        if (!im.options.verifyTls && !insecureLocal)
            Log::Warning("Http: TLS verification stays on for " + im.logUrl);
        set(CURLOPT_SSL_VERIFYPEER, insecureLocal ? 0L : 1L);
        set(CURLOPT_SSL_VERIFYHOST, insecureLocal ? 0L : 2L);

        if (im.method == "POST") {
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDS, im.postBody.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(im.postBody.size()));
        } else {
            set(CURLOPT_HTTPGET, 1L);
        }
        if (im.headerList != nullptr) set(CURLOPT_HTTPHEADER, im.headerList);
        // Must come before the handle joins the multi handle, since FailEarly cleans it up without
        // removing it.
        if (rc != CURLE_OK)
            return FailEarly(req, std::string("could not set up the transfer: ") + curl_easy_strerror(rc));

        if (curl_multi_add_handle(multi, e) != CURLM_OK) return FailEarly(req, "could not start a transfer");
        // From here inMulti, the image count and the active entry belong together; Drive and Abort
        // undo all three.
        im.inMulti = true;
        if (im.decodeImage) ++S().imagesRunning;
        S().active[e] = req;
        return req;
    }

    enum class Hop { Final, Followed, Refused };

    // A finished hop that answered with a redirect either starts the next hop (Followed) or
    // fails the request (Refused, delivered now).
    static Hop FollowRedirect(const HttpRequestPtr& req) {
        HttpRequest::Impl& im = *req->impl_;
        // A failed transfer is final, and its handle is left for Complete to clean up.
        if (im.result != CURLE_OK || im.easy == nullptr) return Hop::Final;
        long status = 0;
        curl_easy_getinfo(im.easy, CURLINFO_RESPONSE_CODE, &status);
        auto location = im.headers.find("location");
        // A redirect status without a Location header also ends the request, with an error such as
        // "HTTP 302".
        if (!IsRedirect(status) || location == im.headers.end()) return Hop::Final;

        UrlParts next = ParseUrl(location->second, im.url);
        std::string refusal;
        // redirects counts the hops already followed, so exactly kMaxRedirects are followed and
        // the next one is refused.
        if (im.redirects >= Http::kMaxRedirects)
            refusal = "more than " + std::to_string(Http::kMaxRedirects) + " redirects";
        else if (std::string problem = Problem(next); !problem.empty())
            refusal = problem;
        else if (Lower(next.host) != im.host)
            refusal = "it leaves the host";
        else if (im.method == "POST" && (status == 307 || status == 308))
            refusal = "it would send the request body again";
        // Drive has already taken the handle out of the multi handle. It has to go before postBody
        // is cleared below, because curl was given a pointer into that string.
        curl_easy_cleanup(im.easy);
        im.easy = nullptr;
        if (!refusal.empty()) {
            Log::Warning("Http " + im.method + " " + im.logUrl + ": redirect to " + LogUrl(next) +
                         " refused: " + refusal);
            // Complete tests earlyError first. That matters here, because result is CURLE_OK and
            // the handle is already gone.
            im.earlyError = "redirect refused: " + refusal;
            return Hop::Refused;
        }
        ++im.redirects;
        if (im.method == "POST") {
            // 301, 302 and 303 go on as a GET without the body.
            im.method = "GET";
            im.postBody.clear();
        }
        // The full, resolved address is kept, so a relative Location in the next answer has a base
        // to work from.
        im.url = next.full;
        im.logUrl = LogUrl(next);
        Begin(req);  // a failure to start is queued for the next Poll
        return Hop::Followed;
    }

    // Turns the transfer's outcome into the response and marks the request done.
    static void Complete(HttpRequest& req) {
        HttpRequest::Impl& im = *req.impl_;
        HttpResponse r;
        // The order of the cases matters: the last one asks the easy handle for the status, and
        // after an early error there is no handle.
        if (!im.earlyError.empty()) {
            r.error = im.earlyError;
        } else if (im.result != CURLE_OK) {
            r.error = curl_easy_strerror(im.result);
            const bool tooLarge = im.tooLarge || im.result == CURLE_FILESIZE_EXCEEDED;
            // errorBuffer often says more than the general text for the code, and is appended to
            // it when it is not empty.
            std::string detail =
                tooLarge ? "response body over the size limit" : std::string(Trim(im.errorBuffer));
            if (!detail.empty()) r.error += ": " + detail;
        } else {
            long status = 0;
            curl_easy_getinfo(im.easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = status;
            r.body = std::move(im.body);
            r.headers = std::move(im.headers);
            // Anything outside 200 to 299 is an error, but status, headers and body are still
            // filled in, so a callback can read what the server said.
            if (status < 200 || status > 299) {
                r.error = "HTTP " + std::to_string(status);
            } else if (im.decodeImage) {
                r.image = DecodeImage(r.body, Http::kMaxImageSide);
                if (r.image)
                    r.ok = true;
                else
                    r.error = "image decode failed";
            } else {
                r.ok = true;
            }
        }
        if (im.easy != nullptr) {
            // Comes after the status was read from the handle. The request may live on in the
            // caller's hands, so the handle and buffers are released here and not left to the
            // destructor.
            curl_easy_cleanup(im.easy);
            im.easy = nullptr;
        }
        im.body.clear();
        im.headers.clear();
        if (!r.ok) Log::Warning("Http " + im.method + " " + im.logUrl + ": " + r.error);
        req.response_ = std::move(r);
        req.done_ = true;
    }

    // Builds the response on the first delivery. A request queued again for a late callback is
    // already done, so its stored response is passed on as it is.
    static void Deliver(HttpRequest& req) {
        if (req.aborted_) return;
        if (!req.done_) Complete(req);
        // Moved out first, so that a callback may call OnComplete on the same request without
        // changing the list being walked. The new callback is then run by a later Poll.
        auto callbacks = std::move(req.callbacks_);
        req.callbacks_.clear();
        for (auto& callback : callbacks) {
            // An earlier callback may have aborted this request; the remaining ones are then
            // dropped.
            if (req.aborted_) break;
            try {
                // An exception is logged and goes no further. Otherwise it would skip the
                // remaining callbacks and leave polling set, and later Polls would do nothing.
                callback(req.response_);
            } catch (const std::exception& ex) {
                Log::Error("Http " + req.impl_->method + " " + req.impl_->logUrl +
                           ": completion callback threw: " + ex.what());
            } catch (...) {
                Log::Error("Http " + req.impl_->method + " " + req.impl_->logUrl +
                           ": completion callback threw");
            }
        }
    }

    static void Poll() {
        State& s = S();
        if (s.polling) return;  // a callback that polls again gets nothing
        s.polling = true;
        // delivering is empty before the swap, so ready starts out empty. Whatever fails early
        // from here on, also inside a callback, waits for the next Poll.
        s.delivering.swap(s.ready);
        // With the mark cleared, OnComplete on a finished request can queue it again while this
        // round runs.
        for (auto& req : s.delivering) req->impl_->queued = false;

        Drive(s.delivering);

        // By index: a callback may start requests, abort them or reset everything.
        for (size_t i = 0; i < s.delivering.size(); ++i) {
            // A copy of the pointer, so the request stays alive through its own callbacks.
            HttpRequestPtr req = s.delivering[i];
            Deliver(*req);
        }
        s.delivering.clear();
        s.polling = false;
    }

    // Advances the running transfers; those that finished go to finished, to be delivered.
    static void Drive(std::vector<HttpRequestPtr>& finished) {
        State& s = S();
        if (s.multi != nullptr && !s.active.empty()) {
            int running = 0;
            curl_multi_perform(s.multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // Both values are copied out first, because msg is no longer valid once the handle
                // is removed from the multi handle.
                CURL* easy = msg->easy_handle;
                CURLcode result = msg->data.result;
                curl_multi_remove_handle(s.multi, easy);
                auto it = s.active.find(easy);
                if (it == s.active.end()) continue;
                HttpRequestPtr req = it->second;
                // Erased before FollowRedirect, which frees the handle used as the key and adds a
                // new entry if there is another hop.
                s.active.erase(it);
                req->impl_->inMulti = false;
                req->impl_->result = result;
                // Given back before the redirect is followed, because Begin counts the next hop
                // again. The image keeps its slot, as waiting ones are started only after the
                // loop.
                if (req->impl_->decodeImage) --s.imagesRunning;
                if (FollowRedirect(req) == Hop::Followed) continue;
                finished.push_back(std::move(req));
            }
        }
        // Runs even when nothing was active, since an Abort may have freed a slot in the meantime.
        StartWaitingImages();
    }

    // Drives the transfers until none is running or waiting, or until the deadline, and runs no
    // callbacks: finished requests go to ready for the next Poll. Returns true when nothing is
    // left to transfer.
    static bool Settle(std::chrono::steady_clock::time_point deadline) {
        State& s = S();
        // Called from a callback it only reports and does not drive or wait.
        if (s.polling) return s.active.empty() && s.waitingImages.empty();
        for (;;) {
            std::vector<HttpRequestPtr> finished;
            Drive(finished);
            for (auto& req : finished) {
                req->impl_->queued = true;
                s.ready.push_back(std::move(req));
            }
            if (s.active.empty() && s.waitingImages.empty()) return true;
            const auto now = std::chrono::steady_clock::now();
            // Tested after driving, so a deadline already in the past still gives the transfers
            // one step.
            if (now >= deadline) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            // Sleeps until there is network activity, for 1 to 50 ms. With 300 ms left it waits at
            // most 50 and looks again; with less than 1 ms left it still waits 1 and does not
            // spin.
            curl_multi_wait(s.multi, nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 50)), nullptr);
        }
    }

    static void StartWaitingImages() {
        State& s = S();
        // The count is read anew on each turn. An image whose start fails takes no slot and goes
        // to ready, so the loop goes on to the next in line.
        while (s.imagesRunning < Http::kMaxImageDownloads && !s.waitingImages.empty()) {
            HttpRequestPtr next = std::move(s.waitingImages.front());
            s.waitingImages.pop_front();
            next->impl_->waiting = false;
            Begin(next);
        }
    }

    // Counts requests that have no response yet. Those that wait in ready only to serve a late
    // callback are done and left out, and so is a request seen from its own callback.
    static int PendingCount() {
        State& s = S();
        int n = static_cast<int>(s.active.size() + s.waitingImages.size());
        for (auto* list : {&s.ready, &s.delivering})
            n += static_cast<int>(std::count_if(list->begin(), list->end(),
                                                [](const HttpRequestPtr& r) { return !r->done(); }));
        return n;
    }
};

void HttpRequest::OnComplete(std::function<void(const HttpResponse&)> callback) {
    if (aborted_ || !callback) return;
    callbacks_.push_back(std::move(callback));
    // If the request is not done, the coming delivery picks the callback up. If it is done, it is
    // queued once more, and queued keeps several late callbacks from adding it more than once.
    if (done_ && !impl_->queued) {
        impl_->queued = true;
        HttpDetail::S().ready.push_back(shared_from_this());
    }
}

// Stops the request wherever it stands, and its callbacks will not run. A response that was
// already there is kept; otherwise the request becomes done with the error "aborted".
void HttpRequest::Abort() {
    if (aborted_) return;
    HttpRequestPtr self = shared_from_this();  // the active list may hold the last reference
    auto& s = HttpDetail::S();
    aborted_ = true;
    callbacks_.clear();
    if (impl_->inMulti) {
        // The handle must leave the multi handle before it is cleaned up below, and it is still
        // needed as the key for the erase.
        curl_multi_remove_handle(s.multi, impl_->easy);
        impl_->inMulti = false;
        s.active.erase(impl_->easy);
        // Frees the slot without starting a waiting image; the next Drive does that.
        if (impl_->decodeImage) --s.imagesRunning;
    }
    if (impl_->waiting) {
        impl_->waiting = false;
        std::erase(s.waitingImages, self);
    }
    if (impl_->easy != nullptr) {
        curl_easy_cleanup(impl_->easy);
        impl_->easy = nullptr;
    }
    if (!done_) {
        response_ = HttpResponse{};
        response_.error = "aborted";
        done_ = true;
    }
}

// Constructor and destructor are defined here because unique_ptr needs the complete Impl to create
// and delete it.
HttpRequest::HttpRequest() : impl_(std::make_unique<Impl>()) {}
HttpRequest::~HttpRequest() = default;

HttpRequestPtr Http::Get(const std::string& url, const HttpHeaders& headers, const HttpOptions& options) {
    return HttpDetail::Start(Kind::Get, url, headers, options, nullptr, {});
}

HttpRequestPtr Http::PostForm(const std::string& url, const HttpFormFields& fields,
                              const HttpHeaders& headers, const HttpOptions& options) {
    return HttpDetail::Start(Kind::PostForm, url, headers, options, &fields, {});
}

HttpRequestPtr Http::PostJson(const std::string& url, std::string body, const HttpHeaders& headers,
                              const HttpOptions& options) {
    return HttpDetail::Start(Kind::PostJson, url, headers, options, nullptr, std::move(body));
}

HttpRequestPtr Http::DownloadImage(const std::string& url, const HttpOptions& options) {
    return HttpDetail::Start(Kind::Image, url, {}, options, nullptr, {});
}

// Makes the same check as a request would, without sending anything. Empty means the address is
// accepted.
std::string Http::AddressProblem(const std::string& url) { return Problem(ParseUrl(url)); }

void Http::Poll() { HttpDetail::Poll(); }
bool Http::Settle(std::chrono::steady_clock::time_point deadline) { return HttpDetail::Settle(deadline); }
int Http::PendingCount() { return HttpDetail::PendingCount(); }
// Settings are left as they are; ClearSettings empties those.
void Http::ResetAll() { HttpDetail::AbortEverything(HttpDetail::S()); }

void Http::SetSetting(const std::string& name, const std::string& value) {
    HttpDetail::S().settings[name] = value;
}

// The fallback is used only for a name that was never set or was cleared; a stored empty value is
// returned as it is.
std::string Http::Setting(const std::string& name, const std::string& fallback) {
    auto& settings = HttpDetail::S().settings;
    auto it = settings.find(name);
    return it != settings.end() ? it->second : fallback;
}

void Http::ClearSettings() { HttpDetail::S().settings.clear(); }

}  // namespace engine
