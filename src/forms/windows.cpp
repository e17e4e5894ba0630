// The global pointers of the program's windows (each set when the window is made, by CreateForms), the scenario
// grid's last selected cell, and the error list's helpers that any thread and any floor may call.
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

void FoutLijstToevoegen(const std::string& regel, int limiet) {
    if (FoutlijstOpvang() != nullptr) {
        if (limiet <= 0 || static_cast<int>(FoutlijstOpvang()->size()) < limiet) FoutlijstOpvang()->push_back(regel);
        return;
    }
    ui::Application::Synchronize([&regel, limiet] {
        Tfoutform* f = EnsureFoutform();
        if (limiet <= 0 || f->ListBox1.count() < limiet) {
            f->ListBox1.add(regel);
        }
    });
}

int FoutLijstToevoegenReeks(const std::vector<std::string>& regels, int limiet) {
    int toegevoegd = 0;
    if (FoutlijstOpvang() != nullptr) {
        std::vector<std::string>& lijst = *FoutlijstOpvang();
        for (const std::string& regel : regels) {
            if (limiet > 0 && static_cast<int>(lijst.size()) >= limiet) break;
            lijst.push_back(regel);
            ++toegevoegd;
        }
        return toegevoegd;
    }
    ui::Application::Synchronize([&regels, limiet, &toegevoegd] {
        Tfoutform* f = EnsureFoutform();
        for (const std::string& regel : regels) {
            if (limiet > 0 && f->ListBox1.count() >= limiet) break;
            f->ListBox1.add(regel);
            ++toegevoegd;
        }
    });
    return toegevoegd;
}

} // namespace qv
