// Compared text made into HTML text: markup characters as entities, white space that survives folding, visible
// line terminators when asked for, and always valid UTF-8 whatever bytes the files hold.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

// One entry of the character map: its usual HTML form and the form shown when the session shows white space or
// line terminators; an empty form writes the character as it is.
struct stUTF8ToHTML {
    stUTF8ToHTML() = default;
    stUTF8ToHTML(const char* psSymbol, int iShowChar, const char* psShowSymbol, bool bLT);
    std::string _sHTMLSymbol;
    int _iLength = 0;
    std::string _sHTMLShowSymbol;
    int _iShowLength = 0;
    bool _bLT = false;
};

// Keys 0 to 255 are single bytes, kHtmlLineEndKey a line end as a whole.
inline constexpr int kHtmlLineEndKey = 256;
using HtmlSymbolMap = std::map<int, stUTF8ToHTML>;

// The map every report writer consults, filled once.
const HtmlSymbolMap& UTF8ToHTMLMap();

struct stHtmlShow {
    bool whiteSpace = false;  // tabs and spaces shown: a NUL becomes the currency sign
    bool terminators = false; // line terminators shown as symbols
};

// Appends the HTML form of the UTF-8 sequence at text[pos] to out and returns how many bytes it took. A valid
// multi-byte character passes unchanged; a malformed one becomes U+FFFD, a stray continuation byte its Latin-1
// entity (or U+FFFD where that would be a C1 control), and the other control bytes their visible pictures, so
// that no byte of the files can end the page's UTF-8 or its markup.
std::size_t AppendHtmlSymbol(std::string& out, std::string_view text, std::size_t pos, const stHtmlShow& show,
                             bool bLineEnd = false);
// The ASCII bytes a page holds as themselves whatever is shown (no markup, white space or control), by value.
using HtmlPlainBytes = std::array<bool, 0x80>;
const HtmlPlainBytes& PlainHtmlBytes();
// The whole text escaped with white space and terminators off: what titles and names get.
std::string HtmlEscapeUtf8(std::string_view text, const stHtmlShow& show = {});
