// What an edit of a text session's settings (the properties dialog) asks of the open session showing it.
#pragma once

#include <array>
#include <string>

class vdSessionDetails;

namespace vd {

// The settings of a text session whose change the open session must act on, taken from its record.
struct TextSessionSettings {
    std::array<std::wstring, 3> inputs;
    bool wrap = false;
    bool relationLines = false;
    bool scaledMap = false;
    // What the rows look like: tab width, tabs and terminators shown, empty lines marked, highlighting.
    std::wstring display;
    // What the compare reads: ignore options and rules, column ranges, block size, character pairing.
    std::wstring compare;

    static TextSessionSettings Of(const vdSessionDetails& d);
};

// What one edit needs, from the settings before and after it.
struct TextSettingsChange {
    bool newFiles = false;  // an input names another file: load again
    bool recompare = false; // the compare reads other options
    bool redraw = false;    // the rows look different
    bool wrap = false;      // word wrap switched
    bool relationLines = false;
    bool scaledMap = false;

    static TextSettingsChange Between(const TextSessionSettings& before, const TextSessionSettings& after);
    bool Any() const { return newFiles || recompare || redraw || wrap || relationLines || scaledMap; }
};

} // namespace vd
