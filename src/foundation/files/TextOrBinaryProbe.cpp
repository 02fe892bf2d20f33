// Tells a text file from a binary one by a NUL byte in its head.
#include "foundation/files/TextOrBinaryProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/files/FdWrite.h"
#include "foundation/files/TextFormatDetector.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/NativePath.h"

namespace korta_util {

namespace {

// A UTF-16 mark: text whose characters hold NULs. UTF-8 holds none, so its mark before NULs makes no text; nor does
// UTF-32LE's (FF FE 00 00), which the text reader would take for UTF-16 with a NUL after every character.
bool HasUtf16Mark(const unsigned char* p, std::size_t n)
{
    if (n >= 4 && p[0] == 0xFF && p[1] == 0xFE && p[2] == 0 && p[3] == 0)
        return false;
    return n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF));
}

// The file's first `probeBytes` bytes, or fewer where it ends, and its size when asked; false when it cannot be
// opened or read.
bool ReadHead(const wxString& sPath, std::size_t probeBytes, std::vector<unsigned char>& head,
              std::uint64_t* size = nullptr)
{
    const int fd = OpenRegularFile(PathToNative(sPath));
    if (fd < 0)
        return false;
    struct stat st {};
    head.resize(probeBytes);
    const long long got = ::fstat(fd, &st) == 0 ? ReadFullFromFd(fd, head.data(), head.size()) : -1;
    ::close(fd);
    if (got < 0)
        return false;
    head.resize(static_cast<std::size_t>(got));
    if (size)
        *size = std::max(static_cast<std::uint64_t>(st.st_size), static_cast<std::uint64_t>(got));
    return true;
}

} // namespace

int ProbeTextOrBinary(const wxString& sPath, std::size_t probeBytes)
{
    std::vector<unsigned char> head;
    std::uint64_t size = 0;
    if (!ReadHead(sPath, probeBytes, head, &size))
        return kProbeUnreadable;
    const std::size_t n = head.size();
    if (!std::memchr(head.data(), 0, n))
        return kProbeText;
    // UTF-16 is read in pairs of bytes: a file of an odd size is none, whatever its head looks like, as the text
    // compare's detection has it.
    if (size % 2 != 0)
        return kProbeBinary;
    // UTF-16 without a mark is full of NULs too: the text compare's detection tells it.
    return HasUtf16Mark(head.data(), n) || CTextFormatDetector::DetectUTF16WithoutMark(head.data(), n) ? kProbeText
                                                                                                      : kProbeBinary;
}

bool HeadHoldsNul(const wxString& sPath, std::size_t probeBytes)
{
    std::vector<unsigned char> head;
    return ReadHead(sPath, probeBytes, head) && std::memchr(head.data(), 0, head.size()) != nullptr;
}

} // namespace korta_util
