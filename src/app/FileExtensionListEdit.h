// The edits of the file extension lists window on its working copy of the application's extension list: the
// rows of one kind, merging an entry by its pattern, removing one, and the pattern of the active session's file.
#pragma once

#include <vector>

#include <wx/string.h>

#include "app/FileExtensions.h"

namespace korta_util {

// Two patterns alike but for case, by Unicode's rules: a Turkish locale's would keep "*.ini" from "*.INI".
bool SameExtensionPattern(const wxString& a, const wxString& b);
// The entries of one kind (1 text, 2 binary), in list order.
std::vector<stFilesExtensions> ExtensionsOfKind(const vdxList<stFilesExtensions>& list, unsigned short kind);
// The first entry whose pattern equals entry's, ignoring case and whatever its kind, takes entry's kind and
// description (keeping its own spelling, icon and flags); without one, entry is appended. False, and nothing
// changed, for an empty pattern.
bool MergeExtension(vdxList<stFilesExtensions>& list, const stFilesExtensions& entry);
// Takes out the first entry whose pattern equals pattern, ignoring case; false when none does.
bool RemoveExtension(vdxList<stFilesExtensions>& list, const wxString& pattern);
// "*." and the extension of the session's first file when it is a text or binary session and the file exists;
// "" otherwise.
wxString ActiveFramePattern(int compareMode, const wxString& firstFile);
// Patterns this short ("", "*.", "**") name no extension: the list read from the file leaves them out.
constexpr std::size_t kShortestExtensionPattern = 2;
// A pattern the add window refuses, as the list would drop it at the next start.
bool IsEmptyExtensionPattern(const wxString& pattern);
// The text as the extensions file can hold it: its line ends and field separators become blanks.
wxString StorableExtensionField(const wxString& text);

} // namespace korta_util
