// libFuzzer target of the project file reader. Each input is written to this process's own model file and read
// twice into a freshly started program: once replacing the model under a locale with the decimal point, then once
// more inserted under a name prefix, under a locale with the decimal comma, into whatever the first read left.
// Every input starts from the same state, and the file's name is the same text in every process, so a run with a
// fixed seed is repeatable (as long as addresses are too: scripts/run-fuzz switches their randomisation off, since
// the standard library's string code branches on how two buffers lie to each other).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/createforms.h"
#include "model/declaratie.h"
#include "model/nprreader.h"
#include "platform/os/folders.h"
#include "platform/os/numformat.h"
#include "platform/ui/dialogs.h"

namespace {

namespace fs = std::filesystem;

// The model file: created and removed again at start-up, kept open, and read through its descriptor's name.
int modelfd = -1;
std::string modelbestand;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path tmp = qv::os::tempFolder();
    std::string naam = (tmp / "qv_fuzz_npr_XXXXXX").string();
    modelfd = ::mkstemp(naam.data());
    if (modelfd < 0) std::abort();
    ::unlink(naam.c_str());
    modelbestand = "/proc/self/fd/" + std::to_string(modelfd);
    // Making the windows creates the user data folder, and ignores a failure: below a device nothing is created,
    // neither in the home folder nor anywhere else.
    ::setenv("XDG_DATA_HOME", "/dev/null", 1);
    qv::os::SetDecimalSeparator('.');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(modelfd, 0) != 0) std::abort();
    for (std::size_t gedaan = 0; gedaan < size;) {
        const ssize_t n = ::pwrite(modelfd, data + gedaan, size - gedaan, static_cast<off_t>(gedaan));
        if (n <= 0) std::abort();
        gedaan += static_cast<std::size_t>(n);
    }
    // Making the windows starts the model tables afresh (InitDeclaratie), as the tests do.
    qv::CreateForms();
    qv::ui::Headless().reset();
    qv::read_inputfile(modelbestand, false);
    qv::os::SetDecimalSeparator(',');
    qv::invoegprefix = "A_";
    qv::read_inputfile(modelbestand, true);
    qv::os::SetDecimalSeparator('.');
    qv::DestroyForms();
    qv::ui::Headless().reset();
    return 0;
}
