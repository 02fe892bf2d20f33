// The stored texts of the remote library's enumerations and the typed conversions of account settings.
#include "net/RemoteValues.h"

#include <climits>
#include <cwctype>
#include <iterator>

#include <wx/tokenzr.h>

#include "foundation/text/HexCodec.h"

namespace korta {

namespace {

// In these tables the position of a text is the number of its enumeration value, and both
// directions rely on it. Reordering or inserting an entry would change what stored settings mean;
// a new value belongs at the end of both the enumeration and its table.
constexpr const wchar_t* kAccountTypeNames[] = {L"AccountTypeFTP",        L"AccountTypeFTPS", L"AccountTypeSFTP",
                                                L"AccountTypeS3",         L"AccountTypeGoogleDocs",
                                                L"AccountTypeWebDAV"};
constexpr const wchar_t* kProtocolNames[] = {L"FTP",    L"FTPS - Control Only", L"FTPS - Control + Data",
                                             L"FTPS - Implicit", L"SFTP", L"S3", L"Google Docs", L"WebDAV"};
// "Auto" must stay first: the ServerType writer uses entry 0 as its fallback.
constexpr const wchar_t* kServerTypeNames[] = {
    L"Auto",       L"AIX",        L"AS400",   L"BS2000",       L"File Name Only",  L"HP3000 MPE",
    L"HP3000/VeSoft Security",    L"MVS",     L"OpenVMS",      L"OS9000",          L"Stratus VOS",
    L"Tandem Guardian",           L"Tandem OSS", L"UNIX",      L"VShell",          L"MLSD"};
constexpr const wchar_t* kTransferNames[] = {L"TransferTypeBinary", L"TransferTypeASCII"};
constexpr const wchar_t* kFilterNames[] = {L"FilterTypeRemote", L"FilterTypeLocal"};
constexpr const wchar_t* kKeyFormatNames[] = {L"KeyFormatOpenSSH", L"KeyFormatPutty"};
constexpr const wchar_t* kAuthenticationNames[] = {L"AuthenticationTypePassword", L"AuthenticationTypePublicKey",
                                                   L"AuthenticationTypePasswordPublicKey"};
// ProxyTypeNone (9) has no text.
constexpr const wchar_t* kProxyNames[] = {L"SOCKS4",   L"SOCKS4A",  L"SOCKS5",   L"HTTP", L"Relay",
                                          L"FTP USER", L"FTP SITE", L"FTP OPEN", L"Windows (Internet Explorer)"};

// The table length is deduced from the array, so a longer table needs no change here. A number
// outside it leaves the text alone, which means the caller's earlier text survives.
template <typename Enum, std::size_t N>
void WriteName(Enum value, const wchar_t* const (&names)[N], wxString& text)
{
    const int index = static_cast<int>(value);
    if (index >= 0 && index < static_cast<int>(N))
        text = names[index];
}

// The value whose text equals the given one exactly; false when none does.
template <typename Enum, std::size_t N>
bool ReadName(Enum& value, const wchar_t* const (&names)[N], const wxString& text)
{
    // The comparison respects letter case, and the value is written only on a match, so callers
    // can preset a default and ignore the result.
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            value = static_cast<Enum>(i);
            return true;
        }
    return false;
}

} // namespace

bool ReadLeadingInt(const wxString& text, int& value)
{
    std::size_t i = 0;
    while (i < text.length() && std::iswspace(static_cast<wint_t>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Remembering where the digits begin is how a lone sign or a text such as "abc" is told from a
    // real zero.
    const std::size_t digits = i;
    long long number = 0;
    // Once the number passes INT_MAX further digits are read but not added. It can therefore reach
    // at most 21474836479, and a long long holds that however long the text is.
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (number <= INT_MAX)
            number = number * 10 + (text[i] - '0');
    // The caller's value is untouched on this path.
    if (i == digits)
        return false;
    // The sign is applied before clamping, so "-2147483648" comes out exactly, while "99999999999"
    // stops growing at 9999999999 and is clamped to INT_MAX.
    if (negative)
        number = -number;
    value = static_cast<int>(number < INT_MIN ? INT_MIN : number > INT_MAX ? INT_MAX : number);
    return true;
}

wxString GetProtocolPort(ProtocolType protocol)
{
    switch (protocol) {
    case ProtocolTypeFTPSImplicit: return "990";
    case ProtocolTypeSFTP: return "22";
    default: return "21";
    }
}

void ToString(bool value, wxString& text) { text = value ? "true" : "false"; }
void ToString(int value, wxString& text) { text = wxString::Format("%d", value); }
void ToString(const wxString& value, wxString& text) { text = value; }

// Each item is written in hex, so a "|" inside an item cannot be mistaken for the separator. The
// order of the items is kept.
void ToString(const wxArrayString& value, wxString& text)
{
    text.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0)
            text += '|';
        text += korta_util::ToHexString(value[i]);
    }
}

void ToString(AccountType value, wxString& text) { WriteName(value, kAccountTypeNames, text); }
void ToString(ProtocolType value, wxString& text) { WriteName(value, kProtocolNames, text); }
void ToString(TransferType value, wxString& text) { WriteName(value, kTransferNames, text); }
void ToString(FilterType value, wxString& text) { WriteName(value, kFilterNames, text); }
void ToString(KeyFormat value, wxString& text) { WriteName(value, kKeyFormatNames, text); }
void ToString(AuthenticationType value, wxString& text) { WriteName(value, kAuthenticationNames, text); }
// The table has nine entries, 0 to 8, so ProxyTypeNone fails the range test and the text stays as
// it was.
void ToString(ProxyType value, wxString& text) { WriteName(value, kProxyNames, text); }

void ToString(ServerType value, wxString& text)
{
    // Writing the fallback first means a number outside the table leaves "Auto" in place rather
    // than the caller's old text.
    text = kServerTypeNames[0];
    WriteName(value, kServerTypeNames, text);
}

// Anything that is not "false" counts as true, including an empty text, "0" and "no".
void FromString(bool& value, const wxString& text) { value = !text.IsSameAs("false", false); }

void FromString(int& value, const wxString& text)
{
    // ReadLeadingInt writes nothing when there are no digits, so the zero has to be set first.
    // "21abc" gives 21 and "abc" gives 0.
    value = 0;
    ReadLeadingInt(text, value);
}

void FromString(wxString& value, const wxString& text) { value = text; }

void FromString(wxArrayString& value, const wxString& text)
{
    // The list is replaced, not extended, so reading into a used array leaves none of its old
    // items.
    value.clear();
    // The default mode keeps empty items between separators and drops those after the last item.
    wxStringTokenizer pieces(text, "|");
    while (pieces.HasMoreTokens())
        value.Add(korta_util::FromHexString(pieces.GetNextToken()));
}

void FromString(AccountType& value, const wxString& text) { ReadName(value, kAccountTypeNames, text); }
void FromString(ProtocolType& value, const wxString& text) { ReadName(value, kProtocolNames, text); }
void FromString(TransferType& value, const wxString& text) { ReadName(value, kTransferNames, text); }
void FromString(FilterType& value, const wxString& text) { ReadName(value, kFilterNames, text); }
void FromString(AuthenticationType& value, const wxString& text) { ReadName(value, kAuthenticationNames, text); }
// ProxyTypeNone has no text to match, so a caller gets it only by setting it before the call.
void FromString(ProxyType& value, const wxString& text) { ReadName(value, kProxyNames, text); }

void FromString(ServerType& value, const wxString& text)
{
    // Unlike the readers above, an unknown text must not keep the old server type, since that type
    // decides how paths are split.
    if (!ReadName(value, kServerTypeNames, text))
        value = ServerTypeAuto;
}

void FromString(KeyFormat& value, const wxString& text)
{
    // Only the exact Putty text selects that format; an empty or unknown text overwrites the old
    // value with OpenSSH.
    value = text == kKeyFormatNames[KeyFormatPutty] ? KeyFormatPutty : KeyFormatOpenSSH;
}

} // namespace korta
