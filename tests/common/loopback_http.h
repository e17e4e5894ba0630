// A small HTTP server for tests, on 127.0.0.1 at a free port, in a thread of its own: it answers GET requests by
// path with a fixed status and body, or keeps the connection open without a word.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace qvtest {

// The constructor binds, listens and starts a thread that takes connections one after another: Run
// accepts, Behandel reads the request, records it and answers from the table that Serveer fills.
// The test thread and the server thread share the table and the records under mutex_. Answers may
// be added while the server runs.
class LoopbackHttp {
public:
    struct Antwoord {
        int status = 200;
        std::string body;
        bool stil = false; // accept the request and never answer
    };

    LoopbackHttp() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port; getsockname then reads the chosen one back
        // into the same struct.
        a.sin_port = 0;
        socklen_t len = sizeof a;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listen_, 16) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("loopback server cannot listen");
        port_ = ntohs(a.sin_port);
        // Started last, when listen_ and port_ are set and every member is constructed, since Run
        // uses them at once.
        thread_ = std::thread([this] { Run(); });
    }
    ~LoopbackHttp() {
        stop_ = true;
        // Joined before closing anything: until Run has returned, the thread may still use listen_
        // or add to stil_.
        thread_.join();
        for (int fd : stil_)
            ::close(fd);
        ::close(listen_);
    }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    // "http://127.0.0.1:port".
    std::string Adres() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Serveer(const std::string& pad, Antwoord a) {
        std::lock_guard lock(mutex_);
        // A second call for the same path replaces the first answer. The match is exact, so a
        // query string counts as part of the path.
        antwoorden_[pad] = std::move(a);
    }
    // Paths asked for, in order.
    std::vector<std::string> Verzoeken() const {
        std::lock_guard lock(mutex_);
        return verzoeken_;
    }
    // The whole text of the last request (request line and headers).
    std::string LaatsteVerzoek() const {
        std::lock_guard lock(mutex_);
        return laatste_;
    }
    // An address on which nothing listens (a port just freed).
    static std::string NiemandThuis() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port));
    }

private:
    void Run() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            // The 20 ms timeout brings the loop back to stop_ when nobody connects, so the
            // destructor's join does not hang.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(listen_, nullptr, nullptr);
            if (fd >= 0) Behandel(fd);
        }
    }
    void Behandel(int fd) {
        std::string verzoek;
        char buf[1024];
        // A request may arrive in pieces, so reading goes on until the blank line that ends the
        // headers.
        while (verzoek.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            verzoek.append(buf, static_cast<std::size_t>(n));
        }
        const std::size_t begin = verzoek.find(' ');
        const std::size_t eind = verzoek.find(' ', begin + 1);
        // For "GET /a HTTP/1.1" begin is 3 and eind 6, which gives "/a". Text without a space
        // gives an empty path, recorded all the same.
        const std::string pad = begin == std::string::npos ? "" : verzoek.substr(begin + 1, eind - begin - 1);
        Antwoord a{404, "niet gevonden", false};
        {
            std::lock_guard lock(mutex_);
            // Recorded before the answer is sent, so a client that has its answer finds its path
            // in Verzoeken().
            verzoeken_.push_back(pad);
            laatste_ = verzoek;
            if (auto it = antwoorden_.find(pad); it != antwoorden_.end()) a = it->second;
        }
        if (a.stil) {
            stil_.push_back(fd);
            return;
        }
        const std::string tekst = "HTTP/1.1 " + std::to_string(a.status) +
                                  " X\r\nContent-Length: " + std::to_string(a.body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + a.body;
        std::size_t weg = 0;
        while (weg < tekst.size()) {
            // send may take only part of the text, hence weg. MSG_NOSIGNAL turns a connection
            // closed by the client into an error return instead of a SIGPIPE that would end the
            // test program.
            const ssize_t n = ::send(fd, tekst.data() + weg, tekst.size() - weg, MSG_NOSIGNAL);
            if (n <= 0) break;
            weg += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, Antwoord> antwoorden_;
    std::vector<std::string> verzoeken_;
    std::string laatste_;
    std::vector<int> stil_; // server thread only, then the destructor
};

} // namespace qvtest
