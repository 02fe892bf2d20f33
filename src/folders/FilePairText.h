// The text compare of a file pair of a folder compare: the line engine with the text ignore options, no window.
#pragma once

#include <atomic>

#include <wx/string.h>

#include "foundation/compare/TextIgnoreOptions.h"

class vdFolderSession;

namespace vd {

// 3 when the files show no difference under the options, 0 when they differ, -1 when they were not compared
// (a file that cannot be read, or a stop).
int CompareTextFilePair(const wxString& sPath1, const wxString& sPath2, const stTMSIgnoreOptions& options,
                        const std::atomic<bool>* pStop);
// 1 (text) when the head of the file holds no NUL byte, 2 (binary) when it does, -1 when it cannot be read.
int DetectPlainTextFile(const wxString& sPath);
// Gives the session a text compare with the given options (default ones when none) and the plain text test.
void UsePlainTextCompare(vdFolderSession& session, const stTMSIgnoreOptions& options = {});

} // namespace vd
