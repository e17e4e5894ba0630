// Underlays of the tool palette: the chooser that shows or starts one, the placement of a new one (import, the
// reference click, Ok and Cancel, turning keys), removal, the visibility boxes and moving a shown elevation onto
// another facade.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/informatiefrm.h"
#include "forms/snelbuttonfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/files.h"
#include "model/intersect.h"
#include "model/modelservices.h"
#include "model/scenevectors.h"
#include "model/texthelpers.h"
#include "model/vectors.h"
#include "platform/os/numformat.h"
#include "platform/picture/picture.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "view3d/cameracentre.h"
#include "view3d/onderleggerimport.h"
#include "view3d/onderleggerplaatsing.h"
#include "view3d/onderleggers.h"
#include "view3d/palet.h"
#include "view3d/scenariocones.h"
#include "view3d/scenepool.h"

namespace qv {

namespace {

// Where the 3D view looked from: the model root's place and scale, the camera target, the north arrow, the camera
// and the model box the centring computed. The placement centres its drawing and the user zooms and drags over it.
struct Aanzicht {
    scene::Vec3 model, modelschaal, doel, pijl, pijlschaal, oog, richting, boven;
    double brandpunt = 0, schaal = 0;
    TVectorj midden;
    Tmodelgrenzen grenzen;
    bool gecentreerd = false;

    explicit Aanzicht(const Tvisualform& v)
        : model(v.DummyCube1.position()), modelschaal(v.DummyCube1.scale()), doel(v.DummyCube2.position()),
          pijl(v.ArrowLine1.position()), pijlschaal(v.ArrowLine1.scale()), oog(v.GLCamera1.position()),
          richting(v.GLCamera1.direction()), boven(v.GLCamera1.up()), brandpunt(v.GLCamera1.focalLength()),
          schaal(v.GLCamera1.sceneScale()), midden(modelmidden), grenzen(modelgrenzen), gecentreerd(modelgecentreerd) {}

    void Zet(Tvisualform& v) const {
        v.DummyCube1.setPosition(model);
        v.DummyCube1.setScale(modelschaal);
        v.DummyCube2.setPosition(doel);
        v.ArrowLine1.setPosition(pijl);
        v.ArrowLine1.setScale(pijlschaal);
        v.GLCamera1.setPosition(oog);
        v.GLCamera1.setDirection(richting);
        v.GLCamera1.setUp(boven);
        v.GLCamera1.setFocalLength(brandpunt);
        v.GLCamera1.setSceneScale(schaal);
        modelmidden = midden;
        modelgrenzen = grenzen;
        modelgecentreerd = gecentreerd;
    }
};

// What the 3D view showed when a placement began: the hidden flags of every record (from 1; hiding the facades
// hides their openings, compartments and scenarios at the next update), the selected facades and openings with the
// two selection lists, the name and level filters, the drawing level, whether facades were hidden by hand, the
// fire chosen (and the one the next update takes), where the view looked from, and the visibility of every scene
// object with the counts of updates and pool changes, which tell whether the scene is still the one it belongs to.
struct Beeldstand {
    explicit Beeldstand(const Tvisualform& v)
        : aanzicht(v), pool(NeemPoolZicht()), poolwijzigingen(PoolWijzigingen()), bijwerkingen(v.Bijwerkingen()) {}

    struct Gevel {
        bool onzichtbaar, foutonzichtbaar, selected, changed;
    };
    struct Opening {
        bool onzichtbaar, selected;
    };
    std::vector<Gevel> gevels;
    std::vector<Opening> openingen;
    std::vector<bool> ruimtes, scenarios;
    std::vector<std::string> gevellijst, openinglijst;
    std::string naamfilter, hoogtefilter, tekenhoogte;
    double niveau = 0.0;
    bool verborgen = false;
    int brand = 0, brandcombo = 0;
    Aanzicht aanzicht;
    PoolZicht pool;
    unsigned long poolwijzigingen, bijwerkingen;
};

// The placement in progress: the count and the entry it replaces, given back by Cancel, whether the reference
// point was clicked, and the view before it, which a placement that ends without a new underlay gives back.
struct Plaatsing {
    int oudAantal = 0;
    Tfiguur3D oudeFiguur;
    bool puntGeklikt = false;
    std::optional<Beeldstand> beeld;
};
Plaatsing plaatsing;
// The fire the next update takes (brandcomboindex) before the chooser set it to the one shown.
int brandcomboVoorKeuze = 0;

// The fire at `index` chosen again as the user chooses it in the fire list, so that its flames and cones are built.
void KiesBrandTerug(Tvisualform& v, int index) {
    v.vfBrandcombo.setItemIndex(index >= 0 && index < v.vfBrandcombo.count() ? index : 0);
    v.vfBrandcomboClick();
}

// The fire list showing `index` again without choosing it, while the scene still shows that fire; the next update
// takes fire `brandcombo`, as before the chooser.
void ToonBrandTerug(Tvisualform& v, int index, int brandcombo) {
    v.vfBrandcombo.setItemIndex(index >= 0 && index < v.vfBrandcombo.count() ? index : 0);
    brandcomboindex = brandcombo;
}

// `brand`: the fire chosen before the palette's chooser showed none.
Beeldstand OnthoudBeeld(const Tvisualform& v, int brand) {
    Beeldstand b(v);
    for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i) {
        const Tgevel& g = gevels[static_cast<size_t>(i)];
        b.gevels.push_back({g.onzichtbaar, g.foutonzichtbaar, g.selected, g.changed});
    }
    for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
        const TOpening& o = openingen[static_cast<size_t>(i)];
        b.openingen.push_back({o.onzichtbaar, o.selected});
    }
    for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i)
        b.ruimtes.push_back(brandruimtes[static_cast<size_t>(i)].onzichtbaar);
    for (int i = 1; i <= LaatsteIndex(nrscenarios, scenarios); ++i)
        b.scenarios.push_back(scenarios[static_cast<size_t>(i)].onzichtbaar);
    b.gevellijst = v.ListBox2.items();
    b.openinglijst = v.ListBox1.items();
    b.naamfilter = v.Enkel_blok.text();
    b.hoogtefilter = v.edit_zichthoogte.text();
    b.tekenhoogte = v.edtekenNivo.text();
    b.niveau = tekenniveau;
    b.verborgen = gevelsverborgen;
    b.brand = brand;
    b.brandcombo = brandcomboVoorKeuze;
    return b;
}

// Sets a visibility box without its click handler, which would update the scene: the caller shows or hides the
// planes itself.
void ZetVakje(ui::CheckBox& vakje, bool aan) {
    const std::function<void()> klik = std::exchange(vakje.onClick, nullptr);
    vakje.setChecked(aan);
    vakje.onClick = klik;
}

// Entry i (from 1) of a remembered table, when the table had it.
template <class T> std::optional<T> Onthouden(const std::vector<T>& lijst, int i) {
    if (static_cast<size_t>(i) > lijst.size()) return std::nullopt;
    return lijst[static_cast<size_t>(i) - 1];
}

// A placement that failed or was cancelled leaves the 3D view as it was before it: the same objects hidden, the
// same facades and openings selected, the same filters and drawing level, the same camera, no underlay plane, and
// the same fire with its flames and cones. While no update ran and no scene object was released or taken since it
// began, the scene gets back the visibility of its objects and no object is built again; otherwise every object is
// drawn again with the fire chosen anew.
void HerstelVoorPlaatsing(Tvisualform& v) {
    if (!plaatsing.beeld) {
        v.btn_showall.click();
        return;
    }
    const Beeldstand b = std::move(*plaatsing.beeld);
    plaatsing.beeld.reset();
    const bool zelfdeScene = v.Bijwerkingen() == b.bijwerkingen && PoolWijzigingen() == b.poolwijzigingen &&
                             ZetPoolZicht(b.pool);
    for (int i = 1; i <= LaatsteIndex(nrgevels, gevels); ++i) {
        Tgevel& g = gevels[static_cast<size_t>(i)];
        const auto was = Onthouden(b.gevels, i);
        if (was) {
            g.onzichtbaar = was->onzichtbaar;
            g.foutonzichtbaar = was->foutonzichtbaar;
            g.selected = was->selected;
        }
        g.changed = zelfdeScene && was ? was->changed : true;
    }
    for (int i = 1; i <= LaatsteIndex(nropeningen, openingen); ++i) {
        TOpening& o = openingen[static_cast<size_t>(i)];
        if (const auto was = Onthouden(b.openingen, i)) {
            o.onzichtbaar = was->onzichtbaar;
            o.selected = was->selected;
        }
        if (!zelfdeScene) o.changed = true;
    }
    for (int i = 1; i <= LaatsteIndex(nrbrandruimten, brandruimtes); ++i) {
        Tbrandruimte& r = brandruimtes[static_cast<size_t>(i)];
        if (const auto was = Onthouden(b.ruimtes, i)) r.onzichtbaar = *was;
        if (!zelfdeScene) r.changed = true;
    }
    for (int i = 1; i <= LaatsteIndex(nrscenarios, scenarios); ++i) {
        Tbrandscenario& sc = scenarios[static_cast<size_t>(i)];
        if (const auto was = Onthouden(b.scenarios, i)) sc.onzichtbaar = *was;
        if (!zelfdeScene) sc.changed = true;
    }
    // The picture that was not placed goes with its plane (an opening's outline shows over a shown elevation).
    v.plattegrond.setVisible(false);
    v.gevelaanzicht.setVisible(false);
    if (snelbuttonform != nullptr) {
        ZetVakje(snelbuttonform->cbPlattegrond, false);
        ZetVakje(snelbuttonform->cbGevelaanzicht, false);
    }
    v.ListBox2.setItems(b.gevellijst);
    v.ListBox1.setItems(b.openinglijst);
    v.Enkel_blok.setText(b.naamfilter);
    v.edit_zichthoogte.setText(b.hoogtefilter);
    v.edtekenNivo.setText(b.tekenhoogte);
    tekenniveau = b.niveau;
    gevelsverborgen = b.verborgen;
    b.aanzicht.Zet(v);
    if (v.visible()) v.activate();
    if (zelfdeScene) {
        ToonBrandTerug(v, b.brand, b.brandcombo);
        v.GLSceneViewer1.viewer().invalidate();
        return;
    }
    // The conversion applies the level filter again.
    zichthoogtegewijzigd = true;
    KiesBrandTerug(v, b.brand);
}

constexpr double kKlein = 0.001; // a facade sloping more than this (radians) scales its elevation

bool GeldigeFiguur(int i) {
    return i >= 1 && i <= nrfiguren && static_cast<size_t>(i) < figuren.size();
}

bool GeldigeGevel(int i) {
    return i >= 1 && i <= nrgevels && static_cast<size_t>(i) < gevels.size();
}

scene::Vec3 Vec(const TVectorj& v) {
    scene::Vec3 p;
    SetGLCoordinates(p, v);
    return p;
}

TVectorj Vec(const scene::Vec3& v) {
    return {v.x, v.y, v.z};
}

std::string GetalOnderleggers(double x, const char* patroon = "0.000") {
    return os::FormatFloat(patroon, x);
}

// Lays a plane along `up` and `richting` and turns it by `hoek` degrees about its direction.
void Richt(scene::Plane& vlak, const TVectorj& up, const TVectorj& richting, double hoek) {
    vlak.setRollAngle(0.0);
    vlak.setUp(Vec(up));
    vlak.setDirection(Vec(richting));
    vlak.setRollAngle(hoek);
}

// The picture of an underlay as the plane's texture; a picture that cannot be read leaves the plane bare.
void LaadTextuur(scene::Plane& vlak, const std::string& bestand) {
    auto beeld = std::make_shared<scene::Image>();
    if (picture::ReadPicture(bestand, *beeld))
        vlak.setTexture(std::move(beeld));
    else
        vlak.setTexture(nullptr);
}

// The selected facade when exactly one is selected in the 3D view; 0 otherwise.
int EnigeGeselecteerdeGevel() {
    const ui::ListBox& lijst = visualform->ListBox2;
    if (lijst.count() != 1) return 0;
    int i = 0;
    if (!TryParseInt(Trim(lijst.item(0)), i) || !GeldigeGevel(i)) return 0;
    return i;
}

void Herteken() {
    visualform->GLSceneViewer1.viewer().invalidate();
}

// Shows the floor-plan and elevation planes as the palette's boxes say.
void VlakkenVolgensVakjes(Tsnelbuttonform& p) {
    visualform->plattegrond.setVisible(p.cbPlattegrond.checked());
    visualform->gevelaanzicht.setVisible(p.cbGevelaanzicht.checked());
    Herteken();
}

void VerbergVlakken() {
    visualform->plattegrond.setVisible(false);
    visualform->gevelaanzicht.setVisible(false);
}

// The placement's status line and crosshair go when it ends.
void EindeStatus() {
    visualform->verbergpanel_schaling.setVisible(false);
    visualform->x_as.setVisible(false);
    visualform->y_as.setVisible(false);
}

void ToonStatus(const std::string& tekst) {
    visualform->verbergpanel_schaling.setCaption(tekst);
    visualform->verbergpanel_schaling.setVisible(true);
}

void Informatie(const std::vector<std::string>& regels) {
    if (Informatiefrm == nullptr) return;
    Informatiefrm->Memo1.clear();
    for (const std::string& r : regels)
        Informatiefrm->Memo1.addLine(r);
    Informatiefrm->show();
}

} // namespace

std::string MeldingHellendeGevel(const std::string& gevel) {
    return "Pas op: gevel " + gevel + " is hellend, dus (hor.) gevelaanzicht is geschaald!";
}

bool OnderleggerPuntGeklikt() {
    return plaatsing.puntGeklikt;
}

void OnderleggerReferentieKlik(const TVectorj& punt) {
    if (!GeldigeFiguur(nrfiguren) || snelbuttonform == nullptr) return;
    Tfiguur3D& f = figuren[static_cast<size_t>(nrfiguren)];
    Tsnelbuttonform& p = *snelbuttonform;
    // The reference point in the underlay's plan coordinates: X across, the model's Z reversed up the drawing.
    scene::Vec3 plan;
    SetGLNodeFromPlan(plan, punt);
    const double x = plan.x, y = plan.y;
    const int wijze = p.cb_schaalwijze.itemIndex();
    switch (schaalstap) {
    case 1:
        f.w1x = x, f.w1y = y;
        schaalstap = wijze == 2 ? 1 : 2;
        p.Edit1.setText("1");
        break;
    case 2:
        f.w2x = x, f.w2y = y;
        schaalstap = wijze == 0 ? 1 : 3;
        p.Edit1.setText("2");
        break;
    case 3:
        f.w3x = x, f.w3y = y;
        schaalstap = 1;
        p.Edit1.setText("3");
        break;
    default:
        return;
    }
    p.Edit2.setText(GetalOnderleggers(x));
    p.Edit3.setText(GetalOnderleggers(y));
    plaatsing.puntGeklikt = true;
}

void Tsnelbuttonform::combo_plattegrondClick() {
    Tvisualform& v = *visualform;
    // Choosing ends the drawing modes and shows no fire while underlays are handled.
    cb_tekenraam.setChecked(false);
    cb_tekengevel.setChecked(false);
    v.bol.setVisible(false);
    VerschuifAanzicht.setChecked(false);
    VerbergVlakken();
    brandcomboVoorKeuze = brandcomboindex;
    brandcomboindex = v.vfBrandcombo.itemIndex();
    v.vfBrandcombo.setItemIndex(0);
    btn_verwijderen.setVisible(combo_plattegrond.count() > 3);

    const int keuze = combo_plattegrond.itemIndex();
    const std::string tekst = combo_plattegrond.text();
    if (keuze <= 0) {
        cbPlattegrond.setChecked(false);
        cbGevelaanzicht.setChecked(false);
        actievefiguur = 0;
        if (v.edit_zichthoogte.text().empty()) tekenniveau = 0.0;
        return;
    }
    if (keuze == 1 || keuze == 2) {
        NieuweOnderlegger(keuze == 2);
        return;
    }
    ToonOnderlegger(tekst);
}

void Tsnelbuttonform::ToonOnderlegger(const std::string& naam) {
    Tvisualform& v = *visualform;
    int d = 0;
    for (int i = 1; i <= nrfiguren && static_cast<size_t>(i) < figuren.size(); ++i)
        if (Trim(figuren[static_cast<size_t>(i)].naam) == naam) d = i;
    if (d == 0) {
        ui::ShowMessage("Geselecteerde plattegrond niet aangetroffen");
        return;
    }
    Tfiguur3D& f = figuren[static_cast<size_t>(d)];
    scene::Plane& vlak = f.IsPlattegrond ? v.plattegrond : v.gevelaanzicht;
    ui::CheckBox& vakje = f.IsPlattegrond ? cbPlattegrond : cbGevelaanzicht;
    if (f.IsPlattegrond) {
        v.edit_zichthoogte.setText("");
        vlak.setPosition({f.pos.X, f.nivo - 0.01, f.pos.Z});
        tekenniveau = f.nivo;
        v.edtekenNivo.setText(GetalOnderleggers(f.nivo, "0.00"));
    } else {
        vlak.setPosition(Vec(f.pos));
        vlak.editMaterial([](scene::Material& m) { m.front.diffuse.a = 0.5f; });
        gevelnaam.setText(f.gevelnaam);
    }
    vlak.setWidth(f.width);
    vlak.setHeight(f.height);
    Richt(vlak, f.up, f.normaal, f.hoek);
    vlak.setVisible(true);
    vakje.setChecked(true);
    Herteken();
    if (d != actievefiguur || !vlak.texture()) {
        // A picture moved into the model's folder is found there.
        std::string bestand = f.bitmapnaam;
        if (!CanOpenFile(bestand)) bestand = ExtractFolder(invoerbestand) + ExtractFileNamePart(f.bitmapnaam);
        if (!CanOpenFile(bestand)) {
            vakje.setChecked(false);
            v.btn_showall.click();
            ui::ShowMessage("Bestand " + f.bitmapnaam + " van figuur " + f.naam + " is niet gevonden");
            return;
        }
        f.bitmapnaam = bestand;
        LaadTextuur(vlak, bestand);
    }
    actievefiguur = d;
    v.updatebtn.click();
    if (f.gevelIndex < 1 || !GeldigeGevel(f.gevelIndex)) {
        v.btn_herstelpositie.click();
    } else {
        const Tgevel& g = gevels[static_cast<size_t>(f.gevelIndex)];
        CentreerOpGevel(f.gevelIndex, 2.0 * g.breed, 0.0);
        if (std::abs(g.alfa) > kKlein) ui::ShowMessage(MeldingHellendeGevel(g.name));
    }
    VlakkenVolgensVakjes(*this);
    FocusOpViewer();
}

void Tsnelbuttonform::NieuweOnderlegger(bool aanzicht) {
    Tvisualform& v = *visualform;
    if (!aanzicht) {
        gevelnaam.setText("");
        onderleggerbestand.clear();
    } else {
        const int g = EnigeGeselecteerdeGevel();
        if (g == 0) {
            ui::ShowMessage("Selecteer eerst alleen de gevel waarop de figuur geprojecteerd moet worden");
            // Nothing was hidden yet: the fire list shows the fire again and the scene is left alone.
            combo_plattegrond.setItemIndex(0);
            ToonBrandTerug(v, brandcomboindex, brandcomboVoorKeuze);
            return;
        }
        gevelnaam.setText(gevels[static_cast<size_t>(g)].name);
        onderleggerbestand = gevels[static_cast<size_t>(g)].name;
    }
    // The plane of the new underlay lies flat for the placement.
    scene::Plane& vlak = aanzicht ? v.gevelaanzicht : v.plattegrond;
    Richt(vlak, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}, 0.0);
    (aanzicht ? v.plattegrond : v.gevelaanzicht).setVisible(false);
    // Without the boxes' handlers: the elevation box's would update the scene before it is remembered.
    ZetVakje(cbGevelaanzicht, aanzicht);
    ZetVakje(cbPlattegrond, !aanzicht);
    lblNivo.setVisible(!aanzicht);
    ed_nivo.setVisible(!aanzicht);

    // At most 200 underlays: with 200 present the new one takes the place of the last.
    plaatsing = Plaatsing{};
    plaatsing.oudAantal = nrfiguren;
    plaatsing.beeld = OnthoudBeeld(v, brandcomboindex); // the chooser's click remembered the fire it took away
    if (nrfiguren > 199) nrfiguren = 199;
    actievefiguur = nrfiguren + 1;
    if (figuren.size() < static_cast<size_t>(nrfiguren) + 10) figuren.resize(static_cast<size_t>(nrfiguren) + 10);
    plaatsing.oudeFiguur = figuren[static_cast<size_t>(actievefiguur)];
    figuren[static_cast<size_t>(actievefiguur)] = Tfiguur3D{};

    ToonStatus("");
    vlak.setVisible(true);
    schalingactief = true;
    Button5.click();
    if (!schalingactief) return; // the import was abandoned
    schaalstap = 1;
    btn_verwijderen.setVisible(true);
    if (!aanzicht) v.edit_zichthoogte.setText("");
    figuren[static_cast<size_t>(actievefiguur)].gevelnaam = onderleggerbestand;
}

void Tsnelbuttonform::Button5Click() {
    Tvisualform& v = *visualform;
    v.Label1.setVisible(true);
    panel_schaling.setVisible(true);
    PasHoogteAan();
    ToonStatus("Tekenomgeving voorbereiden. Even geduld aub...");
    ed_naam.setText("");
    ed_nivo.setText("");
    ed_hoek.setText(GetalOnderleggers(0.0));
    Edit1.setText("");
    Edit2.setText("");
    Edit3.setText("");
    plaatsing.puntGeklikt = false;
    // No facade shows while the drawing is placed.
    for (int i = 1; i <= nrgevels && static_cast<size_t>(i) < gevels.size(); ++i) {
        Tgevel& g = gevels[static_cast<size_t>(i)];
        g.onzichtbaar = true;
        g.selected = false;
        g.changed = true;
    }
    v.ListBox2.clear();
    gevelsverborgen = true;
    VerbergVlakken();
    ui::Application::ProcessMessages();
    // The scene hides its facades, the compartments' walls, floors and roofs and the flames, and shows the markers
    // as without a fire, by the visibility of their objects alone: no update releases and builds objects that a way
    // out would build again.
    GevelsRuimtesEnVlammenVerbergen();
    kleur_cones();
    Herteken();

    if (!OnderleggerImporteren(150)) {
        // Nothing usable chosen: the placement is abandoned and the table left as it was.
        schalingactief = false;
        if (static_cast<size_t>(actievefiguur) < figuren.size())
            figuren[static_cast<size_t>(actievefiguur)] = plaatsing.oudeFiguur;
        nrfiguren = plaatsing.oudAantal;
        actievefiguur = 0;
        combo_plattegrond.setItemIndex(0);
        panel_schaling.setVisible(false);
        PasHoogteAan();
        v.verbergpanel_schaling.setVisible(false);
        v.Label1.setVisible(false);
        v.GLSceneViewer1.setCursor(ui::Cursor::Arrow);
        HerstelVoorPlaatsing(v);
        show();
        FocusOpViewer();
        return;
    }
    Tfiguur3D& f = figuren[static_cast<size_t>(actievefiguur)];
    const bool aanzicht = !onderleggerbestand.empty();
    scene::Plane& vlak = aanzicht ? v.gevelaanzicht : v.plattegrond;
    // The import decoded the picture already (smaller when it is beyond the image allocation limit).
    if (auto beeld = NeemOnderleggerTextuur())
        vlak.setTexture(std::move(beeld));
    else
        LaadTextuur(vlak, f.bitmapnaam);
    nrfiguren = actievefiguur;
    // Every drawing is placed by its paper size and a scale (a picture's paper size comes from its resolution).
    cb_schaalwijze.setItemIndex(2);
    cb_schaalwijzeChange();
    const double verhouding = f.bitmap_xsize > 0 ? f.bitmap_ysize / f.bitmap_xsize : 1.0;
    v.GLSceneViewer1.setCursor(ui::Cursor::Cross);
    vlak.setWidth(20.0);
    vlak.setHeight(20.0 * verhouding);
    vlak.setPosition({0.0, 0.0, 0.0});
    f.IsPlattegrond = !aanzicht;
    VlakkenVolgensVakjes(*this);
    v.btn_herstelpositie.click();
    // Straight down onto the drawing.
    v.GLCamera1.moveAroundTarget(-45.0, 0.0);
    tekenniveau = 0.0;
    v.Label1.setVisible(false);
    ToonStatus("Klik op het referentiepunt in de figuur, en vul vervolgens de gegevens in....");
    FocusOpViewer();
}

void Tsnelbuttonform::cb_schaalwijzeChange() {
    Label7.setCaption("pdf op schaal");
    Label4.setCaption("Schaal");
    Label8.setVisible(false);
    ed_b2y.setVisible(false);
    Label123.setCaption("klik op 1 punt in de fig.");
    Label123.setHint("Klik op één punt in de figuur om de pos linksonder van de gevel aan te geven ");
    cb_schaalwijze.setHint("Kies deze optie voor een pdf (op schaal)");
    const bool plattegrondNivo = gevelnaam.text().empty();
    lblNivo.setVisible(plattegrondNivo);
    ed_nivo.setVisible(plattegrondNivo);
}

// Refuses the Ok with `melding` and the focus on `veld`.
static void Weiger(const std::string& melding, ui::Edit& veld) {
    ui::ShowMessage(melding);
    veld.setFocus();
}

void Tsnelbuttonform::Button3Click() {
    Tvisualform& v = *visualform;
    if (!schalingactief || !GeldigeFiguur(nrfiguren)) return;
    Tfiguur3D& f = figuren[static_cast<size_t>(nrfiguren)];
    const bool aanzicht = !f.IsPlattegrond;
    // The reference point is asked for when none was clicked for this underlay; the Ok goes on.
    if (!plaatsing.puntGeklikt) ui::ShowMessage(MeldingKlikOorsprong);
    double bx = 0, by = 0;
    try {
        bx = ParseFloatOrZero(ed_bx.text());
        by = ParseFloatOrZero(ed_by.text());
    } catch (const std::exception&) {
        return Weiger("Kies numerieke waarden voor de lokatie", ed_bx);
    }
    double n = 0;
    try {
        n = ParseFloatOrZero(ed_b2x.text());
    } catch (const std::exception&) {
        return Weiger(" Ingevulde waarde is niet numeriek", ed_b2x);
    }
    if (!SchaalToegestaan(n)) return Weiger("Gekozen waarde moet tussen 10 en 1000 liggen", ed_b2x);
    scene::Plane& vlak = aanzicht ? v.gevelaanzicht : v.plattegrond;
    const double W = vlak.width(), H = vlak.height();
    if (std::abs(std::sqrt(W * W + H * H)) < 1.0) {
        ui::ShowMessage("Schaal is niet correct ingevuld; schaal opnieuw");
        return;
    }
    const std::string naam = ed_naam.text();
    for (int i = 1; i < combo_plattegrond.count(); ++i)
        if (combo_plattegrond.item(i) == naam)
            return Weiger("Figuurnaam " + naam + " bestaat al; kies een andere naam...", ed_naam);
    if (naam.empty()) return Weiger("Vul een naam in voor de figuur", ed_naam);
    if (!aanzicht && ed_nivo.text().empty()) return Weiger("Vul een plattegrond nivo in... ", ed_nivo);
    if (ed_bx.text().empty()) return Weiger("Vul een x coordinaat in... ", ed_bx);
    if (ed_by.text().empty()) return Weiger("Vul een y-coordinaat in... ", ed_by);
    if (ed_b2x.text().empty()) return Weiger("Vul de schaal van de pdf", ed_b2x);
    double nivo = 0, hoek = 0;
    if (!TryParseFloat(ed_nivo.text(), nivo) && !aanzicht) return Weiger("Vul een plattegrond nivo in... ", ed_nivo);
    if (!TryParseFloat(ed_hoek.text(), hoek)) hoek = f.hoek;

    const int g = ZoekGevel(onderleggerbestand);
    double cosAlfa = 1.0;
    if (aanzicht && GeldigeGevel(g)) {
        const Tgevel& G = gevels[static_cast<size_t>(g)];
        if (std::abs(G.alfa) > kKlein) ui::ShowMessage(MeldingHellendeGevel(G.name));
        cosAlfa = std::cos(G.alfa);
    }
    f.b1x = bx;
    f.b1y = by;
    const scene::Vec3 p0 = vlak.position();
    const OnderleggerMaat m = BerekenOnderleggerMaat(W, H, pdfdiagonaal, n, f.w1x, f.w1y, bx, by, cosAlfa, p0.x, p0.z);
    f.scx = m.scx;
    f.scy = m.scy;
    f.Ox = m.Ox;
    f.Oy = m.Oy;
    f.hoek = hoek;
    f.nivo = aanzicht ? 0.0 : nivo;
    f.width = m.width;
    f.height = m.height;
    f.pos.X = m.posX;
    f.pos.Z = m.posZ;
    vlak.setWidth(f.width);
    vlak.setHeight(f.height);
    const int facade = aanzicht ? ZoekGevel(gevelnaam.text()) : 0;
    if (!aanzicht) {
        f.pos.Y = 0.0;
        f.up = {0.0, 0.0, -1.0};
        f.normaal = {0.0, 1.0, 0.0};
        f.gevelIndex = 0;
        vlak.setPosition({f.pos.X, f.nivo - 0.01, f.pos.Z});
        tekenniveau = f.nivo;
    } else if (GeldigeGevel(facade)) {
        const Tgevel& F = gevels[static_cast<size_t>(facade)];
        f.up = VecNormalize(F.v_omhoog);
        f.normaal = VecNormalize(F.normaal);
        f.gevelIndex = facade;
        Richt(vlak, f.up, f.normaal, f.hoek);
        vlak.setPosition(Vec(AanzichtPositie(F.a, F.v_rechts, f.up, F.normaal, f.pos.X, f.pos.Z)));
        f.pos = Vec(vlak.position());
    }
    f.naam = naam;
    // An entry that the new one replaced leaves the chooser.
    const int oudItem = 2 + nrfiguren;
    if (!plaatsing.oudeFiguur.naam.empty() && oudItem < combo_plattegrond.count() &&
        combo_plattegrond.item(oudItem) == Trim(plaatsing.oudeFiguur.naam))
        combo_plattegrond.remove(oudItem);
    combo_plattegrond.add(naam);
    combo_plattegrond.setItemIndex(combo_plattegrond.count() - 1);
    bestandgewijzigd = true;

    // A placed underlay keeps the view it leads to: nothing is given back.
    schalingactief = false;
    plaatsing.beeld.reset();
    v.verbergpanel_schaling.setCaption("");
    EindeStatus();
    v.GLSceneViewer1.setCursor(ui::Cursor::Arrow);
    panel_schaling.setVisible(false);
    PasHoogteAan();
    btn_zichtbaar.click();
    if (!aanzicht) v.edit_zichthoogte.setText("");
    v.updatebtn.click();
    if (aanzicht && GeldigeGevel(facade)) {
        CentreerOpGevel(facade, 2.0 * gevels[static_cast<size_t>(facade)].breed, 0.0);
        cbGevelaanzicht.setChecked(true);
    } else {
        v.btn_herstelpositie.click();
        cbPlattegrond.setChecked(true);
    }
    VlakkenVolgensVakjes(*this);
    show();
    FocusOpViewer();
}

void Tsnelbuttonform::Button4Click() {
    Tvisualform& v = *visualform;
    v.plattegrond.setVisible(false);
    EindeStatus();
    combo_plattegrond.setItemIndex(0);
    // Removal is offered only while the chooser lists an underlay.
    btn_verwijderen.setVisible(combo_plattegrond.count() > 3);
    panel_schaling.setVisible(false);
    PasHoogteAan();
    if (schalingactief) {
        // The new entry goes again; an entry it replaced comes back.
        if (static_cast<size_t>(actievefiguur) < figuren.size())
            figuren[static_cast<size_t>(actievefiguur)] = plaatsing.oudeFiguur;
        nrfiguren = plaatsing.oudAantal;
        actievefiguur = 0;
        schalingactief = false;
        v.GLSceneViewer1.setCursor(ui::Cursor::Arrow);
        HerstelVoorPlaatsing(v);
        return;
    }
    v.GLSceneViewer1.setCursor(ui::Cursor::Arrow);
    v.btn_showall.click();
}

void Tsnelbuttonform::btn_weghalenplattegrondClick() {
    const int index = combo_plattegrond.itemIndex();
    if (index < 3) return;
    const int k = index - 2;
    if (ui::MessageDlg("Figuur: " + combo_plattegrond.text() + " verwijderen?", ui::MsgDlgType::Confirmation,
                       ui::mbOKCancel) != ui::mrOk)
        return;
    if (GeldigeFiguur(k)) {
        for (int i = k; i < nrfiguren; ++i)
            figuren[static_cast<size_t>(i)] = figuren[static_cast<size_t>(i) + 1];
        figuren[static_cast<size_t>(nrfiguren)] = Tfiguur3D{};
        --nrfiguren;
        if (actievefiguur == k)
            actievefiguur = 0;
        else if (actievefiguur > k)
            --actievefiguur;
        bestandgewijzigd = true;
    }
    combo_plattegrond.remove(index);
    combo_plattegrond.setItemIndex(0);
    VerbergVlakken();
    btn_verwijderen.setVisible(combo_plattegrond.count() > 3);
    Herteken();
}

void Tsnelbuttonform::cbPlattegrondClick() {
    visualform->plattegrond.setVisible(cbPlattegrond.checked());
    Herteken();
}

void Tsnelbuttonform::cbGevelaanzichtClick() {
    visualform->gevelaanzicht.setVisible(cbGevelaanzicht.checked());
    visualform->updatebtn.click();
}

void Tsnelbuttonform::VerschuifAanzichtClick() {
    labelVerschuifAanzicht.setVisible(VerschuifAanzicht.checked());
    btnAndereGevel.setVisible(VerschuifAanzicht.checked());
    PasHoogteAan();
}

void Tsnelbuttonform::btnAndereGevelClick() {
    if (!GeldigeFiguur(actievefiguur)) return;
    Tvisualform& v = *visualform;
    const Tfiguur3D& fig = figuren[static_cast<size_t>(actievefiguur)];
    scene::Plane& vlak = v.gevelaanzicht;
    const int f = fig.gevelIndex;
    if (!GeldigeGevel(f)) return;
    const Tgevel& F = gevels[static_cast<size_t>(f)];
    vlak.setHeight(fig.height);
    vlak.setUp(Vec(VecNormalize(F.v_omhoog)));
    vlak.setPosition(Vec(fig.pos));
    const int k = EnigeGeselecteerdeGevel();
    if (k == 0) {
        Informatie({"Selecteer één gevel waar het aanzicht naar wordt overgebracht"});
        return;
    }
    const Tgevel& K = gevels[static_cast<size_t>(k)];
    if (AngleBetween2Pi(VecNormalize(K.normaal), VecNormalize(F.normaal)) > 1e-12) {
        Informatie({"Geselecteerde gevel staat niet parallel aan gevelaanzicht", "Bewerking afgebroken"});
        return;
    }
    const double t = IntersectRayGevel(K.a, VecNormalize(K.normaal), F).X;
    vlak.setPosition(Vec(VecAdd(fig.pos, VecScale(F.normaal, -t))));
    if (std::abs(std::sin(K.alfa)) > 1e-4) {
        const double dy = K.a.Y - vlak.position().y;
        std::vector<std::string> regels{"Getekende dakkapellen in schuine gevels moet u nog handmatig schalen (hoogte)",
                                        "",
                                        "Bij schuine gevels is het belangrijk om het peil-nivo zo nauwkeurig "
                                        "mogelijk in te stellen"};
        if (std::abs(dy) > 10.0) {
            regels.push_back("De pdf die u gebruikt lijkt een overzichtplattegrond:");
            regels.push_back("Gebruik voor de grootste nauwkeurigheid een pdf met uitsluitend het gevelaanzicht ");
        }
        Informatie(regels);
        const scene::Vec3 p = vlak.position();
        vlak.setPosition({p.x, K.a.Y, p.z});
        const TVectorj op = VecNormalize(K.v_omhoog);
        vlak.setUp(Vec(op));
        vlak.setHeight(fig.height / std::cos(K.alfa));
        vlak.translate(Vec(VecScale(op, -dy / std::cos(K.alfa))));
    }
    Herteken();
}

void Tsnelbuttonform::OnderleggerToetsNeer(ui::KeyEvent& e) {
    // Arrows typed into a field of the placement panel move its caret; elsewhere they turn the underlay.
    if (dynamic_cast<const ui::Edit*>(activeControl()) != nullptr) return;
    if (!GeldigeFiguur(nrfiguren)) return;
    Tfiguur3D& f = figuren[static_cast<size_t>(nrfiguren)];
    const double stap = figuurstap > 0.0 ? figuurstap : 0.01;
    if (e.key == ui::vk::Left) f.hoek += stap;
    if (e.key == ui::vk::Right) f.hoek -= stap;
    (onderleggerbestand.empty() ? visualform->plattegrond : visualform->gevelaanzicht).setRollAngle(f.hoek);
    ed_hoek.setText(GetalOnderleggers(f.hoek));
    if (e.key == ui::vk::Left || e.key == ui::vk::Right) {
        figuurstap = stap + 0.005;
        e.consumed = true;
    }
    Herteken();
}

void Tsnelbuttonform::OnderleggerToetsLos() {
    figuurstap = FiguurstapNaLos(figuurstap > 0.0 ? figuurstap : 0.01);
}

} // namespace qv
