// Where the Open dialog of a text pane starts.
#pragma once

#include <string>

namespace vd {

// The start folder of pane 1, 2 or 3 (empty for another pane: it gets none). With `atPanePath` the dialog starts
// at the path the pane shows, else at the last path used for the session's compare mode, falling back on the
// shown path; with neither, at `home`. Pane 2 without a shown path follows pane 1's start folder when it has one,
// so the second file is looked for beside the first. A pane that would start at `home` while `besideFile`, the
// file another pane holds, is set starts in that file's folder instead.
std::wstring OpenStartFolder(int pane, bool atPanePath, const std::wstring& shown, const std::wstring& pane1Start,
                             const std::wstring& lastUsed, const std::wstring& home,
                             const std::wstring& besideFile = std::wstring());

} // namespace vd
