// Fuzzes splitting a file with Git conflict markers into its two versions: any bytes split, the versions
// written to disk are the ones put in the tables, a file without a conflict start is both versions and the
// merged file unchanged, and every block of the result names lines inside its versions.
#include "FuzzSupport.h"

#include "engines/GitConflictCompare.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/TextIgnoreOptions.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"
#include "model/Utf8WorkingCopy.h"

#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A Git session with nothing but its line tables.
class ConflictSession : public vd::TextSessionContext {
public:
    ConflictSession() : m_wrapper(this, 0) { m_wrapper.SetFST(1, 1, 0); }
    int GetCompareMode() const override { return VD_MODE_GIT; }
    int GetSessionId() const override { return 1; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring&) override {}
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override { return &m_options; }
    CTextResultWrapper* GetTextResultWrapper() const override
    {
        return const_cast<CText3ModeResultWrapper*>(&m_wrapper);
    }
    CText3ModeResultWrapper& Wrapper() { return m_wrapper; }

private:
    stTMSIgnoreOptions m_options;
    CText3ModeResultWrapper m_wrapper;
};

std::string Get(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TableText(CText3ModeResultWrapper& w, unsigned char table)
{
    std::string text;
    for (unsigned i = 1; i <= w.GetRealCount(table); ++i) {
        unsigned int n = 0;
        if (const char* line = w.GetLine(table, static_cast<int>(i), 1, n))
            text.append(line, n);
    }
    return text;
}

fs::path g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    g_folder = vdfuzz::ScratchFolder("git-conflicts");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string conflicted(reinterpret_cast<const char*>(data), size);
    const wxLogNull quiet;
    ConflictSession session;
    MemoryByteSource source(conflicted.data(), conflicted.size(), 0);
    stSourceEncoding utf8;
    if (session.Wrapper().LoadWorkingCopy(3, source, utf8, false, nullptr) != 0)
        return 0;
    if (session.Wrapper().GetRealCount(3) == 0)
        return 0; // an empty file: nothing is split or written
    CResult result(&session);
    stGitConflictSplit split;
    const fs::path head = g_folder / "head", remote = g_folder / "remote", merged = g_folder / "merged";
    VDFUZZ_CHECK(CompareGit(&session, vd::TextCompareRequestOf(&session), &result, head.string(), remote.string(),
                            merged.string(), &split) == 0);
    VDFUZZ_CHECK(Get(head) == split.head);
    VDFUZZ_CHECK(Get(remote) == split.remote);
    VDFUZZ_CHECK(Get(merged) == split.common);
    VDFUZZ_CHECK(TableText(session.Wrapper(), 0) == split.head);
    VDFUZZ_CHECK(TableText(session.Wrapper(), 1) == split.remote);
    if (conflicted.find("<<<<<<< ") == std::string::npos) { // no line starts a conflict
        VDFUZZ_CHECK(split.blocks.empty());
        VDFUZZ_CHECK(split.head == split.common && split.remote == split.common);
    }
    const long long headLines = session.Wrapper().GetRealCount(0), remoteLines = session.Wrapper().GetRealCount(1);
    // The blocks the session shows: each conflict, its lines paired where a side has several.
    stChangeInfoTemp block;
    result.Reset();
    while (result.GetNextResult(block, nullptr)) {
        if (block.chr != 'a')
            VDFUZZ_CHECK(1 <= block.From0 && block.From0 <= block.To0 && block.To0 <= headLines);
        if (block.chr != 'd')
            VDFUZZ_CHECK(1 <= block.From1 && block.From1 <= block.To1 && block.To1 <= remoteLines);
    }
    return 0;
}
