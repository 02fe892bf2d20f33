// bench-enumerate FOLDER: walks the folder's entries with the file enumerator and prints "size mtime name" a line,
// size -1 for an entry that cannot be read, mtime in seconds with a fraction. Time and peak memory go to standard
// error. Exit 0 on success, 2 on a wrong call.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <wx/init.h>

#include "folders/FileFind.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench-enumerate FOLDER\n");
        return 2;
    }
    wxInitializer init;
    const auto start = std::chrono::steady_clock::now();
    CFileFind find(wxString::FromUTF8(argv[1]));
    std::string out;
    unsigned long entries = 0;
    while (find.FindNextFile()) {
        const wxString path = find.GetFileName();
        const long long size = find.GetLength();
        const wxDateTime when = find.GetLastWriteTime();
        char line[64];
        const double seconds = when.IsValid() ? when.GetValue().ToDouble() / 1000.0 : 0.0;
        std::snprintf(line, sizeof line, "%lld %.3f ", size, seconds);
        out += line;
        out += path.AfterLast('/').utf8_string();
        out += '\n';
        if (out.size() > (1u << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
        ++entries;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "bench-enumerate: %lu entries %.3f s, peak %ld KiB\n", entries,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), usage.ru_maxrss);
    return 0;
}
