// bench-detect FILE...: for each file, as a text compare with default settings decides it: path, conversion
// type, code page id, line-terminator type and line count, tab-separated.
#include <cstdio>
#include <string>

#include <wx/init.h>
#include <wx/string.h>

#include "BenchSession.h"
#include "DefaultSettings.h"
#include "foundation/services/CPData.h"
#include "foundation/files/TextFile.h"
#include "foundation/files/TextFormatDetector.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-detect FILE...\n");
        return 2;
    }
    wxInitializer init;
    DefaultSettings settings;
    if (!settings.Ready()) {
        std::fprintf(stderr, "bench-detect: cannot make a folder for the default settings\n");
        return 1;
    }
    BenchSession session;
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::wstring path = wxString(argv[i], wxConvFile).ToStdWstring();
        // Opened and detected as a text compare loads a side: mapped whole unless the session's limit
        // sends it to windows, then detected into a code-page record that starts from the settings.
        CTextFile file(&session, 0, 1, path.c_str(), 1);
        if (file.Open(nullptr, false) != 0) {
            std::fprintf(stderr, "%s: cannot open\n", argv[i]);
            status = 1;
            continue;
        }
        korta_util::CVD_CPData cp;
        CTextFormatDetector detector;
        detector.Detect(&file, true, cp, true);
        const std::uint64_t lines = file.GetReadLinesCount(nullptr, nullptr, nullptr);
        std::printf("%s\t%d\t%u\t%d\t%llu\n", argv[i], cp.iConversionType_, cp.uiCodePage_, cp.iLTType_,
                    static_cast<unsigned long long>(lines));
        file.Close();
    }
    return status;
}
