// Revision and path checks, and the UTF-8 form of git's arguments.
#include "git/GitArguments.h"

#include "foundation/encoding/Utf8Codec.h"

namespace vdgit {

bool IsSafeRevision(const std::wstring& revision)
{
    if (revision.empty() || revision[0] == L'-')
        return false;
    for (wchar_t c : revision)
        if (c <= L' ' || c == 0x7f)
            return false;
    return true;
}

bool IsSafeRepoPath(const std::wstring& path)
{
    return !path.empty() && path.find(L'\0') == std::wstring::npos;
}

std::optional<std::vector<std::string>> EncodeArguments(const std::vector<std::wstring>& args)
{
    std::vector<std::string> encoded;
    encoded.reserve(args.size());
    for (const std::wstring& a : args) {
        std::string bytes;
        if (a.find(L'\0') != std::wstring::npos || !vd::EncodeUtf8Strict(a, bytes))
            return std::nullopt;
        encoded.push_back(std::move(bytes));
    }
    return encoded;
}

} // namespace vdgit
