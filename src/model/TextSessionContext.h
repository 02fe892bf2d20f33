// What text-compare code needs of its session beyond the common session context: the session's line
// tables, its merge undo store, its file names and where merged blocks are reported.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/services/SessionContext.h"
#include "model/MergedBlockMark.h"

class CResult;
class CTextFile;
class CTextResultWrapper;
class CUndoRedo;
namespace korta_util {
class CVD_CPData;
}

namespace vd {

// The session frame of a text session implements this, and tests their own; a compare without a window has
// none, its front and tables read FixedCompareSettings.
class TextSessionContext : public SessionContext {
public:
    // The session's text line tables, or null when it has no text data front.
    virtual CTextResultWrapper* GetTextResultWrapper() const { return nullptr; }
    // The session's merge undo store, or null when it has none.
    virtual CUndoRedo* GetMergeUndoStore() const { return nullptr; }
    // The path of the session's file 1, 2 or 3 as the user gave it; empty when not set.
    virtual std::wstring GetFileName(int /*file*/) const { return {}; }
    // The difference result of the pair 1-2, or of the pair 2-3 with secondPair; null when there is none.
    virtual CResult* GetPairResult(bool /*secondPair*/) const { return nullptr; }
    // A merge step tells the views which block it merged.
    virtual void SetMergedBlock(const stMergedBlockMark& /*mark*/) {}
    // The merge undo store kept a record for table `frame`; `newStep` when the record opens a merge step, which
    // the session's general undo then takes back in its turn among the edits.
    virtual void MergeUndoRecorded(unsigned char /*frame*/, bool /*newStep*/) {}
    // The 0-based pane being loaded, or -1; a compare asked meanwhile is skipped.
    virtual int FrameToLoad() const { return -1; }
    // The compared file of frame 0, 1 or 2 and the Git base file; null outside text and Git sessions.
    virtual CTextFile* GetTextDocument(unsigned char /*frame*/) const { return nullptr; }
    virtual CTextFile* GetGitBaseDocument() const { return nullptr; }
    // The views wrap long lines: match and difference numbers then count the panes' wrapped rows.
    virtual bool WrapLongLines() const { return false; }
    virtual unsigned int GetWrappedMatchNumByVirtLineNum(unsigned char /*pane*/, int /*virt*/) const { return 0; }
    virtual unsigned int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char /*pane*/, int /*virt*/) const
    {
        return 0;
    }

    // What converting a compared file needs: the code-page descriptor the session keeps for file 1, 2 or 3
    // (null when it keeps none), and whether the file is a temporary file of pasted text (never detected).
    virtual korta_util::CVD_CPData* GetCPData(int /*file*/) { return nullptr; }
    virtual bool IsSnippetsTempFile(int /*file*/) const { return false; }
    // Tells the session the code page found for a pane (1-based).
    virtual void SetCodePage(int /*pane*/, const korta_util::CVD_CPData& /*cpData*/, bool /*bUpdate*/) {}
    // Asks whether a file with mixed line terminators is to be normalised: true with the chosen mode
    // (0 CR LF, 1 CR, 2 LF). Without anyone to ask, the file is left as it is.
    virtual bool ShowInconsistentLineEndingsDialog(const std::wstring& /*name*/, int& /*mode*/,
                                                   std::uint64_t /*crlf*/, std::uint64_t /*cr*/,
                                                   std::uint64_t /*lf*/)
    {
        return false;
    }
    // The backup as the application's backup settings say.
    int CreateBackUp(const wchar_t* path) override;
    // Merged lines take the line terminators of the file they go into (above 0) or keep their own (0).
    virtual int ConvertMergedLineEndings() const { return 0; }
    // A Git conflict marker line: 1 remote, 2 local, 3 divider; empty for other kinds.
    virtual std::string GetGitMarker(int /*kind*/) const { return {}; }
    // The base part ("|||||||" line and base lines) of the conflict with that Git time id; empty for none.
    virtual std::string GetGitBaseSection(unsigned long long /*ullTimeId*/) const { return {}; }
};

// The line tables of a session, or null when the session is none or not a text session.
inline CTextResultWrapper* TextResultWrapperOf(const SessionContext* session)
{
    const auto* text = dynamic_cast<const TextSessionContext*>(session);
    return text ? text->GetTextResultWrapper() : nullptr;
}

} // namespace vd
