// HTTP GET over libcurl's multi interface, so that the wait for data is measured here and a stalled server ends the
// transfer after the stall time-out rather than after libcurl's coarse low-speed check.
#include "platform/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace qv::net {

namespace {

using Clock = std::chrono::steady_clock;

// Links HttpGet to the two callbacks, which get a pointer to it as their user argument. The
// callbacks run inside curl_multi_perform on the calling thread, so the fields need no lock.
// lastData means something only once anyData is true.
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    bool anyData = false; // headers or body have arrived
    Clock::time_point lastData;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t len = size * count;
    // Tested before the append, so the body never exceeds the limit and an answer of exactly
    // maxBytes still passes: with a limit of 10 and 6 bytes held, 4 more are kept and 5 abort the
    // transfer.
    if (t->body.size() + len > t->maxBytes) {
        t->tooLarge = true;
        return 0; // anything other than len aborts the transfer
    }
    t->body.append(data, len);
    t->anyData = true;
    t->lastData = Clock::now();
    return len;
}

// Header lines are not kept; they only restart the stall clock, so a server that has answered but
// is slow with its body gets a new stall period. Returning less than the full size would abort the
// transfer.
std::size_t OnHeader(char*, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->anyData = true;
    t->lastData = Clock::now();
    return size * count;
}

// libcurl's global set-up has to come before any handle is made. call_once runs it once per
// process and makes threads that arrive at the same time wait for it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyCleanup {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct MultiCleanup {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListCleanup {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

HttpResult HttpGet(const std::string& url, const HttpOptions& options) {
    HttpResult result;
    GlobalInit();
    std::unique_ptr<CURL, EasyCleanup> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiCleanup> multi(curl_multi_init());
    if (!easy || !multi) {
        result.error = "cannot initialise the HTTP library";
        return result;
    }
    // Ask every cache on the way for a fresh copy.
    std::unique_ptr<curl_slist, ListCleanup> headers(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    if (headers) headers.reset(curl_slist_append(headers.release(), "Pragma: no-cache"));

    Transfer t;
    t.maxBytes = options.maxBytes;
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets have their own protocol list; with both set, a redirect cannot lead to
    // another scheme such as file.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // At least 1 ms, because libcurl reads 0 as its own default here and as no limit at all for
    // the total time below.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(1, options.connectTimeoutMs)));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, options.totalTimeoutMs)));
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    if (headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
    if (!options.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, options.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    if (curl_multi_add_handle(multi.get(), e) != CURLM_OK) {
        result.error = "cannot start the transfer";
        return result;
    }

    const Clock::time_point start = Clock::now();
    const auto connect = std::chrono::milliseconds(std::max(1, options.connectTimeoutMs));
    const auto stall = std::chrono::milliseconds(std::max(1, options.stallTimeoutMs));
    bool stalled = false;
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
        if (running == 0) break;
        // With the default options the first header or body byte may take 300 + 300 = 600 ms from
        // the start; after that each gap between arrivals may last 300 ms.
        const Clock::time_point deadline = t.anyData ? t.lastData + stall : start + connect + stall;
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            stalled = true;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        int fds = 0;
        // Returns early when a socket becomes active. The wait is held between 1 and 50 ms: 220 ms
        // left becomes 50, and a remainder under a millisecond, truncated to 0, becomes 1 so that
        // the loop does not spin.
        curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 50)), &fds);
    }

    CURLcode code = CURLE_OK;
    bool done = false;
    int queued = 0;
    // Only a finished transfer leaves a message here, so done stays false when the loop was left
    // by a stall or an error of the multi handle.
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &queued)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == e) {
            code = msg->data.result;
            done = true;
        }
    }
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    curl_multi_remove_handle(multi.get(), e);

    // The order matters: a stall also leaves done false, and the abort by OnBody also comes back
    // as a write error in code, so the more precise causes are tested first.
    if (stalled) {
        result.error = "no data within the time-out";
    } else if (t.tooLarge) {
        result.error = "answer larger than " + std::to_string(options.maxBytes) + " bytes";
    } else if (!done) {
        result.error = "transfer did not complete";
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (status < 200 || status > 299) {
        result.error = "HTTP status " + std::to_string(status);
    } else {
        result.ok = true;
        // Moved only on success; a partly received body is never handed to the caller.
        result.body = std::move(t.body);
    }
    return result;
}

} // namespace qv::net
