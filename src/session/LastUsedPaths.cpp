// vdCompareSession: the last used paths of each compare mode, where the panes' open dialogs start.
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/CompareSession.h"

namespace {

// Maps a compare mode to one of three groups of settings and a pane count, then reads or stores
// one path per pane in the program's configuration. Modes of the same group share their paths, so
// a two-pane compare and a three-pane one of that group start from the same first two. A mode
// without a group neither reads nor stores anything.
enum class Kind { None, Folders, Files, Binaries };

// Which settings a compare mode keeps its last used paths in, and for how many panes.
Kind KindOf(int compareMode, int& panes)
{
    // Set before the mode is looked up, so the count is written even when the answer is None.
    panes = korta_util::Is3WayMode(compareMode) ? 3 : 2;
    switch (compareMode) {
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_3WAY:
    case VD_MODE_FOLDER_SYNC: return Kind::Folders;
    case VD_MODE_TEXT:
    case VD_MODE_TEXT_3WAY:
    case VD_MODE_TABLE: return Kind::Files;
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: return Kind::Binaries;
    default: return Kind::None;
    }
}

// The last branch of each group takes every other pane number: binaries keep two paths, so pane 3
// would read the second one again.
wxString Read(const vdConfig& c, Kind kind, int pane)
{
    switch (kind) {
    case Kind::Folders:
        return pane == 1 ? c.LastUsedFolder1Path() : pane == 2 ? c.LastUsedFolder2Path() : c.LastUsedFolder3Path();
    case Kind::Files:
        return pane == 1 ? c.LastUsedFile1Path() : pane == 2 ? c.LastUsedFile2Path() : c.LastUsedFile3Path();
    case Kind::Binaries: return pane == 1 ? c.LastUsedBinaryFile1Path() : c.LastUsedBinaryFile2Path();
    default: return wxString();
    }
}

// Picks panes the same way as Read, so a path comes back for the pane it was stored for;
// Kind::None matches no branch and stores nothing.
void Store(vdConfig& c, Kind kind, int pane, const wxString& path)
{
    if (kind == Kind::Folders && pane == 1)
        c.SetLastUsedFolder1Path(path);
    else if (kind == Kind::Folders && pane == 2)
        c.SetLastUsedFolder2Path(path);
    else if (kind == Kind::Folders)
        c.SetLastUsedFolder3Path(path);
    else if (kind == Kind::Files && pane == 1)
        c.SetLastUsedFile1Path(path);
    else if (kind == Kind::Files && pane == 2)
        c.SetLastUsedFile2Path(path);
    else if (kind == Kind::Files)
        c.SetLastUsedFile3Path(path);
    else if (kind == Kind::Binaries && pane == 1)
        c.SetLastUsedBinaryFile1Path(path);
    else if (kind == Kind::Binaries)
        c.SetLastUsedBinaryFile2Path(path);
}

} // namespace

void vdCompareSession::GetLastUsedPaths(wxString& getLastPath1, wxString& getLastPath2, wxString& getLastPath3,
                                        int compareMode)
{
    int panes = 0;
    const Kind kind = KindOf(compareMode, panes);
    // The caller's three strings keep what they held, so a default put there beforehand survives.
    if (kind == Kind::None)
        return;
    const vdConfig& config = *vdConfig::Instance();
    getLastPath1 = Read(config, kind, 1);
    getLastPath2 = Read(config, kind, 2);
    // With two panes the third string is emptied, not left alone, even if a three-pane compare has
    // stored a third path.
    getLastPath3 = panes == 3 ? Read(config, kind, 3) : wxString();
}

void vdCompareSession::SetLastUsedPaths(const wxString& saveLastPath1, const wxString& saveLastPath2,
                                        const wxString& saveLastPath3, int compareMode)
{
    int panes = 0;
    const Kind kind = KindOf(compareMode, panes);
    if (kind == Kind::None)
        return;
    vdConfig& config = *vdConfig::Instance();
    const wxString* given[3] = {&saveLastPath1, &saveLastPath2, &saveLastPath3};
    // Stops at the mode's pane count, so a third path given with a two-pane mode is ignored and
    // the stored one stays. An empty path is skipped too: given "a", "" and "c" in a two-pane
    // mode, only pane 1 is stored.
    for (int pane = 1; pane <= panes; ++pane)
        if (!given[vd::ZeroBasedOf(pane)]->empty())
            Store(config, kind, pane, *given[vd::ZeroBasedOf(pane)]);
}
