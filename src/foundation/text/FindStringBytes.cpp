// Find text to search bytes, and the hexadecimal digit helpers it reads with.
#include "foundation/text/FindStringBytes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korta_util {

namespace {

std::vector<unsigned char> CharacterBytes(const std::wstring& text, bool twoBytes)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() * (twoBytes ? 2 : 1));
    for (wchar_t c : text) {
        const auto value = static_cast<std::uint32_t>(c);
        bytes.push_back(static_cast<unsigned char>(value & 0xFF));
        if (twoBytes)
            bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    }
    return bytes;
}

std::vector<unsigned char> HexBytes(const std::wstring& text)
{
    std::vector<unsigned char> bytes;
    int high = -1;
    for (wchar_t c : text) {
        const int digit = TcharToHex(c);
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
            continue;
        }
        bytes.push_back(static_cast<unsigned char>(high * 16 + digit));
        high = -1;
    }
    return bytes;
}

} // namespace

int ConvertFindStringToBytes(wxString sSrcString, unsigned char*& pbtBuffer, int& nBufferLength, int bAsASCII,
                             int bUnicodeFile)
{
    delete[] pbtBuffer;
    pbtBuffer = nullptr;
    nBufferLength = 0;
    const std::wstring text = sSrcString.ToStdWstring();
    const std::vector<unsigned char> bytes = bAsASCII ? CharacterBytes(text, bUnicodeFile != 0) : HexBytes(text);
    if (bytes.empty())
        return 0;
    pbtBuffer = new unsigned char[bytes.size() + 2]();
    std::copy(bytes.begin(), bytes.end(), pbtBuffer);
    nBufferLength = static_cast<int>(bytes.size());
    return 1;
}

bool TcharsToHex(wchar_t ctCurrentSymbolHex1, wchar_t ctCurrentSymbolHex2, unsigned char& btConvertedSymbol)
{
    const int high = TcharToHex(ctCurrentSymbolHex1);
    const int low = TcharToHex(ctCurrentSymbolHex2);
    if (high < 0 || low < 0)
        return false;
    btConvertedSymbol = static_cast<unsigned char>(high * 16 + low);
    return true;
}

int TcharToHex(wchar_t ctSymbol)
{
    if (ctSymbol >= L'0' && ctSymbol <= L'9')
        return ctSymbol - L'0';
    if (ctSymbol >= L'A' && ctSymbol <= L'F')
        return ctSymbol - L'A' + 10;
    if (ctSymbol >= L'a' && ctSymbol <= L'f')
        return ctSymbol - L'a' + 10;
    return -1;
}

bool IsValidTcharToHex(wchar_t ctSymbol) { return TcharToHex(ctSymbol) >= 0; }

} // namespace korta_util
