// libFuzzer target of the project file reader. Each input is written to this process's own model file and read
// twice into a freshly started program: once replacing the model under a locale with the decimal point, then once
// more inserted under a name prefix, under a locale with the decimal comma, into whatever the first read left.
// A read that rejects the file must leave the model exactly as it was: the target aborts on any difference, so that
// the fuzzer reports the input. Every input starts from the same state, and the file's name is the same text in every
// process, so a run with a fixed seed is repeatable (as long as addresses are too: scripts/run-fuzz switches their
// randomisation off, since the standard library's string code branches on how two buffers lie to each other).
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/createforms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/nprreader.h"
#include "platform/os/folders.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace {

namespace fs = std::filesystem;

// The model file: created and removed again at start-up, kept open, and read through its descriptor's name.
int modelfd = -1;
std::string modelbestand;

// Everything of the model a read may change: the grids, the main window's fields, the tables' counts and names,
// the underlays and the model's flags, as one text.
class Staat {
public:
    Staat() {
        Grid(qv::Form1->StringGrid0);
        Grid(qv::inputform->StringGrid1);
        Grid(qv::inputform->StringGrid2);
        Grid(qv::inputform->StringGrid3);
        for (const qv::ui::Edit* e : {&qv::Form1->Edit13, &qv::Form1->Edit14, &qv::Form1->Edit15})
            Tekst(e->text());
        for (const std::string& regel : qv::Form1->Projectmemo.lines())
            Tekst(regel);
        Namen(qv::nrgevels, qv::gevels, [](const auto& g) { return g.name; });
        Namen(qv::nropeningen, qv::openingen, [](const auto& o) { return o.name; });
        Namen(qv::nrbrandruimten, qv::brandruimtes, [](const auto& b) { return b.naam; });
        Namen(qv::nrscenarios, qv::scenarios, [](const auto& sc) { return sc.naam; });
        Namen(qv::nrfiguren, qv::figuren, [](const auto& f) { return f.bitmapnaam + "@" + f.gevelnaam; });
        Getal(qv::noordhoek);
        Getal(qv::resultatenverouderd);
        Getal(qv::bestandgewijzigd);
        Tekst(qv::invoerbestand);
        Tekst(qv::bestandsversie);
    }
    bool operator==(const Staat&) const = default;

private:
    void Tekst(const std::string& t) {
        tekst_ += t;
        tekst_ += '\x1f';
    }
    void Getal(double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.17g", v);
        Tekst(b);
    }
    void Grid(const qv::ui::StringGrid& g) {
        Getal(g.rowCount());
        Getal(g.colCount());
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.colCount(); ++c)
                Tekst(g.cell(c, r));
    }
    template <typename Tabel, typename Naam> void Namen(int n, const Tabel& tabel, Naam naam) {
        Getal(n);
        const int laatste = std::min(n, static_cast<int>(tabel.size()) - 1);
        for (int i = 1; i <= laatste; ++i)
            Tekst(naam(tabel[static_cast<std::size_t>(i)]));
    }
    std::string tekst_;
};

// Reads the model file; a rejected file must have left the model as it was.
void Lees(bool invoegen) {
    const Staat voor;
    qv::ui::Headless().reset();
    qv::read_inputfile(modelbestand, invoegen);
    const qv::ui::MessageRequest* m = qv::ui::Headless().lastMessage();
    // Refused: the failure message (the file's name and the reason follow on lines of their own), or the UTF-16 one.
    const std::string utf16 = " is in UTF-16 opgeslagen; sla het op als ANSI of UTF-8";
    const bool geweigerd =
        m != nullptr &&
        (m->text.rfind("openen van het bestand is mislukt......", 0) == 0 ||
         (m->text.size() >= utf16.size() && m->text.compare(m->text.size() - utf16.size(), utf16.size(), utf16) == 0));
    if (geweigerd && !(Staat() == voor)) {
        std::fprintf(stderr, "npr_reader_fuzz: a rejected file changed the model (%s)\n", invoegen ? "insert" : "open");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path tmp = qv::os::tempFolder();
    std::string naam = (tmp / "qv_fuzz_npr_XXXXXX").string();
    modelfd = ::mkstemp(naam.data());
    if (modelfd < 0) std::abort();
    ::unlink(naam.c_str());
    modelbestand = "/proc/self/fd/" + std::to_string(modelfd);
    // Making the windows creates the user data folder, and ignores a failure: below a device nothing is created,
    // neither in the home folder nor anywhere else.
    ::setenv("XDG_DATA_HOME", "/dev/null", 1);
    qv::os::SetDecimalSeparator('.');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(modelfd, 0) != 0) std::abort();
    for (std::size_t gedaan = 0; gedaan < size;) {
        const ssize_t n = ::pwrite(modelfd, data + gedaan, size - gedaan, static_cast<off_t>(gedaan));
        if (n <= 0) std::abort();
        gedaan += static_cast<std::size_t>(n);
    }
    // Making the windows starts the model tables afresh (InitDeclaratie), as the tests do.
    qv::CreateForms();
    Lees(false);
    qv::os::SetDecimalSeparator(',');
    qv::invoegprefix = "A_";
    Lees(true);
    qv::os::SetDecimalSeparator('.');
    qv::DestroyForms();
    qv::ui::Headless().reset();
    return 0;
}
