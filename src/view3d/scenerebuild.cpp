// The 3D update: the model tables, the fire model of the chosen fire and the scene brought up to date after a
// change, redrawing only changed records; and its drawing stage.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calc/berekenbc.h"
#include "check/activefire.h"
#include "check/burningopenings.h"
#include "check/facaderings.h"
#include "check/outline.h"
#include "forms/form1.h"
#include "forms/foutfrm.h"
#include "forms/inputfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/fouten.h"
#include "model/gridstomodel.h"
#include "model/gridtoscenarios.h"
#include "model/links.h"
#include "model/modelservices.h"
#include "model/normversie.h"
#include "model/nprwriter.h"
#include "model/texthelpers.h"
#include "platform/os/numformat.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/compartmentscene.h"
#include "view3d/facadescene.h"
#include "view3d/openingscene.h"
#include "view3d/scenariocones.h"
#include "view3d/scenepool.h"
#include "view3d/view3dstate.h"

namespace qv {

namespace {

// The soort text of a compartment that burns as several storeys, listed in its CombiBranden. It is
// compared letter for letter, so it must stay equal to the text stored in soort.
constexpr const char* kGestapeld = "brandruimte(2/3laags)";
constexpr const char* kGeenObjecten = "geen objecten aanwezig"; // the main window's status line for an empty model
// The colour of an empty filter field of the names (a button's face).
constexpr ui::Color kKnopkleurScenerebuild = ui::RGB(240, 240, 240);

// Entry 0 of the table is not a record, so 0 and out-of-range indices give nullptr. Callers can
// therefore pass a search result or a stored storey index straight in and test only the pointer.
Tbrandruimte* RuimteScenerebuild(int i) {
    if (i < 1 || i >= static_cast<int>(brandruimtes.size())) return nullptr;
    return &brandruimtes[static_cast<size_t>(i)];
}

// A name that leads to no valid record is ignored, so a part cut from a "#" name needs no check
// beforehand.
void MarkeerNaam(const std::string& naam) {
    bool alias = false;
    if (Tbrandruimte* r = RuimteScenerebuild(FindBrandruimteByName(naam, alias))) r->changed = true;
}

// The text before the first "#"; the whole text without one.
std::string VoorHekje(const std::string& naam) {
    // Without a "#", find gives npos, which substr takes as "up to the end", so that case needs no
    // test. "A#2" gives "A".
    return naam.substr(0, naam.find('#'));
}

// Step 5, one pass: the compartments of the fire named by the combo item, with their main compartments and storeys.
void MarkeerBrand(const std::string& item) {
    // The loop below reads the shared list actievebranden, so this call has to come first. A
    // second call for another fire works on that same list, which is why the marks are set on the
    // records at once.
    VulActieveBrandruimten(item);
    // Entry 0 is not used, so the last usable index is the size less one: a count of 5 with a
    // vector of 4 entries visits 1 to 3.
    const int n = std::min(nractievebranden, static_cast<int>(actievebranden.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const std::string& naam = actievebranden[static_cast<size_t>(k)];
        bool alias = false;
        Tbrandruimte* r = RuimteScenerebuild(FindBrandruimteByName(naam, alias));
        if (r != nullptr) r->changed = true;
        // For "A#2" both "A#2" and "A" are marked. This happens before the nullptr test below, so
        // the main compartment is marked even when the full name is not found.
        if (naam.find('#') != std::string::npos) MarkeerNaam(VoorHekje(naam));
        if (r == nullptr || r->soort != kGestapeld) continue;
        for (int c = 1; c <= r->nrCombiBranden && c < static_cast<int>(r->CombiBranden.size()); ++c) {
            Tbrandruimte* verdieping = RuimteScenerebuild(r->CombiBranden[static_cast<size_t>(c)]);
            if (verdieping == nullptr) continue;
            // A storey with a "#" in its name passes the mark to its main compartment and is not
            // marked itself here; a storey without one is marked directly.
            if (verdieping->naam.find('#') != std::string::npos) {
                MarkeerNaam(VoorHekje(verdieping->naam));
            } else {
                verdieping->changed = true;
            }
        }
    }
}

// Step 6: outlines of changed compartments, and everything that belongs to a changed compartment.
void MarkeerAfhankelijken() {
    // Spreads the changed marks from compartments to their openings and facades. It relies on
    // every MarkeerBrand call having been made before, because it reads the compartment marks only
    // once.
    const int laatsteRuimte = LaatsteIndex(nrbrandruimten, brandruimtes);
    const int laatsteOpening = LaatsteIndex(nropeningen, openingen);
    const int laatsteGevel = LaatsteIndex(nrgevels, gevels);
    // The facades by the key of their name (NameKeyAz), made at the first changed compartment: a ring word names
    // every facade of that name, a to z in any case.
    std::unordered_map<std::string, std::vector<int>> gevelsOpNaam;
    bool gevelsGeteld = false;
    std::string woord;
    for (int i = 1; i <= laatsteRuimte; ++i) {
        Tbrandruimte& b = brandruimtes[static_cast<size_t>(i)];
        // This comes before the test on changed, so an unchanged compartment that has no outline
        // points yet also gets its outline.
        if (b.PosarrNrOut == 0 || b.changed) MaakPosarrInUit(i);
        if (!b.changed) continue;
        for (int o = 1; o <= laatsteOpening; ++o) {
            TOpening& op = openingen[static_cast<size_t>(o)];
            // An opening can belong to a compartment through either index, so both are compared; a
            // match on one is enough to have it redrawn.
            if (op.b_index == i || op.DakopeningB_index == i) op.changed = true;
        }
        // The flag, not an empty map, tells that the names were gathered, as a model may yield no
        // usable names at all. An update without changed compartments skips this work.
        if (!gevelsGeteld) {
            gevelsGeteld = true;
            for (int g = 1; g <= laatsteGevel; ++g) {
                const std::string& naam = gevels[static_cast<size_t>(g)].name;
                // The words looked up below are cut at blanks, so an empty name or one with a
                // blank could not match and is left out. Facades with the same key share one list.
                if (!naam.empty() && naam.find(' ') == std::string::npos) gevelsOpNaam[NameKeyAz(naam)].push_back(g);
            }
        }
        // The facades named in bloknaam (names separated by blanks).
        const std::string_view lijst = b.bloknaam;
        size_t p = 0;
        while (p < lijst.size()) {
            // Without a further blank the word ends at the end of the text. For "A1  B2": p=0, e=2
            // gives "A1"; p=3, e=3 is an empty word and skipped; p=4, e=6 gives "B2"; p=7 ends the
            // loop.
            const size_t e = std::min(lijst.find(' ', p), lijst.size());
            if (e > p) {
                woord.assign(lijst.substr(p, e - p));
                const auto gevonden = gevelsOpNaam.find(NameKeyAz(woord));
                // A word that no facade bears is passed over.
                if (gevonden != gevelsOpNaam.end())
                    for (int g : gevonden->second)
                        gevels[static_cast<size_t>(g)].changed = true;
            }
            p = e + 1;
        }
    }
}

// Step 13: openings of the burning fire are painted; hidden ones are not; without filters all visible ones are.
void ZetSchilderenOpeningen(const std::string& brand) {
    // Three passes whose order matters: burning openings are switched on, hidden ones off, and
    // with both filter fields empty all that are not hidden on. With a filter filled in, an
    // opening that is neither burning nor hidden keeps the schilderen value it had.
    const int laatste = LaatsteIndex(nropeningen, openingen);
    if (brand != "geblust") {
        // Every opening that bears the name of a burning one, a to z in any case.
        static const std::string geenNaam;
        const int branden = std::min(nrbrandendeopeningen, static_cast<int>(brandendeopeningen.size()) - 1);
        const NaamIndexAz namen(branden, [laatste](int k) -> const std::string& {
            // The lambda returns a reference, so an index outside the table has to give a string
            // that outlives the call; that is why geenNaam is static.
            const int o = brandendeopeningen[static_cast<size_t>(k)];
            return o >= 1 && o <= laatste ? openingen[static_cast<size_t>(o)].name : geenNaam;
        });
        for (int o = 1; o <= laatste; ++o) {
            TOpening& op = openingen[static_cast<size_t>(o)];
            if (namen.Zoek(op.name) > 0) op.schilderen = true;
        }
    }
    for (int o = 1; o <= laatste; ++o) {
        TOpening& op = openingen[static_cast<size_t>(o)];
        if (op.onzichtbaar) op.schilderen = false;
    }
    if (visualform->Enkel_blok.text().empty() && visualform->edit_zichthoogte.text().empty()) {
        for (int o = 1; o <= laatste; ++o) {
            TOpening& op = openingen[static_cast<size_t>(o)];
            if (!op.onzichtbaar) op.schilderen = true;
        }
    }
}

// Step 16: the automatic backup, when due, of a model that has a file name.
template <class T, class A> void WisChanged(std::vector<T, A>& tabel, int aantal) {
    // Works for each table whose records have a changed field. It may run only when no later stage
    // needs the marks, since they decide which records are redrawn.
    const int laatste = LaatsteIndex(aantal, tabel);
    for (int i = 1; i <= laatste; ++i)
        tabel[static_cast<size_t>(i)].changed = false;
}

} // namespace

// Runs in a fixed order: read the input, mark what changed, check and calculate, then draw and
// clear the marks. Each stage reads what the earlier ones left in the shared tables, so moving one
// means checking which marks and indices it uses.
void Tvisualform::updatebtnClick() {
    // The update rebuilds the tables the calculation thread reads: none while a run is going (the grids stay marked
    // changed, so the next update after the run catches up). Showing the window from inside does not start another.
    if (bijwerken_ || rekenthreadactief || (Form1 != nullptr && Form1->RekenenBezig())) return;
    bijwerken_ = true;
    ++bijwerkingen_;
    // Moves the gauge on from where it stands, so Button1Click can add to the same count. The
    // steps in this method add up to 12 and those of Button1Click to 4, which makes 16 of the 20
    // before the gauge is hidden.
    const auto stap = [this](int n) { VGauge1.setProgress(VGauge1.progress() + n); };

    tijdmeting = ui::Clock::tickCount();
    VGauge1.setMinValue(0);
    VGauge1.setMaxValue(20);
    VGauge1.setProgress(0);
    VGauge1.setVisible(true);
    Label1.setVisible(true);

    // The version has to be settled first: SetNormConstants on the next line and CheckEnBereken
    // further on both take rekenopties.versie.
    SelectNormVersion(rekencombo.text(), cb_semidicht.checked());
    SetNormConstants(rekenopties.versie);

    brandcombotekst = GekozenBrandTekst();
    // With item 0 or no item chosen, the former index stays, so the choice can be put back once
    // the combo has been refilled.
    if (vfBrandcombo.itemIndex() > 0) brandcomboindex = vfBrandcombo.itemIndex();

    // Faults are wiped before the grids are read, so the lists start empty for the new input. When
    // the input did not change, the model tables are not read again and the earlier faults stay
    // listed.
    if (invoergewijzigd) {
        ernstwaarschuwing = false;
        ernstbuitennorm = false;
        ernstfout = false;
        nrfouten = 0;
        if (foutform != nullptr) {
            foutform->ListBox2.clear();
            foutform->ListBox1.clear();
        }
        GridsToModel();
        GridToScenarios();
        // The combo is refilled after GridsToModel, when the tables hold the new compartments. The
        // old choice is restored only if it still fits: index 3 needs at least 4 items.
        if (brandruimtegewijzigd) {
            FillRoomCombo();
            if (brandcomboherstellen && vfBrandcombo.count() > brandcomboindex)
                vfBrandcombo.setItemIndex(brandcomboindex);
            brandruimtegewijzigd = false;
        }
    }

    // The fire that was left is marked as well, because its compartments must be redrawn without
    // it. This needs the old index, so vorigebrandcomboindex is overwritten only after the
    // marking.
    if (brandcomboindex != vorigebrandcomboindex) MarkeerBrand(vfBrandcombo.item(vorigebrandcomboindex));
    MarkeerBrand(vfBrandcombo.item(brandcomboindex));
    MarkeerAfhankelijken();
    vorigebrandcomboindex = brandcomboindex;

    if (Form1 != nullptr) {
        if (nropeningen <= 0 && nrgevels <= 0) {
            Form1->statusedit.setText(kGeenObjecten);
        } else if (Form1->statusedit.text() == kGeenObjecten) {
            // A model with objects again: the status line shows what the main window put there at its start.
            Form1->statusedit.setText(gebruikersmap);
        }
    }

    // The flaming marks here and the brandend marks below are cleared before CheckEnBereken, so
    // nothing of the previous fire carries over into the new result.
    for (int o = 1; o <= LaatsteIndex(nropeningen, openingen); ++o)
        openingen[static_cast<size_t>(o)].flaming = false;
    opnieuwtekenen = true;
    stap(1);

    if (inputform != nullptr) inputform->precheck.click();
    if (Form1 != nullptr) Form1->checknum.click();
    stap(1);

    for (int b = 1; b <= LaatsteIndex(nrbrandruimten, brandruimtes); ++b)
        brandruimtes[static_cast<size_t>(b)].brandend = false;
    stap(1);

    actievebrand = GekozenBrandTekst();
    CheckEnBereken(actievebrand, rekenopties.versie, rekenopties.semidicht);
    stap(1);

    // Has to follow CheckEnBereken, as it paints from the list of burning openings.
    ZetSchilderenOpeningen(actievebrand);

    // 0 stands for no compartment; the test on a stacked fire further down then gets nullptr and
    // is skipped.
    bindex = 0;
    if (brandcomboindex > 0) {
        actievebrand = vfBrandcombo.item(brandcomboindex);
        bool alias = false;
        bindex = FindBrandruimteByName(actievebrand, alias);
        Tbrandruimte* b = RuimteScenerebuild(bindex);
        if (b != nullptr && b->soort == kGestapeld) {
            CheckVideGevels(bindex);
            for (int c = 1; c <= b->nrCombiBranden && c < static_cast<int>(b->CombiBranden.size()); ++c) {
                Tbrandruimte* v = RuimteScenerebuild(b->CombiBranden[static_cast<size_t>(c)]);
                if (v == nullptr) continue;
                // The storeys of a stacked fire, and the facades around each of them, are set to
                // be painted although the combo names only the stacked compartment.
                v->schilderen = true;
                for (int j = 1; j <= v->nrblokgevels && j < static_cast<int>(v->blokgevels.size()); ++j) {
                    const int g = v->blokgevels[static_cast<size_t>(j)];
                    if (g >= 1 && g < static_cast<int>(gevels.size())) gevels[static_cast<size_t>(g)].schilderen = true;
                }
            }
        }
        // Any version text that contains "NEN6060" gets this extra check, whatever else the text
        // holds.
        if (b != nullptr && rekenopties.versie.find("NEN6060") != std::string::npos) CheckNEN6060Gevels(bindex);
    }
    stap(1);

    // Half the viewer's width, and 15 pixels less than its height without the panel: 800 by 600
    // with a panel of 100 gives 400, 485.
    videotekst.setPixelPosition(GLSceneViewer1.width() / 2, GLSceneViewer1.height() - Panel1.height() - 15);
    videotekst.setAlignment(scene::TextAlign::Center);

    // The same automatic backup as the main window makes, due at most once in 15 minutes.
    if (Form1 != nullptr) Form1->AutoBackup();

    show();
    if (windowState() == ui::WindowState::Minimized) setWindowState(ui::WindowState::Maximized);

    edit_zichthoogte.setColor(Trim(edit_zichthoogte.text()).empty() ? ui::clWhite : ui::clAqua);
    Enkel_blok.setColor(Trim(Enkel_blok.text()).empty() ? kKnopkleurScenerebuild : ui::clAqua);
    gekozennaam = edit_zichthoogte.text();
    gekozennaam2 = Enkel_blok.text();
    achtergrondwissel = !tekenopties.achtergrondkleur;
    stap(1);

    gevelnamenzichtbaar = tekenopties.gevelnamen;
    DummyCube2.setShowAxes(tekenopties.assenkruis);
    // Only the height of the floor plan changes, to one zoomstap below the drawing level: level 6
    // with a step of 0.5 gives 5.5.
    if (!edtekenNivo.text().empty()) {
        const scene::Vec3 p = plattegrond.position();
        plattegrond.setPosition({p.x, tekenniveau - zoomstap, p.z});
    }
    stap(2);

    // Facades get their visibility back before anything is drawn, unless gevelsverborgen says they
    // are to stay hidden.
    if (!gevelsverborgen) {
        for (int g = 1; g <= LaatsteIndex(nrgevels, gevels); ++g)
            gevels[static_cast<size_t>(g)].onzichtbaar = false;
    }

    for (int b = 1; b <= LaatsteIndex(nrbrandruimten, brandruimtes); ++b) {
        if (!brandruimtes[static_cast<size_t>(b)].changed) continue;
        // Releasing comes before drawing: it hides the old walls, zeroes the record's object
        // fields and puts the objects on the free lists, where tekenwanden can take them again. In
        // the other order the new walls would be released.
        BrandruimteGLVrijgeven(b);
        tekenwanden(b);
        const int wanden = brandruimtes[static_cast<size_t>(b)].nrblokgevels;
        for (int w = 1; w <= wanden; ++w)
            WandZichtbaarZetten(b, w);
    }
    stap(2);

    Button1.click();
    stap(1);

    // Cleared for all compartments first, so storeys of a stacked fire chosen earlier lose the
    // mark; then the storeys of the present one get it.
    for (int b = 1; b <= LaatsteIndex(nrbrandruimten, brandruimtes); ++b)
        brandruimtes[static_cast<size_t>(b)].combibrandend = false;
    if (Tbrandruimte* br = RuimteScenerebuild(bindex); br != nullptr && br->soort == kGestapeld && br->brandend) {
        for (int k = 1; k <= br->nrCombiBranden && k < static_cast<int>(br->CombiBranden.size()); ++k) {
            const int c = br->CombiBranden[static_cast<size_t>(k)];
            Tbrandruimte* v = RuimteScenerebuild(c);
            if (v == nullptr) continue;
            v->combibrandend = true;
            v->combibrandnr = k;
            // The mark and the storey number are set for unchanged storeys too; only the drawing
            // is limited to changed ones.
            if (!v->changed) continue;
            // brandend is on just for the two drawing calls and goes off again after them.
            // Switching schilderen off makes the general loop below skip this storey, which would
            // otherwise draw its floor and roof a second time with 0 in place of bindex.
            v->brandend = true;
            tekendakvloer(c, bindex, true);
            tekendakvloer(c, bindex, false);
            v->brandend = false;
            v->schilderen = false;
        }
    }

    for (int b = 1; b <= LaatsteIndex(nrbrandruimten, brandruimtes); ++b) {
        const Tbrandruimte& r = brandruimtes[static_cast<size_t>(b)];
        // These kinds get no floor or roof of their own here; for a stacked compartment the
        // storeys are drawn instead.
        if (r.soort == "patio" || r.soort == "vide" || r.soort == "dakopening" || r.soort == kGestapeld) continue;
        if (!r.changed || !r.schilderen) continue;
        tekendakvloer(b, 0, true);
        tekendakvloer(b, 0, false);
    }
    stap(1);

    // The counts are those of the containers, so they include the placeholder and hidden objects
    // waiting for reuse: 5 pooled lines and the placeholder show as 6.
    edObjecten.setText(
        "lijnen:" + std::to_string(polylijncube.childCount()) + "  vlakken:" + std::to_string(polycube.childCount()) +
        "  kegels:" + std::to_string(conecube.childCount()) + "  teksten:" + std::to_string(naamcube.childCount()));
    tijdNogTonen_ = true;

    if (Form1 != nullptr) Form1->Edit12.setText(invoerbestand);
    selectieactief = false;
    invoergewijzigd = false;

    // During a batch the fault window is closed rather than shown. Otherwise errors always bring
    // it up, but warnings alone do so only when a fire is chosen. Focus then goes back to the
    // viewer.
    if (ernstwaarschuwing || ernstbuitennorm || ernstfout) {
        if (batchloopt) {
            if (foutform != nullptr) foutform->close();
        } else if ((ernstfout || brandcomboindex > 0) && foutform != nullptr) {
            if (Form1 != nullptr) Form1->Edit12.setText(invoerbestand);
            foutbron = "3D";
            foutform->bt_vullijst.click();
            foutform->show();
            GLSceneViewer1.setFocus();
        }
    }

    // The marks go last, since every drawing stage above reads them. A record marked after this
    // point is redrawn at the next update.
    WisChanged(brandruimtes, nrbrandruimten);
    WisChanged(openingen, nropeningen);
    WisChanged(gevels, nrgevels);
    WisChanged(scenarios, nrscenarios);
    VGauge1.setVisible(false);
    brandcomboherstellen = false;
    Label1.setVisible(false);
    GLSceneViewer1.setFocus();
    GLSceneViewer1.viewer().invalidate();
    // From here a new update is accepted again.
    bijwerken_ = false;
}

// The drawing stage, run from the update through Button1. Visibility is set after tekengevels
// because it acts on existing objects, and the openings follow once the facades are there.
void Tvisualform::Button1Click() {
    const auto stap = [this](int n) { VGauge1.setProgress(VGauge1.progress() + n); };
    tekengevels();
    for (int g = 1; g <= LaatsteIndex(nrgevels, gevels); ++g)
        GevelZichtbaarZetten(g);
    for (int b = 1; b <= LaatsteIndex(nrbrandruimten, brandruimtes); ++b)
        VloerDakZichtbaarZetten(b);
    stap(1);
    TekenOpeningen();
    stap(2);
    // The cones have to exist before they can be coloured, so this order is fixed.
    teken_cones();
    kleur_cones();
    stap(1);
}

} // namespace qv
