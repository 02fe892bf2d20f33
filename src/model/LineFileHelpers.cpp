// A text buffer written out as a file, and a copied byte line read back as wide text.
#include "model/LineFileHelpers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "foundation/files/FdWrite.h"
#include "foundation/text/ZeroLine.h"

namespace korta_util {

bool CreateFileWithContent(const wchar_t* lpszFileName, const void* data, unsigned long data_size, const char* bom,
                           bool bNoUnicode)
{
    if (!lpszFileName || !*lpszFileName)
        return false;
    const wxString name(lpszFileName);
    const int fd = ::open(name.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const char* bytes = static_cast<const char*>(data);
    if (!bytes)
        data_size = 0;
    bool ok = true;
    if (!bNoUnicode) {
        if (bom && *bom)
            ok = WriteAllToFd(fd, bom, std::strlen(bom));
        ok = ok && WriteAllToFd(fd, bytes, data_size);
    } else {
        std::string narrow;
        narrow.reserve(data_size / 2 + 1);
        for (unsigned long i = 0; i < data_size; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (i % 2 == 0 || (b != 0x00 && b != 0xFF))
                narrow.push_back(static_cast<char>(b));
        }
        if (!narrow.empty())
            ok = WriteAllToFd(fd, narrow.data(), narrow.size());
    }
    // A write that did not reach the file is a failure, even though the file was opened.
    return ::close(fd) == 0 && ok;
}

wxString ConvertCopyBuffer(CZeroLine* psBuffer)
{
    if (!psBuffer || psBuffer->GetLength() == 0 || !psBuffer->GetBufferC())
        return wxString();
    const char* text = psBuffer->GetBufferC();
    const std::size_t length = strnlen(text, psBuffer->GetLength());
    return wxString::FromUTF8(text, length);
}

} // namespace korta_util
