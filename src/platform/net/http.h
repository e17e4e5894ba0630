// HTTP download: a GET of one address into memory, with short time-outs, no cached answer and a size limit.
#pragma once

#include <cstddef>
#include <string>

namespace qv::net {

struct HttpOptions {
    std::string userAgent;
    // Time to set up the connection.
    int connectTimeoutMs = 300;
    // The transfer ends when no data arrives for this long (the first data may take the connection time on top).
    int stallTimeoutMs = 300;
    // Upper limit of the whole transfer, so that a server sending a byte now and then cannot hold it forever.
    int totalTimeoutMs = 30000;
    // Answers longer than this fail.
    std::size_t maxBytes = 1 << 20;
};

struct HttpResult {
    bool ok = false;   // a complete answer with a 2xx status
    long status = 0;   // HTTP status (0 when no answer came)
    std::string body;  // the answer's bytes (only when ok)
    std::string error; // why it failed ("" when ok)
};

// Fetches url (http or https; redirects followed up to 5 times) with an explicit request for a fresh copy. Never
// throws. Safe to call from any thread.
HttpResult HttpGet(const std::string& url, const HttpOptions& options);

} // namespace qv::net
