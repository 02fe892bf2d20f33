// The compare job: entry checks, the text path (load, compare, exchange, view set-up) and the common end.
#include "session/CompareJob.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/CompareJobSteps.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <wx/intl.h>
#include <wx/module.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/files/TextFile.h"
#include "foundation/system/LargeModeDecision.h"
#include "foundation/services/OutOfMemoryNotice.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/threads/Thread.h"
#include "foundation/threads/ThreadFailure.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextCompareEngines.h"
#include "model/TextResultWrapperNew.h"
#include "session/CompareSession.h"
#include "session/ConvertJob.h"
#include "session/RemoteInputs.h"
#include "session/SessionHost.h"
#include "table/TableMode.h"
#include "table/TableShownItems.h"

namespace job_steps {

void SetCannotLoad(vdCompareSession& s, unsigned char inputs)
{
    s.GetSessionDetails()->m_bCannotOpen = true;
    s.GetSessionDetails()->m_nUnloadedInputs |= inputs;
    s.m_sCompareError = _("Cannot load the file for comparison. It might be locked or unavailable.").ToStdWstring();
    s.enable_but(1, true);
    s.m_bEnToolbarOnComp = 1;
}

// Whether a large-file table lost a transfer to or from its temporary files.
bool TablesFailedOnDisk(CMainTextWrapper& mtw)
{
    for (unsigned char t = 0; t < 4; ++t) {
        unsigned char table = t;
        const auto* large = dynamic_cast<CTextResultWrapperNew*>(mtw.GetTextData(table, false, false));
        if (large && large->IOFailed(t))
            return true;
    }
    return false;
}

// A compare that ends early keeps no temporary files: the large-file tables give theirs back (the views read
// nothing meanwhile), and the next compare makes them anew.
void DropTables(vdCompareSession& s, CMainTextWrapper& mtw)
{
    mtw.CloseAllFileData();
    unsigned char table = 0;
    auto* large = dynamic_cast<CTextResultWrapperNew*>(mtw.GetTextData(table, false, false));
    if (!large)
        return;
    s.m_bCriticalSection = 1;
    large->DeleteWrapper();
    s.m_bCriticalSection = 0;
    mtw.SetForceToRefill(true);
}

// The disk, not the inputs, stopped the compare: said as such, so the user frees space or fixes the folder.
void SetDiskFailure(vdCompareSession& s)
{
    s.m_sCompareError = _("The temporary files of the comparison could not be written or read: the disk may be full "
                          "or the temporary folder not writable. The comparison was aborted.")
                            .ToStdWstring();
}

std::wstring OutOfMemoryError()
{
    return _("Unfortunately, the files you're comparing exceed the available memory. The comparison will be aborted.")
        .ToStdWstring();
}

// The blocks that differ: the alignment gaps of ignored lines leave the files the same.
int CountBlocks(const CResult* result) { return CountDifferences(result).blocks; }

// The 2-3 list is computed with input 3 on the left; the views read it with input 2 on the left.
void MirrorResult(CResult& result)
{
    result.Reset();
    for (ChangeInfoInterface* p = result.GetCurrentResult(); p; p = result.MoveToNext()) {
        const wxInt64 from0 = p->From0(), to0 = p->To0();
        p->SetFrom0(p->From1());
        p->SetTo0(p->To1());
        p->SetFrom1(from0);
        p->SetTo1(to0);
        switch (p->Chr()) {
        case 'a': p->SetChr('d'); break;
        case 'd': p->SetChr('a'); break;
        case 'f': p->SetChr('g'); break;
        case 'g': p->SetChr('f'); break;
        default: break;
        }
    }
}

// The inputs' UTF-8 working copies, each made by its own conversion worker, all at once. Every worker that
// started is joined before this returns, also when a later one could not start: they write into its words.
// 0 when every input loaded, 1 when a worker could not start, -1 when an input failed to load,
// kConvertOutOfMemory when reading one ran out of memory.
int ConvertInputs(vdCompareSession& s, const std::vector<std::vector<unsigned char>>& tablesOf, bool bOutputMode,
                  bool bFolder, CTextFile* gitBase)
{
    RegisterConvertJob();
    vdSessionDetails& d = *s.GetSessionDetails();
    vdTextCompareTarget& data = *s.GetTextMode();
    struct Conversion {
        std::atomic<int> status{kConvertNothing};
        std::atomic<int> counter{0};
        std::unique_ptr<vdxThread> thread;
        std::thread plain; // a worker of a process without the toolkit
        stConvertParams* params = nullptr;
        std::exception_ptr failure;
    };
    // Inputs 1 to 3, then the Git base.
    std::array<Conversion, 4> conversions;
    constexpr std::size_t kBase = 3;
    bool started = true;
    for (std::size_t i = 0; i < conversions.size() && started; ++i) {
        const bool base = i == kBase;
        CTextFile* file = base ? gitBase : data.GetDocument(static_cast<int>(i) + 1);
        if (!file || (!base && (i >= tablesOf.size() || tablesOf[i].empty())))
            continue;
        Conversion& c = conversions[i];
        auto* p = new stConvertParams;
        p->btFileNum = base ? vdSessionDetails::kGitBaseSlot : static_cast<unsigned char>(i + 1);
        if (base)
            p->btTables[p->nTables++] = vdSessionDetails::kGitBaseSlot;
        else
            for (unsigned char table : tablesOf[i])
                p->btTables[p->nTables++] = table;
        p->pnThreadsCounter = &c.counter;
        p->pnThreadStatus = &c.status;
        p->pFailure = &c.failure;
        p->pSession = &s;
        p->pTextFile = file;
        p->bOutputMode_ = bOutputMode;
        p->bRemoveFormFeeds_ = ((base ? d.m_wNonTXTGitBaseFile : d.m_wNonTXT[i]) & 4) != 0;
        p->bFMSCompare = bFolder;
        p->bGitBaseConversion_ = base;
        c.status = kConvertRunning;
        if (!wxModule::AreInitialized()) {
            // A process without the toolkit set up (the windowless report run) cannot make toolkit workers: its
            // inputs are read on plain threads, all at once as well. The read takes the toolkit's global
            // converters (made at load time), translations (kept per thread) and its own code-page tables (made
            // once under a flag). The body frees the block; without a thread the input is read here.
            try {
                c.plain = std::thread(ConvertThread, p);
            } catch (const std::system_error&) {
                ConvertThread(p);
            }
            continue;
        }
        auto thread = std::make_unique<vdxThread>(wxTHREAD_JOINABLE, p, 5);
        if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
            delete p;
            c.status = kConvertNothing;
            started = false;
            break;
        }
        c.params = p;
        c.thread = std::move(thread);
    }
    int result = started ? 0 : 1;
    for (Conversion& c : conversions) {
        if (c.plain.joinable())
            c.plain.join();
        if (c.thread) {
            c.thread->Wait();
            // A worker that ended without running the body left its block to the job.
            if (c.status.load() == kConvertRunning)
                delete c.params;
        }
        if (c.status.load() == kConvertNothing)
            continue;
        if (c.counter.load() == kConvertOutOfMemory)
            result = kConvertOutOfMemory;
        else if (c.failure)
            continue; // told by what it threw, below: no input the user could mend
        else if (c.status.load() != kConvertDone || c.counter.load() != 0) {
            if (result == 0)
                result = -1;
            // Which inputs failed tells which pairs could not be opened.
            const auto input = static_cast<std::size_t>(&c - conversions.data());
            if (input != kBase)
                d.m_nUnloadedInputs |= static_cast<unsigned char>(1u << input);
        }
    }
    // A read that threw ends the compare through the path's guard, which names it; every reader has ended. A
    // reader out of memory outranks it: the user is to get the memory notice, which says what to do.
    if (result != kConvertOutOfMemory)
        for (const Conversion& c : conversions)
            if (c.failure)
                std::rethrow_exception(c.failure);
    return result;
}

// Office and PDF inputs become their text files before anything reads them; a document that cannot be
// converted ends the compare with a notice, never with its raw bytes compared as text.
bool OpenDocuments(vdCompareSession& s, vdSessionDetails& d, int inputs)
{
    for (int n = 1; n <= inputs; ++n) {
        const unsigned char slot = static_cast<unsigned char>(n);
        if (!d.IsFileNameSet(n) || vdSessionDetails::GetNonTXTType(d.GetFileName(n)) == 0)
            continue;
        const std::wstring document = d.GetFileName(n);
        if (!d.IsNonTXTOpened(slot, d.m_wNonTXT[vd::ZeroBasedOf(slot)], false, nullptr, false, true, nullptr, 0,
                              nullptr, nullptr, false)) {
            wxString notice = _("The document %filename% could not be converted to text.");
            notice.Replace("%filename%", document);
            s.m_sCompareError = notice.ToStdWstring();
            return false;
        }
    }
    return true;
}

// The named inputs whose files cannot be opened for reading now (made unreadable or replaced since they were
// loaded). Such an input is left out of the compare, so the inputs beside it are still read and shown; the session
// keeps each one's name and why it could not be read, for the user to be told with the result.
std::array<bool, 3> UnreadableInputs(vdCompareSession& s, vdTextCompareTarget& data, vdSessionDetails& d, int inputs)
{
    std::array<bool, 3> unreadable{};
    for (int n = 1; n <= inputs; ++n) {
        CTextFile* file = data.GetDocument(n);
        if (!d.IsFileNameSet(n) || !file || file->GetFilePath().empty())
            continue;
        const wxString path(file->GetFilePath());
        const int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
        unreadable[static_cast<std::size_t>(n - 1)] = fd < 0;
        if (fd >= 0) {
            ::close(fd);
            continue;
        }
        s.m_lstUnreadableInputs.emplace_back(d.GetFileName(n), korta_util::WhyUnreadable(path).ToStdWstring());
    }
    return unreadable;
}

// Whether the inputs of a text compare fit in memory: 1 large-file mode, 0 in memory, -1 the line count was
// stopped. Folder-driven compares keep their tables in memory, and so do three-way compares without a first
// input: the large-file tables read the middle file of the right pair through the left pair's copy.
int DecideLargeMode(vdCompareSession& s, vdTextCompareTarget& data, bool three, bool bFolder, int& noMemoryForLarge)
{
    noMemoryForLarge = 0;
    CTextFile* first = data.GetDocument(1);
    CTextFile* second = data.GetDocument(2);
    CTextFile* third = three ? data.GetDocument(3) : nullptr;
    if (bFolder || !first || !second)
        return 0;
    int aborted = 0;
    const int set3 = third ? 1 : 0;
    const std::uint64_t figure = s.m_ui64DecisionMemory.load();
    const int large = figure ? vd::UseLargeMode(0, 1, 1, set3, three, first, second, third, noMemoryForLarge, aborted,
                                                &s, 0, figure)
                             : vd::UseLargeMode(0, 1, 1, set3, three, first, second, third, noMemoryForLarge, aborted,
                                                &s, 0);
    return aborted ? -1 : large;
}

// Runs one engine compare. A failure without an error code means neither side has a line: two empty
// inputs, which do not differ. Any engine error ends the run with its message; a compare the engine could
// not finish is never shown as a result.
EngineOutcome RunEngine(vdCompareSession& s, unsigned char left, unsigned char right, CResult& result, int& error,
                        int noMemoryForLarge, bool bAddDefaultGitData, int iGitBaseCompare)
{
    error = 0;
    if (s.GetTextMode()->GetMTW()->Compare(left, right, &result, &error, noMemoryForLarge, nullptr, bAddDefaultGitData,
                                           iGitBaseCompare) == 1 &&
        !s.IsStopRequested())
        return EngineOutcome::Compared;
    result.Clear(true, false);
    if (s.IsStopRequested())
        return EngineOutcome::Ended;
    if (error == kEngineOutOfMemory) {
        s.m_sCompareError = OutOfMemoryError();
        return EngineOutcome::Ended;
    }
    if (error == vd::kEngineDiskFailure) {
        SetDiskFailure(s);
        return EngineOutcome::Ended;
    }
    if (error != 0) {
        s.m_sCompareError = wxString::Format(_("The files could not be compared (error %d)."), error).ToStdWstring();
        return EngineOutcome::Ended;
    }
    // An empty list, as for identical inputs: a placeholder block would count as a difference.
    return EngineOutcome::NoDifferences;
}

} // namespace job_steps

namespace {

using namespace job_steps;

// The text path for two- and three-way text sessions; VD_COMPARE_DONE lets the common end follow.
int TextPath(JobRun& run, bool bOutputMode, bool bFolder)
{
    vdCompareSession& s = run.session;
    vdSessionDetails& d = *s.GetSessionDetails();
    vdTextCompareTarget& data = *s.GetTextMode();
    const int mode = d.GetCompareMode();
    const bool three = mode == VD_MODE_TEXT_3WAY;
    if (bOutputMode)
        s.m_bForbidAnyProgresses = true;
    if (s.m_nTextAlignedRight < 0 && s.m_nTextAlignedLeft < 0 && s.m_nTextAlignedCentral >= 0)
        s.m_nTextAlignedLeft = s.m_nTextAlignedCentral = s.m_nTextAlignedRight = -1;

    const int inputs = three ? 3 : 2;
    // Pages first: their local copies are the files the documents and tables are read from.
    if (!bFolder && !vd::FetchWebPages(s, inputs))
        return run.EndFailed();
    if (!OpenDocuments(s, d, inputs))
        return run.EndFailed();
    // Remote inputs are fetched when the files are read anew; tables that carry merges keep their copies.
    const bool rereads = !data.GetMTW()->IsWrapperExist() || data.GetMTW()->GetForceToRefill(false);
    if (!bFolder && !vd::FetchRemoteInputs(s, inputs, rereads))
        return run.EndFailed();
    for (int n = 1; n <= 3; ++n)
        data.SetInputFile(n, n <= inputs && d.IsFileNameSet(n) ? vd::ComparedPath(d, n) : std::wstring());
    const std::array<bool, 3> unreadable = UnreadableInputs(s, data, d, inputs);
    // The inputs this compare reads: an unreadable one is compared as if it were not given.
    auto doc = [&](int n) { return unreadable[static_cast<std::size_t>(n - 1)] ? nullptr : data.GetDocument(n); };
    auto given = [&](int n) { return d.IsFileNameSet(n) && !unreadable[static_cast<std::size_t>(n - 1)]; };

    CMainTextWrapper& wrapper = *data.GetMTW();
    s.ResetSwitchTextCompareIgnore();
    wrapper.SetFMSMode(bFolder);
    // A refresh asks for the files as they are on disk: new tables, read again.
    const bool refill = wrapper.GetForceToRefill(true);
    // The mode is chosen when the tables are made anew; tables that carry merges keep theirs.
    int noMemoryForLarge = 0;
    if (!wrapper.IsWrapperExist() || refill) {
        const int large = DecideLargeMode(s, data, three, bFolder, noMemoryForLarge);
        if (large < 0)
            return run.EndFailed();
        if (!wrapper.CreateWrapper(three ? 1 : 0, large)) {
            s.m_sCompareError = _("Cannot create temporary files for the comparison.").ToStdWstring();
            return run.EndFailed();
        }
        (three ? d.m_bT3MLargeFile : d.m_bTMLargeFile) = large;
    }
    wrapper.SetFST(given(1), given(2), three && given(3));

    // Input 2 fills table 2 when it stands in for input 1 of a 2-3 compare.
    const unsigned char tables[3] = {0, static_cast<unsigned char>(!given(1) && given(3) ? 2 : 1), 3};
    std::vector<std::vector<unsigned char>> tablesOf(3);
    for (int n = 1; n <= inputs; ++n)
        if (!unreadable[static_cast<std::size_t>(n - 1)])
            tablesOf[n - 1].push_back(tables[n - 1]);
    // Input 2 is compared twice in a three-way session: with input 1 from table 1, with input 3 from table 2.
    if (three && doc(2) && doc(3) && tables[1] != 2)
        tablesOf[1].push_back(2);
    s.m_bForbidStatusUpdate = true;
    // The large-file tables hold one working copy of the middle file: the right pair's table is a copy of the
    // left pair's, made whenever that one was read anew.
    const bool middleCopied = three && wrapper.IsLargeFile() && tablesOf[1].size() == 2;
    const bool middleRead = middleCopied && wrapper.GetConvertToUTF8(1, false) != 0;
    if (middleCopied)
        tablesOf[1].pop_back();
    const int converted = ConvertInputs(s, tablesOf, bOutputMode, bFolder);
    s.m_bForbidStatusUpdate = false;
    if (converted != 0) {
        const bool disk = TablesFailedOnDisk(wrapper);
        DropTables(s, wrapper);
        if (converted == kConvertOutOfMemory) {
            s.m_sCompareError = OutOfMemoryError();
            return run.EndFailed(VD_COMPARE_OUT_OF_MEMORY);
        }
        if (s.IsStopRequested())
            return run.EndFailed();
        if (converted > 0)
            s.m_sCompareError = L"Unable to Run thread";
        else if (disk)
            SetDiskFailure(s);
        else
            SetCannotLoad(s);
        return run.EndFailed();
    }
    if (middleRead) {
        std::vector<std::string> unused;
        wrapper.CloneData(1, 2, 0, unused, 1);
    }
    if (middleCopied && TablesFailedOnDisk(wrapper)) {
        DropTables(s, wrapper);
        SetDiskFailure(s);
        return run.EndFailed();
    }
    if (s.IsStopRequested()) {
        DropTables(s, wrapper);
        return run.EndFailed();
    }

    // The loaders' buffers are freed by now but stay in their threads' heaps, which the engine does not
    // take from: handed back, they do not add to the compare's peak.
    malloc_trim(0);
    auto r12 = std::make_unique<CResult>(&s);
    auto r23 = std::make_unique<CResult>(&s);
    const bool loadOnly = run.params->bNoCompareOnLoad != 0;
    int error = 0;
    if (doc(1) && doc(2) && !loadOnly) {
        if (RunEngine(s, 0, 1, *r12, error, noMemoryForLarge) == EngineOutcome::Ended) {
            DropTables(s, wrapper);
            return run.EndFailed(error == kEngineOutOfMemory ? VD_COMPARE_OUT_OF_MEMORY : VD_COMPARE_FAILED);
        }
    }
    if (three && doc(3) && doc(2) && !loadOnly) {
        if (RunEngine(s, 3, 2, *r23, error, noMemoryForLarge) == EngineOutcome::Ended) {
            DropTables(s, wrapper);
            return run.EndFailed(error == kEngineOutOfMemory ? VD_COMPARE_OUT_OF_MEMORY : VD_COMPARE_FAILED);
        }
        MirrorResult(*r23);
    }
    // The engines' work arrays are freed by now but stay in the allocator's heaps, where the row tables built
    // next do not reuse them (they were the worker's, or lie below later blocks): handed back, they do not add
    // to the session's peak.
    malloc_trim(0);
    r12->Reset();
    r12->UpdateAuxTable();
    r23->Reset();
    r23->UpdateAuxTable();
    d.m_nNumBlocks = CountBlocks(r12.get()) + CountBlocks(r23.get());

    // The views read the lists only while this is clear.
    s.m_bCriticalSection = 1;
    data.ExchangeResults(r12, r23);
    s.m_bCriticalSection = 0;
    if (s.IsStopRequested()) {
        DropTables(s, wrapper);
        return run.EndFailed();
    }

    // Every named input must have loaded; a session that lost an input (its file was closed) shows what it
    // still has, compared where a pair is whole.
    bool anyDocument = false;
    unsigned char named = 0;
    for (int n = 1; n <= inputs; ++n) {
        const auto bit = static_cast<unsigned char>(1u << (n - 1));
        if (d.IsFileNameSet(n) && !data.GetDocument(n)) {
            SetCannotLoad(s, bit);
            return run.EndFailed();
        }
        anyDocument = anyDocument || doc(n) != nullptr;
        if (d.IsFileNameSet(n))
            named |= bit;
    }
    if (!anyDocument) {
        // A session started with nothing to load stays empty, waiting for its files: nothing failed to load.
        if (named != 0)
            SetCannotLoad(s, named);
        return run.EndFailed();
    }
    if (wrapper.Init(data.GetResult12(), three ? data.GetResult23() : nullptr, doc(1), doc(2), doc(3), false, false) !=
        1) {
        // A stop while the rows or maps were built is a stop, not an input that failed to load.
        const bool stopped = s.IsStopRequested();
        if (stopped || TablesFailedOnDisk(wrapper)) {
            if (!stopped)
                SetDiskFailure(s);
            DropTables(s, wrapper);
        } else {
            SetCannotLoad(s);
        }
        return run.EndFailed();
    }
    // The changed characters of each facing pair of changed lines, which the panes mark.
    if (!bFolder && !loadOnly) {
        bool abortOnNoMemory = false;
        if (doc(1) && doc(2))
            wrapper.InitHL(12, data.GetResult12(), abortOnNoMemory);
        if (three && !abortOnNoMemory && !s.IsStopRequested() && given(2) && given(3))
            wrapper.InitHL(23, data.GetResult23(), abortOnNoMemory);
        if (abortOnNoMemory || s.IsStopRequested()) {
            DropTables(s, wrapper);
            return run.EndFailed();
        }
    }
    d.m_bCompareNothing = loadOnly;
    // An input that could not be read, or was dropped as missing, was not compared: no difference found without
    // it is no match.
    bool everyInput = true;
    for (int n = 1; n <= inputs; ++n)
        everyInput = everyInput && doc(n) && given(n);
    d.m_bSame = !loadOnly && everyInput && d.m_nNumBlocks == 0;
    d.m_i64NumBytes1 = doc(1) ? static_cast<std::int64_t>(doc(1)->GetFileSize()) : 0;
    d.m_i64NumBytes2 = doc(2) ? static_cast<std::int64_t>(doc(2)->GetFileSize()) : 0;
    // The readable inputs are shown; the one left out is still said to be unreadable.
    if (std::find(unreadable.begin(), unreadable.end(), true) != unreadable.end())
        SetCannotLoad(s);

    if (!bFolder && !s.PostAndWait(vdxEVT_INIT_ALL))
        return run.EndFailed();
    if (s.IsStopRequested())
        return run.EndFailed();
    return VD_COMPARE_DONE;
}

// Runs a text, Git or table path; an allocation that fails anywhere in it, or a step that throws, gives the compare
// up: stopped, the views let read again, the data it read dropped (`dropData`: tables and their temporary files),
// no verdict, and the cause said (with the notice for memory).
template <class Path, class DropData>
int PathUnlessItFails(JobRun& run, Path&& path, DropData&& dropData)
{
    vdCompareSession& s = run.session;
    int result = VD_COMPARE_OUT_OF_MEMORY;
    std::wstring error = OutOfMemoryError();
    try {
        if (vd::RunUnlessOutOfMemory(s.GetSessionId(), [&] { result = path(); }))
            return result;
    } catch (...) {
        if (run.ended)
            throw; // the failed end itself threw: left to the worker's last resort
        // Logged as the worker's last resort would have, so the cause stays in the log as well as on screen.
        error = vdCompareSession::InternalCompareError(
            wxString::FromUTF8(vd::ReportThreadFailure("compare worker")).ToStdWstring());
        result = VD_COMPARE_FAILED;
    }
    s.m_bForbidStatusUpdate = false;
    s.m_bCriticalSection = 0;
    dropData();
    s.m_sCompareError = error;
    return run.EndFailed(result);
}

namespace {

// Differences only (1) become differing rows and columns, matches only (2) matching rows and columns.
int TableShowFilterOf(int textShowMode)
{
    return textShowMode == 1   ? vd::kTableShowDiffRows | vd::kTableShowDiffColumns
           : textShowMode == 2 ? vd::kTableShowMatchRows | vd::kTableShowMatchColumns
                               : textShowMode;
}

} // namespace

int CommonEnd(JobRun& run, bool bFolder)
{
    vdCompareSession& s = run.session;
    vdSessionDetails& d = *s.GetSessionDetails();
    s.SetInProgress(false, false, true);
    if (run.interactive) {
        s.PostAndWait(vdxEVT_ENABLE_BUT);
        s.SendCursorStateEvt(0);
    }
    if (!(bFolder && korta_util::IsTSModes(d.GetCompareMode(), 0)))
        s.PostAndWait(vdxEVT_TEXT_REFRESH);
    // A compare started with an output file ends by writing its report there.
    if (d.m_iOutput && (korta_util::IsTSModes(d.GetCompareMode(), 0) || korta_util::IsGitMode(d.GetCompareMode()) ||
                        korta_util::IsTableMode(d.GetCompareMode()))) {
        // The show switches speak of lines: a table's differences are its differing rows and columns.
        if (korta_util::IsTableMode(d.GetCompareMode())) {
            d.m_nOutPutShowModes = TableShowFilterOf(d.m_nOutPutShowModes);
            d.m_nOutPutAppendShowModes = TableShowFilterOf(d.m_nOutPutAppendShowModes);
        }
        s.SaveResult(d.m_bOutResultAppendMode ? d.m_nOutPutAppendShowModes : d.m_nOutPutShowModes, false, false, false);
        d.m_iOutput = 0;
        s.CompleteFailedComparison(run.interactive, false, nullptr, 0, 1, 0, 0);
        return VD_COMPARE_DONE;
    }
    // The window may have started a newer compare while this one handed its end over: that one's busy state and
    // go tool are its own.
    if (s.BusyStarts() == run.busyStart || !s.IsInProgress()) {
        s.SetInProgress(false, false, false);
        if (run.interactive)
            s.SendSetGoStateMessage(VD_GO_REFRESH, false, false);
    }
    s.m_bFirstCompareDone = true;
    s.m_bCompareOnClose = d.IsFileNameSet(1) || d.IsFileNameSet(2) || d.IsFileNameSet(3);
    s.TellLoadingEnded();
    return VD_COMPARE_DONE;
}

} // namespace

int compare(void* pParams, bool bDeleteParams)
{
    auto* params = static_cast<stCompareParams*>(pParams);
    // Freed on every way out of the job, a body that throws included.
    const std::unique_ptr<stCompareParams> owned(bDeleteParams ? params : nullptr);
    vdSessionHost* host = GetSessionHost();
    if (!params) {
        if (host)
            host->ResetLoaingSession();
        return VD_COMPARE_DONE;
    }
    const bool interactive = !(params->iFlags & kNoUserInterface);
    auto* session = dynamic_cast<vdCompareSession*>(params->pSession);
    if (!session) {
        if (host)
            host->ResetLoaingSession();
        return VD_COMPARE_DONE;
    }
    JobRun run{params, *session, interactive, session->BusyStarts()};
    vdCompareSession& s = run.session;
    if (s.m_bSessionClosed || !s.HasModeController())
        return run.FailAtStart();
    vdSessionDetails& d = *s.GetSessionDetails();
    s.m_bLoadOnly = params->bNoCompareOnLoad != 0;
    if (interactive)
        s.SendCursorStateEvt(1);
    if (!s.in_progress) {
        s.CompleteFailedComparison(interactive, false, nullptr, 0, 1, 0, 0);
        return VD_COMPARE_NOT_IN_PROGRESS;
    }
    if (d.IsFileNameSet(1) || d.IsFileNameSet(2) || d.IsFileNameSet(3))
        s.m_bFirstCompareDone = true;
    if (interactive && !params->bNoCompareOnLoad)
        s.SendSetGoStateMessage(VD_GO_ABORT, false, false);
    // Only a compare that runs to its end finds the inputs the same: one that fails must not say so.
    d.m_bSame = false;
    d.m_bCompareNothing = true;
    s.m_bKeptSideSaved = false;
    d.m_bCannotOpen = false;
    d.m_nUnloadedInputs = 0;
    const bool outputMode = d.m_iOutput && !(params->iFlags & kOutputModeKept);
    const bool folder = (params->iFlags & kFolderDriven) != 0;
    const bool git = korta_util::IsGitMode(d.GetCompareMode());
    if (korta_util::IsTableMode(d.GetCompareMode())) {
        const int result = PathUnlessItFails(
            run, [&] { return TablePath(run, outputMode); },
            [&] { d.GetTableMode()->m_TableWrapper.CloseAllTableData(); });
        if (run.ended || result != VD_COMPARE_DONE)
            return result;
    } else if (korta_util::IsTSModes(d.GetCompareMode(), 0) || git) {
        const int result = PathUnlessItFails(
            run, [&] { return git ? GitPath(run, outputMode) : TextPath(run, outputMode, folder); },
            [&] { DropTables(s, *s.GetTextMode()->GetMTW()); });
        if (run.ended || result != VD_COMPARE_DONE)
            return result;
    }
    return CommonEnd(run, folder);
}

void RegisterCompareJob()
{
    static std::once_flag once;
    std::call_once(once, [] {
        vd::SetThreadBody(
            1, [](void* p) { return compare(p, true); },
            [](void* p) { return static_cast<stCompareParams*>(p)->pSession; },
            [](void* p) { delete static_cast<stCompareParams*>(p); });
    });
}
