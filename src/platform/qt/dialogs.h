// The Qt dialog backend: real message boxes, input box, file and colour dialogs.
#pragma once

#include "platform/ui/dialogs.h"

#include <QString>

namespace qv::qtfe {

class QtDialogBackend : public ui::DialogBackend {
public:
    int message(const ui::MessageRequest& r) override;
    bool input(const ui::InputRequest& r, std::string& value) override;
    ui::FileAnswer file(const ui::FileRequest& r) override;
    bool color(ui::Color& c) override;
};

// "Models|*.npr|All|*.*" -> "Models (*.npr)", "All (*)"; the filters in order. A description that ends with its
// patterns in brackets keeps them once: "PDF file (*.PDF)|*.PDF" -> "PDF file (*.PDF)".
QStringList QtFilters(const std::string& filter);

} // namespace qv::qtfe
