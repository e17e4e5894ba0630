// The global pointers of the program's windows (each set when the window is made, by CreateForms), the scenario
// grid's last selected cell, and the error list's helpers that any thread and any floor may call.
#include <algorithm>
#include <span>
#include <unordered_set>

#include "forms/bitmapfrm.h"
#include "forms/blokfrm.h"
#include "forms/bmpfrm.h"
#include "forms/driedopties.h"
#include "forms/dxfin_frm.h"
#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/hernoemfrm.h"
#include "forms/ifccontrolfrm.h"
#include "forms/ifcfrm.h"
#include "forms/info.h"
#include "forms/informatiefrm.h"
#include "forms/inputfrm.h"
#include "forms/kleurentabelfrm.h"
#include "forms/nprinvoer.h"
#include "forms/printfrm.h"
#include "forms/schaalfrm.h"
#include "forms/selecteditfrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/staal_form.h"
#include "forms/variantenfrm.h"
#include "forms/visualfrm.h"
#include "forms/zoekfrm.h"
#include "platform/ui/application.h"

namespace qv {

TForm1* Form1 = nullptr;
Tinputform* inputform = nullptr;
Tfoutform* foutform = nullptr;
Tbitmapform* bitmapform = nullptr;
Tschaalform* schaalform = nullptr;
TKleurentabelForm* KleurentabelForm = nullptr;
Tvisualform* visualform = nullptr;
Teditgevel* editgevel = nullptr;
TNPR* NPR = nullptr;
TInformatiefrm* Informatiefrm = nullptr;
Thernoembrandform* hernoembrandform = nullptr;
Toptieform* optieform = nullptr;
Tbmp_form* bmp_form = nullptr;
Tdxfin_form* dxfin_form = nullptr;
Tstaal_frm* staal_frm = nullptr;
TdrieD_opties* drieD_opties = nullptr;
Tsnelbuttonform* snelbuttonform = nullptr;
Tprintform* printform = nullptr;
Tblokform* blokform = nullptr;
Tzoekform* zoekform = nullptr;
Tselecteditform* selecteditform = nullptr;
Tvariantenform* variantenform = nullptr;

// The 3D tool window and the compartment its last click concerned.
Tinfo* info = nullptr;
TIFCform* IFCform = nullptr;
TIFCcontrolform* IFCcontrolform = nullptr;
std::string brandboxtekst;

std::string laatsteformulier;

int celkolom0 = 0;
int celrij0 = 0;

Tfoutform* EnsureFoutform() {
    if (foutform == nullptr) {
        foutform = new Tfoutform();
    }
    return foutform;
}

std::vector<std::string>*& FoutlijstOpvang() {
    static thread_local std::vector<std::string>* opvang = nullptr;
    return opvang;
}

int FoutLijstAantal() {
    if (FoutlijstOpvang() != nullptr) return static_cast<int>(FoutlijstOpvang()->size());
    int n = 0;
    ui::Application::Synchronize([&n] { n = foutform != nullptr ? foutform->ListBox1.count() : 0; });
    return n;
}

namespace {

// Whether the list holds this line already.
bool Vermeld(const std::vector<std::string>& lijst, const std::string& regel) {
    return std::find(lijst.begin(), lijst.end(), regel) != lijst.end();
}

// Appends the lines in order to the list, each only when the list does not hold it yet, stopping at the first new line
// that the list has no room for; returns how many of the lines, from the first, the list holds now.
template <typename Lijst> int VoegNieuweToe(Lijst& lijst, std::span<const std::string> regels, int limiet) {
    // The lines already listed, looked up by hash: a check may list thousands of lines in one go.
    std::unordered_set<std::string> vermeld;
    const bool reeks = regels.size() > 1;
    if (reeks) vermeld.insert(lijst.items().begin(), lijst.items().end());
    int verwerkt = 0;
    for (const std::string& regel : regels) {
        const bool bekend = reeks ? vermeld.count(regel) > 0 : Vermeld(lijst.items(), regel);
        if (!bekend) {
            if (limiet > 0 && static_cast<int>(lijst.items().size()) >= limiet) break;
            lijst.add(regel);
            if (reeks) vermeld.insert(regel);
        }
        ++verwerkt;
    }
    return verwerkt;
}

// A thread's own list with the calls of a list box.
struct EigenLijst {
    std::vector<std::string>& regels;
    const std::vector<std::string>& items() const { return regels; }
    void add(const std::string& r) { regels.push_back(r); }
};

// The lines into the calling thread's own list, or into the window's raw list on the user-interface thread.
int VoegToe(std::span<const std::string> regels, int limiet) {
    if (FoutlijstOpvang() != nullptr) {
        EigenLijst lijst{*FoutlijstOpvang()};
        return VoegNieuweToe(lijst, regels, limiet);
    }
    int verwerkt = 0;
    ui::Application::Synchronize([&regels, limiet, &verwerkt] {
        Tfoutform* f = EnsureFoutform();
        verwerkt = VoegNieuweToe(f->ListBox1, regels, limiet);
    });
    return verwerkt;
}

} // namespace

void FoutLijstToevoegen(const std::string& regel, int limiet) {
    VoegToe(std::span<const std::string>(&regel, 1), limiet);
}

int FoutLijstToevoegenReeks(const std::vector<std::string>& regels, int limiet) {
    return VoegToe(regels, limiet);
}

} // namespace qv
