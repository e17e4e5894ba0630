// Shared set-up of the DXF import tests: drawings written in code (as R12 with POLYLINE, or as R2000 and R2018 with
// LWPOLYLINE, handles and subclass markers), and an import run through the DXF window's fields and its Ok.
#pragma once

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/dxfin_frm.h"
#include "input/input_screen_fixture.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"

namespace qvtest {

struct DxfPunt {
    double x, y;
};

// DXF text from groups; the line end, a byte-order mark and the version are chosen per drawing.
struct DxfTekst {
    std::string eol = "\r\n";
    std::string versie = "AC1009"; // AC1009 R12 (POLYLINE), AC1015 R2000, AC1032 R2018 (LWPOLYLINE)
    bool bom = false;
    std::string laag = "0";
    std::ostringstream s;
    int handle = 0x100;

    DxfTekst& g(int code, const std::string& value) {
        s << (code < 10 ? "  " : code < 100 ? " " : "") << code << eol << value << eol;
        return *this;
    }
    bool r12() const { return versie == "AC1009"; }
    DxfTekst& kop(int insunits = -1) {
        g(0, "SECTION").g(2, "HEADER").g(9, "$ACADVER").g(1, versie);
        if (!r12()) g(9, "$DWGCODEPAGE").g(3, "ANSI_1252");
        if (insunits >= 0) g(9, "$INSUNITS").g(70, std::to_string(insunits));
        g(0, "ENDSEC");
        if (!r12()) g(0, "SECTION").g(2, "TABLES").g(0, "TABLE").g(2, "LAYER").g(0, "ENDTAB").g(0, "ENDSEC");
        return g(0, "SECTION").g(2, "ENTITIES");
    }
    DxfTekst& eind() { return g(0, "ENDSEC").g(0, "EOF"); }
    DxfTekst& entiteit(const char* naam, const char* subklasse) {
        g(0, naam);
        if (!r12()) g(5, hex()).g(330, "1F").g(100, "AcDbEntity");
        g(8, laag);
        if (!r12()) g(100, subklasse);
        return *this;
    }
    // A polyline in this version's own form; flag -1 writes no group 70; extrusion z -1 writes (0, 0, -1).
    DxfTekst& polylijn(int vlag, const std::vector<DxfPunt>& pts, double extrusieZ = 1.0) {
        if (r12()) return r12Polylijn(vlag, pts, extrusieZ);
        entiteit("LWPOLYLINE", "AcDbPolyline");
        g(90, std::to_string(pts.size()));
        if (vlag >= 0) g(70, std::to_string(vlag));
        g(43, "0.0");
        for (auto p : pts)
            g(10, num(p.x)).g(20, num(p.y));
        if (extrusieZ < 0) g(210, "0.0").g(220, "0.0").g(230, num(extrusieZ));
        return *this;
    }
    DxfTekst& r12Polylijn(int vlag, const std::vector<DxfPunt>& pts, double extrusieZ = 1.0) {
        g(0, "POLYLINE").g(8, laag).g(66, "1").g(10, "0.0").g(20, "0.0").g(30, "0.0");
        if (vlag >= 0) g(70, std::to_string(vlag));
        if (extrusieZ < 0) g(210, "0.0").g(220, "0.0").g(230, num(extrusieZ));
        for (auto p : pts)
            g(0, "VERTEX").g(8, laag).g(10, num(p.x)).g(20, num(p.y)).g(30, "0.0");
        return g(0, "SEQEND").g(8, laag);
    }
    DxfTekst& lijn(DxfPunt a, DxfPunt b) {
        entiteit("LINE", "AcDbLine");
        return g(10, num(a.x)).g(20, num(a.y)).g(30, "0.0").g(11, num(b.x)).g(21, num(b.y)).g(31, "0.0");
    }
    DxfTekst& tekst(const std::string& t) {
        entiteit("TEXT", "AcDbText");
        return g(10, "1").g(20, "1").g(30, "0").g(40, "2.5").g(1, t);
    }
    std::string hex() {
        std::ostringstream o;
        o << std::hex << std::uppercase << handle++;
        return o.str();
    }
    static std::string num(double v) {
        std::ostringstream o;
        o.precision(15);
        o << v;
        return o.str();
    }
    std::string str() const { return (bom ? std::string("\xEF\xBB\xBF") : std::string()) + s.str(); }
};

class DxfImportTest : public InputScreenTest {
protected:
    void SetUp() override {
        InputScreenTest::SetUp();
        qv::dxfin_form->FormCreate();
    }
    std::string Schrijf(const std::string& inhoud, const std::string& naam = "t.dxf") {
        const std::string p = dir_.file(naam);
        std::ofstream(p, std::ios::binary) << inhoud;
        return p;
    }
    // Fills the window's fields as the user does and clicks Ok.
    static void Importeer(const std::string& pad, bool openingen, const std::string& eenheid, const std::string& prefix,
                          const std::string& brandruimte = {}) {
        qv::Tdxfin_form& d = *qv::dxfin_form;
        d.Edit1.setText(pad);
        if (d.objectcombo.itemIndex() != (openingen ? 1 : 0)) {
            d.objectcombo.setItemIndex(openingen ? 1 : 0);
            d.objectcomboChange();
        }
        d.eenheidcombo.setItemIndex(d.eenheidcombo.indexOf(eenheid));
        d.naam.setText(prefix);
        if (openingen) d.brandcombo.setText(brandruimte);
        d.Ok.click();
    }
    // Rows from..to of a grid, columns 1..n.
    static std::vector<std::vector<std::string>> Rijen(const qv::ui::StringGrid& g, int van, int tot, int n) {
        std::vector<std::vector<std::string>> uit;
        for (int r = van; r <= tot; ++r) {
            std::vector<std::string> rij;
            for (int c = 1; c <= n; ++c)
                rij.push_back(g.cell(c, r));
            uit.push_back(rij);
        }
        return uit;
    }
    // Every cell of the three grids and the undo ring's positions, to compare before and after.
    static std::string Toestand() {
        std::string t;
        for (qv::ui::StringGrid* g :
             {&qv::inputform->StringGrid1, &qv::inputform->StringGrid2, &qv::inputform->StringGrid3}) {
            t += std::to_string(g->rowCount()) + "|";
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->colCount(); ++c)
                    t += g->cell(c, r) + "\t";
        }
        return t + std::to_string(qv::undopositie) + "/" + std::to_string(qv::undonieuwste) + "/" +
               std::to_string(qv::undooudste) + (qv::bestandgewijzigd ? "*" : "");
    }
    TempDir dir_{"qv_dxfimport"};
};

} // namespace qvtest
