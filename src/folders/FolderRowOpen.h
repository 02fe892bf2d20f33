// Opening a folder result row as a compare of its own: which paths the new session gets on each side and in
// which compare mode, from the row, the session's sides and the files the user picked beforehand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

struct directory_result_file_data;

namespace vd {

// A file picked from one pane to be a given side of the next open.
struct stRowOpenPick {
    std::wstring sName;
    std::wstring sPath; // the folder that holds it; empty: nothing picked
    unsigned char btType = 0;        // bit 0 a folder row, bit 1 picked in a pane that shows an archive
    unsigned char btInitialFrame = 0; // the pane it was picked in
};

// What the session knows of its sides.
struct stRowOpenSession {
    int iCompareMode = 0;              // 1 folder, 2 three-way folder, 7 synchronisation
    bool bFolderSet[3] = {};           // the session has a folder on that side
    bool bRemote[3] = {};              // that side is a remote one
    bool bShowsArchive[3] = {};        // that side's pane shows an archive
    bool bChecksum = false;            // checksums were asked for and confirmed
    wxString sSessionFolder[3];        // the session's folder of each side
    wxString sPanePath[3];             // the path each pane has loaded now
};

// What opening the row needs from the program.
struct stRowOpenServices {
    // The kind of a file: 1 text, 2 binary, 4 folder, 5 archive; anything else when it cannot be told.
    std::function<int(const wxString& path)> detectType;
    // The kind the program's extension list gives the pattern "*.ext"; 0 when it is not listed.
    std::function<int(const wxString& pattern)> extensionType;
    // Extracts a name from the archive a pane shows into a file of its own; false when that failed.
    std::function<bool(int pane, const wxString& name, const wxString& folder, wxString& extracted)> extract;
};

enum class RowOpenOutcome {
    Nothing,       // nothing to open; nothing is shown
    OnlyOneFile,   // the row is on no side of the session: the user is told
    ExtractFailed, // a file inside an archive could not be taken out; the extraction told the user
    NotAnArchive,  // a file named as an archive is not one: sTrouble says which and the user is told
    Open,          // a new session is asked for
};

struct stRowOpenPlan {
    RowOpenOutcome outcome = RowOpenOutcome::Nothing;
    bool bPicksTaken = false; // the picks were looked at: the caller empties them
    int iMode = 0;
    wxString paths[3];
    wxString sTrouble; // why nothing opened, for the user
    // Remote sides present in the new session: the folder controller keeps them in its undo list.
    std::vector<std::pair<int, wxString>> remoteOpened;
};

// The program's type detection and extension list, registered by the application for the row opens (their
// extract service stays unset: files inside archives are not taken out here).
void SetRowOpenTypeServices(stRowOpenServices services);
const stRowOpenServices& RowOpenTypeServices();

// The compare mode a row of type btType opens in from a session of iSessionMode, before the extension list.
int RowOpenModeOfType(int btType, int iSessionMode);

// Plans the open of row; the row's type is detected again where it is not known (its btAutodetect and the
// folder bit of its status are written). picks are the three picked slots. bRedetect forces the detection
// even of a known type.
stRowOpenPlan PlanRowOpen(directory_result_file_data& row, const stRowOpenSession& session,
                          const stRowOpenPick (&picks)[3], const stRowOpenServices& services, bool bRedetect);

} // namespace vd
