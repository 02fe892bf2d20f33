// stFilesToLoad: the files offered for and picked into a session's panes before they are loaded.
#pragma once

#include <string>

struct stFileToLoad {
    std::wstring sName;
    std::wstring sPath;
    unsigned char btType = 0;
    unsigned char btInitialFrame = 0;

    void Clear() { *this = stFileToLoad(); }
    // The file the pick names: its folder and its name, or the path alone when it holds the whole path.
    std::wstring FullPath() const;
};

struct stFilesToLoad {
    stFileToLoad aiCandidate1, aiCandidate2, aiCandidate3;
    stFileToLoad aiSelectedFile1, aiSelectedFile2, aiSelectedFile3;
    // The pick under way, not yet bound to a pane.
    std::wstring sName;
    std::wstring sPath;
    unsigned char btType = 0;
    unsigned char btInitialFrame = 0;

    // For pane 1..3 empties its candidate (bCandidate) and its selection (bSelected); any other number empties
    // the pick under way, whatever the flags say.
    void Reset(int bSelected, int bCandidate, unsigned char btFile);
    // Pane 1..3's candidate or selection; null for any other number.
    stFileToLoad* Candidate(unsigned char btFile);
    stFileToLoad* Selected(unsigned char btFile);
    // A row pointed at in pane btSelectedFrame offers each side it has (a name and a non-empty folder) as that
    // pane's candidate (a folder row without its name); the pick under way becomes the pointed pane's side
    // (with btSelectedFrame 0 the last side offered). All names null: nothing changes.
    void SetCandidates(unsigned char btSelectedFrame, const wchar_t* const (&names)[3],
                       const wchar_t* const (&paths)[3], const unsigned char (&types)[3]);
};
