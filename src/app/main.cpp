// Program entry: masks floating-point exceptions, registers the version check, the PDF report and the 3D PDF page
// writer, creates every window and runs the desktop event loop.
#include "app/createforms.h"
#include "app/linkedparts.h"
#include "app/updatecheck.h"
#include "forms/form1.h"
#include "io/report/pdfreport.h"
#include "platform/pdf/pdf3dpage.h"
#include "platform/qt/desktop.h"
#include "view3d/export3dpdf.h"

#include <cfenv>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Every floating-point exception stays masked, so a division by zero yields an infinity instead of a trap.
    std::fenv_t env;
    std::feholdexcept(&env);
    qv::linkedParts.checkNewVersion = &qv::ControleerNieuweVersie;
    qv::linkedParts.pdfReport = &qv::PdfReport;
    qv::pdf3dschrijver = &qv::pdf::Write3dPdf;
    return qv::qtfe::RunDesktop(argc, argv, [&argc, argv] {
        qv::CreateForms();
        // The first activation opens the model file the parameters name.
        qv::StartMainWindow(std::vector<std::string>(argv + 1, argv + argc));
    });
}
