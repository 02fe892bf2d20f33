// Tab captions of compare sessions: the display name of an input, the name of a Git pair, the caption,
// and shortening a text to a column with "...".
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class vdCompareSession;
class vdSessionDetails;

// The last component of a path; a root, or a remote address ending in its host, keeps a readable form.
std::wstring GetTabName(const std::wstring& path);
// The longest common beginning of the names of a Git merge pair (their _REMOTE/_LOCAL suffixes cut),
// with the first one's extension; empty when there is none.
std::wstring GitPairCommonName(const std::wstring& part1, const std::wstring& part2);
// What the tab says of a pair git's diff tool gave for a file added or deleted ("name (added)"): the file there
// is and what git meant by the side it named the null device for; empty when no side is absent.
std::wstring GitAbsentSideCaption(const vdSessionDetails& details);
// The caption built from the session's given inputs ("left.txt | right.txt").
std::wstring GetTabCaptionName(const vdCompareSession& session);
// The caption of the session's tab: the mode title without inputs or for a review, else the inputs.
std::wstring BuildTabCaption(const vdCompareSession& session);

// Shortens a text so that, followed by "...", it fits nColumnLen pixels after an indent of nOffset pixels,
// as measured; at most nSymbols - 1 characters. A text that fits, or of one character, stays as it is.
std::wstring MakeShortString(const std::wstring& text, std::size_t nSymbols, int nColumnLen, int nOffset,
                             const std::function<int(const std::wstring&)>& measure);
