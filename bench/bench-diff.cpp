// bench-diff FILE1 FILE2 [-w] [-B] [-i] [--strip-trailing-cr]: a headless two-file text compare; the
// difference blocks go to standard output in normal notation, time and peak memory to standard error.
// bench-diff --merge-all FILE1 FILE2 OUT: accepts all of file 1 into file 2 through the merge engine and
// saves the result in file 2's encoding to OUT.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/init.h>

#include "DefaultSettings.h"
#include "engines/Diff.h"
#include "foundation/encoding/CPData.h"
#include "foundation/encoding/TextFormatDetector.h"
#include "foundation/files/TextFile.h"
#include "model/Merge3Mode.h"
#include "model/UndoRedo.h"
#include "engines/DiffNotation.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"
#include "model/Utf8WorkingCopy.h"

namespace {

// A text session without windows: the options of the command line and the two line tables.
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
    CText3ModeResultWrapper& Wrapper() { return m_wrapper; }
    stTMSIgnoreOptions options;
    std::wstring fileNames[2];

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

int Usage()
{
    std::fprintf(stderr, "usage: bench-diff [-w] [-B] [-i] [--strip-trailing-cr] FILE1 FILE2\n"
                         "       bench-diff --merge-all FILE1 FILE2 OUT\n");
    return 2;
}

// The encoding a text compare with default settings gives a file; false when it cannot be opened.
bool DetectEncoding(BenchSession& session, const char* path, stSourceEncoding& encoding)
{
    const std::wstring wide = wxString(path, wxConvFile).ToStdWstring();
    CTextFile file(&session, 0, 1, wide.c_str(), 1);
    if (file.Open(nullptr, false) != 0)
        return false;
    korta_util::CVD_CPData cp;
    CTextFormatDetector detector;
    detector.Detect(&file, true, cp, true);
    file.Close();
    encoding.iConversionType = cp.iConversionType_;
    encoding.codePage = cp.uiCodePage_;
    encoding.iLTType = cp.iLTType_;
    return true;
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
    stSourceEncoding encodings[2];
    for (unsigned char t = 0; t < 2; ++t) {
        session.fileNames[t] = wxString(files[t], wxConvFile).ToStdWstring();
        FileByteSource source(files[t]);
        if (!DetectEncoding(session, files[t], encodings[t]) || !source.IsOpen() ||
            w.LoadWorkingCopy(t, source, encodings[t], false, nullptr) != 0) {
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
    if (!w.SaveWorkingCopy(1, out, encodings[1], -1, true, 0644)) {
        std::fprintf(stderr, "bench-diff: cannot write %s\n", out);
        return 2;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "bench-diff: load %.3f s, accept-all %.3f s, save %.3f s, total %.3f s; peak RSS %ld KiB\n",
                 loaded, accepted - loaded, Seconds(start) - accepted, Seconds(start), usage.ru_maxrss);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && !std::strcmp(argv[1], "--merge-all"))
        return MergeAll(argv[2], argv[3], argv[4]);
    BenchSession session;
    const char* files[2] = {nullptr, nullptr};
    int nfiles = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-w"))
            session.options.m_bIgnoreWSpace = 1;
        else if (!std::strcmp(argv[i], "-B"))
            session.options.m_bIgnoreBlankLines = 1;
        else if (!std::strcmp(argv[i], "-i"))
            session.options.m_bIgnoreCase = 1;
        else if (!std::strcmp(argv[i], "--strip-trailing-cr"))
            session.options.m_bIgnoreLineTermDiffs = 1;
        else if (argv[i][0] == '-' && argv[i][1] != 0)
            return Usage();
        else if (nfiles < 2)
            files[nfiles++] = argv[i];
        else
            return Usage();
    }
    if (nfiles != 2)
        return Usage();

    const auto start = std::chrono::steady_clock::now();
    CText3ModeResultWrapper& w = session.Wrapper();
    for (unsigned char t = 0; t < 2; ++t) {
        FileByteSource source(files[t]);
        const stSourceEncoding encoding = EncodingByMark(files[t]);
        if (!source.IsOpen() || w.LoadWorkingCopy(t, source, encoding, false, nullptr) != 0) {
            std::fprintf(stderr, "bench-diff: cannot read %s\n", files[t]);
            return 2;
        }
    }
    const double loaded = Seconds(start);

    CResult result(&session);
    int code;
    {
        CDiff diff(&session);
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
