// Finding and running the IDTF-to-U3D converter, and checking the U3D file it writes.
#include "platform/os/u3dconverter.h"

#include "platform/os/folders.h"
#include "platform/os/process.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

// The converter's folder fixed at configure time (CMake's QV_U3D_DIR).
#ifndef QV_U3D_DIR
#define QV_U3D_DIR ""
#endif

namespace qv::os {

namespace {

namespace fs = std::filesystem;

std::uint64_t littleEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// The output split into lines (LF or CR LF), blank ones left out, the last `count` kept.
std::vector<std::string> lastLinesOf(const std::string& output, std::size_t count) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(std::move(line));
        start = end + 1;
    }
    if (lines.size() > count) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    return lines;
}

// The converter ends with the line "Exit code = " + its result in hexadecimal. Its exit status is that result cut to
// eight bits, which can be 0 for a failure, so both must say 0. False when the line is missing.
bool reportsSuccess(const std::string& output) {
    const std::string key = "Exit code = ";
    const std::size_t at = output.rfind(key);
    if (at == std::string::npos) return false;
    std::size_t end = output.find_first_of("\r\n", at);
    if (end == std::string::npos) end = output.size();
    const std::string value = output.substr(at + key.size(), end - at - key.size());
    return !value.empty() && value.find_first_not_of('0') == std::string::npos;
}

std::string withOutput(std::string message, const std::vector<std::string>& lines) {
    if (lines.empty()) return message + "\r\rHet programma gaf geen uitvoer.";
    message += "\r\rLaatste uitvoer van het programma:";
    for (const std::string& line : lines)
        message += "\r" + line;
    return message;
}

void removeQuietly(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

} // namespace

std::vector<std::string> U3dConverterFolders() {
    std::vector<std::string> folders;
    for (const std::string& f : {programFolder(), std::string(QV_U3D_DIR)})
        if (!f.empty()) folders.push_back(f);
    return folders;
}

std::string FindU3dConverter(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        const fs::path candidate = fs::path(folder) / kU3dConverterName;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

bool IsCompleteU3dFile(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size < 32) return false;
    std::ifstream in(path, std::ios::binary);
    unsigned char head[32];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    // Block type, data size, meta data size; then version, profile, declaration size and the file size (64 bits).
    return littleEndian(head, 4) == 0x00443355u && littleEndian(head + 24, 8) == size;
}

U3dConversion ConvertIdtfToU3d(const std::string& idtfFile, const std::string& u3dFile) {
    return ConvertIdtfToU3d(idtfFile, u3dFile, U3dConverterFolders());
}

U3dConversion ConvertIdtfToU3d(const std::string& idtfFile, const std::string& u3dFile,
                               const std::vector<std::string>& folders) {
    U3dConversion r;
    r.searched = folders;
    r.converter = FindU3dConverter(folders);
    if (r.converter.empty()) {
        r.message = "Het conversieprogramma " + std::string(kU3dConverterName) +
                    " (IDTF naar U3D) is niet gevonden. Gezocht in:";
        for (const std::string& f : folders)
            r.message += "\r" + f;
        if (folders.empty()) r.message += "\r(geen map)";
        return r;
    }

    std::error_code ec;
    const fs::path input = fs::absolute(idtfFile, ec);
    const fs::path target = fs::absolute(u3dFile, ec);
    // Written beside the target under a name of its own, and put in place only when complete.
    const fs::path partial = target.string() + ".new";
    removeQuietly(partial);

    std::string output;
    const RunResult run =
        RunProgram({r.converter, "-pq", "1000", "-input", input.string(), "-output", partial.string()},
                   input.parent_path().string(), &output);
    r.started = run.started;
    r.lastLines = lastLinesOf(output, kU3dOutputLines);
    if (!run.started) {
        r.message = "Het conversieprogramma " + r.converter + " kon niet worden gestart: " + run.error;
        return r;
    }
    if (!run.finished) {
        r.message = "Het conversieprogramma " + r.converter + " is niet afgewacht: het programma wordt afgesloten.";
        removeQuietly(partial);
        return r;
    }
    r.exitCode = run.exitCode;
    if (run.exitCode != 0 || !reportsSuccess(output)) {
        r.message = withOutput("Het conversieprogramma " + r.converter + " kon " + input.string() +
                                   " niet omzetten naar U3D (afsluitcode " + std::to_string(run.exitCode) + ").",
                               r.lastLines);
        removeQuietly(partial);
        return r;
    }
    if (!IsCompleteU3dFile(partial.string())) {
        r.message = withOutput("Het conversieprogramma " + r.converter + " heeft geen volledig U3D-bestand " +
                                   partial.string() + " geschreven.",
                               r.lastLines);
        removeQuietly(partial);
        return r;
    }
    fs::rename(partial, target, ec);
    if (ec) {
        r.message = "Bestand " + target.string() + " kan niet worden gewijzigd: " + ec.message();
        removeQuietly(partial);
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace qv::os
