// bench-windowed FILE: reads every line of a file through the windowed map, as a large-file text compare
// does, and prints the line count, the bytes seen, a checksum of the line contents and the peak memory.
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/init.h>
#include <wx/string.h>

#include "BenchSession.h"
#include "foundation/files/TextFile.h"

namespace {

struct LineWalk {
    unsigned long long lines = 0;
    unsigned long long bytes = 0;
    unsigned long long checksum = 0; // order-dependent, so a byte read twice or skipped shows
    unsigned long long lineLength = 0;

    void Take(const unsigned char* p, std::size_t n)
    {
        Mix(p, n);
        bytes += n;
        const unsigned char* end = p + n;
        const unsigned char* lineStart = p;
        while (const auto* lf = static_cast<const unsigned char*>(std::memchr(lineStart, '\n', end - lineStart))) {
            ++lines;
            lineStart = lf + 1;
            lineLength = 0;
        }
        lineLength += end - lineStart;
    }

    // The bytes of the stream taken as 8-byte words whatever the windows' bounds: a byte-by-byte sum
    // would cost more than the read it checks.
    void Mix(const unsigned char* p, std::size_t n)
    {
        while (n > 0 && pendingBytes_ > 0 && pendingBytes_ < 8) {
            pending_ |= static_cast<std::uint64_t>(*p++) << (8 * pendingBytes_++);
            --n;
        }
        if (pendingBytes_ == 8)
            MixWord(pending_);
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            MixWord(word);
        }
        for (; n > 0; --n)
            pending_ |= static_cast<std::uint64_t>(*p++) << (8 * pendingBytes_++);
    }

    void Finish()
    {
        if (pendingBytes_ > 0)
            MixWord(pending_ ^ (static_cast<std::uint64_t>(pendingBytes_) << 56));
    }

private:
    void MixWord(std::uint64_t word)
    {
        checksum = (checksum ^ word) * 0x100000001b3ULL;
        pending_ = 0;
        pendingBytes_ = 0;
    }

    std::uint64_t pending_ = 0;
    int pendingBytes_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench-windowed FILE\n");
        return 2;
    }
    wxInitializer init;
    BenchSession session;
    const std::wstring path = wxString(argv[1], wxConvFile).ToStdWstring();
    CTextFile file(&session, 0, 1, path.c_str(), 0);
    int large = 1;
    if (file.Open(&large, false) != 0) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    LineWalk walk;
    std::uint64_t size = 0;
    std::uint64_t position = 0;
    for (;;) {
        // Each pair window starts at the page holding the next unread byte; read on from there.
        std::uint64_t item = position, read = 0;
        const unsigned char* window = file.GetBuffer(&size, &item, &read, 1, 0, nullptr);
        if (!window || position >= size || read <= item)
            break;
        walk.Take(window + item, read - item);
        position += read - item;
    }
    walk.Finish();
    if (walk.lineLength > 0)
        ++walk.lines; // the last line has no terminator
    file.Close();
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("lines %llu bytes %llu checksum %llx peak_rss_kb %ld\n", walk.lines, walk.bytes, walk.checksum,
                usage.ru_maxrss);
    return walk.bytes == size ? 0 : 1;
}
