// Shared set-up of the facade editor operation tests: the input screen's grids, the model built from them, and a
// click of the editor on facades chosen by name.
#pragma once

#include <string>
#include <vector>

#include "input/gevelops.h"
#include "model/grids_fixture.h"
#include "model/modelservices.h"
#include "platform/os/numformat.h"

namespace qvtest {

class FacadeOps : public GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        qv::os::SetDecimalSeparator('.');
    }

    // A click on the facades named, in that order, with values 1..3; the model is built from the grids first.
    qv::GevelKlik Klik(const std::vector<std::string>& namen, double w1 = 0, double w2 = 0, double w3 = 0) {
        qv::GridsToModel();
        qv::GevelKlik k;
        k.waarde[1] = w1;
        k.waarde[2] = w2;
        k.waarde[3] = w3;
        for (const std::string& n : namen)
            k.selectie.push_back(qv::ZoekGevel(n));
        if (!k.selectie.empty()) {
            k.eerste = k.selectie[0];
            k.eersteRij = k.eerste > 0 ? qv::gevels[k.eerste].gridindex : 0;
        }
        return k;
    }

    static Cells Row(const qv::ui::StringGrid& g, int row, int from, int to) {
        Cells c;
        for (int i = from; i <= to; ++i)
            c.push_back(g.cell(i, row));
        return c;
    }
    // Every cell of the grid, row by row, for comparing a grid before and after a refused operation.
    static std::vector<Cells> All(const qv::ui::StringGrid& g) {
        std::vector<Cells> rows;
        for (int r = 0; r < g.rowCount(); ++r)
            rows.push_back(Row(g, r, 0, g.colCount() - 1));
        return rows;
    }
    std::string LastMessage() {
        const auto* m = qv::ui::Headless().lastMessage();
        return m != nullptr ? m->text : std::string{};
    }
    int Messages() { return qv::ui::Headless().messageCount(); }
};

// Naam, LO_X, LO_Y, RO_X, RO_Y, Hoogte, Hoek hor, Omhoog, Wanddikte of a vertical facade.
inline Cells Wall(const std::string& naam, const char* x1, const char* y1, const char* x2, const char* y2,
                  const char* hoogte = "3", const char* omhoog = "0") {
    return {naam, x1, y1, x2, y2, hoogte, "90", omhoog, ""};
}

// naam, Re, Omh, B, H, opg./type, gevel/omhullende, brandruimte.
inline Cells Hole(const std::string& naam, const char* re, const std::string& gevel, const char* omh = "0.5",
                  const std::string& ruimte = "K") {
    return {naam, re, omh, "1", "1", "nee", gevel, ruimte, "", ""};
}

// A compartment with the given level and ring.
inline Cells Ring(const std::string& naam, const std::string& ring, const char* nivo = "0",
                  const char* soort = "brandruimte") {
    return {naam, "10", "10", "3", "nee", nivo, soort, "60", "0", "", ring};
}

} // namespace qvtest
