// The question before a file without write permission is overwritten, and the permission lent for that write.
#pragma once

#include <string>
#include <vector>

namespace korta_util {

// 0: write the file (a writable or missing file, or a read-only one the user agreed to overwrite, whose owner
// now may write it: its old mode goes into `oldMode` and its native path into `widenedPath`); 1: skip it, with
// *pbNo 1 when the user declined and 0 when it could not be made writable (said to the user).
int AskToOverwriteReadOnly(const std::wstring& path, int* pbNo, std::string& widenedPath, unsigned& oldMode);
// What a run of copies does with a target nobody may write: replace it, leave it as it is, or stop the run.
enum class ReadOnlyReplace { kReplace, kLeave, kCancel };
// Whether a copy may take the place of `path`: kReplace at once for a writable or missing file or a link (the
// copy replaces the link itself); for a read-only file the user's answer, asked with a box that may remember it
// in `savedAnswer`, kept by the caller for the rest of its run. The copy replaces the file whole, so no mode is
// lent.
ReadOnlyReplace AskToReplaceReadOnly(const std::wstring& path, unsigned& savedAnswer);
// Gives a file widened by AskToOverwriteReadOnly its own mode back once it is written; nothing for an empty path.
void RestoreWidenedMode(std::string& widenedPath, unsigned oldMode);
// Whether a save of a pane may write `target`, chosen for it by name: its own file `own` or a missing one
// without a question; a file another pane of the session holds (`held`) refused, said to the user; any other
// existing file once the user agrees to replace it.
bool MayReplaceChosenFile(const std::wstring& target, const std::wstring& own,
                          const std::vector<std::wstring>& held = {});

} // namespace korta_util
