// The main window's repeat command: the facade editor's operation once more on the 3D window's facade selection, or
// the bulk editor's on its opening selection; then every facade's selection flag and colour brought in line.
#include <string>

#include "forms/editgevel.h"
#include "forms/form1.h"
#include "forms/selecteditfrm.h"
#include "forms/visualfrm.h"
#include "model/declaratie.h"
#include "model/texthelpers.h"
#include "platform/ui/dialogs.h"
#include "view3d/scenecolours.h"

namespace qv {

void TForm1::herhaalClick() {
    if (visualform->visible()) {
        if (visualform->ListBox2.count() > 0)
            editgevel->Button1.click();
        else if (visualform->ListBox1.count() > 0 && selecteditform != nullptr)
            selecteditform->Button1.click();
        else
            ui::ShowMessage("Bewerking kan niet automatisch opnieuw worden uitgevoerd");
    }
    std::string lijst = " ";
    for (const std::string& item : visualform->ListBox2.items())
        lijst += item + " ";
    for (int i = 1; i <= nrgevels && i < static_cast<int>(gevels.size()); ++i) {
        gevels[static_cast<size_t>(i)].selected = lijst.find(" " + IntToStrZeroPad(i, 5) + " ") != std::string::npos;
        KleurGevel3D(i, 1);
    }
}

} // namespace qv
