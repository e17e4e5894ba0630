// The grids fixture for tests of the IFC completion: the import's tables are emptied before and after each test,
// and no import is running while it lasts.
#pragma once

#include "io/ifcafronden.h"
#include "io/ifcbestand.h"
#include "model/grids_fixture.h"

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

} // namespace qvtest
