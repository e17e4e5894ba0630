// Line input and output of the model file with a running check text: the covered lines are appended to `crctekst`,
// which is folded into its own checksum whenever it grows past 500 characters. Also the code-page text files that
// these operations read and write.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/os/textfile.h"

namespace qv {

// The running check text of the model file being written or read.
extern std::string crctekst;

// An input/output error of a model file (the writer and the reader catch it at their boundary).
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Windows-1252 text file with CR LF line ends, written line by line into a new file beside the target. Only
// Commit puts it in the target's place (flushed to disk first); a file that is destroyed or abandoned before that
// is removed and the target stays as it was.
class TextFileOut {
public:
    // Creates the new file; throws EInOutError when that is impossible (missing folder, a path through a file, a
    // folder or target file that may not be written).
    explicit TextFileOut(const std::string& path);
    ~TextFileOut();
    TextFileOut(const TextFileOut&) = delete;
    TextFileOut& operator=(const TextFileOut&) = delete;

    // Writes the UTF-8 text as one line; throws EInOutError on a write error.
    void WriteLine(const std::string& text);
    // Flushes, syncs and closes the new file and renames it over the target; throws EInOutError on failure (the
    // new file is then removed).
    void Commit();
    // Closes and removes the new file; errors are ignored.
    void Abandon();

    // Test hook: files opened after this call fail with an input/output error as soon as they would hold more than
    // n bytes in all; a negative n switches the hook off.
    static void SetFailAfterBytes(long long n);

private:
    void Flush();

    os::ReplacementFile file_;
    std::string buffer_;
    long long written_ = 0;
    long long failAfter_ = -1;
};

// A model file read in UTF-16: the reader refuses it with its own message.
class EUtf16File : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// A text file of the code page read line by line (CR LF, LF or CR line ends); a UTF-8 byte order mark at its start is
// skipped. The file is held as its bytes, and each line is decoded only when it is read, so that reading needs about
// one copy of the file. Reading past the end gives empty lines.
class TextFileIn {
public:
    // Reads the whole file; throws EUtf16File when it starts with a UTF-16 byte order mark and EInOutError when it
    // cannot be opened or read.
    explicit TextFileIn(const std::string& path);
    // Works on lines already read (UTF-8).
    explicit TextFileIn(std::vector<std::string> lines);

    bool Eof() const { return left_ == 0; }
    // The number of lines not read yet.
    size_t Left() const { return left_; }
    // The next line; "" at the end of the file.
    std::string ReadLine();

private:
    os::FileBytes file_; // the file's code-page bytes
    size_t pos_ = 0;     // where the next line of the file starts
    std::vector<std::string> lines_;
    size_t next_ = 0;
    size_t left_ = 0;
};

// The checksum of a text: a CRC-32 (reflected, polynomial 0xEDB88320) of the low byte of every UTF-16 code unit,
// started at 0 and not complemented at the end; 8 lower-case hexadecimal digits.
std::string CrcHexText(const std::string& s);

// Appends a text to `crctekst` and folds it into CrcHexText of itself when it is then longer than 500 characters.
void AppendCheckText(const std::string& s);

// Writes s as one line and appends it to the check text. The check covers the text as the file holds it: a
// character the code page cannot hold counts as the "?" written for it, and a line break inside s, written as a
// blank so that the text stays one line, counts as that blank.
void WriteLineChecked(TextFileOut& f, const std::string& s);
// The same with the decimal text of n.
void WriteIntChecked(TextFileOut& f, int n);

// Reads the next line into s and appends it to the check text.
void ReadLineChecked(TextFileIn& f, std::string& s);
// The same; n := the whole number in the line, 0 for a blank line; throws EConvertError on anything else.
void ReadIntChecked(TextFileIn& f, int& n);
// The same; x := the number in the line ("." or the locale's separator), 0 for a blank line; throws EConvertError
// on anything else.
void ReadFloatChecked(TextFileIn& f, double& x);

} // namespace qv
