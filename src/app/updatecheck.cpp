// The update check: the download of the versions file on a thread of its own, the comparison of version numbers
// and the main window's wait and question.
#include "app/updatecheck.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/declaratie.h"
#include "model/files.h"
#include "model/settings.h"
#include "platform/net/http.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

std::string versieurl;
std::string downloadmap;
std::string versiecheckresultaat;
DownloadTimeouts downloadtimeouts;

std::function<void(const std::string&)> StartInstallatie = [](const std::string& url) {
    ExecuteFile(url, "", "", SW_SHOW);
    // The program ends at once: no model is open yet, so nothing is to be saved.
    std::fflush(nullptr);
    std::_Exit(0);
};

namespace {

constexpr const char* kVersiebestand = "Quorvaneversies.txt";
constexpr const char* kKopregel = "Quorvane versies:";
std::atomic<int> lopendeChecks{0};

// A server address without its trailing "/", with "http://" when it names no scheme.
std::string BasisUpdatecheck(std::string server) {
    while (!server.empty() && (server.back() == '/' || server.back() == ' '))
        server.pop_back();
    while (!server.empty() && server.front() == ' ')
        server.erase(server.begin());
    if (server.empty()) return server;
    if (server.find("://") == std::string::npos) server = "http://" + server;
    return server;
}

// The numbers of a version text: "V7.10" gives 7, 10. Reading stops at the first character that is neither a digit
// nor a dot between numbers.
std::vector<long> Versienummers(const std::string& tekst) {
    std::vector<long> nummers;
    std::size_t i = 0;
    while (i < tekst.size() && !(tekst[i] >= '0' && tekst[i] <= '9'))
        ++i;
    while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') {
        long n = 0;
        while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') {
            if (n < 100000000) n = n * 10 + (tekst[i] - '0');
            ++i;
        }
        nummers.push_back(n);
        if (i + 1 < tekst.size() && tekst[i] == '.' && tekst[i + 1] >= '0' && tekst[i + 1] <= '9')
            ++i;
        else
            break;
    }
    return nummers;
}

} // namespace

std::string VersiebestandUrl(const std::string& server) {
    const std::string b = BasisUpdatecheck(server);
    return b.empty() ? b : b + "/download/" + kVersiebestand;
}

std::string DownloadmapUrl(const std::string& server) {
    const std::string b = BasisUpdatecheck(server);
    return b.empty() ? b : b + "/download/";
}

bool IsNieuwereVersie(const std::string& kandidaat, const std::string& eigen) {
    std::vector<long> a = Versienummers(kandidaat);
    std::vector<long> b = Versienummers(eigen);
    if (a.empty() || b.empty()) return false;
    const std::size_t n = std::max(a.size(), b.size());
    a.resize(n, 0);
    b.resize(n, 0);
    return a > b;
}

bool DownloadBestand(const std::string& url, const std::string& bestand) {
    try {
        net::HttpOptions opties;
        opties.userAgent = "quorvane";
        opties.connectTimeoutMs = downloadtimeouts.connectMs;
        opties.stallTimeoutMs = downloadtimeouts.stallMs;
        const net::HttpResult r = net::HttpGet(url, opties);
        if (!r.ok) return false;
        // A file that cannot be written is a failed download, not the end of the thread.
        return os::WriteFileBytes(bestand, r.body);
    } catch (...) {
        return false;
    }
}

test_internet::test_internet(std::shared_ptr<VersieCheck> result, std::string server1, std::string server2)
    : result_(std::move(result)), server1_(std::move(server1)), server2_(std::move(server2)) {
    ++lopendeChecks;
}

test_internet::~test_internet() {
    --lopendeChecks;
}

int test_internet::Running() {
    return lopendeChecks.load();
}

void test_internet::Execute() {
    VersieCheck& r = *result_;
    r.lokaalbestand = GetTempFolder() + kVersiebestand;
    for (const std::string* server : {&server1_, &server2_}) {
        const std::string url = VersiebestandUrl(*server);
        if (!url.empty() && DownloadBestand(url, r.lokaalbestand)) {
            r.url = url;
            r.state.store(VersieCheck::Gelukt, std::memory_order_release);
            return;
        }
    }
    r.state.store(VersieCheck::Mislukt, std::memory_order_release);
}

void ControleerNieuweVersie() {
    versiecheckresultaat.clear();
    // A build that names no server makes no network call.
    if (BasisUpdatecheck(updateserver1).empty() && BasisUpdatecheck(updateserver2).empty()) return;
    auto result = std::make_shared<VersieCheck>();
    auto* thread = new test_internet(result, updateserver1, updateserver2);
    thread->SetFreeOnTerminate(true);
    thread->Start();
    // The window keeps serving its queue while it waits; a later answer is ignored.
    ui::Application::ProcessUntil(
        [&result] { return result->state.load(std::memory_order_acquire) != VersieCheck::Onbekend; },
        kVersieWachttijdMs);
    const int state = result->state.load(std::memory_order_acquire);
    if (state == VersieCheck::Mislukt) versiecheckresultaat = "mislukt";
    if (state != VersieCheck::Gelukt) return;
    versiecheckresultaat = "gelukt";
    versieurl = result->url;

    const auto regels = os::ReadTextLines(result->lokaalbestand);
    if (!regels || regels->size() < 2) return;
    const std::string& kop = (*regels)[0];
    const std::string& versie = (*regels)[1];
    std::string notities;
    for (std::size_t i = 2; i < regels->size(); ++i)
        notities += (*regels)[i] + "\r";
    if (kop != kKopregel || !IsNieuwereVersie(versie, programmaversie)) return;
    const std::string vraag = "Er is een nieuwe versie (" + versie + ") van Quorvane beschikbaar" + "\r\r" + notities +
                              "\r\r" + "Wilt u dit installatie-bestand downloaden?" + "\r";
    if (ui::MessageDlg(vraag, ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    downloadmap =
        versieurl == VersiebestandUrl(updateserver1) ? DownloadmapUrl(updateserver1) : DownloadmapUrl(updateserver2);
    versieurl = downloadmap + installatienaam;
    ui::Application::ProcessMessages();
    if (StartInstallatie) StartInstallatie(versieurl);
}

} // namespace qv
