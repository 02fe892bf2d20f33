// The character map of the HTML report and the escaping of one UTF-8 sequence at a time.
#include "reports/HtmlEscape.h"

#include <array>

#include "foundation/encoding/Utf8Codec.h"

namespace {

// The named entities of code points 160 to 255, in order.
constexpr std::array<const char*, 96> kLatin1Entities = {
    "nbsp",   "iexcl", "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",   "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil", "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc", "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc", "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",  "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc", "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc", "uuml",   "yacute", "thorn",  "yuml"};

constexpr const char* kReplacement = "\xEF\xBF\xBD"; // U+FFFD
constexpr unsigned char kFirstLatin1 = 160;
constexpr unsigned kControlPictures = 0x2400; // U+2400 + byte: the visible picture of a control byte
// DEL needs its own constant: U+2400 + 0x7F would be U+247F, which is not its picture.
constexpr unsigned kDeletePicture = 0x2421;

// An entry with an empty usual form lets the byte through as it is, which is what LF and CR need
// while terminators are hidden. An entry without a show form looks the same under every setting.
HtmlSymbolMap BuildMap()
{
    HtmlSymbolMap map;
    map[0] = stUTF8ToHTML("&nbsp;", 164, "&curren;", false);
    map[9] = stUTF8ToHTML("&emsp;", -1, nullptr, false);
    map[10] = stUTF8ToHTML("", 172, "&not;", true);
    map[13] = stUTF8ToHTML("", 177, "&plusmn;", true);
    map[32] = stUTF8ToHTML("&nbsp;", -1, nullptr, false);
    map[34] = stUTF8ToHTML("&quot;", -1, nullptr, false);
    map[38] = stUTF8ToHTML("&amp;", -1, nullptr, false);
    map[39] = stUTF8ToHTML("&apos;", -1, nullptr, false);
    map[60] = stUTF8ToHTML("&lt;", -1, nullptr, false);
    map[62] = stUTF8ToHTML("&gt;", -1, nullptr, false);
    map[124] = stUTF8ToHTML("&vert;", -1, nullptr, false);
    // The 96 names fill keys 160 to 255 without a gap, so the lookup of a byte from 160 on cannot
    // fail.
    for (std::size_t i = 0; i < kLatin1Entities.size(); ++i)
        map[static_cast<int>(kFirstLatin1 + i)] =
            stUTF8ToHTML(("&" + std::string(kLatin1Entities[i]) + ";").c_str(), -1, nullptr, false);
    map[kHtmlLineEndKey] = stUTF8ToHTML("", 182, "&para;", true);
    return map;
}

// Encodes at most three bytes, so cp must stay below 0x10000. U+2409, the picture of a tab,
// becomes E2 90 89.
void AppendCodePoint(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Expects a well-formed sequence of two to four bytes; the lead's mask depends on the length. C2
// 85 gives (0x02 << 6) | 0x05 = 0x85, a C1 control.
unsigned CodePoint(std::string_view seq)
{
    const auto b = [&seq](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(seq[i])); };
    unsigned cp = b(0) & (seq.size() == 2 ? 0x1F : seq.size() == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < seq.size(); ++i)
        cp = (cp << 6) | (b(i) & 0x3F);
    return cp;
}

// The last test ignores the plane and the lowest bit, so it catches the final two code points of
// every plane, such as U+1FFFE and U+1FFFF.
bool IsForbiddenInPage(unsigned cp)
{
    return (cp >= 0x80 && cp <= 0x9F) || (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

} // namespace

// psShowSymbol wins over iShowChar, which counts only when there is no string and it is not
// negative. A null psSymbol leaves the whole entry empty.
stUTF8ToHTML::stUTF8ToHTML(const char* psSymbol, int iShowChar, const char* psShowSymbol, bool bLT) : _bLT(bLT)
{
    if (!psSymbol)
        return;
    _sHTMLSymbol = psSymbol;
    if (psShowSymbol)
        _sHTMLShowSymbol = psShowSymbol;
    else if (iShowChar >= 0)
        _sHTMLShowSymbol = std::string(1, static_cast<char>(iShowChar));
    _iLength = static_cast<int>(_sHTMLSymbol.size());
    _iShowLength = static_cast<int>(_sHTMLShowSymbol.size());
}

const HtmlSymbolMap& UTF8ToHTMLMap()
{
    static const HtmlSymbolMap map = BuildMap();
    return map;
}

namespace {

// The map's entries of the single bytes below 0x80 by index: a page of millions of characters asks for each.
using AsciiEntries = std::array<const stUTF8ToHTML*, 0x80>;
// A null pointer means the byte has no entry. The pointers reach into the static map, so that map
// must not change once this table is built.
const AsciiEntries& AsciiEntriesOfMap()
{
    static const AsciiEntries entries = [] {
        AsciiEntries e{};
        for (const auto& [key, entry] : UTF8ToHTMLMap())
            if (key >= 0 && key < 0x80)
                e[static_cast<std::size_t>(key)] = &entry;
        return e;
    }();
    return entries;
}

} // namespace

// Bytes below 0x20 and DEL stay false even without an entry, since they are written as pictures.
const HtmlPlainBytes& PlainHtmlBytes()
{
    static const HtmlPlainBytes plain = [] {
        HtmlPlainBytes p{};
        for (std::size_t byte = 0x20; byte < 0x7F; ++byte)
            p[byte] = AsciiEntriesOfMap()[byte] == nullptr;
        return p;
    }();
    return plain;
}

std::size_t AppendHtmlSymbol(std::string& out, std::string_view text, std::size_t pos, const stHtmlShow& show,
                             bool bLineEnd)
{
    const HtmlSymbolMap& map = UTF8ToHTMLMap();
    // White space alone picks the show forms of entries that are not terminators, terminators
    // alone those of the terminators, both together all of them. An entry without a show form
    // falls back to its usual one.
    const auto chosen = [&show](const stUTF8ToHTML& e) -> const std::string& {
        const bool useShow = !e._sHTMLShowSymbol.empty() &&
                             ((show.whiteSpace && (!e._bLT || show.terminators)) ||
                              (!show.whiteSpace && show.terminators && e._bLT));
        return useShow ? e._sHTMLShowSymbol : e._sHTMLSymbol;
    };
    // Neither text nor pos is read here, and 0 is returned because no byte was taken: the caller
    // must step over the line end itself.
    if (bLineEnd) {
        out += chosen(map.at(kHtmlLineEndKey));
        return 0;
    }
    if (pos >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        if (const stUTF8ToHTML* entry = AsciiEntriesOfMap()[lead]) {
            const std::string& form = chosen(*entry);
            if (form.empty())
                out += static_cast<char>(lead);
            else
                out += form;
        } else if (lead < 0x20) {
            AppendCodePoint(out, kControlPictures + lead);
        } else if (lead == 0x7F) {
            AppendCodePoint(out, kDeletePicture);
        } else {
            out += static_cast<char>(lead);
        }
        return 1;
    }
    // Only bytes up to 0xBF get a Latin-1 entity: a lone 0xA9 becomes &copy;, while a lone 0xE9 is
    // a lead byte and goes on to the sequence check.
    if (lead <= 0xBF) {
        // A continuation byte without its lead: Latin-1 from 160 on; below that a C1 control has no place in a page.
        if (lead >= kFirstLatin1)
            out += map.at(lead)._sHTMLSymbol;
        else
            out += kReplacement;
        return 1;
    }
    if (const std::size_t length = vd::StrictUtf8SequenceLength(text.data(), text.size(), pos)) {
        // C1 controls and noncharacters are well-formed UTF-8 that a page may not hold.
        out.append(IsForbiddenInPage(CodePoint(text.substr(pos, length))) ? kReplacement : text.substr(pos, length));
        return length;
    }
    // Only the lead is consumed, so the bytes after it are judged afresh and a valid character
    // behind a broken one survives.
    out += kReplacement;
    return 1;
}

std::string HtmlEscapeUtf8(std::string_view text, const stHtmlShow& show)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    // The loop ends because each call with pos inside the text takes at least one byte.
    for (std::size_t pos = 0; pos < text.size();)
        pos += AppendHtmlSymbol(out, text, pos, show);
    return out;
}
