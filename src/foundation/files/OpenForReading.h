// Opening a named file for reading, with the system's own words for why it cannot be.
#pragma once

#include <sys/stat.h>

#include <string>

#include <wx/string.h>

namespace korta_util {

// The descriptor of the file opened for reading, or -1 with the reason in error (an errno value; EISDIR for a
// folder, which the system would open). A named pipe does not block the opening.
int OpenForReading(const wxString& sPath, int& error);
// The descriptor of a regular file, by its native path, opened for reading; -1 with errno set otherwise (EISDIR
// for a folder, EINVAL for a pipe, socket or device). Never waits for a named pipe's writer.
int OpenRegularFile(const std::string& sNative);
// The same open with no look before it, for a name a scan has just seen as a regular file: its status goes to st,
// and the descriptor stays non-blocking (which changes nothing for a regular file's reads).
int OpenListedRegularFile(const std::string& sNative, struct stat& st);
// Empty when the file opens for reading; otherwise the system's message for why it does not ("No such file or
// directory", "Is a directory", "Permission denied"), or NotARegularFile() for a pipe, socket or device, which
// no compare reads and which is not opened to find out.
wxString WhyUnreadable(const wxString& sPath);
// "not a regular file": why a pipe, socket or device is no input.
wxString NotARegularFile();

} // namespace korta_util
