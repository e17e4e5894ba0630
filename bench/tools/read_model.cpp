// Helper process of the model-read benchmark. "write FILE [N]" writes a model of N compartments (100 unless given),
// each with 4 facades and 100 openings; "impossible FILE MB" writes a file of about MB megabytes whose scenario block
// declares 2,000,000,000 rows; "read FILE" reads a file as the program opens a model and prints the read time (s),
// the peak resident memory before and after the read (kB), the number of openings read and the resident memory after
// the read (kB), on one line.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/createforms.h"
#include "forms/form1.h"
#include "forms/inputfrm.h"
#include "model/declaratie.h"
#include "model/nprreader.h"
#include "model/nprwriter.h"
#include "platform/os/numformat.h"
#include "platform/ui/stringgrid.h"

namespace {

constexpr int kOpeningenPerGevel = 25;

// A line "Name:   123 kB" of /proc/self/status, in kB; -1 when it is missing.
long StatusKb(const char* naam) {
    std::ifstream status("/proc/self/status");
    const std::string kop = std::string(naam) + ":";
    for (std::string regel; std::getline(status, regel);)
        if (regel.rfind(kop, 0) == 0) return std::atol(regel.c_str() + kop.size());
    return -1;
}

// The peak resident memory of this program (kB). Not getrusage's: a child started by a large process inherits that
// process's high-water mark there.
long PeakKb() {
    return StatusKb("VmHWM");
}

// The resident memory now (kB): after a read, what the filled grids and tables hold.
long ResidentKb() {
    return StatusKb("VmRSS");
}

void Row(qv::ui::StringGrid& grid, int row, std::initializer_list<std::string> cells) {
    if (grid.rowCount() < row + 2) grid.setRowCount(row + 2);
    int c = 1;
    for (const std::string& cell : cells)
        grid.setCell(c++, row, cell);
}

std::string Getal(double v) {
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%g", v);
    return tekst;
}

// Compartment k is a 60 x 20 x 7 m box on a 10 x 10 plan grid; each of its two long facades holds two rows of 25
// windows of 1.2 x 1.5 m, and its short facades none: 100 windows per compartment.
void Schrijf(const std::string& bestand, int aantalRuimten) {
    qv::ui::StringGrid& openingen = qv::inputform->StringGrid1;
    qv::ui::StringGrid& gevels = qv::inputform->StringGrid2;
    qv::ui::StringGrid& ruimten = qv::inputform->StringGrid3;
    int gevelrij = 0;
    int openingrij = 0;
    for (int k = 0; k < aantalRuimten; ++k) {
        const std::string naam = "BR" + std::to_string(k + 1);
        const double x0 = (k % 10) * 70.0;
        const double y0 = (k / 10) * 30.0;
        const double hoeken[5][2] = {{x0, y0}, {x0 + 60, y0}, {x0 + 60, y0 + 20}, {x0, y0 + 20}, {x0, y0}};
        std::string ring;
        for (int z = 0; z < 4; ++z) {
            const std::string gevel = naam + "_G" + std::to_string(z + 1);
            Row(gevels, ++gevelrij,
                {gevel, Getal(hoeken[z][0]), Getal(hoeken[z][1]), Getal(hoeken[z + 1][0]), Getal(hoeken[z + 1][1]), "7",
                 "90", "0", ""});
            ring += (z > 0 ? " " : "") + gevel;
            if (z % 2 == 1) continue;
            for (int i = 0; i < kOpeningenPerGevel; ++i) {
                for (const double omhoog : {0.9, 4.4}) {
                    Row(openingen, ++openingrij,
                        {naam + "_O" + std::to_string(openingrij), Getal(1.0 + i * 2.3), Getal(omhoog), "1.2", "1.5",
                         "nee", gevel, naam, "", ""});
                }
            }
        }
        Row(ruimten, k + 1, {naam, "60", "20", "7", "nee", "0", "brandruimte", "60", "0.3", "", ring});
    }
    qv::WriteInputFile(bestand, false);
}

// A file of about mb megabytes that a broken save or a hostile sender could give: a sound head, a scenario block
// that declares 2,000,000,000 rows of 24 values, and short value lines up to the size.
bool SchrijfOnmogelijk(const std::string& bestand, long mb) {
    std::ofstream uit(bestand, std::ios::binary);
    uit << "versie:V33s\r\nproject\r\n1\r\nvariant\r\n2000000000\r\n23\r\n";
    const std::string blok = [] {
        std::string b;
        for (int i = 0; i < 4096; ++i)
            b += "12.5\r\n";
        return b;
    }();
    for (long geschreven = 0; geschreven < mb * 1024 * 1024; geschreven += static_cast<long>(blok.size()))
        uit << blok;
    return static_cast<bool>(uit.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s write FILE [N] | impossible FILE MB | read FILE\n", argv[0]);
        return 2;
    }
    const std::string opdracht = argv[1];
    const std::string bestand = argv[2];
    qv::os::SetDecimalSeparator('.');
    qv::CreateForms();
    if (opdracht == "write") {
        Schrijf(bestand, argc > 3 ? std::atoi(argv[3]) : 100);
        return 0;
    }
    if (opdracht == "impossible") return SchrijfOnmogelijk(bestand, argc > 3 ? std::atol(argv[3]) : 200) ? 0 : 1;
    const long voor = PeakKb();
    const auto start = std::chrono::steady_clock::now();
    qv::read_inputfile(bestand, false);
    const std::chrono::duration<double> duur = std::chrono::steady_clock::now() - start;
    std::printf("%.6f %ld %ld %d %ld\n", duur.count(), voor, PeakKb(), qv::nropeningen, ResidentKb());
    return 0;
}
