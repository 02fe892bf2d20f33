// bench-linecount FILE: counts the lines of a file as a text compare does and prints the count.
#include <cstdio>
#include <string>

#include <wx/init.h>
#include <wx/string.h>

#include "BenchSession.h"
#include "foundation/files/TextFile.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench-linecount FILE\n");
        return 2;
    }
    wxInitializer init;
    BenchSession session;
    const std::wstring path = wxString(argv[1], wxConvFile).ToStdWstring();
    CTextFile file(&session, 0, 1, path.c_str(), 1);
    const std::uint64_t lines = file.GetReadLinesCount(nullptr, nullptr, nullptr);
    if (file.m_bFileChanged) {
        std::fprintf(stderr, "cannot count %s\n", argv[1]);
        return 1;
    }
    std::printf("%llu %s\n", static_cast<unsigned long long>(lines), argv[1]);
    return 0;
}
