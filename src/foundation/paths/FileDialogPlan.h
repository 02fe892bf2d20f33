// What the open and save dialogs of a compare session show: titles, filters, start folder, final name.
#pragma once

#include <cstddef>
#include <wx/string.h>

namespace vd {

// Wide characters of the file-name buffers of the session records, terminating zero included.
constexpr std::size_t kFileNameBufferChars = 4096;

// "Open first file" ... for file numbers 1 to 3, translated; empty for any other number.
wxString OpenFileDialogTitle(unsigned char fileNumber);
// "Save first file" ... for file numbers 1 to 3, translated; empty for any other number.
wxString SaveFileDialogTitle(unsigned char fileNumber);
wxString OpenFileDialogWildcard();
// The filter for the file being saved: its own extension when it has one, else all files.
wxString SaveFileDialogWildcard(const wxString& extension);
// The extension (without the dot) of the name in a file-name buffer; empty when it has none.
wxString BufferExtension(const wxChar* buffer);

// Where a file dialog opens; empty parts leave the toolkit's defaults.
struct FileDialogStart {
    wxString folder;
    wxString file;
};
// An existing local file opens in its folder with its name filled in; the open dialog also takes
// an existing local folder. Remote and missing paths give the defaults.
FileDialogStart OpenDialogStart(const wxString& remembered);
FileDialogStart SaveDialogStart(const wxString& remembered);

// The saved name with "." and the extension in capitals when the chosen name has none.
wxString WithSaveExtension(const wxString& chosen, const wxString& extension);
// Copies a path into a file-name buffer, cut to fit with its terminating zero.
void CopyToFileNameBuffer(const wxString& path, wxChar* buffer);

} // namespace vd
