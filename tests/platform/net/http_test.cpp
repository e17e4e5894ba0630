// HTTP GET against a server on the loopback address: a complete answer, an error status, a server that never
// answers, and an answer larger than allowed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/loopback_http.h"
#include "platform/net/http.h"

namespace qvtest {
namespace {

using Clock = std::chrono::steady_clock;

TEST(HttpGet, ACompleteAnswerAsksForAFreshCopy) {
    LoopbackHttp server;
    server.Serveer("/a.txt", {200, "regel 1\r\nregel 2\r\n", false});
    qv::net::HttpOptions o;
    o.userAgent = "quorvane";
    const qv::net::HttpResult r = qv::net::HttpGet(server.Adres() + "/a.txt", o);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "regel 1\r\nregel 2\r\n");
    const std::string verzoek = server.LaatsteVerzoek();
    EXPECT_NE(verzoek.find("GET /a.txt HTTP/1.1\r\n"), std::string::npos);
    EXPECT_NE(verzoek.find("Cache-Control: no-cache\r\n"), std::string::npos);
    EXPECT_NE(verzoek.find("User-Agent: quorvane\r\n"), std::string::npos);
}

TEST(HttpGet, AnErrorStatusOrATooLargeAnswerFails) {
    LoopbackHttp server;
    server.Serveer("/groot", {200, std::string(2000, 'x'), false});
    const qv::net::HttpResult missing = qv::net::HttpGet(server.Adres() + "/weg", {});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(missing.body.empty());
    qv::net::HttpOptions klein;
    klein.maxBytes = 1000;
    EXPECT_FALSE(qv::net::HttpGet(server.Adres() + "/groot", klein).ok);
    EXPECT_TRUE(qv::net::HttpGet(server.Adres() + "/groot", {}).ok);
}

// Nothing listening fails on the refused connection, not by waiting out the time-out; a silent server fails by the
// stall time-out, not sooner. (No upper bound on the time: a busy machine may stretch it.)
TEST(HttpGet, NothingListeningFailsAtOnceAndASilentServerAfterTheStallTimeOut) {
    const qv::net::HttpResult weg = qv::net::HttpGet(LoopbackHttp::NiemandThuis() + "/x", {});
    EXPECT_FALSE(weg.ok);
    EXPECT_EQ(weg.status, 0);
    EXPECT_FALSE(weg.error.empty());
    EXPECT_NE(weg.error, "no data within the time-out");

    LoopbackHttp server;
    server.Serveer("/x", {200, "", true});
    const auto t1 = Clock::now();
    const qv::net::HttpResult r = qv::net::HttpGet(server.Adres() + "/x", {}); // 300 ms connect and stall
    const double duur = std::chrono::duration<double>(Clock::now() - t1).count();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "no data within the time-out");
    EXPECT_GE(duur, 0.3);
}

} // namespace
} // namespace qvtest
