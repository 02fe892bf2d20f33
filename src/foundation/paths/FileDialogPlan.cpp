// Titles, filters and start locations of the session file dialogs, computed without showing a window.
#include "foundation/paths/FileDialogPlan.h"

#include <algorithm>
#include <cstring>
#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/paths/RemotePath.h"

namespace {

// An empty path counts as not local, so a dialog with nothing remembered falls to the defaults.
bool IsLocal(const wxString& path) { return !path.empty() && !korta_util::IsFTPFile(path.wc_str(), nullptr); }

vd::FileDialogStart SplitAtLastSlash(const wxString& path)
{
    int slash = path.Find('/', true);
    if (slash == wxNOT_FOUND)
        return {wxString(), path};
    // The slash goes into neither part: "/home/u/a.txt" gives "/home/u" and "a.txt".
    return {path.Left(slash), path.Mid(slash + 1)};
}

wxString Pick(unsigned char fileNumber, const char* first, const char* second, const char* third)
{
    switch (fileNumber) {
    case 1: return wxGetTranslation(first);
    case 2: return wxGetTranslation(second);
    case 3: return wxGetTranslation(third);
    default: return wxString();
    }
}

} // namespace

namespace vd {

wxString OpenFileDialogTitle(unsigned char fileNumber)
{
    return Pick(fileNumber, "Open first file", "Open second file", "Open third file");
}

wxString SaveFileDialogTitle(unsigned char fileNumber)
{
    return Pick(fileNumber, "Save first file", "Save second file", "Save third file");
}

// One message holds descriptions and patterns in pairs parted by "|"; a translation must keep the
// bars.
wxString OpenFileDialogWildcard() { return wxGetTranslation("All files (*.*)|*|Text files (*.txt)|*.txt"); }

wxString SaveFileDialogWildcard(const wxString& extension)
{
    if (extension.empty())
        return wxGetTranslation("All files (*.*)|*");
    // The lookup key is the finished text, "Files (*.TXT)|*.txt" for "txt", and a catalogue
    // without that entry gives the text back unchanged.
    return wxGetTranslation(wxString("Files (*.") + extension.Upper() + ")|*." + extension.Lower());
}

wxString BufferExtension(const wxChar* buffer)
{
    if (!buffer || !*buffer)
        return wxString();
    // wxFileName takes a leading dot as part of the name, so ".profile" has no extension.
    return wxFileName(wxString(buffer)).GetExt();
}

FileDialogStart OpenDialogStart(const wxString& remembered)
{
    if (!IsLocal(remembered))
        return {};
    if (wxFileName::FileExists(remembered))
        return SplitAtLastSlash(remembered);
    if (wxFileName::DirExists(remembered))
        return {remembered, wxString()};
    return {};
}

FileDialogStart SaveDialogStart(const wxString& remembered)
{
    if (IsLocal(remembered) && wxFileName::FileExists(remembered))
        return SplitAtLastSlash(remembered);
    return {};
}

wxString WithSaveExtension(const wxString& chosen, const wxString& extension)
{
    // "notes" with "txt" becomes "notes.TXT"; "notes.v2" already has an extension and stays as
    // chosen.
    if (extension.empty() || wxFileName(chosen).HasExt())
        return chosen;
    return chosen + "." + extension.Upper();
}

void CopyToFileNameBuffer(const wxString& path, wxChar* buffer)
{
    if (!buffer)
        return;
    // At most 4095 characters, which leaves the last place for the zero. The buffer must really
    // hold kFileNameBufferChars, as its size is not passed in.
    std::size_t n = std::min(path.length(), kFileNameBufferChars - 1);
    std::wmemcpy(buffer, path.wc_str(), n);
    buffer[n] = 0;
}

} // namespace vd
