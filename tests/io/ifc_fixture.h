// Writing IFC text into a temporary file and reading it with the import's reader.
#pragma once

#include "io/ifc/ifcbestand.h"

#include "common/tempdir.h"
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace qvtest {

inline const std::string IfcKop = "ISO-10303-21;\r\nHEADER;\r\n/* made by hand */\r\n"
                                  "FILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n";
inline const std::string IfcStaart = "ENDSEC;\r\nEND-ISO-10303-21;\r\n";

class IfcFixture : public ::testing::Test {
protected:
    TempDir dir{"qv_ifc"};
    void SetUp() override {
        qv::ui::Headless().reset();
        qv::InitIFC();
    }
    void TearDown() override { qv::ui::Headless().reset(); }
    std::string write(const std::string& text, const std::string& name = "t.ifc") {
        const std::string p = dir.file(name);
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Reads the data lines with the usual header and closing lines around them.
    bool read(const std::string& data) {
        if (!qv::ReadIFCbestand(write(IfcKop + data + IfcStaart))) return false;
        qv::AnalyseIFCbestand();
        return true;
    }
    static std::string lastMessage() {
        const auto* m = qv::ui::Headless().lastMessage();
        return m ? m->text : std::string();
    }
};

} // namespace qvtest
