// Helper process of the model-read benchmark. "write FILE" writes a model of 100 compartments with 400 facades and
// 10,000 openings; "read FILE" reads it as the program opens a model and prints the read time (s), the peak resident
// memory before and after the read (kB) and the number of openings read, on one line.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

constexpr int kRuimten = 100;
constexpr int kOpeningenPerGevel = 25;

long PeakKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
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
void Schrijf(const std::string& bestand) {
    qv::ui::StringGrid& openingen = qv::inputform->StringGrid1;
    qv::ui::StringGrid& gevels = qv::inputform->StringGrid2;
    qv::ui::StringGrid& ruimten = qv::inputform->StringGrid3;
    int gevelrij = 0;
    int openingrij = 0;
    for (int k = 0; k < kRuimten; ++k) {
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s write|read FILE\n", argv[0]);
        return 2;
    }
    const std::string opdracht = argv[1];
    const std::string bestand = argv[2];
    qv::os::SetDecimalSeparator('.');
    qv::CreateForms();
    if (opdracht == "write") {
        Schrijf(bestand);
        return 0;
    }
    const long voor = PeakKb();
    const auto start = std::chrono::steady_clock::now();
    qv::read_inputfile(bestand, false);
    const std::chrono::duration<double> duur = std::chrono::steady_clock::now() - start;
    std::printf("%.6f %ld %ld %d\n", duur.count(), voor, PeakKb(), qv::nropeningen);
    return 0;
}
