// What the session and its compare job need of the text controller that the session owns: its line tables,
// compared files, difference lists and merge undo store. The text controller implements it; the session area
// builds below the text area and reaches the controller only through here.
#pragma once

#include <memory>
#include <string>

class CMainTextWrapper;
class CResult;
class CTextFile;
class CUndoRedo;

class vdTextCompareTarget {
public:
    virtual ~vdTextCompareTarget() = default;

    virtual CMainTextWrapper* GetMTW() const = 0;
    // The compared file of input 1..3, null when none is loaded.
    virtual CTextFile* GetDocument(int pane) const = 0;
    // The difference lists: inputs 1 and 2, inputs 2 and 3 (input 2 on the left).
    virtual CResult* GetResult12() const = 0;
    virtual CResult* GetResult23() const = 0;
    virtual CUndoRedo* GetUndoRedo() const = 0;

    // Makes input 1..3 read the file at path; an empty path, or one that names no readable file, leaves the
    // input without a file so that a compare reports it instead of comparing an older file.
    virtual void SetInputFile(int input, const std::wstring& path) = 0;
    // Input 1..3 is read from its file again: the merges and edits it held went with its old text.
    virtual void DropInputChanges(int input) = 0;
    // Puts a compare's new lists in place and hands back the ones they replace.
    virtual void ExchangeResults(std::unique_ptr<CResult>& r12, std::unique_ptr<CResult>& r23) = 0;
    // The common base of a Git merge, null when none is loaded; SetGitBaseFile works as SetInputFile does.
    virtual CTextFile* GetGitBaseDocument() const { return nullptr; }
    virtual void SetGitBaseFile(const std::wstring& /*path*/) {}
    // The conflict part of a Git session's summary line ("; 2 Git Conflict(s)"); empty when there is none.
    virtual std::wstring GetGitConflictsSummary() const { return {}; }
};
