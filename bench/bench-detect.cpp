// bench-detect FILE...: for each file, as a text compare with default settings decides it: path, conversion
// type, code page id, line-terminator type and line count, tab-separated.
#include <cstdio>
#include <string>

#include <wx/init.h>
#include <wx/string.h>

#include "BenchSession.h"
#include "foundation/CPData.h"
#include "foundation/TextFile.h"
#include "foundation/TextFormatDetector.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-detect FILE...\n");
        return 2;
    }
    wxInitializer init;
    BenchSession session;
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::wstring path = wxString(argv[i], wxConvFile).ToStdWstring();
        CTextFile file(&session, 0, 1, path.c_str(), 1);
        int large = 0;
        if (file.Open(&large, false) != 0) {
            std::fprintf(stderr, "%s: cannot open\n", argv[i]);
            status = 1;
            continue;
        }
        korta_util::CVD_CPData cp;
        CTextFormatDetector detector;
        detector.Detect(&file, false, cp, true);
        const std::uint64_t lines = file.GetReadLinesCount(nullptr, nullptr, nullptr);
        std::printf("%s\t%d\t%u\t%d\t%llu\n", argv[i], cp.iConversionType_, cp.uiCodePage_, cp.iLTType_,
                    static_cast<unsigned long long>(lines));
        file.Close();
    }
    return status;
}
