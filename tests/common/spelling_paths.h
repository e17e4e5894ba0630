// A table of paths that each take a name: every path must give for the name typed in another case of a to z what it
// gives for the name as the model spells it, and that must be what the table expects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qvtest {

struct SpellingPath {
    const char* wat;
    const char* zoals;  // the name as the model spells it
    const char* anders; // the same name typed in another case
    std::function<std::string(const std::string& naam)> uitkomst;
    std::string verwacht;
};

// Runs each path with both spellings, each on a fresh fixture (opnieuw sets it up again before every run).
inline void ExpectSameForEitherSpelling(const std::vector<SpellingPath>& paden, const std::function<void()>& opnieuw) {
    for (const SpellingPath& p : paden) {
        SCOPED_TRACE(p.wat);
        std::vector<std::string> uit;
        for (const char* naam : {p.zoals, p.anders}) {
            opnieuw();
            uit.push_back(p.uitkomst(naam));
        }
        EXPECT_EQ(uit[0], p.verwacht) << "as the model spells it";
        EXPECT_EQ(uit[1], p.verwacht) << "in another case";
    }
}

} // namespace qvtest
