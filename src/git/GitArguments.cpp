// Revision and path checks, and the UTF-8 form of git's arguments.
#include "git/GitArguments.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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

namespace {

// Read as git reads a boolean setting: 1/true/yes/on, case-blind; unset, empty or anything else is false.
bool InheritedLiteralPathspecs()
{
    const char* value = std::getenv("GIT_LITERAL_PATHSPECS");
    if (value == nullptr)
        return false;
    std::string v(value);
    // Lowered by ASCII alone: the locale's rules (a Turkish "I") are not git's.
    std::transform(v.begin(), v.end(), v.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

} // namespace

std::wstring LiteralPathspec(const std::wstring& path)
{
    // Git already takes every path literally then, and would take the prefix as part of the file's name.
    if (InheritedLiteralPathspecs())
        return path;
    return L":(literal)" + path;
}

std::optional<std::vector<std::string>> EncodeArguments(const std::vector<std::wstring>& args)
{
    std::vector<std::string> encoded;
    encoded.reserve(args.size());
    for (const std::wstring& a : args) {
        // A path may carry bytes of a name that is no UTF-8 (U+DC80 to U+DCFF): git gets those bytes. Any other
        // character UTF-8 cannot hold refuses the call rather than reach git as another argument.
        const bool encodable = std::all_of(a.begin(), a.end(), [](wchar_t c) {
            const auto cp = static_cast<std::uint32_t>(c);
            return cp != 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF || (cp >= 0xDC80 && cp <= 0xDCFF));
        });
        if (!encodable)
            return std::nullopt;
        encoded.push_back(vd::EncodeUtf8Bytewise(a));
    }
    return encoded;
}

} // namespace vdgit
