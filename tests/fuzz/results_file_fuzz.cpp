// libFuzzer target of the results-file reader: each input is read as a variant study's results file into a small
// variant grid, with a model reader that accepts every name. The target aborts when a count leaves the lines the
// input holds or a data line's signals leave the headings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "fuzz_file.h"
#include "model/declaratie.h"
#include "model/resultatenbestand.h"
#include "platform/os/numformat.h"
#include "platform/os/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/stringgrid.h"

namespace {

qvfuzz::InputFile invoer;
std::unique_ptr<qv::ui::StringGrid> varianten;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qv::os::SetDecimalSeparator(',');
    invoer.Open("results_file_fuzz");
    varianten = std::make_unique<qv::ui::StringGrid>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    invoer.Write(data, size);
    const int regels =
        static_cast<int>(qv::os::DecodeTextLines(std::string_view(reinterpret_cast<const char*>(data), size)).size());
    qv::InitResultatenState();
    qv::nrbatchstappen = 0;
    varianten->setColCount(8);
    varianten->setRowCount(10);
    qv::LeesVariantResultaat(invoer.path(), *varianten, [](const std::string&) { return true; });
    if (qv::nrdataregels < 0 || qv::nrdataregels > regels) std::abort();
    if (static_cast<int>(qv::variantdata.dataregels.size()) != qv::nrdataregels + 1 && qv::nrdataregels > 0)
        std::abort();
    if (qv::nrvariantkoppen < 0 || qv::nrvariantkoppen > static_cast<int>(size) + 1) std::abort();
    if (qv::nrsets < 0 || qv::nrsets > qv::maxsets) std::abort();
    if (qv::nrbatchstappen < 0 || qv::nrbatchstappen > regels) std::abort();
    if (varianten->rowCount() > regels + 10) std::abort();
    for (int k = 1; k <= qv::nrdataregels; ++k)
        if (static_cast<int>(qv::variantdata.dataregels[k].signalen.size()) > qv::nrvariantkoppen + 1) std::abort();
    if (qv::os::DecimalSeparator() != ',') std::abort();
    // A UTF-16 file is refused with a message; the recorded messages do not pile up over the run.
    qv::ui::Headless().reset();
    return 0;
}
