// Shortening a long path to fit a box by putting "(...)/" in place of middle folders, in character-width arithmetic.
#pragma once

#include <functional>
#include <string>
#include <vector>
#include <wx/string.h>

// One component of a path being shortened.
struct stAbbriviateItem {
    std::wstring wsFile_;  // the text from the component's start; its first nCharLength_ characters count
    int nCharLength_ = 0;  // characters of the component, its trailing "/" included
    int nPixLength_ = 0;   // estimated width: characters times the average character width
    bool bRemoved_ = false;
};

namespace vd {

// The marker put in place of the removed middle folders.
inline constexpr const wchar_t* kShortenMarker = L"(...)/";

// Cuts a path (without its trailing "/") into components after each "/", each keeping its "/".
std::vector<stAbbriviateItem> SplitForShortening(const wxString& path, int avgCharWidth);

// Shortens `path` for `room` pixels: nothing unless room is above 0 and below the path's estimated
// width; paths of fewer than four components stay. Middle components go one at a time until what
// is left plus the marker's measured width fits, or three components are left. A result no shorter
// than the path is dropped. Returns whether `shortened` received a new text.
// Removes item nItem (from 0) when it exists; the other items' characters go to nTotalChars and their
// pixels are returned. A null list gives 0.
int RemoveAbbItem(std::vector<stAbbriviateItem>* pList, int nItem, int& nTotalChars);

bool ShortenPathForRoom(const wxString& path, int room, int avgCharWidth, int markerWidth, wxString& shortened);

// For a box too narrow for the root and the name around "(...)/": the marker followed by as many of the last
// folders as fit `room` with the name, measured by `measure`; the name alone when even "(...)/name" does not fit.
// The path loses a trailing "/" first; a path without "/" comes back as it is.
wxString FitPathTail(const wxString& path, int room, const std::function<int(const wxString&)>& measure);

} // namespace vd
