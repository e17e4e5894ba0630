// The IDTF-to-U3D conversion of the 3D PDF export: finding the outside converter "idtfconverter" (built by
// scripts/install-deps from the U3D sources of Debian's meshlab source package), running it and judging its result.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv::os {

// The converter's file name, looked for in each of the search folders.
inline constexpr const char* kU3dConverterName = "idtfconverter";

// How many of the converter's last output lines a failed conversion keeps for its message.
inline constexpr std::size_t kU3dOutputLines = 10;

// The folders the converter is looked for in, in this order: the program's own folder, then the folder fixed when
// the program was configured (CMake's QV_U3D_DIR, where install-deps installs it). Empty entries are left out.
std::vector<std::string> U3dConverterFolders();

// The full path of the converter in the first of `folders` that holds it as an executable file; empty when none
// does.
std::string FindU3dConverter(const std::vector<std::string>& folders);

// What a conversion did. `ok` means that the U3D file is complete: the converter ran to its end, its exit status
// and its own closing line ("Exit code = 0") both say success, and the file starts with a U3D header block whose
// file size is the file's size. Otherwise `message` says why, in Dutch, ready to be shown (lines separated by
// "\r"); for a converter that ran it ends with the converter's last output lines.
struct U3dConversion {
    bool ok = false;
    std::string converter;              // the converter that ran; empty when none was found
    std::vector<std::string> searched;  // the folders searched for it, in order
    bool started = false;               // the converter could be started
    int exitCode = -1;                  // its exit status when it ran to its end
    std::vector<std::string> lastLines; // its last output lines (at most kU3dOutputLines, blank ones left out)
    std::string message;                // why the conversion failed; empty when ok
};

// Converts the IDTF file `idtfFile` into the U3D file `u3dFile` with the converter found in `folders`: the command
// is `idtfconverter -pq 1000 -input IDTF -output U3D`, passed as an argument list (no shell: blanks, non-ASCII
// letters and long paths pass unchanged), run in the IDTF file's folder with the user interface served while it
// waits (os::RunProgram). The converter writes a new file beside `u3dFile` that replaces it only when it is
// complete: a failed conversion leaves an existing U3D file as it was and leaves no partial file behind.
U3dConversion ConvertIdtfToU3d(const std::string& idtfFile, const std::string& u3dFile,
                               const std::vector<std::string>& folders);

// As above, with the converter looked for in U3dConverterFolders().
U3dConversion ConvertIdtfToU3d(const std::string& idtfFile, const std::string& u3dFile);

// Whether the file `path` starts with a U3D file header block (block type 0x00443355) whose file size field equals
// the file's size: a U3D file that was written to its end.
bool IsCompleteU3dFile(const std::string& path);

} // namespace qv::os
