// The tracing window's hidden DXF command: the polylines of a DXF drawing drawn as the picture, fitted into
// 2000 x 1200 pixels, with the scale set so that model (0, 0) lies at the drawing's lowest-left point.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "forms/bitmapfrm.h"
#include "io/bitmapfrm_intern.h"
#include "io/dxfgroepen.h"
#include "model/declaratie.h"
#include "platform/ui/dialogs.h"

namespace qv {

namespace {
constexpr int MaxDxfObjecten = 5000;
} // namespace

// Collects all polylines first, because the scale depends on the extent of the whole drawing, and
// only then draws. Each early return comes before the picture, the reference points and the scale
// are set, so a refused drawing leaves those as they were.
void Tbitmapform::Button1Click() {
    const std::string pad = OpenPictureDialog1.fileName;
    std::vector<std::vector<punt>> polylijnen;
    // Reversed extremes: the first point sets all four, and without points minx stays above maxx,
    // which the fit below turns down.
    double minx = 1e99, maxx = -1e99, miny = 1e99, maxy = -1e99;
    bool teVeel = false;
    try {
        int objecten = 1;
        ReadDxfTekening(
            pad,
            [&](bool, int aantal) {
                status.setText(std::to_string(objecten));
                if (objecten > MaxDxfObjecten) {
                    // Returning false ends the reading without an error, so this flag is what
                    // tells an aborted drawing from a complete one.
                    teVeel = true;
                    return false;
                }
                ++objecten;
                std::vector<punt> lijn;
                // The reader fills dxfpunten from index 1; slot 0 holds no vertex.
                for (int i = 1; i <= aantal && i < static_cast<int>(dxfpunten.size()); ++i) {
                    const punt& p = dxfpunten[i];
                    // Such a point would spoil the extent; it is left out and its neighbours are
                    // joined directly.
                    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
                    lijn.push_back(p);
                    minx = std::min(minx, p.x);
                    maxx = std::max(maxx, p.x);
                    miny = std::min(miny, p.y);
                    maxy = std::max(maxy, p.y);
                }
                polylijnen.push_back(std::move(lijn));
                return true;
            },
            true);
    } catch (const DxfError&) {
        ui::ShowMessage(DxfFoutmelding);
        return;
    }
    if (teVeel) {
        ui::ShowMessage("meer dan " + std::to_string(MaxDxfObjecten - 1) + " objecten ingevoerd; invoer afgebroken");
        return;
    }
    // A drawing without points, width or height has no scale: nothing is loaded.
    DxfPasvorm v;
    if (!BepaalDxfPasvorm(minx, maxx, miny, maxy, v)) {
        ui::ShowMessage("Het dxf-bestand bevat geen tekening met breedte en hoogte; er is niets ingelezen....");
        return;
    }
    if (v.f != 1.0) ui::ShowMessage("Schaal in het dxf bestand is te klein, tekeneenheid aangepast *1000");

    auto plaatje = std::make_shared<ui::Bitmap>(WitPlaatje(DxfPlaatjeBreed, DxfPlaatjeHoog));
    for (const auto& lijn : polylijnen)
        for (size_t i = 1; i < lijn.size(); ++i)
            TekenLijn(*plaatje, DxfPixel(v, lijn[i - 1].x, lijn[i - 1].y), DxfPixel(v, lijn[i].x, lijn[i].y), 3);
    // The picture now shown is drawn here and belongs to no picture file.
    plaatjebestand.clear();
    ToonPlaatje(std::move(plaatje));
    ui::ShowMessage("DXF-bestand ingelezen : \r\r" + std::to_string(polylijnen.size()) + " POLYLINES gevonden ");

    const OvertrekSchaal s = DxfSchaal(v);
    refpunt1 = {s.oorsprong.wx, s.oorsprong.wy, s.oorsprong.px, s.oorsprong.py};
    // The corner opposite the origin: the drawing's size in model units, and its place in pixels,
    // where y counts downwards and the top edge lies at the margin. With a width of 5, v.f 1000
    // and v.k 0.1, wx is 5000 and px lies 500 to the right of the origin.
    refpunt2 = {(v.maxx - v.minx) * v.f, (v.maxy - v.miny) * v.f, s.oorsprong.px + (v.maxx - v.minx) * v.f * v.k,
                static_cast<double>(DxfMarge)};
    schaalx = s.schaalx;
    schaaly = s.schaaly;
    schaalstap = 4;
    // Copied from refpunt1, so that origin and first reference point name the same place.
    oorsprongpx = refpunt1.px;
    oorsprongpy = refpunt1.py;
    oorsprongwx = refpunt1.wx;
    oorsprongwy = refpunt1.wy;
}

} // namespace qv
