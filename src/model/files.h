// Files, folders and programs: opening documents, running programs and waiting, the temporary, program and
// special folders, the help file, file existence, and splitting paths ("/" separates folders) into parts.
#pragma once

#include <string>

namespace qv {

// Show modes of ExecuteFile (kept for the callers; a Linux desktop decides how windows appear).
constexpr int SW_SHOW = 5;

// Results of ExecuteFile: above 32 means started.
constexpr int ExecuteStarted = 42;
constexpr int ExecuteFileNotFound = 2;   // a local file or program that does not exist
constexpr int ExecuteNoAssociation = 31; // the program or the desktop's opener could not be started

// Folder id of GetSpecialFolder: the user's application-data folder.
constexpr int CSIDL_APPDATA = 0x1A;

// Opens file without waiting: a program file (executable) is started with the parameter text and the working
// folder given (empty texts for none); any other file, folder or web address goes to the desktop's opener.
int ExecuteFile(const std::string& file, const std::string& params, const std::string& folder, int showCmd);

// Starts file with the parameter text in the working folder and waits until it ends, keeping the user interface
// served; when it cannot be started, shows "Fout opgetreden bij het starten van " + file.
void ExecuteFileAndWait(const std::string& file, const std::string& params, const std::string& folder);

// The temporary folder, with its trailing "/".
std::string GetTempFolder();
// The folder with the given id, without a trailing "/"; empty when it cannot be determined.
std::string GetSpecialFolder(int folderId);
// The folder of the running program, without the trailing "/".
std::string GetProgramFolder();
// Opens a document that exists, or a web address, with the desktop's opener, as ExecuteFile does; when no opener can
// be started, says so and names the folder that holds the document (or the address), so that the user can open it by
// hand. A missing document is left alone (ExecuteFileNotFound).
int ShowDocument(const std::string& file);

// Opens the program folder's "helpfilequorvane.pdf" with ShowDocument; a missing help file is ignored.
void OpenHelpPdf();
// The help file of the given folder: the program folder holds the one the build lays out.
void OpenHelpPdfIn(const std::string& folder);

// True when a file or folder matches name; "*" and "?" are wildcards in its last component.
bool FileExistsAny(const std::string& name);
// True when the file can be opened for reading (a folder cannot).
bool CanOpenFile(const std::string& name);

// Path texts.
std::string ExtractFolder(const std::string& path);          // up to and including the last "/"; "" without one
std::string ExtractFolder2(const std::string& path);         // the same
std::string ExtractFolderWithSlash(const std::string& path); // without the last component; "" when it ends in "/"
std::string ExtractFileNamePart(const std::string& path);    // after the last "/"; the whole path without one
std::string TextAfterLastBackslash(const std::string& path); // after the last "/" (the folder separator)
std::string StripExtensionKeepDot(const std::string& name);  // up to and including the last "."; "" without one
std::string StripExtension(const std::string& name);         // before the last "."; "" without one
std::string TextBeforeFirstDot(const std::string& text);     // before the first "."; "" without one
std::string TextAfterLastDot(const std::string& name);       // after the last "."; the whole text without one
std::string TextAfterLastDot2(const std::string& name);      // the same

} // namespace qv
