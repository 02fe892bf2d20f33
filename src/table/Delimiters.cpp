// Delimiter, quote and comment symbols, the delimiter guess, cell rounding and listing date clean-up.
#include "table/Delimiters.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <fstream>
#include <vector>

#include "foundation/encoding/EncodingSniffing.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/Utf8Codec.h"

namespace korta_util {

namespace {

// The sample of a file its separator is found in.
constexpr std::size_t kDelimiterSample = 0xFFFF;
// Bytes that may separate fields, in rising byte order: ties go to the later one.
constexpr unsigned char kCandidates[] = {9, ',', ':', ';', '|'};
// A run this long of 9s or 0s in a fraction is floating-point noise.
constexpr const char* kCeilRun = "999999";
constexpr const char* kFloorRun = "000000";
// Word tokens this short that no list knows are noise; longer ones are kept.
constexpr std::size_t kShortWord = 3;

// The record is cleared before anything can fail, so symbol 0, a negative one or one that cannot
// be encoded leaves ucLength 0. The result is 1 even then; only ucLength tells whether a symbol
// was stored. U+00E9 is stored as C3 A9 with length 2.
int SetSymbol(stDelimComment& record, wchar_t symbol)
{
    record = stDelimComment{};
    if (symbol <= 0)
        return 1;
    std::string bytes;
    if (!vd::EncodeUtf8Strict(std::wstring(1, symbol), bytes) || bytes.empty() || bytes.size() > 4)
        return 1;
    std::memcpy(record.ucSymbol, bytes.data(), bytes.size());
    record.ucLength = static_cast<unsigned char>(bytes.size());
    return 1;
}

// The further bytes of a multi-byte symbol match, as far as bytes are left.
bool RestMatches(const unsigned char* pSrc, int iSrcLength, const stDelimComment& symbol)
{
    // Starts at 1 because the caller has already compared the first byte. A symbol cut off by the
    // end of the buffer counts as a match: with one byte left the loop does not run at all.
    for (int k = 1; k < symbol.ucLength && k < iSrcLength; ++k)
        if (pSrc[k] != symbol.ucSymbol[k])
            return false;
    return true;
}

// Where the exponent ending a number starts ([eE], an optional sign, digits to the end), else the text's size.
std::size_t ExponentAt(const std::string& text)
{
    // Looks from the end for the last character that is no digit. In "1.5E-5" that is the minus at
    // 4, and one step back finds the E at 3. Text of digits alone, or text not ending in a digit,
    // has no exponent.
    const std::size_t digits = text.find_last_not_of("0123456789");
    if (digits == std::string::npos || digits + 1 == text.size())
        return text.size();
    std::size_t at = digits;
    if ((text[at] == '+' || text[at] == '-') && at > 0)
        --at;
    return text[at] == 'e' || text[at] == 'E' ? at : text.size();
}

// The test for 0 is needed because wcschr also finds the terminator of its string, so a null
// character would pass as a delimiter.
bool IsDateDelimiter(wchar_t c) { return c && std::wcschr(L"\t\n\r-/:\\,.;", c); }

bool InList(const wxString& word, const vdxStringList& names)
{
    for (const wxString& name : names)
        if (word.CmpNoCase(name) == 0)
            return true;
    return false;
}

} // namespace

int SetQuote(stDelimComment& record, wchar_t symbol) { return SetSymbol(record, symbol); }

int SetComment(stDelimComment& record, wchar_t symbol) { return SetSymbol(record, symbol); }

int SetDelimiter(stDelimComment& record, wchar_t symbol, const unsigned char* sample, int sampleSize, bool bUnicode)
{
    // A given symbol wins and the sample is not looked at, so the result 0 can only come from a
    // failed guess.
    if (symbol > 0)
        return SetSymbol(record, symbol);
    record = stDelimComment{};
    const unsigned char guess = sample ? GetPossibleDelimiter(sample, sampleSize, bUnicode) : 0;
    if (!guess)
        return 0;
    record.ucSymbol[0] = guess;
    record.ucLength = 1;
    return 1;
}

wchar_t FindFileDelimiter(const wxString& path, bool bSpreadsheet)
{
    std::ifstream in(path.fn_str().data(), std::ios::binary);
    if (path.empty() || !in)
        return 0;
    std::vector<unsigned char> sample(kDelimiterSample);
    in.read(reinterpret_cast<char*>(sample.data()), static_cast<std::streamsize>(sample.size()));
    // A file shorter than the sample puts the stream in a failed state, but gcount still holds the
    // bytes that were read.
    const int size = static_cast<int>(in.gcount());
    int conversion = 0;
    unsigned codepage = 0;
    GetEncodingAndCP(sample.data(), size, conversion, codepage, 0);
    const bool utf16 = codepage == ENC_UTF16LE || codepage == ENC_UTF16BE;
    stDelimComment record;
    // For a spreadsheet the TAB is given, so the contents play no part; a file that cannot be
    // opened has still returned 0 above.
    if (!SetDelimiter(record, bSpreadsheet ? L'\t' : 0, sample.data(), size, utf16) || !record.ucLength)
        return 0;
    const std::wstring symbol = vd::DecodeUtf8Lenient(reinterpret_cast<const char*>(record.ucSymbol), record.ucLength);
    return symbol.empty() ? 0 : symbol.front();
}

unsigned char GetPossibleDelimiter(const unsigned char* buffer, int bufsize, bool bUnicode)
{
    if (!buffer || bufsize <= 0)
        return 0;
    std::size_t counts[256] = {};
    for (int i = 0; i < bufsize; ++i) {
        // In UTF-16 a byte counts only when a zero byte follows it. A little-endian comma is 2C 00
        // and is counted, while the 2C of the character 2C 4E is skipped.
        if (bUnicode && (i + 1 >= bufsize || buffer[i + 1] != 0))
            continue;
        ++counts[buffer[i]];
    }
    unsigned char best = 0;
    std::size_t bestCount = 0;
    // The >= gives a tie to the later candidate: three commas and three semicolons yield the
    // semicolon. Without the test for more than 0, a sample holding no candidate would return the
    // last one instead of 0.
    for (unsigned char c : kCandidates)
        if (counts[c] > 0 && counts[c] >= bestCount) {
            best = c;
            bestCount = counts[c];
        }
    return best;
}

// Looks at one position only; the caller keeps bQuote and bComment between calls. For "a,b",c the
// first quote turns bQuote on, the comma inside gives 0, the second quote turns it off and the
// next comma gives 1. When symbols share a first byte, the quote is tried before the comment and
// the comment before the delimiter.
int CheckForQuoteCommentAndDelim(const unsigned char* pSrc, int iSrcLength, const stDelimComment& Quote,
                                 const stDelimComment& Comment, const stDelimComment& Delim, bool& bQuote,
                                 bool& bComment, bool& bDelim)
{
    bDelim = false;
    if (!pSrc || iSrcLength <= 0)
        return 0;
    if (Quote.ucLength && Quote.ucSymbol[0] == pSrc[0]) {
        // The state flips at each quote, so a doubled quote inside a field flips it twice and
        // leaves it as it was.
        if (RestMatches(pSrc, iSrcLength, Quote))
            bQuote = !bQuote;
        return 0;
    }
    if (Comment.ucLength && Comment.ucSymbol[0] == pSrc[0]) {
        bComment = RestMatches(pSrc, iSrcLength, Comment);
        return 0;
    }
    if (Delim.ucLength && Delim.ucSymbol[0] == pSrc[0]) {
        if (bQuote || bComment || !RestMatches(pSrc, iSrcLength, Delim))
            return 0;
        bDelim = true;
        return 1;
    }
    return 0;
}

// With the quote " the value a"b becomes "a""b". An empty quote returns the value unchanged.
std::string QuoteField(const std::string& value, const std::string& quote)
{
    std::string out = quote;
    for (std::size_t i = 0; i < value.size();)
        if (!quote.empty() && value.compare(i, quote.size(), quote) == 0) {
            out += quote + quote;
            // Steps over the whole quote, so a quote of several bytes is doubled once and its
            // later bytes are not looked at again.
            i += quote.size();
        } else {
            out += value[i++];
        }
    return out + quote;
}

int RoundXlsCell(std::string& sText, bool bTestCeil)
{
    // The digits are rounded; an exponent ending them ("1.2999999999999998E-5") stays as it is.
    const std::size_t exponent = ExponentAt(sText);
    std::string digits = sText.substr(0, exponent);
    std::size_t sep = digits.find('.');
    if (sep == std::string::npos)
        sep = digits.find(',');
    // Only a number's digits: a sign, digits, the one separator, digits.
    const std::size_t from = !digits.empty() && (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
    // The first character that is no digit must be the separator itself, and none may follow it.
    // This turns away "1,234.5", where the comma comes before the point, and "1.234,5", where it
    // comes after.
    if (sep == std::string::npos || digits.find_first_not_of("0123456789", from) != sep ||
        digits.find_first_not_of("0123456789", sep + 1) != std::string::npos)
        return 0;
    const std::string run = bTestCeil ? kCeilRun : kFloorRun;
    const std::size_t at = digits.find(run);
    // At least one fraction digit must stand before the run and at least one digit after it. When
    // testing for zeros, "1.50000002" is cut to "1.5", while "1.5000000" stays because its run
    // reaches the end.
    if (at == std::string::npos || at < sep + 2 || at + run.size() >= digits.size())
        return 0;
    digits.resize(at);
    // The run found is the first one, so the digit before it is never 9 and raising it cannot
    // carry. "0.1299999999997" is cut to "0.12" and becomes "0.13".
    if (bTestCeil)
        ++digits.back();
    sText = digits + sText.substr(exponent);
    return 1;
}

// Splits the text into words and delimiters, then joins again what is worth keeping. With Jan in a
// month list, "12 xyz Jan 2020" becomes "12 Jan 2020": xyz is unknown and only three letters long.
void RemoveDatesErrors(wxString& wsDate, const vdxStringList& vwsEnglishDays, const vdxStringList& vwsEnglishMonths,
                       const vdxStringList& vwsNonEnglishDays, const vdxStringList& vwsNonEnglishMonths)
{
    std::vector<stVDDateCleaner> tokens;
    stVDDateCleaner current;
    auto pushCurrent = [&](bool evenEmpty) {
        if (current.wsDateData_.empty() && !evenEmpty)
            return;
        current.bAllDigit_ = !current.wsDateData_.empty() && current.wsDateData_.IsNumber();
        tokens.push_back(current);
        current = stVDDateCleaner{};
    };
    for (wxUniChar u : wsDate) {
        const wchar_t c = static_cast<wchar_t>(u.GetValue());
        if (std::iswalnum(c)) {
            current.wsDateData_ += u;
            continue;
        }
        pushCurrent(false);
        // Blanks and other signs only end a word; just the date delimiters become tokens of their
        // own.
        if (IsDateDelimiter(c)) {
            stVDDateCleaner delimiter;
            delimiter.wsDateData_ = u;
            delimiter.bDelimiter_ = true;
            tokens.push_back(delimiter);
        }
    }
    // The last word has no separator after it to push it. If the text ended on one, this token is
    // empty and counts as a short word below.
    pushCurrent(true);

    wxString cleaned;
    bool first = true;
    for (stVDDateCleaner& token : tokens) {
        if (!token.bDelimiter_ && !token.bAllDigit_) {
            const wxString& word = token.wsDateData_;
            bool keep = InList(word, vwsEnglishDays) || InList(word, vwsNonEnglishDays) ||
                        InList(word, vwsEnglishMonths) || InList(word, vwsNonEnglishMonths);
            if (!keep && word.length() > 2) {
                // An unknown word takes the full name of the first month that shares its first
                // three letters, so "Janv" becomes "Janvier". Where two months begin alike, the
                // order of the list decides.
                for (const wxString& month : vwsNonEnglishMonths)
                    if (month.length() > 2 && word.Left(3).CmpNoCase(month.Left(3)) == 0) {
                        token.wsDateData_ = month;
                        keep = true;
                        break;
                    }
            }
            if (!keep && word.length() <= kShortWord)
                continue;
        }
        // The blank goes before words and numbers, not before delimiters, so "10:30" is joined as
        // "10: 30" and closed up again below. Other delimiters keep the blank after them.
        if (!token.bDelimiter_ && !first)
            cleaned += " ";
        cleaned += token.wsDateData_;
        first = false;
    }
    cleaned.Replace(" : ", ":");
    cleaned.Replace(": ", ":");
    // If every token was dropped, the caller's text stays as it was.
    if (!cleaned.empty())
        wsDate = cleaned;
}

} // namespace korta_util
