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

TEST(HttpGet, NothingListeningFailsAtOnceAndASilentServerAfterTheStallTimeOut) {
    const auto t0 = Clock::now();
    EXPECT_FALSE(qv::net::HttpGet(LoopbackHttp::NiemandThuis() + "/x", {}).ok);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 0.3);

    LoopbackHttp server;
    server.Serveer("/x", {200, "", true});
    const auto t1 = Clock::now();
    const qv::net::HttpResult r = qv::net::HttpGet(server.Adres() + "/x", {}); // 300 ms connect and stall
    const double duur = std::chrono::duration<double>(Clock::now() - t1).count();
    EXPECT_FALSE(r.ok);
    EXPECT_GE(duur, 0.3);
    EXPECT_LT(duur, 1.0); // connection time plus stall time, with room for a loaded machine
}

} // namespace
} // namespace qvtest
