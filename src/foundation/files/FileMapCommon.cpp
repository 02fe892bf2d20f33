// What the whole-file and windowed maps share: path conversion, opening read-only, the page size, error texts.
#include "foundation/files/FileMapCommon.h"

#include <fcntl.h>
#include <unistd.h>

#include <wx/defs.h>
#include <wx/strconv.h>

#include "foundation/services/Prompt.h"

namespace vd::mapfile {

// Turns wide paths into native ones, opens regular files for mapping and words the errors. Opening
// goes through StatPath first and then checks the descriptor itself, and both convert the path
// with ToLibcPath. A path that is null, empty or not convertible becomes an empty string, which
// the system calls refuse, so callers need no check of their own.
std::string ToLibcPath(const wchar_t* path)
{
    if (!path || !*path)
        return {};
    // The file-name converter: a name that is not UTF-8 gets its own bytes back, where the locale's would fail.
    const wxCharBuffer converted = wxConvFileName->cWC2MB(path);
    // A failed conversion leaves a null pointer, which std::string must not be built from.
    if (!converted.data())
        return {};
    return std::string(converted.data());
}

bool StatPath(const wchar_t* path, struct stat& fileStat)
{
    const std::string native = ToLibcPath(path);
    return ::stat(native.c_str(), &fileStat) == 0;
}

// The caller owns the returned descriptor and has to close it. fileStat is filled only after the
// open, so a failure before that leaves it as it was.
int OpenForReading(const wchar_t* path, struct stat& fileStat)
{
    struct stat before {};
    // stat follows links, so a link to a regular file passes and one to a folder or pipe does not.
    if (!StatPath(path, before))
        return -1;
    // Only regular files: opening a FIFO for reading would block until a writer appears.
    if (!S_ISREG(before.st_mode))
        return -1;
    const std::string native = ToLibcPath(path);
    // Close-on-exec keeps the descriptor out of programs started while it is open.
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The size is taken from the opened file, so it cannot disagree with what gets mapped.
    if (::fstat(fd, &fileStat) != 0 || !S_ISREG(fileStat.st_mode)) {
        ::close(fd);
        // The type is tested again because the name may have come to mean another file between the
        // stat and the open; the descriptor is closed here since the caller only gets -1.
        return -1;
    }
    return fd;
}

std::uint64_t SystemPageSize()
{
    // Asked of the system once, on the first call, and kept; the initialisation of a local static
    // is thread-safe.
    static const std::uint64_t page = [] {
        const long value = ::sysconf(_SC_PAGESIZE);
        // sysconf gives -1 on failure, so 4096 stands in and the result is never zero, which
        // matters to callers that divide by it or round to it.
        return value > 0 ? static_cast<std::uint64_t>(value) : std::uint64_t{4096};
    }();
    return page;
}

std::wstring ErrorText(int code, const std::wstring& joint)
{
    // The cases are Linux errno values written as numbers, such as 2 for ENOENT and 13 for EACCES.
    switch (code) {
    case 1:
        return L"The prot argument asks for PROT_EXEC but the mapped area belongs to a file on a filesystem that "
               L"was mounted no-exec.";
    case 2:
        return L"pathname points to an empty string or to the name of a file that does not exist.";
    case 4:
        return L"A signal interrupted the call.";
    case 9:
        return L"fd is not a valid file descriptor (and MAP_ANONYMOUS was not set.";
    case 11:
        return L"The file has been locked, or too much memory has been locked.";
    case 12:
        return L"No memory is available, or the process's maximum number of mappings would have been exceeded.";
    case 13:
        // joint goes in twice here, so a line break as joint spreads the three possible causes
        // over three lines.
        return L"A file descriptor refers to a non-regular file. Or MAP_PRIVATE was requested, but fd is not open "
               L"for reading." + joint +
               L"Or MAP_SHARED  was requested and PROT_WRITE is set, but fd is not open in read/write (O_RDWR) "
               L"mode." + joint + L"Or PROT_WRITE is set, but the file is append-only.";
    case 14:
        return L"buf or pathname is an invalid pointer.";
    case 19:
        return L"The underlying file system of the specified file does not support memory mapping.";
    case 20:
        return L"A component of the path name prefix is not a directory.";
    case 22:
        return L"Start or length of offset is incorrect. E.g., too large, or not aligned on a page boundary.";
    case 23:
        return L"The system limit on the total number of open files has been reached.";
    case 26:
        return L"MAP_DENYWRITE was set but the object specified by fd is open for writing.";
    case 36:
        return L"The length of the pathname parameter exceeds PATH_MAX or a path name component is longer than "
               L"NAME_MAX.";
    case 75:
        return L"The file size, in bytes or the number of blocks allocated to the file," + joint +
               L"or the file serial number cannot be represented correctly in the structure pointed to by buf.";
    default:
        return {};
    }
}

void ShowErrorMessage(int code, const std::wstring& joint)
{
    vd::GetPrompt().MessageBox(ErrorText(code, joint), L"Veldane File Error!", wxOK | wxICON_ERROR);
}

} // namespace vd::mapfile
