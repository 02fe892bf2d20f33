// The early table compare: its worker, the hand-over to the session's compare job, and the one offered at start.
#include "session/EarlyTableCompare.h"

#include <pthread.h>

#include <chrono>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/TextIgnoreOptions.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/SessionContext.h"
#include "foundation/threads/OfferedOnce.h"
#include "foundation/threads/StartersLocale.h"
#include "model/Result.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"
#include "table/TableData.h"
#include "table/TableIgnoreOptions.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"

namespace vd {

// Named: the compare's work record, a member of a class that other files see, holds these two.
namespace early_table {

// The session the worker compares in: it shows no progress, keeps the temporary files and stops when asked; what the
// engine reads of a session comes with the inputs, as a value.
class EarlyContext : public SessionContext {
public:
    explicit EarlyContext(const TableCompareInputs& inputs) : m_inputs(inputs) {}
    ~EarlyContext() override
    {
        for (const std::wstring& path : m_temp) {
            std::error_code ignored;
            // By the name's bytes: the wide form throws for a name beyond ASCII, here in a destructor.
            std::filesystem::remove(std::filesystem::path(korta_util::PathToNative(path)), ignored);
        }
    }
    int GetCompareMode() const override { return VD_MODE_TABLE; }
    int GetSessionId() const override { return 0; }
    int SessionAbortState() const override { return m_abort.load(); }
    int DisProgressForLTMS() const override { return 1; }
    bool TextLite() const override { return m_inputs.lite; }
    void RegisterTempFile(const std::wstring& path) override { m_temp.push_back(path); }
    int IsFileNameSet(int file) const override { return file == 1 || file == 2 ? 1 : 0; }

    void Stop() { m_abort = 1; }

private:
    const TableCompareInputs& m_inputs;
    std::atomic<int> m_abort{0};
    std::vector<std::wstring> m_temp;
};

// A file as it was when read: a later change means the result is not the file's any more.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool known = false;
    bool operator==(const FileStamp&) const = default;
};

} // namespace early_table

namespace {

using early_table::EarlyContext;
using early_table::FileStamp;

// What the table passes read of a session, as the session the inputs were taken from gives it.
stLineCompareOptions EngineOptionsOf(const TableCompareInputs& in)
{
    stLineCompareOptions o;
    o.compareMode = VD_MODE_TABLE;
    o.hasDetails = true;
    o.lite = in.lite;
    // The table passes read no text rules, only whether the session has them.
    if (in.textOptions)
        o.ignore = stTMSIgnoreOptions();
    o.diffBlockSizeInFile = in.blockSizeInFile;
    o.diffBlockSizeInLine = in.blockSizeInLine;
    return o;
}

FileStamp StampOf(const std::wstring& path)
{
    FileStamp stamp;
    std::error_code failed;
    // The name's bytes as the loads take them: the library would convert a wide path in the thread's locale.
    const std::filesystem::path p(korta_util::PathToNative(wxString(path)));
    stamp.size = std::filesystem::file_size(p, failed);
    if (failed)
        return {};
    stamp.time = std::filesystem::last_write_time(p, failed);
    stamp.known = !failed;
    return stamp;
}

bool IsDocumentName(const std::wstring& name) { return !name.empty() && vdSessionDetails::GetNonTXTType(name) != 0; }

// The aligned rows and columns and the changed cells the grids show, built here as the session's compare builds
// them after its compare, so that the session has only to show them. False when they could not be (memory ran
// out, or a stop came): like any failed early compare it is not taken, and the session's own reports what it meets.
bool BuildGridTables(CTableWrapper& wrapper, CResult& rows, CResult& columns, const EarlyContext& context)
{
    rows.Reset();
    rows.UpdateAuxTable();
    columns.UpdateAuxTable();
    bool noMemory = false;
    if (context.SessionAbortState() || !wrapper.InitWithChangedCells(&rows, &columns, noMemory))
        return false;
    return !noMemory && !context.SessionAbortState();
}

OfferedOnce<EarlyTableCompare>& Offered()
{
    static OfferedOnce<EarlyTableCompare> offered;
    return offered;
}
std::atomic<int> g_handedOver{0};

} // namespace

struct EarlyTableCompare::Work {
    explicit Work(const TableCompareInputs& inputs) : context(inputs), wrapper(&context)
    {
        wrapper.SetLineCompareOptions(EngineOptionsOf(inputs));
    }
    EarlyContext context;
    CTableWrapper wrapper;
    std::array<std::unique_ptr<CTextFile>, 2> files;
    std::array<FileStamp, 2> stamps;
    std::array<wchar_t, 2> delimiters{};
    std::unique_ptr<CResult> rows, columns;
};

bool TableCompareInputs::operator==(const TableCompareInputs& o) const
{
    // The rules alone count (the inputs carry no column names): copying equal ones over changes nothing.
    stTableIgnoreOptions rules = ignore;
    return paths == o.paths && delimiters == o.delimiters && firstRowModes == o.firstRowModes &&
           korta_util::CopyTableIgnoreOptions(rules, o.ignore) == 0 && lite == o.lite &&
           textOptions == o.textOptions && blockSizeInFile == o.blockSizeInFile &&
           blockSizeInLine == o.blockSizeInLine;
}

std::optional<TableCompareInputs> TableCompareInputsOf(vdCompareSession& s)
{
    vdSessionDetails* d = s.GetSessionDetails();
    CTableMode* tm = d ? d->GetTableMode() : nullptr;
    if (!d || !tm || s.GetCompareMode() != VD_MODE_TABLE)
        return std::nullopt;
    // Rows aligned by hand split the row pass.
    if (s.GetTextAligned(0) >= 1 && s.GetTextAligned(1) >= 1)
        return std::nullopt;
    TableCompareInputs in;
    for (int n = 1; n <= 2; ++n) {
        const std::size_t at = static_cast<std::size_t>(n - 1);
        const CTextFile* file = n == 1 ? tm->m_pF1.get() : tm->m_pF2.get();
        if (!d->IsFileNameSet(n) || !file)
            return std::nullopt;
        in.paths[at] = d->GetFileName(n);
        if (IsDocumentName(in.paths[at]) || IsDocumentName(d->GetNonTXTName(n)) ||
            file->GetFilePathNew(-1) != in.paths[at])
            return std::nullopt;
        in.delimiters[at] = d->GetDelimiter(static_cast<unsigned char>(n));
        in.firstRowModes[at] = d->GetFirstRowMode(static_cast<unsigned char>(n)) & 1;
    }
    korta_util::CopyTableIgnoreOptions(in.ignore, d->m_stTableIgnoreOptions);
    in.lite = s.TextLite();
    in.textOptions = s.GetTMSIgnoreOptions() != nullptr;
    in.blockSizeInFile = s.GetDiffBlockSizeInFile();
    in.blockSizeInLine = s.GetDiffBlockSizeInLine();
    return in;
}

EarlyTableCompare::EarlyTableCompare(TableCompareInputs inputs)
    : m_inputs(std::move(inputs)), m_work(std::make_unique<Work>(m_inputs))
{
    try {
        // Begun in the program's main (or at the application's start), it runs while the toolkit's start and the
        // language set-up switch the process's locale: the compare and the threads it starts keep the one main
        // settled on, copied here.
        m_thread = std::thread(InStartLocale([this] { Run(); }));
    } catch (const std::system_error&) {
        // No worker to be had: nothing was compared, and the session compares as it always does.
        m_done = true;
    }
}

EarlyTableCompare::~EarlyTableCompare()
{
    Stop();
    if (m_thread.joinable())
        m_thread.join();
}

void EarlyTableCompare::Stop() { m_work->context.Stop(); }

bool EarlyTableCompare::Finished()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_done;
}

void EarlyTableCompare::Run()
{
    pthread_setname_np(pthread_self(), kEarlyTableThreadName);
    bool compared = false;
    try {
        Work& w = *m_work;
        std::array<const CTextFile*, 2> files{};
        std::array<korta::stLoadTableParams, 2> tlp;
        for (std::size_t side = 0; side < 2; ++side) {
            const std::wstring& path = m_inputs.paths[side];
            w.stamps[side] = StampOf(path);
            w.files[side] = std::make_unique<CTextFile>(nullptr, static_cast<unsigned char>(side),
                                                        static_cast<unsigned char>(vd::OneBasedOf(side)), path.c_str(),
                                                        1);
            files[side] = w.files[side].get();
            korta::stLoadTableParams& p = tlp[side];
            p.wsOriginalName = path;
            p.wsRealName = w.files[side]->GetFilePathNew(-1);
            p.wcDelimiterSymbol = m_inputs.delimiters[side];
            p.iFirstRowMode = m_inputs.firstRowModes[side];
            p.wcQuoteSymbol = korta::kDelimitedTextQuote;
        }
        const std::array<int, 2> loaded = w.wrapper.LoadBothWithoutPrompt(files, tlp);
        if (loaded[0] == 0 && loaded[1] == 0 && !w.context.SessionAbortState()) {
            for (std::size_t side = 0; side < 2; ++side)
                w.delimiters[side] = tlp[side].wcDelimiterSymbol;
            w.wrapper.SetIgnoreOptions(&m_inputs.ignore);
            // The lists outlive this object in the session, so they name no session of their own.
            w.rows = std::make_unique<CResult>(nullptr);
            w.columns = std::make_unique<CResult>(nullptr);
            int error = 0;
            compared = w.wrapper.Compare(0, 1, w.rows.get(), w.columns.get(), &error, false) != 0 &&
                       !w.context.SessionAbortState();
            compared = compared && BuildGridTables(w.wrapper, *w.rows, *w.columns, w.context);
        }
    } catch (...) {
        compared = false; // out of memory or any other failure: the session's own compare reports it
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_compared = compared;
    m_done = true;
    m_doneChanged.notify_all();
}

bool EarlyTableCompare::HandOver(CTableWrapper& wrapper, stTableIgnoreOptions* options,
                                 std::unique_ptr<CResult>& rows, std::unique_ptr<CResult>& columns,
                                 std::array<wchar_t, 2>& delimiters, const std::function<bool()>& stopped)
{
    {
        std::unique_lock<std::mutex> lock(m_lock);
        while (!m_done) {
            if (stopped && stopped()) {
                lock.unlock();
                Stop();
                return false;
            }
            m_doneChanged.wait_for(lock, std::chrono::milliseconds(20));
        }
        if (!m_compared)
            return false;
    }
    if (m_thread.joinable())
        m_thread.join();
    Work& w = *m_work;
    for (std::size_t side = 0; side < 2; ++side)
        if (!w.stamps[side].known || !(StampOf(m_inputs.paths[side]) == w.stamps[side]))
            return false;
    wrapper.TakeComparedTables(w.wrapper, options);
    rows = std::move(w.rows);
    columns = std::move(w.columns);
    delimiters = w.delimiters;
    g_handedOver.fetch_add(1);
    return true;
}

void OfferEarlyTableCompare(std::unique_ptr<EarlyTableCompare> early) { Offered().Offer(std::move(early)); }

std::unique_ptr<EarlyTableCompare> TakeEarlyTableCompare(const std::optional<TableCompareInputs>& inputs)
{
    // One of other inputs is stopped and joined: its result is not what this compare needs.
    return Offered().TakeMadeFrom(inputs);
}

void DiscardEarlyTableCompare() { OfferEarlyTableCompare(nullptr); }

bool IsEarlyTableCompareOffered() { return Offered().IsOffered(); }

bool HasOfferedEarlyTableCompareEnded()
{
    return Offered().IsOfferedAnd([](EarlyTableCompare& offered) { return offered.Finished(); });
}

int EarlyTableComparesHandedOver() { return g_handedOver.load(); }

} // namespace vd
