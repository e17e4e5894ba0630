// The outcome of a run as the user sees it: every row's result cells (kW/m2, verdict, Tf, R, Deff, Hn, Opp) and the
// error list's lines, with the runs of F9 and Ctrl+F9 as the user presses them, waited for.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/form1.h"
#include "model/grids_fixture.h"
#include "platform/ui/application.h"

namespace qvtest {

struct RunUitslag {
    std::vector<std::vector<std::string>> rijen;
    std::vector<std::string> lijst;
    bool operator==(const RunUitslag&) const = default;
};

inline void PrintTo(const RunUitslag& u, std::ostream* os) {
    *os << ::testing::PrintToString(u.rijen) << " / " << ::testing::PrintToString(u.lijst);
}

// The result cells of the scenario rows van..tot and the error list.
inline RunUitslag LeesRunUitslag(int van, int tot) {
    RunUitslag u;
    for (int r = van; r <= tot; ++r) {
        std::vector<std::string> rij;
        for (int k : {9, 10, 11, 12, 13, 14, 15})
            rij.push_back(qv::Form1->StringGrid0.cell(k, r));
        u.rijen.push_back(rij);
    }
    u.lijst = ErrorLines();
    return u;
}

// F9 on the rows van..tot.
inline RunUitslag F9Uitslag(int van, int tot) {
    qv::Form1->StringGrid0.setSelection({1, van, 1, tot});
    qv::Form1->rekenpunt1Click();
    EXPECT_TRUE(qv::ui::Application::ProcessUntil([] { return !qv::Form1->RekenenBezig(); }, 120000));
    return LeesRunUitslag(van, tot);
}

// Ctrl+F9, read over every row with a fire.
inline RunUitslag CtrlF9Uitslag() {
    qv::Form1->Berekenallescenarios1Click();
    EXPECT_TRUE(qv::ui::Application::ProcessUntil([] { return !qv::Form1->RekenenBezig(); }, 300000));
    int laatste = 1;
    for (int r = 1; r < qv::Form1->StringGrid0.rowCount(); ++r)
        if (!qv::Form1->StringGrid0.cell(1, r).empty()) laatste = r;
    return LeesRunUitslag(1, laatste);
}

} // namespace qvtest
