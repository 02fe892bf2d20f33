// Tells a text file from a binary one by a NUL byte in its head.
#include "foundation/files/TextOrBinaryProbe.h"

#include <fcntl.h>
#include <unistd.h>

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

// The file's first `probeBytes` bytes, or fewer where it ends; false when it cannot be opened or read.
bool ReadHead(const wxString& sPath, std::size_t probeBytes, std::vector<unsigned char>& head)
{
    const int fd = OpenRegularFile(PathToNative(sPath));
    if (fd < 0)
        return false;
    head.resize(probeBytes);
    const long long got = ReadFullFromFd(fd, head.data(), head.size());
    ::close(fd);
    if (got < 0)
        return false;
    head.resize(static_cast<std::size_t>(got));
    return true;
}

} // namespace

int ProbeTextOrBinary(const wxString& sPath, std::size_t probeBytes)
{
    std::vector<unsigned char> head;
    if (!ReadHead(sPath, probeBytes, head))
        return kProbeUnreadable;
    const std::size_t n = head.size();
    if (!std::memchr(head.data(), 0, n) || HasUtf16Mark(head.data(), n))
        return kProbeText;
    // UTF-16 without a mark is full of NULs too: the text compare's detection tells it.
    return CTextFormatDetector::DetectUTF16WithoutMark(head.data(), n) ? kProbeText : kProbeBinary;
}

bool HeadHoldsNul(const wxString& sPath, std::size_t probeBytes)
{
    std::vector<unsigned char> head;
    return ReadHead(sPath, probeBytes, head) && std::memchr(head.data(), 0, head.size()) != nullptr;
}

} // namespace korta_util
