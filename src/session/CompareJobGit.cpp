// The Git path of the compare job: a conflicted file split into its two sides (or resolved to one of them), a
// two-way Git diff, and a merge against the common base, each leaving its list and the merged working copy
// for the views.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/intl.h>

#include "engines/GitConflictCompare.h"
#include "engines/GitResultFile.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/ProgramEvents.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/TextResultWrapper.h"
#include "session/CompareJobSteps.h"
#include "session/GitMergeList.h"
#include "session/GitPathKind.h"

namespace job_steps {

namespace {

// Update bits of the parameter block's compare mode: what a merge step asks of the list before the views
// are set up again.
constexpr int kGitMergeStep = 0x40;
constexpr int kGitRestore = 0x80;
constexpr int kGitAcceptAll = 0x300;
constexpr int kGitKeepList = 0x400;
std::string Native(const std::wstring& path) { return std::string(wxString(path).fn_str()); }

// What the merge list reads of the texts: the local (table 0) and the remote (table 1) lines, terminators
// included, a line past a table's end reading as empty; and the base, which table 3 holds until the merged
// working copy takes its place.
GitMergeTexts MergeTextsOf(CTextResultWrapper* lines)
{
    GitMergeTexts texts;
    if (!lines)
        return texts;
    const auto text = [lines](unsigned char table, wxInt64 index) {
        unsigned int length = 0;
        const char* line = lines->GetLine(table, static_cast<int>(index + 1), 1, length);
        return line ? std::string_view(line, length) : std::string_view();
    };
    texts.sameLines = [text](wxInt64 local0, wxInt64 local1, wxInt64 remote0, wxInt64 remote1) {
        if (local1 - local0 != remote1 - remote0)
            return false;
        for (wxInt64 i = 0; i < local1 - local0; ++i)
            if (text(0, local0 + i) != text(1, remote0 + i))
                return false;
        return true;
    };
    // Only the rest after a last line feed is an empty line: every other line holds at least its terminator.
    texts.baseLines = lines->GetRealCount(3);
    if (texts.baseLines > 0 && text(3, texts.baseLines - 1).empty())
        --texts.baseLines;
    return texts;
}

bool TempFile(vdCompareSession& s, std::wstring& name)
{
    if (s.CreateEmptyTempFile(name, 1))
        return true;
    s.m_sCompareError = _("Cannot create temporary files for the comparison.").ToStdWstring();
    return false;
}

// Git sessions keep their tables in memory: the base table always lives there, and the merged file is
// rebuilt from the other tables. A refresh makes the tables anew; renewed says whether they were.
bool SetUpWrapper(vdCompareSession& s, vdSessionDetails& d, CMainTextWrapper& wrapper, bool* renewed = nullptr)
{
    s.ResetSwitchTextCompareIgnore();
    const bool anew = !wrapper.IsWrapperExist() || wrapper.GetForceToRefill(true);
    if (renewed)
        *renewed = anew;
    if (anew) {
        if (!wrapper.CreateWrapper(1, 0)) {
            s.m_sCompareError = _("Cannot create temporary files for the comparison.").ToStdWstring();
            return false;
        }
        d.m_bTMLargeFile = 0;
    }
    wrapper.SetFMSMode(false);
    wrapper.SetFST(d.IsFileNameSet(1), d.IsFileNameSet(2), d.IsFileNameSet(3));
    return true;
}

// Reads the inputs; false, with the reason, when one could not be read.
bool Convert(vdCompareSession& s, CMainTextWrapper& wrapper, const std::vector<std::vector<unsigned char>>& tablesOf,
             bool bOutputMode, CTextFile* base)
{
    s.m_bForbidStatusUpdate = true;
    const int converted = ConvertInputs(s, tablesOf, bOutputMode, false, base);
    s.m_bForbidStatusUpdate = false;
    if (converted == 0 && !s.IsStopRequested())
        return true;
    DropTables(s, wrapper);
    if (s.IsStopRequested())
        return false;
    if (converted > 0)
        s.m_sCompareError = L"Unable to Run thread";
    else
        SetCannotLoad(s);
    return false;
}

// The office or PDF base of a merge is read from its own text, converted from the base's own path.
bool OpenBaseDocument(vdCompareSession& s, vdSessionDetails& d, const std::wstring& basePath)
{
    if (basePath.empty() || vdSessionDetails::GetNonTXTType(basePath) == 0)
        return true;
    if (d.IsNonTXTOpened(vdSessionDetails::kGitBaseSlot, d.m_wNonTXTGitBaseFile, false, nullptr, false, true, nullptr,
                         0, nullptr, nullptr, true))
        return true;
    wxString notice = _("The document %filename% could not be converted to text.");
    notice.Replace("%filename%", basePath);
    s.m_sCompareError = notice.ToStdWstring();
    return false;
}

// Puts the list into the controller for the views.
void Install(vdCompareSession& s, vdTextCompareTarget& data, std::unique_ptr<CResult> list)
{
    list->Reset();
    list->UpdateAuxTable();
    s.GetSessionDetails()->m_nNumBlocks = CountBlocks(list.get());
    std::unique_ptr<CResult> none;
    s.m_bCriticalSection = 1;
    data.ExchangeResults(list, none);
    s.m_bCriticalSection = 0;
}

// The merged text is saved in the encoding its base was read in. A base read in a code page (plain ASCII reads
// as US-ASCII, accented text as ISO 8859-1, say) writes no mark: a text the merge gave a side's UTF-8 mark is
// saved as that side is, in UTF-8, which holds every character the code page does.
void SaveMarkedMergeAsUtf8(vdSessionDetails& d, const CTextResultWrapper& w)
{
    korta_util::CVD_CPData& merged = d.m_cpData[2];
    if (!w.HasUtf8Mark(3) || merged.IsUTF8CT() || merged.IsUnicodeCT())
        return;
    for (const korta_util::CVD_CPData* side : {&d.m_cpData[0], &d.m_cpData[1]}) {
        if (!side->IsUTF8CT())
            continue;
        merged.iConversionType_ = side->iConversionType_;
        merged.uiCodePage_ = side->uiCodePage_;
        merged.wsCodePageName_ = side->wsCodePageName_;
        merged.wsCategory_ = side->wsCategory_;
        return;
    }
}

// Writes the side of the conflicted file that a take-one-side request keeps over the conflicted file itself.
bool SaveKeptSide(vdCompareSession& s, vdSessionDetails& d, CMainTextWrapper& wrapper, vdTextCompareTarget& data,
                  unsigned char save)
{
    CTextFile* side = data.GetDocument((save & 1) ? 1 : 2);
    unsigned char table = (save & 1) ? 0 : 1;
    CTextResultWrapper* tables = wrapper.GetTextData(table, false, false);
    const std::wstring target = d.GetFileName(3);
    if (side && tables) {
        side->m_btFileNum = table;
        if (tables->FromUTF8_Convertor(side, target.c_str(), d.m_cpData[2], -1, &s, true, nullptr, 0)) {
            s.m_bKeptSideSaved = true;
            return true;
        }
    }
    wxString notice = _("Cannot save the file %filename%.");
    notice.Replace("%filename%", target);
    s.m_sCompareError = notice.ToStdWstring();
    return false;
}

// Applies a merge step's update bits to the list; whether the step was a merge update, false in *failed when the
// result file could not be read again.
bool ApplyUpdates(vdCompareSession& s, const stCompareParams& p, CResult& list, CMainTextWrapper& wrapper,
                  bool bOutputMode, bool& failed)
{
    failed = false;
    const int mode = p.iCompareMode;
    if (mode & kGitMergeStep) {
        list.UpdateGitMerge(static_cast<int>(p.uiResulNumToUpdateFrom), static_cast<int>(p.lFrom),
                            static_cast<int>(p.lTo), p.bAddGitLines, p.bUpdateGitFileA ? 1u : 2u);
        wrapper.UpdateRealLineCount(3);
    } else if (mode & kGitAcceptAll) {
        list.UpdateGitAcceptAll(p.bAddGitLines, p.bUpdateGitFileA);
    } else if (mode & kGitRestore) {
        list.ResetGitMerge();
    }
    // Restoring brings the result file back as it is on disk.
    if ((mode & kGitRestore) && s.GetTextMode()->GetDocument(3)) {
        wrapper.ResetConvertToUTF8(3);
        failed = !Convert(s, wrapper, {{}, {}, {3}}, bOutputMode, nullptr);
    }
    return (mode & (kGitMergeStep | kGitRestore | kGitAcceptAll | kGitKeepList)) != 0;
}

// Sets the views up on the list the controller now holds; VD_COMPARE_DONE lets the common end follow.
int Finish(JobRun& run, bool bOutputMode)
{
    vdCompareSession& s = run.session;
    vdSessionDetails& d = *s.GetSessionDetails();
    vdTextCompareTarget& data = *s.GetTextMode();
    CMainTextWrapper& wrapper = *data.GetMTW();
    CResult* list = data.GetResult12();
    CTextFile* third = data.GetDocument(3) ? data.GetDocument(3) : data.GetGitBaseDocument();
    if (!list || !data.GetDocument(1) || !data.GetDocument(2) || !third) {
        SetCannotLoad(s);
        return run.EndFailed();
    }
    bool failed = false;
    const bool mergeUpdate = ApplyUpdates(s, *run.params, *list, wrapper, bOutputMode, failed);
    if (failed || s.IsStopRequested())
        return run.EndFailed();
    if (wrapper.Init(list, nullptr, data.GetDocument(1), data.GetDocument(2), third, true, mergeUpdate) != 1) {
        if (!s.IsStopRequested())
            SetCannotLoad(s);
        DropTables(s, wrapper);
        return run.EndFailed();
    }
    const bool loadOnly = run.params->bNoCompareOnLoad != 0;
    if (!(run.params->iCompareMode & (kGitMergeStep | kGitAcceptAll)) && !loadOnly) {
        bool abortOnNoMemory = false;
        wrapper.InitHL(12, list, abortOnNoMemory);
        if (abortOnNoMemory || s.IsStopRequested()) {
            DropTables(s, wrapper);
            return run.EndFailed();
        }
    }
    d.m_bCompareNothing = loadOnly;
    d.m_bSame = !loadOnly && d.m_nNumBlocks == 0;
    d.m_i64NumBytes1 = static_cast<std::int64_t>(data.GetDocument(1)->GetFileSize());
    d.m_i64NumBytes2 = static_cast<std::int64_t>(data.GetDocument(2)->GetFileSize());
    if (!s.PostAndWait(vdxEVT_INIT_ALL) || s.IsStopRequested())
        return run.EndFailed();
    return VD_COMPARE_DONE;
}

// A file with conflict markers: its two sides become inputs 1 and 2, one block per conflict; with a
// take-one-side request the kept side is written over the conflicted file instead of being shown.
int SingleFile(JobRun& run, bool bOutputMode)
{
    vdCompareSession& s = run.session;
    vdSessionDetails& d = *s.GetSessionDetails();
    vdTextCompareTarget& data = *s.GetTextMode();
    CMainTextWrapper& wrapper = *data.GetMTW();
    const unsigned char save = run.params->btAuxFlags & 3;
    if (!d.IsFileNameSet(3)) {
        SetCannotLoad(s);
        return run.EndFailed();
    }
    if (!OpenDocuments(s, d, 3))
        return run.EndFailed();
    // The sides are written to files of the session's own; the conflicted file is only ever read here.
    for (int side = 1; side <= 2; ++side) {
        if (d.IsFileNameSet(side) && data.GetDocument(side))
            continue;
        std::wstring name;
        if (!TempFile(s, name))
            return run.EndFailed();
        d.SetFileName(side, name);
        data.SetInputFile(side, name);
    }
    data.SetInputFile(3, d.GetFileName(3));
    if (!data.GetDocument(3)) {
        SetCannotLoad(s);
        return run.EndFailed();
    }
    if (!SetUpWrapper(s, d, wrapper))
        return run.EndFailed();
    // The table of the conflicted file is replaced by the merged text at each split: read it again.
    wrapper.ResetConvertToUTF8(3);
    if (!Convert(s, wrapper, {{}, {}, {3}}, bOutputMode, nullptr))
        return run.EndFailed();
    // The sides are texts of the conflicted file, never read themselves: they show its encoding and terminators.
    for (int side = 1; side <= 2; ++side) {
        d.m_cpData[vd::ZeroBasedOf(side)] = d.m_cpData[2];
        if (!bOutputMode)
            s.SetCodePage(side, d.m_cpData[2], true);
    }

    auto list = std::make_unique<CResult>(&s);
    if (run.params->bNoCompareOnLoad == 0) {
        std::wstring merged;
        if (!TempFile(s, merged))
            return run.EndFailed();
        stGitConflictSplit split;
        if (CompareGit(&s, vd::TextCompareRequestOf(&s), list.get(), Native(d.GetFileName(1)), Native(d.GetFileName(2)),
                       Native(merged), &split) != 0) {
            if (!s.IsStopRequested())
                s.m_sCompareError =
                    _("The sides of the conflicted file could not be written to temporary files.").ToStdWstring();
            DropTables(s, wrapper);
            return run.EndFailed();
        }
        d.Git().SetGitFileGotten(vd::GitPathKind::Result, true);
        // A save writes conflicts left open back with the markers the file had.
        for (int kind = VD_GIT_MARKER_REMOTE; kind <= VD_GIT_MARKER_DIVIDER; ++kind)
            if (!split.markers[kind].empty())
                d.Git().SetGitMarker(kind, split.markers[kind].c_str());
        d.Git().SetGitBaseSections(std::move(split.bases));
    }
    if (s.IsStopRequested()) {
        DropTables(s, wrapper);
        return run.EndFailed();
    }
    if (save) {
        const bool saved = SaveKeptSide(s, d, wrapper, data, save);
        wrapper.CloseAllFileData();
        return saved ? run.FailAtStart() : run.EndFailed();
    }
    Install(s, data, std::move(list));
    return Finish(run, bOutputMode);
}

// A Git diff of two versions, or a merge of local and remote against their base; the merged working copy
// takes table 3.
int DiffOrMerge(JobRun& run, bool bOutputMode, bool refillIgnore)
{
    vdCompareSession& s = run.session;
    vdSessionDetails& d = *s.GetSessionDetails();
    vdTextCompareTarget& data = *s.GetTextMode();
    CMainTextWrapper& wrapper = *data.GetMTW();
    if (!OpenDocuments(s, d, 2) || !OpenBaseDocument(s, d, d.Git().GetGitFilePath(vd::GitPathKind::Base)))
        return run.EndFailed();
    // A converted input or base is read from its text, which its path now names.
    const std::wstring basePath = d.Git().GetGitFilePath(vd::GitPathKind::Base);
    for (int n = 1; n <= 3; ++n)
        data.SetInputFile(n, d.IsFileNameSet(n) ? d.GetFileName(n) : std::wstring());
    data.SetGitBaseFile(basePath);
    CTextFile* base = data.GetGitBaseDocument();
    if (!basePath.empty() && !base) {
        SetCannotLoad(s);
        return run.EndFailed();
    }
    // An empty base is a base all the same (the file is new on both sides): taken for none, a merge would keep
    // neither side's added lines. Only a diff, which merges nothing, passes an empty one by.
    const bool merge = base && (base->GetFileSize() > 0 || (!s.IsGitDiffMode() && !s.IsGitVersionMode()));
    if (!data.GetDocument(1) || (!data.GetDocument(2) && !merge)) {
        SetCannotLoad(s);
        return run.EndFailed();
    }
    bool renewed = false;
    if (!SetUpWrapper(s, d, wrapper, &renewed))
        return run.EndFailed();
    // A list the controller holds is kept, with the tables and the merged copy it describes, unless the ignore
    // rules changed or the tables were made anew: a merge step recompares nothing.
    const bool compare = run.params->bNoCompareOnLoad == 0 && (!data.GetResult12() || refillIgnore || renewed);
    if (!compare && data.GetResult12() && !renewed)
        return s.IsStopRequested() ? run.EndFailed() : Finish(run, bOutputMode);
    if (!Convert(s, wrapper, {{0}, {1}, {}}, bOutputMode, merge ? base : nullptr))
        return run.EndFailed();
    auto list = std::make_unique<CResult>(&s);
    int error = 0;
    auto endFailed = [&](const int code) {
        DropTables(s, wrapper);
        return run.EndFailed(code == kEngineOutOfMemory ? VD_COMPARE_OUT_OF_MEMORY : VD_COMPARE_FAILED);
    };
    std::wstring working;
    if (!TempFile(s, working))
        return run.EndFailed();
    // The diff tool names no result file: the merged working copy stands as the third input.
    if (!merge && !data.GetDocument(3))
        data.SetInputFile(3, working);
    if (!merge) {
        if (compare && RunEngine(s, 0, 1, *list, error, 0, true, 0) == EngineOutcome::Ended)
            return endFailed(error);
        // Marked produced only once it is written: a later run would set up a merged file never made.
        if (CreateGitResultFile(&s, vd::TextCompareRequestOf(&s), list.get(), Native(working)) == 0)
            d.Git().SetGitFileGotten(vd::GitPathKind::Result, true);
        else if (!s.IsGitDiffMode() && !s.IsGitVersionMode()) {
            s.m_sCompareError = _("Cannot create temporary files for the comparison.").ToStdWstring();
            return endFailed(0);
        }
    } else {
        CResult local(&s), remote(&s);
        if (compare && (RunEngine(s, 0, vdSessionDetails::kGitBaseSlot, local, error, 0, false, 1) ==
                            EngineOutcome::Ended ||
                        RunEngine(s, 1, vdSessionDetails::kGitBaseSlot, remote, error, 0, false, 2) ==
                            EngineOutcome::Ended))
            return endFailed(error);
        // The remote list reads with the base on its first side, as the local one does on its second.
        MirrorResult(remote);
        CombineGitMergeLists(local, remote, *list, MergeTextsOf(vd::TextCompareRequestOf(&s).pLines));
        if (CreateGitBaseResultFile(&s, vd::TextCompareRequestOf(&s), list.get(), Native(working)) != 0) {
            if (!s.IsStopRequested())
                s.m_sCompareError = _("Cannot create temporary files for the comparison.").ToStdWstring();
            return endFailed(0);
        }
        SaveMarkedMergeAsUtf8(d, *vd::TextCompareRequestOf(&s).pLines);
        d.Git().SetGitFileGotten(vd::GitPathKind::Result, true);
    }
    if (s.IsStopRequested())
        return endFailed(0);
    Install(s, data, std::move(list));
    return Finish(run, bOutputMode);
}

} // namespace

int GitPath(JobRun& run, bool bOutputMode)
{
    vdCompareSession& s = run.session;
    vdSessionDetails& d = *s.GetSessionDetails();
    vdTextCompareTarget& data = *s.GetTextMode();
    if (bOutputMode)
        s.m_bForbidAnyProgresses = true;
    const bool refillIgnore = d.Git().GetGitIgnoreRefill();
    d.Git().SetGitIgnoreRefill(false);
    // A conflicted file named only as the merge result is the session's third input.
    if (s.IsSingleFileGitMode() && !d.IsFileNameSet(3) && !d.Git().GetGitFilePath(vd::GitPathKind::Result).empty())
        d.SetFileName(3, d.Git().GetGitFilePath(vd::GitPathKind::Result));
    // A merged file an earlier run produced is set up as it stands; a merge step only brings its list and the
    // merged text up to date, whatever else asked for the files to be read again.
    const bool mergeStep = (run.params->iCompareMode & (kGitMergeStep | kGitRestore | kGitAcceptAll | kGitKeepList)) != 0;
    if (d.Git().GetGitFileGotten(vd::GitPathKind::Result) && data.GetResult12() && data.GetMTW()->IsWrapperExist() &&
        (mergeStep || !data.GetMTW()->GetForceToRefill(false)) && (run.params->btAuxFlags & 3) == 0 && !refillIgnore)
        return Finish(run, bOutputMode);
    if (s.IsSingleFileGitMode())
        return SingleFile(run, bOutputMode);
    return DiffOrMerge(run, bOutputMode, refillIgnore);
}

} // namespace job_steps
