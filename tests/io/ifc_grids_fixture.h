// The grids fixture for tests of the IFC completion: the import's tables are emptied before and after each test,
// and no import is running while it lasts.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "common/tempdir.h"
#include "forms/ifccontrolfrm.h"
#include "io/ifc/ifcafronden.h"
#include "io/ifc/ifcbestand.h"
#include "model/grids_fixture.h"
#include "model/gridstomodel.h"

namespace qvtest {

class IfcGridsTest : public GridsTest {
protected:
    void SetUp() override {
        GridsTest::SetUp();
        qv::InitIFC();
        qv::ifcbezig = false;
        qv::ifcuitkomst = {};
    }
    void TearDown() override {
        qv::InitIFC();
        qv::ifcuitkomst = {};
        qv::ifcbezig = true;
        GridsTest::TearDown();
    }
};

// The text of a file of tests/fixtures/io.
inline std::string IfcFixtuurTekst(const std::string& naam) {
    std::ifstream in(std::string(QV_FIXTURES) + "/io/" + naam, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The facade row of a wall of the last import, by its entity number: the row named as the wall's facade, 0 when none.
inline int IfcWandRij(const qv::ui::StringGrid& gevels, int wandNr) {
    const int i = qv::ZoekIFCObject(wandNr);
    if (i < 1) return 0;
    const std::string& naam = qv::IFCObjects[static_cast<std::size_t>(i)].VeltroGevelNaam;
    for (int r = 1; r < gevels.rowCount(); ++r)
        if (!naam.empty() && gevels.cell(1, r) == naam) return r;
    return 0;
}

// Writes the text as an IFC file into the folder and converts its walls as the import command does; false when the
// file was not read.
inline bool IfcImporteerTekst(TempDir& map, const std::string& tekst) {
    const std::string pad = map.file("import.ifc");
    std::ofstream(pad, std::ios::binary) << tekst;
    if (!qv::ReadIFCbestand(pad)) return false;
    qv::AnalyseIFCbestand();
    qv::IFCcontrolform->Button1Click();
    qv::GridsToModel();
    return true;
}

} // namespace qvtest
