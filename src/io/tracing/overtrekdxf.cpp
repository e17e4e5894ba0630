// A DXF drawing read and drawn as the tracing window's picture.
#include "io/tracing/overtrekdxf.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "io/dxf/dxfgroepen.h"
#include "platform/os/bytemark.h"

namespace qv {

namespace {
// Turns a DXF file into a black-on-white picture plus the scale needed to trace over it. The
// callback receives one polyline at a time, stores its world points and widens a shared bounding
// box. Drawing waits until reading has ended, because the pixel factor depends on the whole box.
// One fit then gives both the pixel positions and the returned scale, so picture and model
// coordinates agree. Each refusal sets a message and returns before the result is touched.
constexpr int MaxDxfObjectenOvertrekdxf = 5000;
} // namespace

bool MaakDxfPlaatje(const std::string& pad, DxfPlaatje& uit, std::string& melding,
                    const std::function<void(int objecten)>& voortgang) {
    std::vector<std::vector<punt>> polylijnen;
    // The box starts inside out: if no finite point arrives, each maximum stays below its minimum
    // and BepaalDxfPasvorm refuses it.
    double minx = 1e99, maxx = -1e99, miny = 1e99, maxy = -1e99;
    bool teVeel = false;
    if (os::IsUtf16File(pad)) {
        melding = os::Utf16Message(pad);
        return false;
    }
    try {
        int objecten = 1;
        ReadDxfTekening(
            pad,
            [&](bool, int aantal) {
                // Title blocks and frames of paper space are no part of the plan.
                if (dxfpapierruimte) return true;
                if (voortgang) voortgang(objecten);
                if (objecten > MaxDxfObjectenOvertrekdxf) {
                    teVeel = true;
                    return false;
                }
                ++objecten;
                std::vector<punt> lijn;
                for (int i = 1; i <= aantal && i < static_cast<int>(dxfpunten.size()); ++i) {
                    // The plan of the polyline's points, whatever plane it was drawn in.
                    const punt p = DxfWereldPunt(dxfpunten[static_cast<size_t>(i)]);
                    // A single infinite or NaN coordinate could spoil the box and so the scale of
                    // the whole drawing. The points on either side of a skipped one become
                    // neighbours and are joined by a straight line.
                    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
                    lijn.push_back(p);
                    minx = std::min(minx, p.x);
                    maxx = std::max(maxx, p.x);
                    miny = std::min(miny, p.y);
                    maxy = std::max(maxy, p.y);
                }
                // A polyline left with fewer than two points draws nothing, yet it still counts in
                // uit.polylijnen.
                polylijnen.push_back(std::move(lijn));
                return true;
            },
            true);
    } catch (const DxfError& e) {
        melding = DxfFoutTekst(pad, e);
        return false;
    }
    if (teVeel) {
        melding =
            "meer dan " + std::to_string(MaxDxfObjectenOvertrekdxf - 1) + " objecten ingevoerd; invoer afgebroken";
        return false;
    }
    // A drawing without points, width or height has no scale.
    DxfPasvorm v;
    if (!BepaalDxfPasvorm(minx, maxx, miny, maxy, v)) {
        melding = "Het dxf-bestand bevat geen tekening met breedte en hoogte; er is niets ingelezen....";
        return false;
    }
    uit.plaatje = WitPlaatje(DxfPlaatjeBreed, DxfPlaatjeHoog);
    for (const auto& lijn : polylijnen)
        for (size_t i = 1; i < lijn.size(); ++i)
            TekenLijn(uit.plaatje, DxfPixel(v, lijn[i - 1].x, lijn[i - 1].y), DxfPixel(v, lijn[i].x, lijn[i].y), 3);
    uit.pasvorm = v;
    uit.schaal = DxfSchaal(v);
    uit.polylijnen = static_cast<int>(polylijnen.size());
    return true;
}

} // namespace qv
