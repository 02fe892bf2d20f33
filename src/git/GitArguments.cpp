// Revision and path checks, and the UTF-8 form of git's arguments.
#include "git/GitArguments.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "foundation/encoding/Utf8Codec.h"
#include "git/Ini.h"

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

// A variable of the user's environment, read as git reads a boolean.
bool InheritedGitBool(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && IsGitTrue(value);
}

bool InheritedLiteralPathspecs()
{
    return InheritedGitBool("GIT_LITERAL_PATHSPECS");
}

} // namespace

std::wstring LiteralPathspec(const std::wstring& path)
{
    // Git already takes every path literally then, and would take the prefix as part of the file's name.
    if (InheritedLiteralPathspecs())
        return path;
    return L":(literal)" + path;
}

std::vector<std::wstring> WithLiteralPaths(std::vector<std::wstring> args)
{
    const auto dashes = std::find(args.begin(), args.end(), L"--");
    if (dashes != args.end())
        std::transform(dashes + 1, args.end(), dashes + 1, LiteralPathspec);
    return args;
}

std::wstring ShellQuoted(const std::wstring& text)
{
    std::wstring out = L"'";
    for (wchar_t c : text)
        out += c == L'\'' ? std::wstring(L"'\\''") : std::wstring(1, c);
    return out + L"'";
}

std::wstring ShellWord(const std::wstring& text)
{
    // A leading '=' some shells expand to a program's path.
    const bool plain = !text.empty() && text[0] != L'=' && std::all_of(text.begin(), text.end(), [](wchar_t c) {
        return c > 0x7f ||
               (c != 0 && (std::iswalnum(static_cast<wint_t>(c)) || std::wcschr(L"-_./:=,+@%", c) != nullptr));
    });
    return plain ? text : ShellQuoted(text);
}

std::optional<ShellFirstWord> FirstShellWord(const std::wstring& line)
{
    std::size_t i = line.find_first_not_of(L" \t");
    if (i == std::wstring::npos || line[i] == L'~')
        return std::nullopt;
    ShellFirstWord word;
    for (; i < line.size() && line[i] != L' ' && line[i] != L'\t'; ++i) {
        const wchar_t c = line[i];
        if (c == L'\'') {
            const std::size_t close = line.find(L'\'', i + 1);
            if (close == std::wstring::npos)
                return std::nullopt;
            word.text += line.substr(i + 1, close - i - 1);
            i = close;
        } else if (c == L'"') {
            for (++i; i < line.size() && line[i] != L'"'; ++i) {
                if (line[i] == L'$' || line[i] == L'`')
                    return std::nullopt;
                if (line[i] == L'\\' && i + 1 < line.size() && std::wcschr(L"$`\"\\", line[i + 1]))
                    ++i;
                word.text += line[i];
            }
            if (i == line.size())
                return std::nullopt;
        } else if (c == L'\\') {
            if (++i == line.size())
                return std::nullopt;
            word.text += line[i];
        } else if (std::wcschr(L"$`*?[;&|<>()=", c)) { // '=': an assignment before the program
            return std::nullopt;
        } else {
            word.text += c;
        }
    }
    word.end = i;
    if (word.text.empty())
        return std::nullopt;
    return word;
}

bool InheritedCaseBlindPaths()
{
    return InheritedGitBool("GIT_ICASE_PATHSPECS");
}

EnvOverrides CaseExactPaths()
{
    return {{"GIT_ICASE_PATHSPECS", "0"}};
}

EnvOverrides PathspecOverrides(const std::vector<std::wstring>& args)
{
    const auto dashes = std::find(args.begin(), args.end(), L"--");
    // No pathspec magic turns the user's case-blind setting off for one path: ":(literal)b.txt" would name B.TXT
    // as well. Runs that name files take git's default, exact case, instead.
    if (dashes == args.end() || dashes + 1 == args.end() || args.front() == L"commit" || !InheritedCaseBlindPaths())
        return {};
    return CaseExactPaths();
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
