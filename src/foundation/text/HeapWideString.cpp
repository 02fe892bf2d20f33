// Heap wide strings of records: replaced or extended within their allocator family.
#include "foundation/text/HeapWideString.h"

#include <cstdlib>
#include <cwchar>

namespace korta_util {

namespace {

// Extra zero characters after the text of each form, kept so readers of the double- and
// triple-terminated forms never run off the end.
constexpr std::size_t kConcatSlack = 6;
constexpr std::size_t kCopySlack = 2;
constexpr std::size_t kAppendSlack = 4;

wchar_t* CallocCopy(const wchar_t* text, std::size_t length, std::size_t slack)
{
    auto* p = static_cast<wchar_t*>(std::calloc(length + slack, sizeof(wchar_t)));
    if (p && length)
        std::wmemcpy(p, text, length);
    return p;
}

wchar_t* NewCopy(const wchar_t* text, std::size_t length, std::size_t slack)
{
    auto* p = new wchar_t[length + slack]();
    if (length)
        std::wmemcpy(p, text, length);
    return p;
}

// The text of a wxString up to its first zero character.
std::size_t LengthToZero(const wxString& s) { return std::wcslen(s.wc_str()); }

} // namespace

void RewriteStringT(wchar_t*& pwsDst, const wchar_t* pws1, const wchar_t* pws2, const wchar_t* pws3,
                    bool bIgnoreZeroLength)
{
    std::free(pwsDst);
    pwsDst = nullptr;
    if (!pws1 && !pws2 && !pws3) {
        pwsDst = CallocCopy(nullptr, 0, kCopySlack);
        return;
    }
    std::wstring all;
    for (const wchar_t* part : {pws1, pws2, pws3})
        if (part)
            all += part;
    if (all.empty() && !bIgnoreZeroLength)
        return;
    pwsDst = CallocCopy(all.data(), all.size(), all.empty() ? kCopySlack : kConcatSlack);
}

void RewriteStringT(wchar_t*& pwsDst, const wxString& sSrc, bool bIgnoreZeroLength)
{
    std::free(pwsDst);
    pwsDst = nullptr;
    if (sSrc.empty() && !bIgnoreZeroLength)
        return;
    pwsDst = CallocCopy(sSrc.wc_str(), LengthToZero(sSrc), kCopySlack);
}

void RewriteString(wchar_t*& pwsDst, const wxString& sSrc, bool bIgnoreZeroLength)
{
    delete[] pwsDst;
    pwsDst = nullptr;
    if (sSrc.empty() && !bIgnoreZeroLength)
        return;
    pwsDst = NewCopy(sSrc.wc_str(), LengthToZero(sSrc), kCopySlack);
}

void RewriteString(wchar_t*& pwsDst, const wchar_t* pwsSrc, bool bIgnoreZeroLength)
{
    if (!pwsSrc) {
        delete[] pwsDst;
        pwsDst = NewCopy(nullptr, 0, kCopySlack);
        return;
    }
    RewriteString(pwsDst, wxString(pwsSrc), bIgnoreZeroLength);
}

void RewriteStringFOP(wchar_t*& pwsDst, const wchar_t* pwsPath)
{
    if (!pwsPath || !*pwsPath)
        return;
    wchar_t* copy = NewCopy(pwsPath, std::wcslen(pwsPath), kCopySlack);
    delete[] pwsDst;
    pwsDst = copy;
}

void WriteInString(wchar_t*& pwsDst, const wchar_t* pwsText)
{
    if (!pwsText)
        return;
    std::size_t oldLength = pwsDst ? std::wcslen(pwsDst) : 0;
    std::size_t addLength = std::wcslen(pwsText);
    auto* joined = new wchar_t[oldLength + addLength + kAppendSlack]();
    if (oldLength)
        std::wmemcpy(joined, pwsDst, oldLength);
    std::wmemcpy(joined + oldLength, pwsText, addLength);
    delete[] pwsDst;
    pwsDst = joined;
}

} // namespace korta_util
