// String utilities of the shared library on narrow and wide strings and buffers.
#include "foundation/text/StringBasics.h"

#include <cwctype>

#include <wx/string.h>

namespace korta {
namespace {

constexpr unsigned kCaseBit = 0x20;

template <typename Ch>
bool IsLeftBlank(Ch c)
{
    return c == Ch(' ') || c == Ch('\t');
}

template <typename Ch>
bool IsRightBlank(Ch c)
{
    return c == Ch(' ') || c == Ch('\t') || c == Ch('\n') || c == Ch('\r');
}

template <typename Ch>
void LowerLatin1(Ch* s, int len)
{
    if (!s)
        return;
    for (int i = 0; i < len; ++i) {
        const auto c = static_cast<unsigned>(s[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE))
            s[i] = static_cast<Ch>(c | kCaseBit);
    }
}

template <typename Str>
int TrimLeft(Str& str)
{
    std::size_t n = 0;
    while (n < str.size() && IsLeftBlank(str[n]))
        ++n;
    str.erase(0, n);
    return static_cast<int>(n);
}

template <typename Str>
int TrimRight(Str& str)
{
    std::size_t n = str.size();
    while (n > 0 && IsRightBlank(str[n - 1]))
        --n;
    const int removed = static_cast<int>(str.size() - n);
    str.erase(n);
    return removed;
}

template <typename Str, typename Ch>
int Strip(Str& str, Ch src)
{
    const std::size_t before = str.size();
    std::size_t out = 0;
    for (std::size_t i = 0; i < before; ++i)
        if (str[i] != src)
            str[out++] = str[i];
    str.resize(out);
    return static_cast<int>(before - out);
}

template <typename Str, typename Ch>
int Replace(Str& str, Ch src, Ch rep)
{
    int n = 0;
    for (auto& c : str)
        if (c == src) {
            c = rep;
            ++n;
        }
    return n;
}

template <typename Ch>
Ch* StripBuffer(Ch* s, Ch c)
{
    if (!s)
        return s;
    Ch* out = s;
    for (Ch* in = s; *in; ++in)
        if (*in != c)
            *out++ = *in;
    *out = 0;
    return s;
}

template <typename Ch>
Ch* CopyUntil(Ch* d, const Ch* s, Ch c, int size)
{
    if (!d)
        return d;
    int i = 0;
    if (s)
        for (; i < size && s[i] && s[i] != c; ++i)
            d[i] = s[i];
    d[i] = 0;
    return d;
}

template <typename Ch>
int Count(const Ch* s, Ch c, int size)
{
    if (!s)
        return 0;
    int n = 0;
    for (int i = 0; i < size && s[i]; ++i)
        if (s[i] == c)
            ++n;
    return n;
}

template <typename Ch>
int NthIndex(const Ch* s, Ch c, int count)
{
    if (!s || count <= 0)
        return -1;
    for (int i = 0; s[i]; ++i)
        if (s[i] == c && --count == 0)
            return i;
    return -1;
}

} // namespace

void ToLower(unsigned char* s, int len) { LowerLatin1(s, len); }
void ToLower(wchar_t* s, int len) { LowerLatin1(s, len); }

std::wstring ToLower(const std::wstring& s)
{
    std::wstring out = s;
    LowerLatin1(out.data(), static_cast<int>(out.size()));
    return out;
}

void ToUpper(unsigned char* s, int len)
{
    if (!s)
        return;
    for (int i = 0; i < len; ++i)
        if ((s[i] >= 'a' && s[i] <= 'z') || s[i] >= 0xE0)
            s[i] = static_cast<unsigned char>(s[i] & ~kCaseBit);
}

void ToUpper(wchar_t* s, int len)
{
    if (!s)
        return;
    for (int i = 0; i < len; ++i)
        s[i] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(s[i])));
}

int string_trimleft(std::string& str) { return TrimLeft(str); }
int string_trimleft(std::wstring& str) { return TrimLeft(str); }
int string_trimright(std::string& str) { return TrimRight(str); }
int string_trimright(std::wstring& str) { return TrimRight(str); }
int string_strip(std::string& str, char src) { return Strip(str, src); }
int string_strip(std::wstring& str, wchar_t src) { return Strip(str, src); }
int string_replace(std::string& str, char src, char rep) { return Replace(str, src, rep); }
int string_replace(std::wstring& str, wchar_t src, wchar_t rep) { return Replace(str, src, rep); }
char* strstrip(char* s, char c) { return StripBuffer(s, c); }
wchar_t* strstrip(wchar_t* s, wchar_t c) { return StripBuffer(s, c); }
char* strncpyc(char* d, const char* s, char c, int size) { return CopyUntil(d, s, c, size); }
wchar_t* strncpyc(wchar_t* d, const wchar_t* s, wchar_t c, int size) { return CopyUntil(d, s, c, size); }
int strncntc(const char* s, char c, int size) { return Count(s, c, size); }
int strncntc(const wchar_t* s, wchar_t c, int size) { return Count(s, c, size); }
int strnchr(const char* s, char c, int count) { return NthIndex(s, c, count); }
int strnchr(const wchar_t* s, wchar_t c, int count) { return NthIndex(s, c, count); }

std::wstring StripBasePath(const std::wstring& base_path, const std::wstring& full_path)
{
    const std::wstring base = wxString(base_path).Lower().ToStdWstring();
    const std::wstring full = wxString(full_path).Lower().ToStdWstring();
    if (full.compare(0, base.size(), base) != 0)
        return {};
    std::wstring rest;
    if (full == base || full == base + L"\\")
        rest = L".\\";
    else
        rest = full_path.substr(base.size() + 1); // the character after the base is skipped, whatever it is
    while (!rest.empty() && (rest.back() == L'\\' || rest.back() == L'/'))
        rest.pop_back();
    return rest;
}

} // namespace korta
