// Writing the stored form of a session (its settings string) from the record
// and what its frame shows.
#pragma once

#include <array>
#include <string>

class vdSessionDetails;

// What the writer takes from the session's frame rather than its record.
struct stSessionSettingsSource {
    std::wstring* pFrameUUID = nullptr;    // the frame's UUID; a new one is made when it is empty
    bool bSnippets = false;                // a session of pasted text is never stored
    std::array<std::wstring, 3> paneFiles; // the names the panes show (files, folders or tables)
    std::array<std::wstring, 3> columnsData; // the column layouts of folder panes
    // The folder panes' hidden paths as the session's folder controller holds them; when not given, the ones
    // the record read from a stored session.
    std::array<std::wstring, 3> hidePaths;
    bool bHidePaths = false;
    int iShowMode = 0;                     // the text show filter
    bool bGitConflictOrDiffMode = false;   // a Git session stores its result path as the third input
};

// The settings string of the session; empty when it has no record or is a
// pasted-text session. A compare mode outside 1 to 9 writes only the UUID.
std::wstring GetSessionSettings(vdSessionDetails* pDetails, const stSessionSettingsSource& source);

// The option values of the stored form, each a set of bits of record members.
int GetTextCompareOptionValue(const vdSessionDetails& d);
int GetIgnoreOptionValue(const vdSessionDetails& d);
int GetMiscellaneousValue(const vdSessionDetails& d);
