// The PDF report: document set-up, page headers, the four tables with their grouping and page breaks, and the
// figure pages laid out in a grid of 1 to 32 figures per page.
#include "io/report/pdfreport.h"

#include "forms/form1.h"
#include "forms/printfrm.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/texthelpers.h"
#include "platform/os/codepage.h"
#include "platform/os/numformat.h"
#include "platform/pdf/pdfwriter.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace qv {

namespace {

using pdf::TextAlign;

// The bottom of the table area: a row below it goes to the next page.
constexpr double kTabelEinde = 185.0;
constexpr double kRechterrand = 290.0;
// Left edge of the reason why the scenario table shows no results, beside its title.
constexpr double kMeldingX = 45.0;
// Characters of the linked-facades text per line of the compartment table.
constexpr int kBlokRegel = 80;
constexpr double kPi = 3.14159265358979323846;
// Below the file's name and date, when the model has changes that its file does not hold.
const char* const kNietOpgeslagen = "Niet opgeslagen wijzigingen: tabellen wijken af van het bestand";
// Caption above a figure: its baseline below the cell top, and the room kept under it for its descenders.
constexpr double kBijschriftBoven = 3.5;
constexpr double kBijschriftVrij = 1.0;
// Caption under a figure: the height by which the picture keeps clear of the caption's letters.
constexpr double kBijschriftOnder = 1.5;

// State of one report run.
std::unique_ptr<pdf::PdfWriter> rapport;
int rapportpagina = 1;
int rapporttekstgrootte = 7;
std::string figuurfout; // a figure that could not be placed: the run fails
// Not empty: the scenario table leaves its results out, and this text says why.
std::string zonderresultaten;

enum class Tabel { Scenarios, Brandruimten, Gevels, Openingen };

std::string ProjectVeld(const ui::Edit TForm1::*veld) {
    return Form1 != nullptr ? (Form1->*veld).text() : std::string();
}

std::string Variant() {
    return ProjectVeld(&TForm1::Edit15);
}

std::string Bestandsdatum() {
    struct stat st {};
    if (invoerbestand.empty() || ::stat(invoerbestand.c_str(), &st) != 0) return {};
    return RapportDatumTijd(st.st_mtime);
}

// Number of memo lines the first page shows, less one (the memo takes lines 0..m).
int MemoRegels() {
    return Form1 != nullptr ? std::min(Form1->Projectmemo.lineCount(), 25) : 0;
}

void TekstPdfreport(double x, double y, const std::string& tekst, TextAlign uitlijning = TextAlign::Left) {
    rapport->setTextAlign(uitlijning);
    rapport->drawText(x, y, tekst);
}

void GetalPdfreport(double x, double y, const char* patroon, double waarde) {
    TekstPdfreport(x, y, os::FormatFloat(patroon, waarde), TextAlign::Right);
}

void Gewoon() {
    rapport->setBold(false);
    rapport->setTextSize(rapporttekstgrootte);
    rapport->setTextColor(0, 0, 0);
    rapport->setTextAlign(TextAlign::Left);
}

// The memo line's tab-separated fields from x = 15 on, 11 mm apart, up to the first empty one.
void MemoRegel(const std::string& regel, double y) {
    size_t begin = 0;
    for (int j = 1;; ++j) {
        const size_t tab = regel.find('\t', begin);
        std::string veld = regel.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
        veld.erase(0, veld.find_first_not_of(' ') == std::string::npos ? veld.size() : veld.find_first_not_of(' '));
        if (veld.empty()) return;
        TekstPdfreport(15 + 11.0 * (j - 1), y, veld);
        if (tab == std::string::npos) return;
        begin = tab + 1;
    }
}

void PdfPageHeader(int pagina) {
    Gewoon();
    TekstPdfreport(5, 10, "Resultaten en invoergegevens brandoverslagberekeningen conform NEN 6068 (Quorvane)");
    TekstPdfreport(5, 14, "Projectnr  : " + ProjectVeld(&TForm1::Edit14));
    TekstPdfreport(5, 18, "Project     : " + ProjectVeld(&TForm1::Edit13));
    TekstPdfreport(5, 22, "Variant     : " + Variant());
    if (pagina == 1) {
        TekstPdfreport(5, 26, "Memo       : ");
        const int m = MemoRegels();
        for (int n = 0; n <= m; ++n)
            MemoRegel(Form1 != nullptr ? Form1->Projectmemo.line(n) : std::string(), 30 + 3.0 * n);
    }
    TekstPdfreport(5, 200, "Quorvane versie : " + programmaversie);
    TekstPdfreport(kRechterrand, 14, "Bestand   : " + ProjectVeld(&TForm1::Edit12), TextAlign::Right);
    TekstPdfreport(kRechterrand, 18, "Bestandsdatum : " + Bestandsdatum(), TextAlign::Right);
    TekstPdfreport(kRechterrand, 22, "Print datum : " + RapportDatumTijd(std::time(nullptr)), TextAlign::Right);
    if (bestandgewijzigd) {
        // The tables show the model as it stands, which the file named above does not hold.
        rapport->setBold(true);
        rapport->setTextColor(255, 0, 0);
        TekstPdfreport(kRechterrand, 26, kNietOpgeslagen, TextAlign::Right);
        Gewoon();
    }
    TekstPdfreport(kRechterrand, 204, Variant() + " : " + std::to_string(pagina), TextAlign::Right);
    rapport->setTextAlign(TextAlign::Left);
}

struct Kop {
    const char* tekst;
    double x;
    TextAlign uitlijning;
    bool vet = false; // bold and two points larger
};

void KoppenPdfreport(const char* titel, double a, const std::vector<Kop>& koppen) {
    Gewoon();
    TekstPdfreport(5, a - 5, titel);
    for (const Kop& k : koppen) {
        rapport->setBold(k.vet);
        rapport->setTextSize(k.vet ? rapporttekstgrootte + 2 : rapporttekstgrootte);
        TekstPdfreport(k.x, a, k.tekst, k.uitlijning);
    }
    Gewoon();
    rapport->setLineColor(0, 0, 0);
    rapport->setLineWidth(0.1);
    rapport->drawLine(5, a + 2, kRechterrand, a + 2);
}

void PdfScenarioHeadings(bool eerstePagina) {
    const double a = eerstePagina ? 3.0 * MemoRegels() + 41 : 35;
    constexpr TextAlign L = TextAlign::Left, R = TextAlign::Right;
    std::vector<Kop> koppen = {{"Naam", 5, L},     {"Brand", 25, L},   {"Opening", 50, L},
                               {"Positie", 70, L}, {"Rechts", 100, R}, {"Omhoog", 115, R},
                               {"Terug", 126, R},  {"Hoek", 135, R},   {"Versie", 160, R}};
    if (zonderresultaten.empty()) {
        koppen.insert(koppen.end(), {{"kW/m2", 175, R, true},
                                     {"Beoordeling", 180, L},
                                     {"Tf", 250, R},
                                     {"R", 260, R},
                                     {"Deff", 270, R},
                                     {"Hn", 280, R},
                                     {"Opp", 290, R}});
    }
    KoppenPdfreport("BRANDSCENARIO'S", a, koppen);
    if (zonderresultaten.empty()) return;
    // Where the results would stand, the reason why they do not, in bold red on the title's line.
    rapport->setBold(true);
    rapport->setTextColor(255, 0, 0);
    TekstPdfreport(kMeldingX, a - 5, zonderresultaten);
    Gewoon();
}

void PdfBrandruimteHeadings() {
    constexpr TextAlign L = TextAlign::Left, R = TextAlign::Right;
    KoppenPdfreport("BRANDRUIMTEN", 35,
                    {{"Naam", 5, L},
                     {"Hoog", 55, R},
                     {"Gereduceerd", 80, R},
                     {"Nivo", 95, R},
                     {"Ruimtesoort", 127, R},
                     {"WBDBO", 140, R},
                     {"Plafond", 150, R},
                     {"Samen", 190, R},
                     {"Blok", 195, L}});
}

void PdfGevelHeadings() {
    constexpr TextAlign L = TextAlign::Left, R = TextAlign::Right;
    KoppenPdfreport("GEVELS", 35,
                    {{"Naam", 5, L},
                     {"LO_x", 60, R},
                     {"LO_y", 85, R},
                     {"RO_x", 110, R},
                     {"RO_y", 135, R},
                     {"Hoogte", 160, R},
                     {"Hoek", 185, R},
                     {"Omhoog", 210, R},
                     {"Wanddikte", 235, R}});
}

void PdfOpeningHeadings() {
    constexpr TextAlign L = TextAlign::Left, R = TextAlign::Right;
    KoppenPdfreport("OPENINGEN", 35,
                    {{"Naam", 5, L},
                     {"Rechts", 50, R},
                     {"Omhoog", 70, R},
                     {"Breedte", 90, R},
                     {"Hoogte", 110, R},
                     {"Brandwerend", 130, R},
                     {"Balkon/Overstek", 150, R},
                     {"Opgaand/type", 165, L},
                     {"Gevel(s)", 200, L},
                     {"Brandruimte", 240, L}});
}

// Appends a table page (the size of the page before it) with its header and the table's headings.
void NieuweTabelPagina(Tabel tabel) {
    ++rapportpagina;
    rapport->addPage();
    PdfPageHeader(rapportpagina);
    switch (tabel) {
    case Tabel::Scenarios:
        PdfScenarioHeadings(false);
        break;
    case Tabel::Brandruimten:
        PdfBrandruimteHeadings();
        break;
    case Tabel::Gevels:
        PdfGevelHeadings();
        break;
    case Tabel::Openingen:
        PdfOpeningHeadings();
        break;
    }
}

// An offset of a scenario as its grid row holds it: the record's number, or the cell's text when it is no number
// (the report of a model with input errors shows what was typed, not a value the record kept from before).
void OffsetPdfreport(double x, double y, const Tbrandscenario& s, int kolom, const char* patroon, double waarde) {
    const ui::StringGrid* grid = Form1 != nullptr ? &Form1->StringGrid0 : nullptr;
    double gelezen = 0.0;
    if (grid != nullptr && s.gridindex >= 1 && s.gridindex < grid->rowCount() &&
        !TryParseGridgetal(grid->cell(kolom, s.gridindex), gelezen)) {
        TekstPdfreport(x, y, grid->cell(kolom, s.gridindex), TextAlign::Right);
        return;
    }
    GetalPdfreport(x, y, patroon, waarde);
}

// Rows stand in groups of three: a wider gap before records 1, 4, 7, ...
double Rijstap(int i) {
    return (i - 1) % 3 == 0 ? 6.0 : 4.0;
}

void PdfScenarioTable() {
    PdfScenarioHeadings(true);
    double y = 3.0 * MemoRegels() + 46;
    for (int i = 1; i <= nrscenarios; ++i) {
        const Tbrandscenario& s = scenarios[static_cast<size_t>(i)];
        if (Trim(s.brandruimte).empty()) continue;
        if (y > kTabelEinde) {
            NieuweTabelPagina(Tabel::Scenarios);
            y = 36;
        }
        y += Rijstap(i);
        Gewoon();
        TekstPdfreport(5, y, s.naam);
        TekstPdfreport(25, y, s.brandruimte);
        TekstPdfreport(50, y, s.opening);
        TekstPdfreport(70, y, s.positie);
        OffsetPdfreport(100, y, s, 4, "##0.00", s.rechts);
        OffsetPdfreport(115, y, s, 5, "##0.00", s.omhoog);
        OffsetPdfreport(126, y, s, 6, "##0.00", s.terug);
        OffsetPdfreport(135, y, s, 7, "##0.0", s.hoek);
        TekstPdfreport(160, y, s.versie, TextAlign::Right);
        if (!zonderresultaten.empty()) continue;
        rapport->setBold(true);
        rapport->setTextSize(rapporttekstgrootte + 2);
        // A scenario that got only a verdict has no number to print, as its grid row shows none.
        if (!s.alleenoordeel) {
            if (s.resultaat > 15.049) rapport->setTextColor(255, 0, 0);
            GetalPdfreport(175, y, "##0.0", s.resultaat);
        }
        Gewoon();
        TekstPdfreport(180, y, s.commentaar);
        if (s.versie.find("2001") == std::string::npos && s.Tf >= 1e-12) {
            // A figure the run did not compute (NaN: an empty cell) stays empty, as in the grid.
            const auto figuur = [y](double x, const char* patroon, double waarde) {
                if (!std::isnan(waarde)) GetalPdfreport(x, y, patroon, waarde);
            };
            figuur(250, "##0.0", s.Tf);
            figuur(260, "##0.00", s.R);
            figuur(270, "##0.00", s.cdiepte);
            figuur(280, "##0.00", s.neutraal);
            figuur(290, "##0.0", s.opp_eff);
        }
    }
}

// The text cut into pieces of n characters (not bytes), each trimmed; one piece for an empty text.
std::vector<std::string> Stukken(const std::string& tekst, int n) {
    std::vector<std::string> stukken;
    std::string stuk;
    int tekens = 0;
    size_t pos = 0;
    while (pos < tekst.size()) {
        const size_t begin = pos;
        os::DecodeUtf8(tekst, pos);
        stuk.append(tekst, begin, pos - begin);
        if (++tekens == n) {
            stukken.push_back(Trim(stuk));
            stuk.clear();
            tekens = 0;
        }
    }
    if (!stuk.empty() || stukken.empty()) stukken.push_back(Trim(stuk));
    return stukken;
}

void PdfBrandruimteTable() {
    NieuweTabelPagina(Tabel::Brandruimten);
    double y = 37;
    for (int i = 1; i <= nrbrandruimten; ++i) {
        const Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        y += 4;
        Gewoon();
        TekstPdfreport(5, y, b.naam);
        GetalPdfreport(55, y, "0.00", b.bH);
        TekstPdfreport(80, y, b.reductie ? "Ja" : "Nee", TextAlign::Right);
        GetalPdfreport(95, y, "0.00", b.nivo);
        TekstPdfreport(127, y, b.soort, TextAlign::Right);
        GetalPdfreport(140, y, "##", b.Vref);
        GetalPdfreport(150, y, "0.00", b.plafond);
        TekstPdfreport(190, y, b.samenstelling + " " + b.alias, TextAlign::Right);
        const std::vector<std::string> stukken = Stukken(b.bloknaam, kBlokRegel);
        TekstPdfreport(195, y, stukken[0]);
        for (size_t k = 1; k < stukken.size(); ++k) {
            y += 4;
            // A long list of facades goes on over the page break, the name repeated on every line.
            if (y > kTabelEinde) {
                NieuweTabelPagina(Tabel::Brandruimten);
                y = 37 + 4;
            }
            TekstPdfreport(195, y, stukken[k]);
            TekstPdfreport(5, y, b.naam);
        }
        y += 2;
        if (y > kTabelEinde && !Trim(b.naam).empty() && i < nrbrandruimten) {
            NieuweTabelPagina(Tabel::Brandruimten);
            y = 37;
        }
    }
}

void PdfGevelTable() {
    NieuweTabelPagina(Tabel::Gevels);
    double y = 35;
    for (int i = 1; i <= nrgevels; ++i) {
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        if (Trim(g.name).empty()) continue;
        if (y > kTabelEinde) {
            NieuweTabelPagina(Tabel::Gevels);
            y = 35;
        }
        y += Rijstap(i);
        Gewoon();
        TekstPdfreport(5, y, g.name);
        GetalPdfreport(60, y, "##.00", g.a.X);
        GetalPdfreport(85, y, "##.00", -g.a.Z);
        GetalPdfreport(110, y, "##.00", g.b.X);
        GetalPdfreport(135, y, "##.00", -g.b.Z);
        GetalPdfreport(160, y, "##.00", g.hoogte);
        GetalPdfreport(185, y, "##.00", 90 - g.alfa * 180 / kPi);
        GetalPdfreport(210, y, "##.00", g.omhoog);
        GetalPdfreport(235, y, "##.000", g.wanddikte);
    }
}

const char* OpeningSoortPdfreport(const TOpening& o) {
    if (o.dakopening) return "Dakopening";
    if (o.dakkapel) return "Dakkapel";
    if (o.doorlopend) return "Opgaand";
    return "Nee";
}

// The balcony or overhang as the opening grid has it: a balcony as a positive depth, an overhang as a negative one,
// so that the two read apart. A balcony that the 2020 rules build as an overhang stays a balcony (balkonMem).
double BalkonOfOverstek(const TOpening& o) {
    constexpr double aanwezig = 1e-12;
    if (o.balkonMem > aanwezig) return o.balkonMem;
    if (o.balkon > aanwezig) return o.balkon;
    return o.overstek > aanwezig ? -o.overstek : 0.0;
}

void PdfOpeningTable() {
    NieuweTabelPagina(Tabel::Openingen);
    double y = 35;
    for (int i = 1; i <= nropeningen; ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        if (Trim(o.name).empty()) continue;
        if (y > kTabelEinde) {
            NieuweTabelPagina(Tabel::Openingen);
            y = 35;
        }
        y += Rijstap(i);
        Gewoon();
        TekstPdfreport(5, y, o.name);
        GetalPdfreport(50, y, "##.00", o.rechts);
        GetalPdfreport(70, y, "##.00", o.nivo);
        GetalPdfreport(90, y, "##.00", o.breed);
        GetalPdfreport(110, y, "##.00", o.hoogte);
        GetalPdfreport(130, y, "##.00", o.brandwerend);
        GetalPdfreport(150, y, "##.00", BalkonOfOverstek(o));
        TekstPdfreport(165, y, OpeningSoortPdfreport(o));
        TekstPdfreport(200, y, o.g_name);
        TekstPdfreport(240, y, o.b_name);
    }
}

void PdfFigurePageHeader(int pagina, bool liggend) {
    const double w = liggend ? 297 : 210, h = liggend ? 210 : 297;
    Gewoon();
    TekstPdfreport(5, 5, "Figuren rekenmodel brandoverslag NEN 6068");
    TekstPdfreport(w - 4, 10, "Bestand   : " + ProjectVeld(&TForm1::Edit12), TextAlign::Right);
    TekstPdfreport(w - 4, 14, "Print datum : " + RapportDatumTijd(std::time(nullptr)), TextAlign::Right);
    TekstPdfreport(5, h - rapport->textHeight() - 2, "Quorvane versie : " + programmaversie);
    TekstPdfreport(w - 4, h - 4, Variant() + " : " + std::to_string(pagina), TextAlign::Right);
    rapport->setTextAlign(TextAlign::Left);
}

struct Raster {
    int n;
    pdf::PageSize formaat;
    int kolommen, rijen;
};

// Whether the report window's list has a figure ticked that the figure list describes.
bool FiguurGekozen() {
    for (int item = 0; item < printform->FiguurLijst.count(); ++item)
        if (printform->FiguurLijst.checked(item) && static_cast<size_t>(item) + 1 < figuurlijst.size()) return true;
    return false;
}

void PdfFigurePages() {
    int n = 0;
    // No figure chosen: no figure page, which would stay empty.
    if (printform == nullptr || !FiguurGekozen() || !Tprintform::GeldigAantalPerPagina(printform->comboFigPP.text(), n))
        return;
    static const Raster rasters[] = {{1, pdf::PageSize::A4Landscape, 1, 1},  {2, pdf::PageSize::A4Portrait, 1, 2},
                                     {4, pdf::PageSize::A4Landscape, 2, 2},  {8, pdf::PageSize::A4Portrait, 2, 4},
                                     {16, pdf::PageSize::A4Landscape, 4, 4}, {32, pdf::PageSize::A4Portrait, 4, 8}};
    const Raster& r = *std::find_if(std::begin(rasters), std::end(rasters), [n](const Raster& x) { return x.n == n; });
    const bool liggend = r.formaat == pdf::PageSize::A4Landscape;
    const double W = pdf::PageWidthMm(r.formaat), H = pdf::PageHeightMm(r.formaat);

    ++rapportpagina;
    rapport->addPage();
    rapport->setPageSize(r.formaat);
    Gewoon();
    const double t = std::trunc(rapport->textHeight());
    const double ch = std::trunc((H - 30) / r.rijen), cw = std::trunc(W / r.kolommen);
    PdfFigurePageHeader(rapportpagina, liggend);

    const bool bijschriften = printform->comboBovenschrift.visible();
    const bool boven = printform->comboBovenschrift.text().find("boven") != std::string::npos;
    const bool lijnen = printform->cbFiguurlijnen.checked();
    const std::string map = ExtractFolder(ProjectVeld(&TForm1::Edit12));
    int c = 0, rij = 1, k = 0;
    for (int item = 0; item < printform->FiguurLijst.count(); ++item) {
        if (!printform->FiguurLijst.checked(item) || static_cast<size_t>(item) + 1 >= figuurlijst.size()) continue;
        const Tfiglijst& f = figuurlijst[static_cast<size_t>(item) + 1];
        if (++c > r.kolommen) {
            c = 1;
            if (++rij > r.rijen) rij = 1;
        }
        if (++k > n) {
            ++rapportpagina;
            k = c = rij = 1;
            rapport->addPage();
            PdfFigurePageHeader(rapportpagina, liggend);
        }
        rapport->setLineColor(0, 0, 0);
        rapport->setLineWidth(0.025);
        rapport->setTextAlign(TextAlign::Left);
        const double x0 = (c - 1) * cw + t, y0 = (rij - 1) * ch + 20;
        if (k == 1 && lijnen) {
            const double yl = boven ? y0 : y0 + t - 0.6;
            rapport->drawLine(0, yl, W, yl);
        }
        const std::string bestand = map + f.bestand;
        // The picture fills the cell below a band of t and right of a gap of t; a caption gets room of its own, so
        // that no picture covers it.
        double bovenrand = y0 + t, onderrand = y0 + ch;
        if (bijschriften && boven) bovenrand = std::max(bovenrand, y0 + kBijschriftBoven + kBijschriftVrij);
        if (bijschriften && !boven) onderrand -= kBijschriftOnder;
        if (!rapport->drawJpeg(bestand, x0, onderrand, cw - t, onderrand - bovenrand) && figuurfout.empty())
            figuurfout = bestand;
        if (bijschriften) TekstPdfreport(x0, boven ? y0 + kBijschriftBoven : y0 + ch + t / 2, f.bijschrift);
        if (lijnen) {
            const double yl = boven ? y0 + ch : y0 + ch + t - 0.6;
            rapport->drawLine(0, yl, W, yl);
        }
    }
}

} // namespace

std::string RapportDatumTijd(long long unixSeconden) {
    const std::time_t t = static_cast<std::time_t>(unixSeconden);
    std::tm tm{};
    if (::localtime_r(&t, &tm) == nullptr) return {};
    char buf[32];
    std::strftime(buf, sizeof buf, "%d-%m-%Y %H:%M:%S", &tm);
    return buf;
}

const pdf::PdfWriter* LaatsteRapport() {
    return rapport.get();
}

bool PdfReport(const std::string& bestandsnaam, const std::string& zonder) {
    zonderresultaten = zonder;
    rapport = std::make_unique<pdf::PdfWriter>();
    rapportpagina = 1;
    rapporttekstgrootte = 7;
    figuurfout.clear();
    rapport->addPage();
    rapport->setPageSize(pdf::PageSize::A4Landscape);
    Gewoon();
    const std::pair<pdf::InfoKey, const char*> info[] = {{pdf::InfoKey::Author, ""},
                                                         {pdf::InfoKey::Title, "Titel"},
                                                         {pdf::InfoKey::Subject, "Berekening Quorvane"},
                                                         {pdf::InfoKey::Keywords, "Quorvane Brandoverslag"},
                                                         {pdf::InfoKey::Creator, "DezerezoDuro bv"},
                                                         {pdf::InfoKey::Producer, "Quorvane"}};
    for (const auto& [sleutel, tekst] : info)
        rapport->setInformation(sleutel, tekst);
    rapport->setOpenFitFirstPage();

    // The scenario table always opens page 1, whose header carries the memo.
    PdfPageHeader(1);
    if (rapportonderdelen[0]) PdfScenarioTable();
    if (rapportonderdelen[1]) PdfBrandruimteTable();
    if (rapportonderdelen[2]) PdfGevelTable();
    if (rapportonderdelen[3]) PdfOpeningTable();
    if (rapportonderdelen[5]) PdfFigurePages();

    if (!figuurfout.empty()) {
        ui::ShowMessage("Figuur " + figuurfout + " kan niet worden gelezen; het rapport is niet gemaakt");
        return false;
    }
    std::string fout;
    if (!rapport->save(bestandsnaam, &fout)) {
        ui::ShowMessage("Opslaan van het rapport " + bestandsnaam +
                        " is mislukt; waarschijnlijk geen rechten of bestand in gebruik..");
        return false;
    }
    return true;
}

} // namespace qv
