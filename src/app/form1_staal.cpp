// The main window's steel-heating research commands: the bar loop that runs the scenario calculation for every bar,
// position and angle, the crossings of the flames with the bars, and the three text files of the bar table.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/storeyflows.h"
#include "forms/form1.h"
#include "model/declaratie.h"
#include "model/intersect.h"
#include "model/staal.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {

// The outside air: no temperature written to the result files lies below it.
constexpr double kBuitenluchtForm1Staal = 20.0;

// An integer right-aligned in 11 characters (a longer one whole).
std::string Geheel11(const std::string& tekst) {
    return tekst.size() < 11 ? std::string(11 - tekst.size(), ' ') + tekst : tekst;
}

// A number with the pattern, right-aligned in 11 characters.
std::string Getal11(const std::string& patroon, double x) {
    std::string t;
    FormatFloatRight(patroon, 10, t, x);
    return t;
}

// A node number with at least three digits; a longer number keeps every digit.
std::string Knoopnummer(int n) {
    const std::string t = std::to_string(n);
    return t.size() < 3 ? std::string(3 - t.size(), '0') + t : t;
}

double Knooptemp(int knoop) {
    return knoop >= 0 && knoop <= maxstaalknoop ? staalknooptemp[static_cast<size_t>(knoop)] : 0.0;
}

// The model file's name with its last three characters replaced by "out" (".npr" becomes ".out").
std::string UitvoerNaam(const std::string& model) {
    size_t eind = model.size();
    for (int n = 0; n < 3 && eind > 0; ++n) {
        --eind;
        while (eind > 0 && (static_cast<unsigned char>(model[eind]) & 0xC0) == 0x80)
            --eind;
    }
    return model.substr(0, eind) + "out";
}

// Writes the lines safely (a failed write keeps the file that was there) and reports a failure.
bool Schrijf(const std::string& naam, const std::vector<std::string>& regels) {
    std::string fout;
    if (os::WriteTextLines(naam, regels, &fout)) return true;
    ui::ShowMessage("Het bestand " + naam + " kan niet worden geschreven (" + fout + ").");
    return false;
}

// The file of a result export, chosen in a save dialog; empty when cancelled.
std::string KiesUitvoer(const std::string& voorstel) {
    ui::SaveDialog d;
    d.title = "Bestand opslaan";
    d.filter = "Tekstbestanden (*.txt)|*.txt|Alle bestanden (*.*)|*.*";
    d.defaultExt = "txt";
    d.overwritePrompt = true;
    d.fileName = voorstel;
    return d.execute() ? d.fileName : std::string();
}

// The bar filter of the loop: the box in model coordinates that the loop calculates.
bool InKader(const Tstaalstaaf& s) {
    const double xmin = std::min(s.p1.X, s.p2.X);
    const double xmax = std::max(s.p1.X, s.p2.X);
    const double ymax = std::max(s.p1.Y, s.p2.Y);
    const double zmin = std::min(s.p1.Z, s.p2.Z);
    return xmax >= 53.0 && xmin <= 86.0 && ymax >= 6.5 && zmin <= 0.0;
}

// The highest of a temperature already found and a crossing's value; 1e12 and more stands for no value.
void Verhoog(double& t, double waarde) {
    if (waarde < 1e12) t = std::max(t, waarde);
}

// The crossings of one opening's flame facets with the bar s of length l; updates the bar's flame temperatures and
// returns the crossing count. tmax rises to the hottest crossing on the bar from the second crossing on.
int Doorsnijdingen(Tstaalstaaf& s, double l, const TOpening& o, double& tmax) {
    int n = 0;
    bool opstaaf = false;
    double l1 = 0.0;
    double t1 = 0.0;
    for (int f = 1; f <= o.nrvlamvlak; ++f) {
        const TVlamvlak& vlak = o.Vlamvlakken[static_cast<size_t>(f)];
        const TVectorj r = IntersectSegmentVlamvlak(s.p1, s.p2, vlak);
        const double lambda = r.X;
        const double sv = r.Y;
        const double u = r.Z;
        const bool binnen =
            vlak.vierkant ? sv > 0.0 && sv <= 1.0 && u > 0.0 && u <= 1.0 : sv > 0.0 && u > 0.0 && sv + u <= 1.0;
        const bool dichtbij = lambda > -1.0 - 100.0 / l && lambda < 100.0 / l;
        const bool opdestaaf = lambda > -1.0 && lambda < 0.0;
        if (!binnen || !dichtbij) continue;
        s.vlamdoorsneden = true;
        ++n;
        const double t = vlak.atemp + (vlak.ctemp - vlak.atemp) * u - 273.0;
        if (opdestaaf) opstaaf = true;
        if (n == 1) {
            l1 = lambda;
            t1 = t;
            continue;
        }
        if (opstaaf) {
            Verhoog(s.Tgaseind1, InterpolateBetweenTangentPoints(l1, lambda, t1, t, -1.0, 1.0 / l));
            Verhoog(s.Tgasmidden, MaxIfWithinRange(l1, lambda, t1, t, -0.5, 0.5));
            Verhoog(s.Tgaseind2, InterpolateBetweenTangentPoints(l1, lambda, t1, t, 0.0, 1.0 / l));
        }
        if (opdestaaf) tmax = std::max(tmax, t);
    }
    return n;
}

} // namespace

TForm1::Staalkoppeling::Staalkoppeling(TForm1& f) {
    f.Button10.setCaption("straling2file");
    f.Button12.setCaption("eindresult2file");
    f.Button13.setCaption("Knoopuitvoer");
    f.staalrij.setCaption("staalaray");
    for (ui::Control* c :
         std::vector<ui::Control*>{&f.Button10, &f.Button11, &f.Button12, &f.Button13, &f.Button14, &f.staalrij})
        c->setVisible(false);
    f.staalinit.onClick = [&f] { f.Init1Click(); };
    f.staalstart.onClick = [&f] { f.Start2Click(); };
    f.vlamdoorsnijding1.onClick = [&f] { f.vlamdoorsnijding1Click(); };
    f.Button10.onClick = [&f] { f.Button10Click(); };
    f.Button11.onClick = [&f] { f.Button11Click(); };
    f.Button12.onClick = [&f] { f.Button12Click(); };
    f.Button13.onClick = [&f] { f.Button13Click(); };
    f.Button14.onClick = [&f] { f.Button14Click(); };
    f.staalrij.onClick = [&f] { f.staalrijClick(); };
}

void TForm1::Init1Click() {
    int eerste = 0;
    const std::string tekst = Edit2.text();
    if (!os::StrToInt(tekst, eerste)) {
        ui::ShowMessage("'" + tekst + "' is not a valid integer value");
        return;
    }
    Tstaallus& l = staallus;
    l.aantalhoekstappen = 8;
    l.hoekstap = -1;
    l.eerstestaaf = eerste;
    // The table has no bar below 0.
    l.staaf = std::max(eerste, 0);
    l.positie = 1;
    l.aantalposities = 3;
    l.staalposities = {"", "Middenonder", "Middenmidden", "Middenboven"};
    l.starttick = ui::Clock::tickCount();
    ui::ShowMessage("Aanvangen met staaf :" + std::to_string(eerste));
}

void TForm1::Start2Click() {
    Tstaallus& l = staallus;
    const int laatste = LaatsteStaaf();
    while (l.staaf <= laatste && !InKader(staalstaven[static_cast<size_t>(l.staaf)])) {
        ++l.staaf;
        l.hoekstap = -1;
        l.positie = 1;
    }
    ++l.hoekstap;
    if (l.hoekstap >= l.aantalhoekstappen) {
        l.hoekstap = 0;
        ++l.positie;
        if (l.positie > l.aantalposities) {
            ++l.staaf;
            l.positie = 1;
            Button10Click();
        }
    }
    if (l.staaf > laatste) {
        staalvariant = false;
    } else {
        StringGrid0.setCell(2, 1, "staal" + std::to_string(l.staaf));
        StringGrid0.setCell(3, 1, l.staalposities[static_cast<size_t>(std::clamp(l.positie, 1, 3))]);
        StringGrid0.setCell(7, 1, os::FormatFloat("0.00", l.hoekstap * 360.0 / l.aantalhoekstappen));
        StringGrid0.invalidate();
        rekenpunt1.click();
    }
    const double seconden = static_cast<double>(ui::Clock::tickCount() - l.starttick) / 1000.0;
    edTime.setText(os::FormatFloat("0", seconden) + " s");
}

void TForm1::StaalStapKlaar(double zoekwaarde) {
    if (!staalrijmodus) return;
    const Tstaallus& l = staallus;
    if (l.hoekstap >= 0 && l.hoekstap < 8 && l.positie >= 1 && l.positie <= 3 && l.staaf >= 0 &&
        l.staaf <= maxstaalstaaf) {
        staalstaven[static_cast<size_t>(l.staaf)]
            .waarden[static_cast<size_t>(l.positie)][static_cast<size_t>(l.hoekstap) + 1] = zoekwaarde;
    }
    staalstart.click();
}

void TForm1::StaalStop() {
    staalrijmodus = false;
    staalrij.setChecked(false);
}

void TForm1::staalrijClick() {
    staalrijmodus = staalrij.checked();
}

void TForm1::Button10Click() {
    if (Trim(invoerbestand).empty()) {
        ui::ShowMessage("Sla eerst het invoerbestand op (xxxx.npr) ");
        return;
    }
    std::vector<std::string> regels;
    for (int b = 1; b <= LaatsteStaaf(); ++b) {
        const Tstaalstaaf& s = staalstaven[static_cast<size_t>(b)];
        for (size_t p = 1; p <= 3; ++p) {
            std::string r = std::to_string(b) + " " + std::to_string(p) + " ";
            for (size_t k = 1; k <= 8; ++k)
                r += os::FormatFloat("0.000", s.waarden[p][k]) + " ";
            regels.push_back(r + os::FormatFloat("0", s.Tgas));
        }
    }
    Schrijf(UitvoerNaam(invoerbestand), regels);
}

void TForm1::Button11Click() {
    Button6.setVisible(true);
    zoektolerantie = 0.01;
    eindmelding.clear();
    const ui::GridRect sel = StringGrid0.selection();
    beginrij = std::max(1, sel.top);
    eindrij = std::max(beginrij, sel.bottom);
    StringGrid0.setTopRow(beginrij);
}

void TForm1::Button12Click() {
    const std::string naam = KiesUitvoer({});
    if (naam.empty()) return;
    const auto minstens20 = [](double t) { return std::max(t, kBuitenluchtForm1Staal); };
    std::vector<std::string> regels{"staafnr  pos  knoopnr  vlamtemp  pluimtemp straling  staaltemp  knooptemp"};
    for (int b = 1; b <= LaatsteStaaf(); ++b) {
        const Tstaalstaaf& s = staalstaven[static_cast<size_t>(b)];
        const double k1 = Knooptemp(s.knoop1);
        const double k2 = Knooptemp(s.knoop2);
        struct Regel {
            std::string knoop;
            double vlam, pluim, straling, staal, knooptemp;
        };
        const Regel rij[4] = {
            {std::to_string(s.knoop1), s.Tgaseind1, s.Tpluimeind1, s.waardengem[1], s.Tstaaleind1, k1},
            {"_", s.Tgasmidden, s.Tpluimmidden, s.waardengem[2], s.Tstaalmidden, s.Tstaalmidden},
            {std::to_string(s.knoop2), s.Tgaseind2, s.Tpluimeind2, s.waardengem[3], s.Tstaaleind2, k2},
            {"_", s.Tgas, s.Tpluim, s.Tstaal, s.knooptemp, s.knooptemp},
        };
        for (int j = 1; j <= 4; ++j) {
            const Regel& r = rij[j - 1];
            std::string t = Geheel11(std::to_string(b)) + Geheel11(std::to_string(j)) + Geheel11(r.knoop) +
                            Getal11("0.00", minstens20(r.vlam)) + Getal11("0.00", minstens20(r.pluim)) +
                            Getal11("0.00", r.straling) + Getal11("0.00", minstens20(r.staal)) +
                            Getal11("0.00", minstens20(r.knooptemp));
            if (j == 4 && std::max(k1, k2) > s.knooptemp) t += Getal11("0.00", std::max(k1, k2));
            regels.push_back(t);
        }
        regels.emplace_back();
    }
    if (Schrijf(naam, regels)) ui::ShowMessage("gelukt");
}

void TForm1::Button13Click() {
    const std::string naam = KiesUitvoer({});
    if (naam.empty()) return;
    std::vector<std::string> regels{" staafnr  knoopnummers:begin/mid/eind Tbegin Tmid Teind Tmax"};
    for (int b = std::max(staallus.eerstestaaf, 0); b <= LaatsteStaaf(); ++b) {
        const Tstaalstaaf& s = staalstaven[static_cast<size_t>(b)];
        const double tbegin = std::max(Knooptemp(s.knoop1), kBuitenluchtForm1Staal);
        const double tmid = std::max(s.Tstaalmidden, kBuitenluchtForm1Staal);
        const double teind = std::max(Knooptemp(s.knoop2), kBuitenluchtForm1Staal);
        regels.push_back(Geheel11(std::to_string(b)) + "  " + Knoopnummer(s.knoop1) + "/mid/" + Knoopnummer(s.knoop2) +
                         Getal11("0", tbegin) + Getal11("0", tmid) + Getal11("0", teind) +
                         Getal11("0", std::max({tbegin, tmid, teind})));
    }
    if (Schrijf(naam, regels)) ui::ShowMessage("gelukt");
}

void TForm1::Button14Click() {
    ui::ShowMessage(os::FormatFloat("0.0000000", DrukverschilVide(1.0, 1.0)) + " " +
                    os::FormatFloat("0.0000000", DrukverschilVide2(1.0, 1.0)));
}

void TForm1::vlamdoorsnijding1Click() {
    for (int b = 1; b <= LaatsteStaaf(); ++b) {
        Tstaalstaaf& s = staalstaven[static_cast<size_t>(b)];
        const double l = VecLength(VecSub(s.p2, s.p1));
        // A bar without length has no line for a flame to cross (places along the line divide by the length): it
        // is passed over and keeps its values.
        if (!(l > 1e-9)) continue;
        s.vlamdoorsneden = false;
        s.Tgaseind1 = s.Tgasmidden = s.Tgaseind2 = kBuitenluchtForm1Staal;
        double tmax = 0.0;
        for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
            const TOpening& o = openingen[static_cast<size_t>(i)];
            if (!o.flaming) continue;
            const int n = Doorsnijdingen(s, l, o, tmax);
            if (n == 1 || n > 2) {
                ui::ShowMessage("staaf_" + std::to_string(b) + "opening_" + std::to_string(i) +
                                " aantalkeer = " + std::to_string(n));
            }
        }
        s.Tgas = tmax;
    }
    ui::ShowMessage("klaar");
}

} // namespace qv
