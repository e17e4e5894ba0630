// Damaged and outsized IFC files made to cross the ends of the blocks the reader keeps its instances in: an
// instance that is dropped, kept, cut off or too long, after kept instances that fill more than a block, and more
// instances after it that must read right. The files are read with a length limit of their own, at most 8 MB, so
// that they stay tens of MB whatever limit the program keeps; the sanitized build keeps small blocks and a 4 MB
// limit. A record that lost its bytes shows as a memory error or as a wrong text.
#include "ifc_fixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;
using qvtest::IfcKop;
using qvtest::IfcStaart;

class IfcBlokken : public qvtest::IfcFixture {};

std::string BlokPunt(int n) {
    return "#" + std::to_string(n) + "=IFCCARTESIANPOINT((" + std::to_string(n) + ".,2.,3.));";
}

std::string BlokKlein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Writes lines of `regel` (with CR LF) until at least `bytes` are written; `tekst`, when given, collects what the
// reader keeps of them (the lines joined, lower-cased).
void BlokRegels(std::ostream& uit, const std::string& regel, std::size_t bytes, std::string* tekst = nullptr) {
    for (std::size_t n = 0; n < bytes; n += regel.size() + 2) {
        uit << regel << "\r\n";
        if (tekst) *tekst += BlokKlein(regel);
    }
}

// The instance and the message a case leaves behind: what the instance numbered 900001 reads as (empty: not kept).
struct BlokUitkomst {
    std::string midden;
    std::string melding;
};

struct BlokGeval {
    const char* wat;
    int punten;  // kept instances before the middle
    bool staart; // ten instances after it
    std::function<BlokUitkomst(std::ostream&)> midden;
};

const std::string BlokOnleesbaar = "IFC-bestand niet geheel leesbaar: entiteit #900001";

// The length limit these files are read with: the program's own when it is smaller. Several blocks, so that a
// too long instance crosses block ends.
const std::size_t BlokMax = std::min(MaxIFCRegel, std::size_t{8} << 20);

std::string BlokLimiet() {
    return BlokMax >= (std::size_t{1} << 20) ? std::to_string(BlokMax >> 20) + " MB"
                                             : std::to_string(BlokMax >> 10) + " kB";
}

TEST_F(IfcBlokken, InstancesAcrossBlockEndsKeepEveryKeptInstance) {
    const std::size_t blok = IFCRegelBlok;
    const int vooraf = static_cast<int>(3 * blok / 2 / 30) + 100; // more than a block and a half of kept instances
    const std::string rommel = "  tekst zonder puntkomma, geen entiteit en geen haakje";
    const BlokGeval gevallen[] = {
        {"dropped (no number), larger than a block", vooraf, true,
         [&](std::ostream& uit) {
             BlokRegels(uit, rommel, 5 * blok / 2);
             return BlokUitkomst{};
         }},
        {"dropped (no number), smaller than a block", vooraf, true,
         [&](std::ostream& uit) {
             BlokRegels(uit, rommel, 3 * blok / 5);
             return BlokUitkomst{};
         }},
        {"dropped (a number without a bracket), larger than a block", vooraf, true,
         [&](std::ostream& uit) {
             uit << "#900001=\r\n";
             BlokRegels(uit, rommel, 5 * blok / 2);
             return BlokUitkomst{"", BlokOnleesbaar + " eindigt niet op ';' (gelezen tot de volgende entiteit)"};
         }},
        {"kept, larger than a block", vooraf, true,
         [&](std::ostream& uit) {
             std::string tekst = "#900001=ifcpolyloop((";
             uit << "#900001=IFCPOLYLOOP((\r\n";
             BlokRegels(uit, "#12,#13,#14,#15,#16,#17,#18,#19,", 5 * blok / 2, &tekst);
             uit << "#20));\r\n";
             return BlokUitkomst{tekst + "#20));", ""};
         }},
        {"cut off (a string that does not close), larger than a block", vooraf, true,
         [&](std::ostream& uit) {
             std::string tekst = "#900001=ifclabel('";
             uit << "#900001=IFCLABEL('";
             BlokRegels(uit, "tekst; met (haakjes) en puntkomma", 5 * blok / 2, &tekst);
             return BlokUitkomst{tekst,
                                 BlokOnleesbaar +
                                     " heeft een tekst zonder slotaanhalingsteken (gelezen tot de volgende entiteit)"};
         }},
        {"too long, ended by the next instance", vooraf, true,
         [&](std::ostream& uit) {
             uit << "#900001=IFCPOLYLOOP((\r\n";
             BlokRegels(uit, "#12,#13,#14,#15,#16,#17,#18,#19,", BlokMax + BlokMax / 4);
             return BlokUitkomst{"", BlokOnleesbaar + " is langer dan " + BlokLimiet() + " en is overgeslagen"};
         }},
        {"too long, a list that never ends", vooraf, false,
         [&](std::ostream& uit) {
             uit << "#900001=IFCPOLYLOOP((\r\n";
             BlokRegels(uit, "#12,#13,#14,#15,#16,#17,#18,#19,", BlokMax + BlokMax / 4);
             return BlokUitkomst{"", BlokOnleesbaar + " is langer dan " + BlokLimiet() + " en is overgeslagen"};
         }},
        {"40,000 points, 2 MB of text without a ';', ten more instances", 40000, true,
         [&](std::ostream& uit) {
             BlokRegels(uit, rommel, std::size_t{2} << 20);
             return BlokUitkomst{};
         }},
    };
    for (const BlokGeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::string pad = dir.file("blokken.ifc");
        BlokUitkomst verwacht;
        {
            std::ofstream uit(pad, std::ios::binary);
            uit << IfcKop;
            for (int n = 1; n <= g.punten; ++n)
                uit << BlokPunt(n) << "\r\n";
            verwacht = g.midden(uit);
            if (g.staart) {
                for (int n = 900011; n <= 900020; ++n)
                    uit << BlokPunt(n) << "\r\n";
                uit << IfcStaart;
            }
        }
        ui::Headless().reset();
        ASSERT_TRUE(ReadIFCbestand(pad, BlokMax));
        AnalyseIFCbestand();
        int fout = 0;
        for (int n = 1; n <= g.punten; ++n) {
            const std::string tekst(IFCLines[static_cast<std::size_t>(IFCIndex[n])].IFSstring());
            if (tekst != BlokKlein(BlokPunt(n)) && fout++ == 0)
                ADD_FAILURE() << "#" << n << " reads " << tekst.substr(0, 80);
        }
        EXPECT_EQ(fout, 0);
        const int staart = g.staart ? 10 : 0;
        for (int n = 900011; n < 900011 + staart; ++n)
            EXPECT_EQ(IFCLines[static_cast<std::size_t>(IFCIndex[n])].IFSstring(), BlokKlein(BlokPunt(n)));
        EXPECT_EQ(nrIFCcartesianpoints, g.punten + staart);
        if (verwacht.midden.empty())
            EXPECT_EQ(IFCIndex[900001], 0);
        else {
            const std::string_view midden = IFCLines[static_cast<std::size_t>(IFCIndex[900001])].IFSstring();
            EXPECT_TRUE(midden == verwacht.midden) << midden.size() << " bytes: " << midden.substr(0, 80);
        }
        EXPECT_EQ(nrIFCLines, g.punten + staart + (verwacht.midden.empty() ? 0 : 1));
        EXPECT_EQ(lastMessage(), verwacht.melding);
        EXPECT_EQ(ui::Headless().messageCount(), verwacht.melding.empty() ? 0 : 1);

        // The next file starts afresh in the blocks this one left.
        ui::Headless().reset();
        ASSERT_TRUE(read(BlokPunt(7) + "\r\n" + BlokPunt(8) + "\r\n"));
        EXPECT_EQ(nrIFCLines, 2);
        EXPECT_EQ(IFCLines[static_cast<std::size_t>(IFCIndex[8])].IFSstring(), BlokKlein(BlokPunt(8)));
    }
}

// A line longer than the reader takes loses its rest: the instance open at the cut is read up to there, and the line
// is named in the same message; the lines after it read as usual.
TEST_F(IfcBlokken, ALineLongerThanTheLimitIsNamed) {
    // Instances of one length, after a first one that makes the cut fall in the middle of an instance's string.
    const std::string kern(997, 'x');
    const auto label = [&](int nr) { return "#" + std::to_string(nr) + "=IFCLABEL('" + kern + "');"; };
    const std::size_t lengte = label(1000000).size();
    const std::size_t cut = BlokMax + 1; // the bytes of the line that are read
    const std::size_t basis = std::string("#1=IFCLABEL('');").size();
    const std::size_t vul = ((cut + lengte - lengte / 2 - basis) % lengte + lengte) % lengte;
    const std::string eerste = "#1=IFCLABEL('" + std::string(vul, 'y') + "');";
    const int open = 1000000 + static_cast<int>((cut - eerste.size()) / lengte); // the instance at the cut
    const std::string pad = dir.file("lang.ifc");
    {
        std::ofstream uit(pad, std::ios::binary);
        uit << IfcKop << eerste;
        for (int nr = 1000000; nr <= open + 5; ++nr)
            uit << label(nr);
        uit << "\r\n#99=IFCCARTESIANPOINT((1.,2.,3.));\r\n" << IfcStaart;
    }
    ASSERT_TRUE(ReadIFCbestand(pad, BlokMax));
    AnalyseIFCbestand();
    EXPECT_EQ(lastMessage(), "IFC-bestand niet geheel leesbaar: entiteit #" + std::to_string(open) +
                                 " heeft een tekst zonder slotaanhalingsteken (gelezen tot waar regel 7 is "
                                 "afgebroken); regel 7 is langer dan " +
                                 BlokLimiet() + "; de rest van die regel is overgeslagen");
    EXPECT_EQ(IFCLines[static_cast<std::size_t>(IFCIndex[open - 1])].IFSstring(), BlokKlein(label(open - 1)));
    const std::string_view afgekapt = IFCLines[static_cast<std::size_t>(IFCIndex[open])].IFSstring();
    EXPECT_EQ(afgekapt, BlokKlein(label(open)).substr(0, afgekapt.size()));
    EXPECT_LT(afgekapt.size(), lengte - 3);
    EXPECT_EQ(IFCIndex[open + 1], 0);
    EXPECT_EQ(nrIFCLines, open - 1000000 + 3);
    EXPECT_EQ(nrIFCcartesianpoints, 1);

    // The program reads with its own limit: where that is larger than the line, the line is read whole.
    if (MaxIFCRegel > BlokMax + BlokMax / 2) {
        ui::Headless().reset();
        ASSERT_TRUE(ReadIFCbestand(pad));
        AnalyseIFCbestand();
        EXPECT_EQ(lastMessage(), "");
        EXPECT_EQ(IFCLines[static_cast<std::size_t>(IFCIndex[open + 5])].IFSstring(), BlokKlein(label(open + 5)));
        EXPECT_EQ(nrIFCLines, open - 1000000 + 8);
        EXPECT_EQ(nrIFCcartesianpoints, 1);
    }
}

} // namespace
