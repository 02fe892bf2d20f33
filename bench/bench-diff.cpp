// bench-diff FILE1 FILE2 [-w] [-B] [-i] [--strip-trailing-cr] [--large | --file-backed]: a headless two-file
// text compare; the difference blocks go to standard output in normal notation, time and peak memory to
// standard error. --large and --file-backed run the session's large-file decision with an available-memory
// figure that makes it choose the large-file engine or the file-backed one.
// bench-diff --merge-all FILE1 FILE2 OUT: accepts all of file 1 into file 2 through the merge engine and
// saves the result in file 2's encoding to OUT.
// bench-diff --highlight FILE1 FILE2: after the blocks, one line per pair of changed lines that face each
// other, "= line1 line2 | marks of line1 | marks of line2", each mark "start-end" in characters (from 0,
// end excluded) as the views mark them with the default highlighting options.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <wx/init.h>

#include "DefaultSettings.h"
#include "engines/Diff.h"
#include "foundation/services/CPData.h"
#include "foundation/compare/CompareSettings.h"
#include "foundation/files/TextFile.h"
#include "engines/LineCompareEngines.h"
#include "foundation/system/HeapThresholds.h"
#include "foundation/system/LargeModeDecision.h"
#include "model/ComparedFileLoad.h"
#include "model/HighlightRangeHelpers.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/TextResultWrapperNew.h"
#include "model/UndoRedo.h"
#include "engines/DiffNotation.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"
#include "model/Utf8WorkingCopy.h"

namespace {

// A text session without windows: the host of the accept-all merge (the two line tables, their files and the
// merge's undo store), and of the large-file compares (the files the decision counts, the engines' own files).
class BenchSession : public vd::TextSessionContext {
public:
    BenchSession() : m_wrapper(this, 0) { m_wrapper.SetFST(1, 1, 0); }
    int GetCompareMode() const override { return VD_MODE_TEXT; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}
    int DisProgressForLTMS() const override { return 1; }
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override { return &options; }
    int IsFileNameSet(int file) const override { return file == 1 || file == 2; }
    CTextResultWrapper* GetTextResultWrapper() const override { return const_cast<CText3ModeResultWrapper*>(&m_wrapper); }
    CUndoRedo* GetMergeUndoStore() const override { return const_cast<CUndoRedo*>(&m_undo); }
    std::wstring GetFileName(int file) const override { return file == 1 || file == 2 ? fileNames[file - 1] : L""; }
    korta_util::CVD_CPData* GetCPData(int file) override { return file == 1 || file == 2 ? &cp[file - 1] : nullptr; }
    CText3ModeResultWrapper& Wrapper() { return m_wrapper; }
    stTMSIgnoreOptions options;
    std::wstring fileNames[2];
    korta_util::CVD_CPData cp[2];

private:
    CText3ModeResultWrapper m_wrapper;
    CUndoRedo m_undo{this};
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// UTF-16 files by the byte order their mark names, everything else as UTF-8: a UTF-16 file read as UTF-8
// would end a line at every CR and again at every LF.
stSourceEncoding EncodingByMark(const char* path)
{
    stSourceEncoding encoding;
    unsigned char mark[2] = {0, 0};
    if (std::FILE* f = std::fopen(path, "rb")) {
        if (std::fread(mark, 1, 2, f) == 2) {
            if (mark[0] == 0xFF && mark[1] == 0xFE)
                encoding.iConversionType = 3;
            else if (mark[0] == 0xFE && mark[1] == 0xFF)
                encoding.iConversionType = 4;
        }
        std::fclose(f);
    }
    return encoding;
}

// Reads both files into their tables at once, one on a thread of its own, as the session's compare job reads
// its inputs; false (and the file named) when one cannot be read.
template <class Tables>
bool LoadBothSides(Tables& tables, const char* const files[2])
{
    int codes[2] = {-1, -1};
    auto load = [&](unsigned char t) {
        FileByteSource source(files[t]);
        if (source.IsOpen())
            codes[t] = tables.LoadWorkingCopy(t, source, EncodingByMark(files[t]), false, nullptr);
    };
    std::thread second(load, 1);
    load(0);
    second.join();
    for (int t = 0; t < 2; ++t)
        if (codes[t] != 0) {
            std::fprintf(stderr, "bench-diff: cannot read %s\n", files[t]);
            return false;
        }
    return true;
}

enum class Engine { InMemory, Large, FileBacked };

// The available-memory figure for which the session's decision picks the wanted engine, and the decision
// taken with it; the files' lines are counted once (the files keep their counts).
bool DecideEngine(vd::SessionContext& session, const char* const files[2], Engine wanted, int& noMemory)
{
    std::wstring wide[2];
    std::unique_ptr<CTextFile> f[2];
    for (int i = 0; i < 2; ++i) {
        wide[i] = wxString(files[i], wxConvFile).ToStdWstring();
        f[i] = std::make_unique<CTextFile>(&session, static_cast<unsigned char>(i), static_cast<unsigned char>(i + 1),
                                           wide[i].c_str(), 1);
        if (f[i]->Open(nullptr, false) != 0)
            return false;
    }
    int aborted = 0;
    // Memory figures rise from one byte until the decision gives the engine asked for: the file-backed engine
    // answers the smallest, the large-file one a narrow band above (a tenth wide for pairs of a few lines),
    // so the steps are a sixty-fourth, at least a byte.
    constexpr std::uint64_t kFirstFigure = 1;
    constexpr std::uint64_t kLastFigure = std::uint64_t{1} << 44;
    constexpr std::uint64_t kStepDivisor = 64;
    for (std::uint64_t m = kFirstFigure; m < kLastFigure; m += std::max<std::uint64_t>(1, m / kStepDivisor)) {
        noMemory = 0;
        const int large = vd::UseLargeMode(0, 1, 1, 0, 0, f[0].get(), f[1].get(), nullptr, noMemory, aborted, &session,
                                           0, m);
        if (aborted)
            return false;
        const Engine chosen = !large ? Engine::InMemory : noMemory ? Engine::FileBacked : Engine::Large;
        if (chosen == wanted) {
            std::fprintf(stderr, "bench-diff: large-file decision with %llu bytes available\n",
                         static_cast<unsigned long long>(m));
            return true;
        }
    }
    return false;
}

int Usage()
{
    std::fprintf(stderr, "usage: bench-diff [-w] [-B] [-i] [--strip-trailing-cr] [--large | --file-backed] FILE1 FILE2\n"
                         "       bench-diff --merge-all FILE1 FILE2 OUT\n"
                         "       bench-diff --highlight FILE1 FILE2\n");
    return 2;
}

// Reads a file into its table as a text session with default settings does, so the code page found for it
// (after all of its bytes when its head does not tell) is the one it is saved in; false when it cannot be read.
bool LoadAsTheSessionDoes(BenchSession& session, unsigned char table, const char* path)
{
    session.fileNames[table] = wxString(path, wxConvFile).ToStdWstring();
    CTextFile file(&session, table, static_cast<unsigned char>(table + 1), session.fileNames[table].c_str(), 1);
    return session.Wrapper().UTF8_Convertor(table, &file, false, true, false, false, false, nullptr, false) == 0;
}

std::string Marks(const change_info_hl* chain, bool left)
{
    std::string out;
    for (const auto& [from, to] : korta_util::MarkedStretches(chain, left)) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(from) + "-" + std::to_string(to);
    }
    return out;
}

int Highlight(const char* first, const char* second)
{
    const auto start = std::chrono::steady_clock::now();
    vd::FixedCompareSettings settings;
    CMainTextWrapper front(settings, vd::MakeTextCompareEngines());
    front.CreateWrapper(0, 0);
    front.SetFST(1, 1, 0);
    unsigned char table = 0;
    auto* w = static_cast<CText3ModeResultWrapper*>(front.GetTextData(table, false, false));
    const char* files[2] = {first, second};
    if (!w || !LoadBothSides(*w, files))
        return 2;
    const double loaded = Seconds(start);
    CResult result(settings, nullptr);
    int error = 0;
    if (front.Compare(0, 1, &result, &error, 0, nullptr, false, 0) != 1 || error != 0 ||
        front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false) != 1) {
        std::fprintf(stderr, "bench-diff: compare failed with code %d\n", error);
        return 2;
    }
    const double compared = Seconds(start);
    bool abort = false;
    if (front.InitHL(12, &result, abort) != 1) {
        std::fprintf(stderr, "bench-diff: highlighting failed\n");
        return 2;
    }
    const double highlighted = Seconds(start);
    std::string out;
    long long blocks = 0;
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next()) {
        const std::string line = FormatNormalBlock(p);
        if (line.empty())
            continue;
        out += line;
        out += '\n';
        ++blocks;
    }
    long long pairs = 0;
    const int lines = front.GetRealCount(0, false);
    for (int line = 1; line <= lines; ++line) {
        CHighlightResult r(VD_MODE_TEXT, 0);
        unsigned int counter = 0;
        int partner = 0;
        if (!front.GetResultForLines(0, &r, line, &counter, 1, &partner))
            continue;
        out += "= " + std::to_string(line) + " " + std::to_string(partner) + " | " + Marks(r.GetList(), true) + " | " +
               Marks(r.GetList(), false) + "\n";
        r.ForgetList();
        ++pairs;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr,
                 "bench-diff: %lld blocks, %lld highlighted pairs; load %.3f s, compare %.3f s, highlight %.3f s, "
                 "total %.3f s; peak RSS %ld KiB\n",
                 blocks, pairs, loaded, compared - loaded, highlighted - compared, Seconds(start), usage.ru_maxrss);
    return blocks ? 1 : 0;
}

int MergeAll(const char* first, const char* second, const char* out)
{
    wxInitializer init;
    DefaultSettings settings;
    if (!settings.Ready()) {
        std::fprintf(stderr, "bench-diff: cannot make a folder for the default settings\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    BenchSession session;
    CText3ModeResultWrapper& w = session.Wrapper();
    const char* files[2] = {first, second};
    for (unsigned char t = 0; t < 2; ++t) {
        if (!LoadAsTheSessionDoes(session, t, files[t])) {
            std::fprintf(stderr, "bench-diff: cannot read %s\n", files[t]);
            return 2;
        }
    }
    CResult none(&session);
    w.Init(&none, nullptr, nullptr, nullptr, nullptr, false, false);
    const double loaded = Seconds(start);
    CMerge3Mode merge(&session);
    merge.SetLeftToRight(true);
    const int merged = merge.MergeAcceptAll(0, 1, wxString(), wxString());
    // The accept-all backup beside file 2 is not what is measured.
    std::remove((std::string(second) + ".u1m").c_str());
    if (merged != 1) {
        std::fprintf(stderr, "bench-diff: accept-all failed\n");
        return 2;
    }
    const double accepted = Seconds(start);
    if (!w.SaveWorkingCopy(1, out, EncodingOf(session.cp[1]), -1, true, 0644)) {
        std::fprintf(stderr, "bench-diff: cannot write %s\n", out);
        return 2;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "bench-diff: load %.3f s, accept-all %.3f s, save %.3f s, total %.3f s; peak RSS %ld KiB\n",
                 loaded, accepted - loaded, Seconds(start) - accepted, Seconds(start), usage.ru_maxrss);
    return 0;
}

// Writes the blocks to standard output and the times and peak memory to standard error; 1 when the files
// differ, 0 when they do not.
int Report(CResult& result, std::chrono::steady_clock::time_point start, double loaded, double compared)
{
    std::string out;
    long long blocks = 0;
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next()) {
        const std::string line = FormatNormalBlock(p);
        if (line.empty())
            continue;
        out += line;
        out += '\n';
        ++blocks;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "bench-diff: %lld blocks; load %.3f s, compare %.3f s, total %.3f s; peak RSS %ld KiB\n",
                 blocks, loaded, compared - loaded, Seconds(start), usage.ru_maxrss);
    return blocks ? 1 : 0;
}

// The compare through a text data front in large-file mode, after the session's decision chose it.
int CompareLarge(const char* const files[2], Engine engine, const stTMSIgnoreOptions& options)
{
    wxInitializer init;
    const auto start = std::chrono::steady_clock::now();
    // The decision reads the files as a text session maps them, and the file-backed engine keeps its arrays in
    // files of the session.
    BenchSession session;
    session.options = options;
    CMainTextWrapper front(&session, vd::MakeTextCompareEngines());
    int noMemory = 0;
    if (!DecideEngine(session, files, engine, noMemory)) {
        std::fprintf(stderr, "bench-diff: no memory figure gives the engine asked for\n");
        return 2;
    }
    if (front.CreateWrapper(0, 1) != 1) {
        std::fprintf(stderr, "bench-diff: cannot make the large-file tables\n");
        return 2;
    }
    front.SetFST(1, 1, 0);
    unsigned char table = 0;
    auto& tables = *static_cast<CTextResultWrapperNew*>(front.GetTextData(table, false, false));
    if (!LoadBothSides(tables, files))
        return 2;
    const double loaded = Seconds(start);
    CResult result(&session);
    int error = 0;
    const int ok = front.Compare(0, 1, &result, &error, noMemory, nullptr, false, 0);
    const double compared = Seconds(start);
    if (!ok) {
        std::fprintf(stderr, "bench-diff: compare failed with code %d\n", error);
        return 2;
    }
    return Report(result, start, loaded, compared);
}

} // namespace

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    if (argc == 5 && !std::strcmp(argv[1], "--merge-all"))
        return MergeAll(argv[2], argv[3], argv[4]);
    if (argc == 4 && !std::strcmp(argv[1], "--highlight")) {
        wxInitializer init;
        return Highlight(argv[2], argv[3]);
    }
    stTMSIgnoreOptions options;
    const char* files[2] = {nullptr, nullptr};
    int nfiles = 0;
    Engine engine = Engine::InMemory;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-w"))
            options.m_bIgnoreWSpace = 1;
        else if (!std::strcmp(argv[i], "-B"))
            options.m_bIgnoreBlankLines = 1;
        else if (!std::strcmp(argv[i], "-i"))
            options.m_bIgnoreCase = 1;
        else if (!std::strcmp(argv[i], "--strip-trailing-cr"))
            options.m_bIgnoreLineTermDiffs = 1;
        else if (!std::strcmp(argv[i], "--large"))
            engine = Engine::Large;
        else if (!std::strcmp(argv[i], "--file-backed"))
            engine = Engine::FileBacked;
        else if (argv[i][0] == '-' && argv[i][1] != 0)
            return Usage();
        else if (nfiles < 2)
            files[nfiles++] = argv[i];
        else
            return Usage();
    }
    if (nfiles != 2)
        return Usage();
    if (engine != Engine::InMemory)
        return CompareLarge(files, engine, options);

    const auto start = std::chrono::steady_clock::now();
    vd::FixedCompareSettings settings(options);
    CText3ModeResultWrapper w(settings, 0);
    w.SetFST(1, 1, 0);
    if (!LoadBothSides(w, files))
        return 2;
    const double loaded = Seconds(start);

    CResult result(settings, nullptr);
    int code;
    {
        // No session: the engine shows no progress and nothing but the command stops it.
        CDiff diff(nullptr, {vd::LineCompareOptionsOf(&settings), &w});
        LineTableItem* h0 = w.GetLineTableNew(0, 0);
        LineTableItem* h1 = w.GetLineTableNew(1, 0);
        diff.m_pLineTable0 = h0 ? h0->pNext : nullptr;
        diff.m_pLineTable1 = h1 ? h1->pNext : nullptr;
        diff.m_pResultRow = &result;
        code = diff.TestFiles(0, 1, nullptr);
    }
    const double compared = Seconds(start);
    if (code != 0) {
        std::fprintf(stderr, "bench-diff: compare failed with code %d\n", code);
        return 2;
    }

    const int differ = Report(result, start, loaded, compared);
    // The tables and the result are not taken apart piece by piece at the end (a session keeps them for its
    // windows): the exit hands all their memory back at once. Nothing but the two streams needs closing.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(differ);
}
