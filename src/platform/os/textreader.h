// A streaming reader of Windows-1252 text files: line by line, or a blank-separated word at a time, through a
// fixed buffer, so that a file of any size is read in constant memory (apart from the line asked for). A UTF-8 byte
// order mark at the start of the file is passed over.
#pragma once

#include <cstddef>
#include <string>

namespace qv::os {

// Why a file could not be opened for reading.
enum class OpenProblem { None, NotFound, NoPermission, Folder, NotRegular, Other };

class TextReader {
public:
    TextReader() = default;
    ~TextReader() { close(); }
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Opens a regular file for reading; false (and `error` filled) when it cannot be opened or is a folder, pipe or
    // device. An open reader is closed first.
    bool open(const std::string& path, std::string* error = nullptr);
    // Why the last open failed (None after a successful one).
    OpenProblem openProblem() const { return problem_; }
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // True when no character is left (also when closed or after a read error).
    bool eof();
    // True after a read error; the reader then behaves as at the end of the file.
    bool failed() const { return failed_; }

    // The next line as UTF-8, without its end (CR LF, LF or a lone CR). False, with `line` empty, at the end of
    // the file. Bytes of a line beyond the limit are skipped (the limit counts code-page bytes).
    bool readLine(std::string& line);
    // Skips the rest of the current line and its end.
    void skipLine();
    // Skips blanks, tabs, controls and line ends; then reads the bytes up to the next such character into `word`
    // (code-page bytes; at most `maxBytes` are kept, the rest of the word is skipped). Empty at the end of the file.
    void readWord(std::string& word, std::size_t maxBytes);

    void setMaxLineBytes(std::size_t n) { maxLine_ = n; }
    // True when the last line read was longer than the limit, its further bytes skipped.
    bool lineCut() const { return cut_; }
    // Bytes read from the file so far.
    std::size_t position() const { return consumed_ + pos_; }

private:
    bool fill();
    int fd_ = -1;
    OpenProblem problem_ = OpenProblem::None;
    bool failed_ = false;
    bool atEnd_ = false;
    bool cut_ = false;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    std::size_t consumed_ = 0;
    std::size_t maxLine_ = static_cast<std::size_t>(-1);
    std::string raw_;
    char buf_[1 << 16];
};

} // namespace qv::os
