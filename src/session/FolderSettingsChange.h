// What an edit of a folder session's settings (the properties dialog) asks of the open session showing it.
#pragma once

#include <array>
#include <string>

class vdSessionDetails;

namespace vd {

// The settings of a folder session whose change the open session acts on, taken from its record.
struct FolderSessionSettings {
    std::array<std::wstring, 3> inputs;
    int hide = 0;
    bool shortRoot = false;
    // What the compare reads: method, recursion, checksums, type filter, timestamps, text ignore options.
    std::wstring compare;

    static FolderSessionSettings Of(const vdSessionDetails& d);
};

// What one stored edit needs. A stored page always asks for a new scan: the rows on screen were read under the
// settings the session had before, whichever of them changed.
struct FolderSettingsChange {
    bool stored = false;
    std::array<bool, 3> newInput{}; // the input of the side names another folder
    bool refill = false;            // the rows shown are chosen or labelled differently
    bool recompare = false;         // the compare reads other options

    static FolderSettingsChange Between(const FolderSessionSettings& before, const FolderSessionSettings& after,
                                        bool stored);
};

} // namespace vd
