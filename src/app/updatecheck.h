// The check for a newer version at start-up: a thread fetches the versions file from the first or else the second
// download server; the main window waits for it at most 3 seconds and offers the installer of a newer version.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/thread.h"

namespace qv {

// Address of the versions file fetched last; after a Yes, the installer's address.
extern std::string versieurl;
// Address of the download folder of the server that answered.
extern std::string downloadmap;
// "gelukt", "mislukt" or "" while nothing is known.
extern std::string versiecheckresultaat;

// Time-outs of one download (milliseconds): connection, and no data arriving.
struct DownloadTimeouts {
    int connectMs = 300;
    int stallMs = 300;
};
extern DownloadTimeouts downloadtimeouts;

// How long the main window waits for the check (milliseconds).
inline constexpr int kVersieWachttijdMs = 3000;

// Fetches url into the file bestand (replaced only when the whole answer came). False when no complete answer came
// or the file cannot be written.
bool DownloadBestand(const std::string& url, const std::string& bestand);

// The versions file's address on a server ("http://host" + "/download/Quorvaneversies.txt"); "" for no server.
std::string VersiebestandUrl(const std::string& server);
// The server's download folder, ending in "/"; "" for no server.
std::string DownloadmapUrl(const std::string& server);

// True when version text `kandidaat` (such as "V7.10") names a newer version than `eigen`: the numbers between the
// dots compare as numbers, a missing part counting as 0. A text without a number is never newer.
bool IsNieuwereVersie(const std::string& kandidaat, const std::string& eigen);

// The thread's result, shared with the window: the texts are written before the state, which is written last.
struct VersieCheck {
    enum State { Onbekend, Gelukt, Mislukt };
    std::atomic<int> state{Onbekend};
    std::string url; // address of the versions file that answered (valid once Gelukt)
    std::string lokaalbestand;
};

// Fetches the versions file from the first server, else from the second; frees itself when it ends.
class test_internet : public ui::Thread {
public:
    test_internet(std::shared_ptr<VersieCheck> result, std::string server1, std::string server2);
    ~test_internet() override;
    // Threads of this kind still running (for a clean end of tests and of the program).
    static int Running();

protected:
    void Execute() override;

private:
    std::shared_ptr<VersieCheck> result_;
    std::string server1_;
    std::string server2_;
};

// The main window's side, run while it is created: starts the thread, waits at most 3 seconds while serving the
// user-interface queue, and asks about a newer version. Makes no network call when no server is set.
void ControleerNieuweVersie();

// Runs after Yes to the question: hands the installer's address to the desktop and ends the program at once.
// Tests replace it.
extern std::function<void(const std::string& installerUrl)> StartInstallatie;

} // namespace qv
