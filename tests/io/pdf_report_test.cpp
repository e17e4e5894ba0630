// The PDF report: the demo model after a calculation read back with poppler and rendered to PNG, the placement of
// the tables under the memo, the result's colour, grouping and number formats, wrapped facade lists over a page
// break, the figure grid, and failures that write nothing.
#include "app/demo_model.h"
#include "common/unprivileged.h"
#include "io/report_fixture.h"
#include "model/nprwriter.h"
#include "model/texthelpers.h"
#include "platform/os/textfile.h"
#include "platform/ui/dialogs.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace qvtest {
namespace {

using namespace qv;
namespace fs = std::filesystem;
using Kind = pdf::DrawCall::Kind;

class PdfReport : public ReportTest {
protected:
    // Scenario records as a calculation leaves them, without the grids.
    static void Scenarios(int n) {
        nrscenarios = n;
        scenarios.assign(static_cast<size_t>(n) + 1, Tbrandscenario{});
        for (int i = 1; i <= n; ++i) {
            Tbrandscenario& s = scenarios[static_cast<size_t>(i)];
            s.naam = "S" + std::to_string(i);
            s.brandruimte = "K";
            s.opening = "O";
            s.versie = "NEN6068_2020";
            s.resultaat = 10;
        }
    }
    bool Report() { return qv::PdfReport(dir_.file("rapport.pdf")); }
};

TEST_F(PdfReport, DemoModelAfterACalculationReadsBackWithItsResultsAndRendersToPng) {
    TypeDemoModel();
    const std::string model = dir_.file("demo.npr");
    WriteInputFile(model, false);
    Form1->Edit12.setText(model);
    invoerbestand = model;
    Run(1, 12);
    GridToScenarios();
    GridsToModel();
    ASSERT_EQ(nrscenarios, 12);
    ASSERT_LT(scenarios[1].resultaat, 999); // calculated
    ASSERT_FALSE(scenarios[1].commentaar.empty());
    Jpeg("demo_001.jpg", QColor(200, 40, 40));
    Jpeg("demo_002.jpg", QColor(40, 160, 40));
    printform->show();
    ASSERT_EQ(printform->FiguurLijst.count(), 2);
    printform->FiguurLijst.userToggle(0);
    printform->FiguurLijst.userToggle(1);
    printform->comboFigPP.setText("2");
    rapportonderdelen[5] = true;

    const std::string pdfFile = dir_.file("rapport.pdf");
    ASSERT_TRUE(qv::PdfReport(pdfFile));
    PdfReadBack pdf(pdfFile);
    ASSERT_TRUE(pdf.ok());
    ASSERT_EQ(pdf.pages(), 5); // scenarios, compartments, facades, openings, one page of two figures
    for (int p = 0; p < 5; ++p) {
        const bool liggend = p < 4;
        EXPECT_NEAR(pdf.widthMm(p), liggend ? 297 : 210, 0.1) << p; // A4 to a tenth of a millimetre
        EXPECT_NEAR(pdf.heightMm(p), liggend ? 210 : 297, 0.1) << p;
    }
    EXPECT_NE(pdf.text(0).find("Kantoorgebouw De Linde"), std::string::npos);
    // The scenario table's title with its apostrophe.
    EXPECT_NE(pdf.text(0).find("BRANDSCENARIO'S"), std::string::npos) << pdf.text(0);
    // The first scenario's row: name, compartment, result and the first word of the verdict on one line.
    const auto words = pdf.words(0);
    const PdfWord* s01 = nullptr;
    for (const PdfWord& w : words)
        if (w.text == "S01") s01 = &w;
    ASSERT_NE(s01, nullptr);
    std::vector<std::string> line;
    for (const PdfWord& w : words)
        if (std::abs(w.bottom - s01->bottom) < 1.0) line.push_back(w.text); // one baseline, 7 and 9 pt boxes
    const auto has = [&line](const std::string& t) { return std::find(line.begin(), line.end(), t) != line.end(); };
    EXPECT_TRUE(has("BG_Oost"));
    EXPECT_TRUE(has("R_BO1"));
    EXPECT_TRUE(has(os::FormatFloat("##0.0", scenarios[1].resultaat)));
    EXPECT_TRUE(has(scenarios[1].commentaar.substr(0, scenarios[1].commentaar.find(' '))));
    EXPECT_EQ(pdf.info("Subject"), "Berekening Quorvane");
    // Balcony and overhang as typed, read apart: the 1 m overhang negative, the 1.5 m balcony positive (which the
    // 2020 rules build as an overhang), read back from the openings' page at the column's right edge.
    const auto openingen = pdf.words(3);
    for (const auto& [raam, diepte] : {std::pair{"R_BO1", "-1.00"}, std::pair{"R_VO1", "1.50"}}) {
        const auto naam = std::find_if(openingen.begin(), openingen.end(),
                                       [raam = raam](const PdfWord& w) { return w.text == raam; });
        ASSERT_NE(naam, openingen.end()) << raam;
        std::string kolom = "(none)";
        for (const PdfWord& w : openingen)
            if (std::abs(w.bottom - naam->bottom) < 1.0 && std::abs(w.right - 150) < 1.0) kolom = w.text;
        EXPECT_EQ(kolom, diepte) << raam;
    }
    // Captions above the figures (the window's first choice), clear of the pictures under them.
    const auto* bijschrift = Text(5, "demo_001.jpg", 2);
    ASSERT_NE(bijschrift, nullptr);
    EXPECT_EQ(bijschrift->y, 20 + 3.5);
    const pdf::DrawCall eerste = Of(Kind::Image, 5).at(0);
    EXPECT_EQ(eerste.y, 20 + 133); // two cells of trunc((297 - 30) / 2) mm
    EXPECT_GE(eerste.y - eerste.y2, bijschrift->y + 1);
    // The pictures stand in their cells: the first figure's red in the middle of the upper cell.
    const QColor rood = pdf.pixel(4, 105, 20 + 133 / 2.0);
    EXPECT_GT(rood.red(), 150);
    EXPECT_LT(rood.green(), 100);

    fs::create_directories("artefacts/report");
    const std::string cmd = "pdftoppm -png -r 60 '" + pdfFile + "' artefacts/report/demo";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    fs::copy_file(pdfFile, "artefacts/report/demo.pdf", fs::copy_options::overwrite_existing);
    for (int p = 1; p <= 5; ++p)
        EXPECT_TRUE(fs::exists("artefacts/report/demo-" + std::to_string(p) + ".png")) << p;
}

TEST_F(PdfReport, TheMemoPushesTheScenarioTableDown) {
    struct Case {
        int memoLines;
        double title, heads, firstRow, lastMemoLine;
    };
    const Case cases[] = {{30, 111, 116, 127, 105}, {0, 36, 41, 52, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memoLines);
        Model();
        std::vector<std::string> memo;
        for (int i = 1; i <= c.memoLines; ++i)
            memo.push_back("regel" + std::to_string(i) + "\tveld");
        Form1->Projectmemo.setLines(memo);
        Scenarios(1);
        ASSERT_TRUE(Report());
        ASSERT_NE(Text(1, "Memo       : ", 5), nullptr);
        const auto* titel = Text(1, "BRANDSCENARIO'S", 5);
        const auto* kop = Text(1, "Naam", 5);
        const auto* rij = Text(1, "S1", 5);
        ASSERT_TRUE(titel && kop && rij);
        EXPECT_EQ(titel->y, c.title);
        EXPECT_EQ(kop->y, c.heads);
        EXPECT_EQ(rij->y, c.firstRow);
        if (c.memoLines > 0) {
            // Lines 1 to 26, 3 mm apart, their tab fields 11 mm apart.
            EXPECT_EQ(Text(1, "regel1", 15)->y, 30);
            ASSERT_NE(Text(1, "regel26", 15), nullptr);
            EXPECT_EQ(Text(1, "regel26", 15)->y, c.lastMemoLine);
            EXPECT_EQ(Text(1, "veld", 26)->y, 30);
            EXPECT_EQ(Text(1, "regel27"), nullptr);
        }
    }
}

TEST_F(PdfReport, ResultColourGroupingAndTheColumnsOfTheOldEdition) {
    Model();
    Scenarios(5);
    scenarios[1].resultaat = 15.049;
    scenarios[2].brandruimte = " "; // no row, but it counts for the groups of three
    scenarios[3].resultaat = 15.0491;
    scenarios[4].versie = "NEN6068_2001";
    for (int i : {1, 4}) {
        scenarios[static_cast<size_t>(i)].Tf = 900;
        scenarios[static_cast<size_t>(i)].R = 2.5;
    }
    ASSERT_TRUE(Report());
    // Rows at 46 + 6, + 4 (record 3), + 6 (record 4 opens a group), + 4.
    const double ys[] = {52, 56, 62, 66};
    const char* names[] = {"S1", "S3", "S4", "S5"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(At(TextRow(1, ys[k]), 5), names[k]) << k;
    const auto zwart = TextRow(1, 52), rood = TextRow(1, 56);
    for (const auto* row : {&zwart, &rood}) {
        const auto it = std::find_if(row->begin(), row->end(), [](const pdf::DrawCall& c) { return c.x == 175; });
        ASSERT_NE(it, row->end());
        EXPECT_EQ(it->text, "15.0");
        EXPECT_TRUE(it->bold);
        EXPECT_EQ(it->size, 9);
        EXPECT_EQ(it->align, pdf::TextAlign::Right);
        EXPECT_EQ(it->color, row == &rood ? (pdf::Rgb{255, 0, 0}) : (pdf::Rgb{0, 0, 0}));
    }
    EXPECT_EQ(At(TextRow(1, 56), 160), "NEN6068_2020"); // regular black text again after the result
    EXPECT_EQ(At(TextRow(1, 52), 250), "900.0");
    EXPECT_EQ(At(TextRow(1, 52), 260), "2.50");
    EXPECT_EQ(At(TextRow(1, 62), 250), "(none)"); // the 2001 edition shows no Tf, R, Deff, Hn, Opp
    EXPECT_EQ(At(TextRow(1, 62), 260), "(none)");
}

TEST_F(PdfReport, PictureFormatsOfTheTables) {
    Model();
    Scenarios(1);
    scenarios[1].rechts = 0.25;
    scenarios[1].hoek = 0;
    nrgevels = 1;
    gevels.assign(2, Tgevel{});
    gevels[1].name = "G1";
    gevels[1].a.X = 0.25;
    gevels[1].a.Z = -12.5;
    gevels[1].alfa = std::acos(0.0); // upright: 0 degrees in the table
    gevels[1].wanddikte = 0.3;
    nrbrandruimten = 1;
    brandruimtes.assign(2, Tbrandruimte{});
    brandruimtes[1].naam = "K";
    brandruimtes[1].Vref = 0.4; // "##": nothing for a value that rounds to 0
    brandruimtes[1].bH = 3;
    ASSERT_TRUE(Report());

    const auto scen = TextRow(1, 52);
    EXPECT_EQ(At(scen, 100), "0.25");
    EXPECT_EQ(At(scen, 135), "0.0");
    const auto comp = TextRow(2, 41);
    EXPECT_EQ(At(comp, 55), "3.00");
    EXPECT_EQ(At(comp, 80), "Nee");
    EXPECT_EQ(At(comp, 140), "");
    const auto gevel = TextRow(3, 41);
    EXPECT_EQ(At(gevel, 60), ".25");
    EXPECT_EQ(At(gevel, 85), "12.50");
    EXPECT_EQ(At(gevel, 185), ".00");
    EXPECT_EQ(At(gevel, 235), ".300");
    // Page lines: the variant, " : " and the page number, also with an empty variant.
    Form1->Edit15.setText("");
    ASSERT_TRUE(Report());
    for (int p = 1; p <= 4; ++p) {
        ASSERT_NE(Text(p, " : " + std::to_string(p), 290), nullptr) << p;
        EXPECT_EQ(Text(p, " : " + std::to_string(p), 290)->y, 204);
    }
}

// The "Balkon/Overstek" column shows the depth of the slab the flame model builds, whichever field holds it.
// The column "Balkon/Overstek" as the opening grid has it: a balcony positive, an overhang negative.
TEST_F(PdfReport, BalconyColumnTellsABalconyFromAnOverhang) {
    Model();
    Scenarios(1);
    const struct {
        const char* naam;
        double balkon, overstek, balkonMem;
        const char* tekst;
    } cases[] = {
        {"balkon", 1.5, 0.0, 1.5, "1.50"},     // a balcony before 2020
        {"balkon2020", 0.0, 1.5, 1.5, "1.50"}, // a balcony that the 2020 rules build as an overhang
        {"overstek", 0.0, 1.25, 0.0, "-1.25"},
        {"vlak", 0.0, 0.0, 0.0, ".00"},
    };
    nropeningen = 4;
    openingen.assign(5, TOpening{});
    for (int i = 1; i <= 4; ++i) {
        openingen[i].name = cases[i - 1].naam;
        openingen[i].balkon = cases[i - 1].balkon;
        openingen[i].overstek = cases[i - 1].overstek;
        openingen[i].balkonMem = cases[i - 1].balkonMem;
    }
    ASSERT_TRUE(Report());
    int pagina = 0;
    for (int p = 1; p <= Pages() && pagina == 0; ++p)
        if (Text(p, "OPENINGEN", 5)) pagina = p;
    ASSERT_GT(pagina, 0);
    for (const auto& c : cases) {
        const auto* naam = Text(pagina, c.naam, 5);
        ASSERT_NE(naam, nullptr) << c.naam;
        EXPECT_EQ(At(TextRow(pagina, naam->y), 150), c.tekst) << c.naam;
    }
}

TEST_F(PdfReport, LongFacadeListsWrapAndGoOnOverThePageBreak) {
    Model();
    Scenarios(1);
    const std::string lang170 = [] {
        std::string s;
        for (int i = 0; s.size() < 170; ++i)
            s += "gevel" + std::to_string(100 + i) + " ";
        return s.substr(0, 170);
    }();
    nrbrandruimten = 24;
    brandruimtes.assign(25, Tbrandruimte{});
    for (int i = 1; i <= 24; ++i) {
        brandruimtes[static_cast<size_t>(i)].naam = "K" + std::to_string(i);
        brandruimtes[static_cast<size_t>(i)].bloknaam = "a b";
    }
    brandruimtes[1].bloknaam = lang170;
    brandruimtes[23].bloknaam = lang170;
    ASSERT_TRUE(Report());
    // Compartment 1 takes three lines, 41, 45 and 49 mm, with its name on each.
    const double eerste[] = {41, 45, 49};
    for (int k = 0; k < 3; ++k) {
        const auto row = TextRow(2, eerste[k]);
        EXPECT_EQ(At(row, 5), "K1") << k;
        EXPECT_EQ(At(row, 195), Trim(lang170.substr(80 * static_cast<size_t>(k), 80))) << k;
    }
    // Rows 2 to 22 step 6 mm from 55: compartment 23 stands at 181 and 185, its third line goes to the next page.
    EXPECT_EQ(At(TextRow(2, 181), 5), "K23");
    EXPECT_EQ(At(TextRow(2, 185), 5), "K23");
    EXPECT_EQ(At(TextRow(2, 185), 195), Trim(lang170.substr(80, 80)));
    EXPECT_NE(Text(3, "BRANDRUIMTEN", 5), nullptr);
    EXPECT_EQ(At(TextRow(3, 41), 5), "K23");
    EXPECT_EQ(At(TextRow(3, 41), 195), Trim(lang170.substr(160)));
    EXPECT_EQ(At(TextRow(3, 47), 5), "K24");
    // Nothing is drawn below the table area but the page foot.
    for (const auto& c : Of(Kind::Text)) {
        if (c.y > 190) {
            EXPECT_TRUE(c.y == 200 || c.y == 204) << c.text << " at " << c.y << " on page " << c.page;
        }
    }
}

TEST_F(PdfReport, EightFiguresPerPortraitPageInCellsOf105By66AndTheNinthOnANewPage) {
    Model();
    Scenarios(1);
    for (int i = 1; i <= 9; ++i)
        Jpeg("villa_00" + std::to_string(i) + ".jpg");
    printform->show();
    ASSERT_EQ(printform->FiguurLijst.count(), 9);
    for (int i = 0; i < 9; ++i)
        printform->FiguurLijst.userToggle(i);
    printform->comboFigPP.setText("8");
    printform->cbFignaam.setChecked(false); // no captions: the pictures fill their cells
    rapportonderdelen = {true, false, false, false, false, true};
    ASSERT_TRUE(Report());

    ASSERT_EQ(Pages(), 3);
    const auto pages = Of(Kind::Page);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].pageSize, pdf::PageSize::A4Portrait);
    EXPECT_EQ(pages[2].pageSize, pdf::PageSize::A4Portrait);
    const auto plaatjes = Of(Kind::Image);
    ASSERT_EQ(plaatjes.size(), 9u);
    // t = 2 mm (a 7 pt line, truncated): a picture fills its cell below a band of t and right of a gap of t.
    for (int i = 0; i < 8; ++i) {
        const int kolom = i % 2, rij = i / 2;
        EXPECT_EQ(plaatjes[static_cast<size_t>(i)].page, 2) << i;
        EXPECT_EQ(plaatjes[static_cast<size_t>(i)].x, 105 * kolom + 2) << i;
        EXPECT_EQ(plaatjes[static_cast<size_t>(i)].y, 20 + 66 * rij + 66) << i;
        EXPECT_EQ(plaatjes[static_cast<size_t>(i)].x2, 103) << i;
        EXPECT_EQ(plaatjes[static_cast<size_t>(i)].y2, 64) << i;
    }
    EXPECT_EQ(plaatjes[8].page, 3);
    EXPECT_EQ(plaatjes[8].x, 2);
    EXPECT_EQ(plaatjes[8].y, 86);
    EXPECT_EQ(Text(2, "villa_003.jpg"), nullptr);
    EXPECT_NE(Text(3, "Figuren rekenmodel brandoverslag NEN 6068", 5), nullptr);
    EXPECT_NE(Text(3, Form1->Edit15.text() + " : 3", 206), nullptr);

    // Captions under the cells: half a band below the cell, the picture kept 1.5 mm clear of their letters.
    printform->cbFignaam.setChecked(true);
    printform->comboBovenschrift.setText("onder");
    ASSERT_TRUE(Report());
    const auto* onder = Text(2, "villa_003.jpg");
    ASSERT_NE(onder, nullptr);
    EXPECT_EQ(onder->x, 2);
    EXPECT_EQ(onder->y, 20 + 66 + 66 + 1);
    EXPECT_EQ(Of(Kind::Image)[2].y, 20 + 66 + 66 - 1.5);
}

// A model without figures: the report window asks no number of figures per page, and the report has no figure
// page; nor has it when the list holds figures and none is chosen.
TEST_F(PdfReport, WithoutAFigureToPrintThereIsNoFigurePage) {
    struct Case {
        const char* wat;
        bool figuurInLijst;
        const char* perPagina;
    };
    const Case cases[] = {{"an empty figure list", false, ""}, {"no figure ticked", true, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        Model();
        Scenarios(1);
        fs::remove(dir_.file("villa_001.jpg"));
        if (c.figuurInLijst) Jpeg("villa_001.jpg");
        printform->show();
        ASSERT_EQ(printform->FiguurLijst.count(), c.figuurInLijst ? 1 : 0);
        ASSERT_TRUE(printform->cbFiguren.checked());
        printform->comboFigPP.setText(c.perPagina);
        ui::Headless().reset();
        printform->Button1.click();
        EXPECT_EQ(ui::Headless().messageCount(), 0);
        ASSERT_TRUE(rapportbezig);
        ASSERT_TRUE(rapportonderdelen[5]);

        const std::string pdfFile = dir_.file("rapport.pdf");
        ASSERT_TRUE(qv::PdfReport(pdfFile));
        PdfReadBack pdf(pdfFile);
        ASSERT_TRUE(pdf.ok());
        ASSERT_EQ(pdf.pages(), 4); // scenarios, compartments, facades, openings
        EXPECT_NE(pdf.text(3).find("OPENINGEN"), std::string::npos);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(pdf.text(p).find("Figuren rekenmodel"), std::string::npos) << p;
    }
}

TEST_F(PdfReport, AnUnreadableFigureOrAFailedSaveWritesNothingAndSaysSo) {
    Model();
    Scenarios(1);
    Jpeg("villa_001.jpg");
    std::ofstream(dir_.file("villa_002.jpg")) << "geen plaatje";
    const std::string doel = dir_.file("rapport.pdf");
    std::ofstream(doel) << "vorig rapport";
    printform->show();
    printform->FiguurLijst.userToggle(0);
    printform->FiguurLijst.userToggle(1);
    printform->comboFigPP.setText("4");
    rapportonderdelen[5] = true;
    ui::Headless().reset();
    EXPECT_FALSE(qv::PdfReport(doel));
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text,
              "Figuur " + dir_.file("villa_002.jpg") + " kan niet worden gelezen; het rapport is niet gemaakt");
    EXPECT_EQ(*os::ReadFileBytes(doel), "vorig rapport");

    rapportonderdelen[5] = false;
    const fs::path map = dir_.path() / "alleenlezen";
    fs::create_directory(map);
    fs::permissions(map, fs::perms::owner_read | fs::perms::owner_exec);
    ui::Headless().reset();
    bool gelukt = true;
    {
        WithoutRootRights gebruiker;
        gelukt = qv::PdfReport((map / "rapport.pdf").string());
    }
    fs::permissions(map, fs::perms::owner_all);
    EXPECT_FALSE(gelukt);
    ASSERT_EQ(ui::Headless().messageCount(), 1);
    EXPECT_EQ(ui::Headless().lastMessage()->text,
              "Opslaan van het rapport " + (map / "rapport.pdf").string() +
                  " is mislukt; waarschijnlijk geen rechten of bestand in gebruik..");
    EXPECT_FALSE(fs::exists(map / "rapport.pdf"));
}

} // namespace
} // namespace qvtest
