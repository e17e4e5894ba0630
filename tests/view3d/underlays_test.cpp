// Underlays placed, shown and removed from the tool palette on a typed model: the scale's limits, a full table, the
// reserved names, a picture moved into the model's folder, sloping facades, the reference point landing on the typed
// coordinates at any turn, an elevation in front of its facade, Cancel and Ok without a click, saved and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/tempdir.h"
#include "forms/snelbuttonfrm.h"
#include "model/declaratie.h"
#include "model/modelservices.h"
#include "model/nprreader.h"
#include "model/nprwriter.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/picture/picture.h"
#include "platform/ui/dialogs.h"
#include "view3d/onderleggers.h"
#include "view3d/scene_fixture.h"
#include "view3d/selection.h"

namespace {

using namespace qv;

// Drives the tool palette and the viewer headless and checks the results in the global tables
// figuren and gevels. SetUp types a square room and the sloping facade S1, updates the model and
// writes one picture to disk. A placement then runs in a fixed order: Start chooses the picture
// and opens an entry, OnderleggerReferentieKlik gives the reference point, and Ok fills in the
// fields and confirms. While schalingactief is true the placement is still open, and Button4
// cancels it. The messages read by Meldingen pile up until the next Headless().reset(), so tests
// reset just before the step they judge.
class Underlays : public qvtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The tests type and compare numbers such as "12.5" and "9.99", so the separator must not
        // depend on the machine's locale.
        os::SetDecimalSeparator('.');
        SquareRoom(1, 1, 1, "K");
        // A facade sloping 10 degrees from the vertical.
        Facade(5, {"S1", "20", "0", "30", "0", "3", "80", "0", ""});
        // Must come after the facades are typed: the tests look up K1, K2 and S1 in gevels, which
        // is built from that input.
        Update();
        V().GLSceneViewer1.viewer().setSize(200, 100);
        plaatje = dir.file("plan.jpg");
        // The 3:2 shape matters: the scale test works out its expected value from 300 x 200.
        Plaatje(plaatje, 300, 200);
        ui::Headless().reset();
    }
    Tsnelbuttonform& P() { return *snelbuttonform; }

    // A grey picture of w x h pixels.
    static void Plaatje(const std::string& bestand, int w, int h) {
        scene::Image beeld;
        beeld.width = w;
        beeld.height = h;
        // Four bytes per pixel, so 300 x 200 gives 240000 bytes. The casts come before the product
        // so that it is computed in size_t.
        beeld.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 128);
        // A failed ASSERT only leaves this helper, but as SetUp calls it, gtest then skips the
        // test body.
        ASSERT_TRUE(picture::WriteJpeg(beeld, bestand, 90));
    }
    // Chooses item `item` of the chooser as the user does.
    void Kies(int item) {
        // The index is set before the click so that the click's handler finds the new item chosen.
        P().combo_plattegrond.setItemIndex(item);
        P().combo_plattegrond.click();
    }
    // A name that is not in the chooser gives index -1, so pass only names that were placed or
    // added before.
    void Kies(const std::string& naam) { Kies(P().combo_plattegrond.indexOf(naam)); }
    // Starts a new floor plan (or, with a facade selected, an elevation) with the picture chosen in the dialog.
    void Start(bool aanzicht = false, const std::string& bestand = "") {
        // The answer must be scripted before Kies, because the file dialog opens during the click.
        // Item 1 starts a floor plan and item 2 an elevation.
        ui::Headless().scriptFiles({bestand.empty() ? plaatje : bestand});
        Kies(aanzicht ? 2 : 1);
    }
    void SelecteerGevel(const std::string& naam) {
        // Emptied first, since an elevation is accepted only with exactly one facade selected.
        V().ListBox2.clear();
        V().ListBox2.add(SelectieItem(ZoekGevel(naam)));
    }
    // Fills the placement fields and presses Ok.
    void Ok(const std::string& naam, const std::string& schaal = "100", const std::string& bx = "3",
            const std::string& by = "4", const std::string& nivo = "0") {
        // All five fields are written each time, so no value of an earlier placement remains. The
        // turn in ed_hoek is not among them and keeps what it held.
        P().ed_naam.setText(naam);
        P().ed_nivo.setText(nivo);
        P().ed_bx.setText(bx);
        P().ed_by.setText(by);
        // The scale is typed as a plain number: 100 means 1:100, while the text "1:100" is refused
        // as not numeric.
        P().ed_b2x.setText(schaal);
        P().Button3.click();
    }
    // The model point of the picture's point at fractions (fu across, fv down) of the plane `vlak`.
    static scene::Vec3 Beeldpunt(const scene::Plane& vlak, double fu, double fv) {
        // The plane's local origin is its centre and local y points up, whereas fv counts down
        // from the top. On a plane of 20 x 13.33, the fractions 0.3 and 0.2 give local (-4, 4).
        return vlak.localMatrix().transformPoint({(fu - 0.5) * vlak.width(), (0.5 - fv) * vlak.height(), 0.0});
    }
    static std::vector<std::string> Meldingen() {
        std::vector<std::string> out;
        // Other recorded calls, such as the file dialog's, are skipped, so a test can compare the
        // result with an exact list of messages.
        for (const auto& c : ui::Headless().calls())
            if (c.kind == ui::HeadlessDialogBackend::Kind::Message) out.push_back(c.message.text);
        return out;
    }
    static bool Gemeld(const std::string& tekst) {
        // Compares whole texts, leading spaces included, and lets other messages pass. Compare
        // with Meldingen() itself where nothing else may appear.
        for (const std::string& m : Meldingen())
            if (m == tekst) return true;
        return false;
    }
    // Items 0 to 2 are the empty item and the two "new" items, so 3 or higher excludes those as
    // well as the -1 for an absent name.
    bool Geplaatst(const std::string& naam) { return !schalingactief && P().combo_plattegrond.indexOf(naam) >= 3; }

    qvtest::TempDir dir{"qv_underlays"};
    std::string plaatje;
};

TEST_F(Underlays, ScalesFrom10To1000AreAcceptedAndOthersRefused) {
    struct Geval {
        const char* schaal;
        bool geplaatst;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"10", true, ""},
        {"1000", true, ""},
        {"9.99", false, "Gekozen waarde moet tussen 10 en 1000 liggen"},
        {"1000.01", false, "Gekozen waarde moet tussen 10 en 1000 liggen"},
        {"1:100", false, " Ingevulde waarde is niet numeriek"},
    };
    int n = 0;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.schaal);
        // Read before Start, because Start already adds the new entry to the count.
        const int voor = nrfiguren;
        Start();
        OnderleggerReferentieKlik({1.0, 0.0, -1.0});
        // Drops what was recorded up to the click, so that only the messages of Ok are judged.
        ui::Headless().reset();
        const std::string naam = "F" + std::to_string(++n);
        Ok(naam, g.schaal);
        EXPECT_EQ(Geplaatst(naam), g.geplaatst);
        if (g.geplaatst) {
            EXPECT_TRUE(Meldingen().empty());
            EXPECT_EQ(nrfiguren, voor + 1);
            // The drawing is shown 20 units wide and 20 * 200 / 300 = 13.33 high, a diagonal of
            // 24.04. Divided by the real diagonal, paper times scale, this gives scx, which is 100
            // times smaller at 1000 than at 10.
            EXPECT_NEAR(figuren[static_cast<size_t>(nrfiguren)].scx,
                        std::hypot(20.0, 20.0 * 200.0 / 300.0) / (pdfdiagonaal * std::stod(g.schaal)), 1e-12);
        } else {
            EXPECT_TRUE(Gemeld(g.melding));
            // A refused scale leaves the placement open, so it has to be cancelled before the next
            // round can start.
            EXPECT_TRUE(schalingactief);
            P().Button4.click();
            EXPECT_EQ(nrfiguren, voor);
        }
    }
}

TEST_F(Underlays, WithTwoHundredUnderlaysTheNewOneReplacesEntry200AndCancelGivesItBack) {
    // Slot 0 is unused and entries count from 1, so 200 entries need at least 201 slots.
    figuren.assign(210, Tfiguur3D{});
    for (int i = 1; i <= 200; ++i) {
        figuren[static_cast<size_t>(i)].naam = "G" + std::to_string(i);
        figuren[static_cast<size_t>(i)].IsPlattegrond = true;
        // The table is filled directly here, so the chooser must be given the same names by hand.
        P().combo_plattegrond.add("G" + std::to_string(i));
    }
    nrfiguren = 200;
    Start();
    P().Button4.click();
    // With the table full, Start takes over entry 200 instead of adding one, so Cancel must
    // restore the old G200 and not lower the count.
    EXPECT_EQ(nrfiguren, 200);
    EXPECT_EQ(figuren[200].naam, "G200");

    Start();
    OnderleggerReferentieKlik({0.0, 0.0, 0.0});
    Ok("nieuw");
    EXPECT_EQ(nrfiguren, 200);
    EXPECT_EQ(figuren[200].naam, "nieuw");
    EXPECT_EQ(figuren[199].naam, "G199");
    EXPECT_EQ(P().combo_plattegrond.indexOf("G200"), -1);
    // Three fixed items plus 200 underlays: "nieuw" took the place of G200 and nothing was added.
    EXPECT_EQ(P().combo_plattegrond.count(), 3 + 200);
    EXPECT_EQ(P().combo_plattegrond.text(), "nieuw");
}

TEST_F(Underlays, NamesOfTheChoosersOwnItemsAreRefusedAsPresent) {
    // These texts are already in the chooser, so an underlay with such a name could not be told
    // apart from the item that starts a new one.
    for (const std::string& naam : {NieuwePlattegrond, NieuwGevelaanzicht}) {
        Start();
        OnderleggerReferentieKlik({0.0, 0.0, 0.0});
        ui::Headless().reset();
        Ok(naam);
        EXPECT_TRUE(Gemeld("Figuurnaam " + naam + " bestaat al; kies een andere naam...")) << naam;
        EXPECT_TRUE(schalingactief);
        P().Button4.click();
    }
    EXPECT_EQ(nrfiguren, 0);
}

TEST_F(Underlays, CancelRemovesTheNewEntryAndOkMarksTheModelChanged) {
    Start();
    EXPECT_EQ(nrfiguren, 1);
    EXPECT_TRUE(P().panel_schaling.visible());
    EXPECT_TRUE(V().verbergpanel_schaling.visible());
    EXPECT_EQ(V().GLSceneViewer1.cursor(), ui::Cursor::Cross); // the viewer waits for the reference click
    // A pointer move draws the crosshair of the placement; Cancel takes it away with the status line.
    V().GLSceneViewer1.mouseMove({ui::MouseButton::Left, 0, 60, 30});
    EXPECT_TRUE(V().x_as.visible());
    P().Button4.click();
    EXPECT_EQ(nrfiguren, 0);
    EXPECT_FALSE(P().panel_schaling.visible());
    EXPECT_FALSE(V().verbergpanel_schaling.visible());
    EXPECT_FALSE(V().x_as.visible());
    EXPECT_EQ(V().GLSceneViewer1.cursor(), ui::Cursor::Arrow);
    // Lowering the count is not enough: the slot beyond it must be emptied too.
    EXPECT_TRUE(figuren[1].bitmapnaam.empty());

    // Cleared here so that the check below shows that neither starting nor cancelling marks the
    // model as changed.
    bestandgewijzigd = false;
    Start();
    P().FormClose(); // closing the palette while placing cancels as well
    EXPECT_EQ(nrfiguren, 0);
    EXPECT_FALSE(bestandgewijzigd);

    Start();
    OnderleggerReferentieKlik({0.0, 0.0, 0.0});
    Ok("BG");
    EXPECT_TRUE(Geplaatst("BG"));
    EXPECT_TRUE(bestandgewijzigd);
}

TEST_F(Underlays, OkWithoutAClickAsksForTheReferencePointAndPlacesTheUnderlay) {
    Start();
    Ok("zonder");
    EXPECT_EQ(Meldingen(), std::vector<std::string>{MeldingKlikOorsprong});
    // The message does not stop the placement: Ok goes on without a clicked point.
    EXPECT_TRUE(Geplaatst("zonder"));

    // A click for this underlay: no such message; the next underlay asks again.
    ui::Headless().reset();
    Start();
    OnderleggerReferentieKlik({0.0, 0.0, 0.0});
    Ok("met");
    EXPECT_TRUE(Meldingen().empty());
    ui::Headless().reset();
    Start();
    Ok("weer");
    EXPECT_EQ(Meldingen(), std::vector<std::string>{MeldingKlikOorsprong});
}

TEST_F(Underlays, APressInTheViewerRecordsThePointUnderThePointer) {
    Start();
    V().GLSceneViewer1.mouseDown({ui::MouseButton::Left, 0, 60, 30});
    const Tfiguur3D& f = figuren[1];
    EXPECT_EQ(P().Edit1.text(), "1");
    // The fields show the point rounded to three decimals, while the record keeps the full value.
    // Edit3 holds minus Z, as drawing y runs against the model's Z axis.
    EXPECT_EQ(P().Edit2.text(), os::FormatFloat("0.000", f.w1x));
    EXPECT_EQ(P().Edit3.text(), os::FormatFloat("0.000", f.w1y));
    EXPECT_EQ(schaalstap, 1);
    // The recorded point (X, -Z on the drawing plane) lies under the pressed pixel.
    const scene::Vec3 wereld = V().DummyCube1.localMatrix().transformPoint({f.w1x, tekenniveau, -f.w1y});
    double x = 0, y = 0;
    // The root's matrix is applied first because the recorded point is in model coordinates, while
    // the viewer projects world coordinates.
    ASSERT_TRUE(V().GLSceneViewer1.viewer().worldToScreen(wereld, x, y));
    EXPECT_NEAR(x, 60.0, 0.5);
    EXPECT_NEAR(y, 30.0, 0.5);
    EXPECT_GT(std::hypot(f.w1x, f.w1y), 0.5); // away from the centre, so that the check means something
    // A right press records nothing.
    const double w1x = f.w1x;
    V().GLSceneViewer1.mouseDown({ui::MouseButton::Right, 0, 150, 80});
    // f refers to the table entry itself, so a changed record would differ from the copy taken
    // before the press.
    EXPECT_EQ(f.w1x, w1x);
}

TEST_F(Underlays, TheReferencePointLandsOnTheTypedCoordinatesAtAnyTurn) {
    int n = 0;
    for (const double hoek : {0.0, 30.0, -75.0, 180.0}) {
        SCOPED_TRACE(hoek);
        Start();
        scene::Plane& vlak = V().plattegrond;
        // The turn is put in the record, the plane and the field alike, so that Ok finds the same
        // angle wherever it reads it.
        figuren[static_cast<size_t>(nrfiguren)].hoek = hoek;
        vlak.setRollAngle(hoek);
        P().ed_hoek.setText(os::FormatFloat("0.000", hoek));
        // The click falls on a known point of the picture as it lies now, already turned. After Ok
        // the same fractions must give the typed coordinates.
        const scene::Vec3 klik = Beeldpunt(vlak, 0.3, 0.2);
        OnderleggerReferentieKlik({klik.x, 0.0, klik.z});
        Ok("R" + std::to_string(++n), "50", "12.5", "-7", "2.5");
        ASSERT_FALSE(schalingactief);
        const scene::Vec3 p = Beeldpunt(vlak, 0.3, 0.2);
        EXPECT_NEAR(p.x, 12.5, 1e-9);
        // The typed y of -7 becomes Z = +7.
        EXPECT_NEAR(p.z, 7.0, 1e-9);
        // The plane lies 0.01 under the typed level, here at 2.49.
        EXPECT_NEAR(p.y, 2.5 - 0.01, 1e-9);
        // The plane is the drawing's real size: 20 units across the paper's diagonal times the scale.
        const double D = std::hypot(vlak.width(), vlak.height());
        EXPECT_NEAR(D, pdfdiagonaal * 50.0, 1e-9);
    }
}

TEST_F(Underlays, AnElevationStandsEightMillimetresBeforeItsFacade) {
    SelecteerGevel("K1");
    Start(true);
    ASSERT_TRUE(schalingactief);
    // The typed height of an elevation is measured on its facade, so the level field does not
    // apply.
    EXPECT_FALSE(P().ed_nivo.visible());
    scene::Plane& vlak = V().gevelaanzicht;
    const scene::Vec3 klik = Beeldpunt(vlak, 0.25, 0.75);
    OnderleggerReferentieKlik({klik.x, 0.0, klik.z});
    Ok("aanzicht", "100", "2", "1");
    ASSERT_FALSE(schalingactief);
    const Tgevel& g = gevels[static_cast<size_t>(ZoekGevel("K1"))];
    const scene::Vec3 p = Beeldpunt(vlak, 0.25, 0.75);
    const TVectorj r = VecNormalize(g.v_rechts), up = VecNormalize(g.v_omhoog), n = VecNormalize(g.normaal);
    // The typed 2 and 1 are measured from the facade's corner a, along v_rechts and v_omhoog. Both
    // are normalized first, so that they count as lengths and not as multiples of the facade's
    // size.
    EXPECT_NEAR(p.x, g.a.X + 2 * r.X + up.X + 0.008 * n.X, 1e-9);
    EXPECT_NEAR(p.y, g.a.Y + 2 * r.Y + up.Y + 0.008 * n.Y, 1e-9);
    EXPECT_NEAR(p.z, g.a.Z + 2 * r.Z + up.Z + 0.008 * n.Z, 1e-9);
    // The plane faces out of the facade.
    EXPECT_NEAR(vlak.direction().x, n.X, 1e-9);
    EXPECT_NEAR(vlak.direction().z, n.Z, 1e-9);
    const Tfiguur3D& f = figuren[static_cast<size_t>(nrfiguren)];
    EXPECT_FALSE(f.IsPlattegrond);
    EXPECT_EQ(f.gevelnaam, "K1");
    EXPECT_TRUE(P().cbGevelaanzicht.checked());
}

TEST_F(Underlays, AltArrowsMoveTheShownElevationAlongAndUpItsFacadeOnlyWithTheOptionOn) {
    SelecteerGevel("K1");
    Start(true);
    OnderleggerReferentieKlik({0.0, 0.0, 0.0});
    Ok("aanzicht");
    const Tgevel& g = gevels[static_cast<size_t>(ZoekGevel("K1"))];
    const TVectorj r = VecNormalize(g.v_rechts), up = VecNormalize(g.v_omhoog);
    // A copy, because the arrow keys change the entry itself.
    const TVectorj voor = figuren[1].pos;
    const auto alt = [&](int key) {
        ui::KeyEvent e{key, ui::ssAlt, false};
        V().dispatchKeyDown(e);
    };
    alt(ui::vk::Right); // the option is off: nothing moves
    EXPECT_EQ(figuren[1].pos.X, voor.X);
    P().VerschuifAanzicht.setChecked(true);
    EXPECT_TRUE(P().btnAndereGevel.visible());
    // Placing the elevation had already set the flag; cleared, it shows that the arrow keys set it
    // too.
    bestandgewijzigd = false;
    alt(ui::vk::Right);
    alt(ui::vk::Right);
    alt(ui::vk::Up);
    const TVectorj na = figuren[1].pos;
    // Each key press moves 0.01: two to the right and one up give 0.02 along and 0.01 up the
    // facade.
    EXPECT_NEAR(na.X, voor.X + 0.02 * r.X + 0.01 * up.X, 1e-12);
    EXPECT_NEAR(na.Y, voor.Y + 0.02 * r.Y + 0.01 * up.Y, 1e-12);
    EXPECT_NEAR(na.Z, voor.Z + 0.02 * r.Z + 0.01 * up.Z, 1e-12);
    // The plane on screen must follow the record at once, without choosing the underlay again.
    EXPECT_NEAR(V().gevelaanzicht.position().x, na.X, 1e-12);
    EXPECT_TRUE(bestandgewijzigd);
}

TEST_F(Underlays, AnElevationNeedsExactlyOneSelectedFacade) {
    V().ListBox2.clear();
    Start(true);
    EXPECT_TRUE(Gemeld("Selecteer eerst alleen de gevel waarop de figuur geprojecteerd moet worden"));
    EXPECT_FALSE(schalingactief);
    // The chooser falls back to its empty item, so the refused "new" item does not stay chosen.
    EXPECT_EQ(P().combo_plattegrond.itemIndex(), 0);
    EXPECT_EQ(nrfiguren, 0);
}

TEST_F(Underlays, ASlopingFacadeWarnsOnPlacementAndEachTimeItIsChosen) {
    const std::string waarschuwing = MeldingHellendeGevel("S1");
    SelecteerGevel("S1");
    Start(true);
    OnderleggerReferentieKlik({0.0, 0.0, 0.0});
    Ok("schuin");
    EXPECT_TRUE(Gemeld(waarschuwing));
    // On a sloping facade the two scales differ: scy is scx times the cosine of the facade's alfa,
    // in radians.
    EXPECT_NEAR(figuren[1].scy, figuren[1].scx * std::cos(gevels[static_cast<size_t>(ZoekGevel("S1"))].alfa), 1e-12);
    for (int keer = 0; keer < 2; ++keer) {
        // The empty item is chosen first, because choosing the active underlay again would not
        // load it anew.
        Kies(0);
        ui::Headless().reset();
        Kies("schuin");
        EXPECT_EQ(Meldingen(), std::vector<std::string>{waarschuwing});
    }
}

TEST_F(Underlays, ChoosingTheActiveUnderlayDoesNotReloadItsPicture) {
    for (const char* naam : {"A", "B"}) {
        Start();
        OnderleggerReferentieKlik({0.0, 0.0, 0.0});
        Ok(naam);
    }
    Kies("A");
    const auto eerste = V().plattegrond.texture();
    ASSERT_TRUE(eerste);
    EXPECT_EQ(actievefiguur, 1);
    Kies("A");
    // Compares the texture object, not its contents. A and B use the same file, so the difference
    // found for B shows a new load, not another picture.
    EXPECT_EQ(V().plattegrond.texture(), eerste);
    Kies("B");
    EXPECT_NE(V().plattegrond.texture(), eerste);
}

TEST_F(Underlays, APictureMovedIntoTheModelFolderIsFoundThereAndItsPathUpdated) {
    const std::string map = dir.file("model");
    std::filesystem::create_directories(map);
    std::filesystem::copy_file(plaatje, map + "/verhuisd.jpg");
    // Only sets the folder in which moved pictures are looked up; huis.npr itself is never
    // written.
    invoerbestand = map + "/huis.npr";
    figuren.assign(10, Tfiguur3D{});
    nrfiguren = 2;
    for (int i = 1; i <= 2; ++i) {
        Tfiguur3D& f = figuren[static_cast<size_t>(i)];
        f.IsPlattegrond = true;
        // A plan lying flat: its top points to -Z and its face upwards.
        f.up = {0, 0, -1};
        f.normaal = {0, 1, 0};
        f.width = f.height = 10;
    }
    figuren[1].naam = "weg";
    figuren[1].bitmapnaam = "/elders/verhuisd.jpg";
    figuren[2].naam = "kwijt";
    figuren[2].bitmapnaam = "/elders/kwijt.jpg";
    P().combo_plattegrond.add("weg");
    P().combo_plattegrond.add("kwijt");

    Kies("weg");
    // The old folder is replaced in the record, while the file name stays the same.
    EXPECT_EQ(figuren[1].bitmapnaam, map + "/verhuisd.jpg");
    EXPECT_TRUE(V().plattegrond.texture());
    EXPECT_TRUE(V().plattegrond.visible());
    EXPECT_TRUE(Meldingen().empty());

    Kies("kwijt");
    EXPECT_TRUE(Gemeld("Bestand /elders/kwijt.jpg van figuur kwijt is niet gevonden"));
    EXPECT_FALSE(P().cbPlattegrond.checked());
    EXPECT_FALSE(V().plattegrond.visible());
    // A picture that is found nowhere keeps its recorded path, the one named in the message.
    EXPECT_EQ(figuren[2].bitmapnaam, "/elders/kwijt.jpg");
}

TEST_F(Underlays, RemovingTheUnderlayAtItem3MovesEntry2To1) {
    for (const char* naam : {"een", "twee"}) {
        Start();
        OnderleggerReferentieKlik({0.0, 0.0, 0.0});
        Ok(naam);
    }
    const double breed2 = figuren[2].width;
    bestandgewijzigd = false;
    Kies("een");
    EXPECT_TRUE(P().btn_verwijderen.visible());
    ui::Headless().reset();
    // Answers the question that the button asks: with Cancel, table and flag must stay as they
    // were.
    ui::Headless().scriptResult(ui::mrCancel);
    P().btn_verwijderen.click();
    EXPECT_EQ(nrfiguren, 2);
    EXPECT_FALSE(bestandgewijzigd);

    ui::Headless().scriptResult(ui::mrOk);
    P().btn_verwijderen.click();
    EXPECT_TRUE(Gemeld("Figuur: een verwijderen?"));
    EXPECT_EQ(nrfiguren, 1);
    EXPECT_EQ(figuren[1].naam, "twee");
    EXPECT_EQ(figuren[1].width, breed2);
    // Chooser item and table entry stay two apart: entry 1 is item 3. Both lists must therefore
    // close up together.
    EXPECT_EQ(P().combo_plattegrond.item(3), "twee");
    EXPECT_EQ(P().combo_plattegrond.itemIndex(), 0);
    EXPECT_FALSE(V().plattegrond.visible());
    EXPECT_TRUE(bestandgewijzigd);
    EXPECT_TRUE(std::filesystem::exists(plaatje)); // the picture stays
}

TEST_F(Underlays, PlacedUnderlaysAreSavedAndReadBack) {
    Start();
    OnderleggerReferentieKlik({1.5, 0.0, -2.0});
    Ok("vloer", "200", "4", "5", "3");
    SelecteerGevel("K2");
    Start(true);
    OnderleggerReferentieKlik({-2.0, 0.0, 1.0});
    Ok("gevel", "50", "1", "2");
    ASSERT_EQ(nrfiguren, 2);
    // Entries 1 and 2, without the unused slot 0. They are copied because reading the file fills
    // figuren again.
    const std::vector<Tfiguur3D> voor(figuren.begin() + 1, figuren.begin() + 3);

    const std::string bestand = dir.file("onderleggers.npr");
    WriteInputFile(bestand, false);
    ASSERT_TRUE(read_inputfile(bestand, false));
    ASSERT_EQ(nrfiguren, 2);
    for (int i = 1; i <= 2; ++i) {
        const Tfiguur3D& a = voor[static_cast<size_t>(i - 1)];
        const Tfiguur3D& b = figuren[static_cast<size_t>(i)];
        SCOPED_TRACE(a.naam);
        EXPECT_EQ(b.naam, a.naam);
        EXPECT_EQ(b.bitmapnaam, a.bitmapnaam);
        EXPECT_EQ(b.gevelnaam, a.gevelnaam);
        EXPECT_EQ(b.IsPlattegrond, a.IsPlattegrond);
        // Compared with a tolerance, since these numbers pass through text in the file.
        for (const auto& [x, y] : {std::pair{a.width, b.width},
                                   {a.height, b.height},
                                   {a.pos.X, b.pos.X},
                                   {a.pos.Y, b.pos.Y},
                                   {a.pos.Z, b.pos.Z},
                                   {a.hoek, b.hoek},
                                   {a.nivo, b.nivo}})
            EXPECT_NEAR(y, x, 1e-9);
    }
    // Reading refills the chooser: the three fixed items first, then the underlays in table order.
    EXPECT_EQ(P().combo_plattegrond.items(),
              (std::vector<std::string>{"", NieuwePlattegrond, NieuwGevelaanzicht, "vloer", "gevel"}));
    // Chosen again, the floor plan lies where it was placed.
    Update();
    Kies("vloer");
    EXPECT_NEAR(V().plattegrond.position().x, voor[0].pos.X, 1e-9);
    EXPECT_NEAR(V().plattegrond.position().z, voor[0].pos.Z, 1e-9);
    EXPECT_NEAR(V().plattegrond.width(), voor[0].width, 1e-9);
    // Choosing a floor plan also sets the drawing level to its typed level of 3, not to the
    // plane's slightly lower height.
    EXPECT_EQ(tekenniveau, 3.0);
}

} // namespace
