// The tracing window's hidden DXF command: the polylines of a DXF drawing drawn as the picture, fitted into
// 2000 x 1200 pixels, with the scale set so that model (0, 0) lies at the drawing's lowest-left point.
#include <memory>

#include "forms/bitmapfrm.h"
#include "io/tracing/bitmapfrm_intern.h"
#include "io/tracing/overtrekdxf.h"
#include "model/declaratie.h"
#include "platform/ui/dialogs.h"

namespace qv {

void Tbitmapform::Button1Click() {
    auto dxf = std::make_shared<DxfPlaatje>();
    std::string melding;
    // A drawing that cannot be read or has no extent leaves picture and scale as they were.
    if (!MaakDxfPlaatje(OpenPictureDialog1.fileName, *dxf, melding,
                        [this](int n) { status.setText(std::to_string(n)); })) {
        ui::ShowMessage(melding);
        return;
    }
    const DxfPasvorm& v = dxf->pasvorm;
    if (v.f != 1.0) ui::ShowMessage("Schaal in het dxf bestand is te klein, tekeneenheid aangepast *1000");
    plaatjebestand.clear();
    ToonPlaatje(std::shared_ptr<const ui::Bitmap>(dxf, &dxf->plaatje));
    ui::ShowMessage("DXF-bestand ingelezen : \r\r" + std::to_string(dxf->polylijnen) + " POLYLINES gevonden ");

    const OvertrekSchaal& s = dxf->schaal;
    refpunt1 = {s.oorsprong.wx, s.oorsprong.wy, s.oorsprong.px, s.oorsprong.py};
    refpunt2 = {(v.maxx - v.minx) * v.f, (v.maxy - v.miny) * v.f, s.oorsprong.px + (v.maxx - v.minx) * v.f * v.k,
                static_cast<double>(DxfMarge)};
    schaalx = s.schaalx;
    schaaly = s.schaaly;
    schaalstap = 4;
    oorsprongpx = refpunt1.px;
    oorsprongpy = refpunt1.py;
    oorsprongwx = refpunt1.wx;
    oorsprongwy = refpunt1.wy;
}

} // namespace qv
