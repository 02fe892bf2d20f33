// bench-sheets WORKBOOK [SAMPLES]: the sheet list of a zipped workbook as the session properties read it, and
// prints one line
//   median_ms sheets
// median_ms: the median of SAMPLES (default 20) reads of the list; sheets: how many names the last read found.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/init.h>
#include <wx/string.h>

#include "table/WorkbookSheetNames.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-sheets WORKBOOK [SAMPLES]\n");
        return 2;
    }
    wxInitializer init;
    const wxString path = wxString::FromUTF8(argv[1]);
    const int samples = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    std::vector<double> ms;
    std::vector<std::wstring> names;
    for (int i = 0; i < samples; ++i) {
        names.clear();
        const auto start = std::chrono::steady_clock::now();
        if (!vd::doc::WorkbookSheetNames(path, names)) {
            std::fprintf(stderr, "bench-sheets: no sheet list in %s\n", argv[1]);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.2f %zu\n", ms[ms.size() / 2], names.size());
    return 0;
}
