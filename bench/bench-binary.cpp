// bench-binary [--smart] [--workers N] FILE1 FILE2: a binary session's compare without windows (fast by
// default). One line per difference block "<letter> <first1> <last1> <first2> <last2>", then the summary the
// Output pane gets; time and peak memory go to standard error. --workers sets the threads the smart compare's
// sweep uses beside the main one (the program's choice by default).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/string.h>

#include "engines/BinaryComparator.h"
#include "engines/LcsSweep.h"
#include "foundation/services/SessionContext.h"
#include "foundation/system/HeapThresholds.h"
#include "model/Result.h"

namespace {

class BinarySession : public vd::SessionContext {
public:
    explicit BinarySession(int mode) : m_mode(mode) {}
    int GetCompareMode() const override { return m_mode; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}

private:
    int m_mode;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

int Usage()
{
    std::fprintf(stderr, "usage: bench-binary [--smart] [--workers N] FILE1 FILE2\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    bool smart = false;
    const char* files[2] = {nullptr, nullptr};
    int nfiles = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--smart")) {
            smart = true;
        } else if (!std::strcmp(argv[i], "--workers") && i + 1 < argc) {
            char* end = nullptr;
            const long workers = std::strtol(argv[++i], &end, 10);
            if (*end != 0 || workers < 0)
                return Usage();
            vd::lcs::SetSweepWorkers(static_cast<unsigned>(workers));
        } else if (argv[i][0] == '-' && argv[i][1] != 0) {
            return Usage();
        } else if (nfiles < 2) {
            files[nfiles++] = argv[i];
        } else {
            return Usage();
        }
    }
    if (nfiles != 2)
        return Usage();

    const auto start = std::chrono::steady_clock::now();
    BinarySession session(smart ? 6 : 5);
    // A smart compare works on the files in memory, as the panes map them whole; the fast one reads them.
    std::string bytes[2];
    stBinaryCompareSide sides[2];
    for (int s = 0; s < 2; ++s) {
        std::ifstream in(files[s], std::ios::binary | std::ios::ate);
        if (!in) {
            std::fprintf(stderr, "bench-binary: cannot read %s\n", files[s]);
            return 2;
        }
        sides[s].name = wxString(files[s]).ToStdWstring();
        sides[s].size = static_cast<std::int64_t>(in.tellg());
        sides[s].mapped = true;
        sides[s].named = true;
        if (smart) {
            in.seekg(0);
            bytes[s].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            sides[s].buffer = reinterpret_cast<const unsigned char*>(bytes[s].data());
        }
    }
    CResult result(&session);
    CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), false);
    const stBinaryCompareOutcome outcome = driver.CompareBin(sides[0], sides[1], &result, false);
    const double compared = Seconds(start);

    long long blocks = 0;
    for (ChangeInfoInterface* p = result.GetList(); p && p->Chr(); p = p->Next(), ++blocks)
        std::printf("%c %lld %lld %lld %lld\n", p->Chr(), static_cast<long long>(p->From0()),
                    static_cast<long long>(p->To0()), static_cast<long long>(p->From1()),
                    static_cast<long long>(p->To1()));
    std::wstring text, statistics;
    driver.WriteOutputString(&result, false, outcome.aborted, false, sides[0], sides[1], text, statistics);
    std::printf("%s\n", wxString(text).utf8_str().data());
    std::fflush(stdout);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "bench-binary: %s, %lld blocks; compare %.3f s; peak RSS %ld KiB\n", smart ? "smart" : "fast",
                 blocks, compared, usage.ru_maxrss);
    if (!outcome.error.empty())
        std::fprintf(stderr, "bench-binary: %s\n", wxString(outcome.error).utf8_str().data());
    return outcome.aborted ? 2 : (blocks ? 1 : 0);
}
