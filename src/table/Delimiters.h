// Delimiter, quote and comment symbols of delimited text, spreadsheet cell rounding and listing date clean-up.
#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

#include "foundation/text/StringList.h"

// One symbol as UTF-8 bytes (at most 4 used); ucLength 0 means none.
struct stDelimComment {
    unsigned char ucSymbol[5] = {};
    unsigned char ucLength = 0;
};
using VD_DELIMCOMMENT = stDelimComment;

// One token of a date text being cleaned.
struct stVDDateCleaner {
    wxString wsDateData_;
    bool bAllDigit_ = false;
    bool bDelimiter_ = false;
};
using VD_DATE_CLEANER = stVDDateCleaner;

namespace korta_util {

// The symbol's UTF-8 bytes; the character 0 leaves the record empty. Always 1.
int SetQuote(stDelimComment& record, wchar_t symbol);
int SetComment(stDelimComment& record, wchar_t symbol);
// A given symbol as SetQuote; symbol 0 guesses from the sample (0 when nothing could be guessed).
int SetDelimiter(stDelimComment& record, wchar_t symbol, const unsigned char* sample, int sampleSize, bool bUnicode);
// The separator a table compare finds in a file, from its first 64 KiB: TAB for a spreadsheet's text, else the
// most frequent candidate of the sample (UTF-16 counted by its characters). 0 when the file cannot be read or
// the sample holds none.
wchar_t FindFileDelimiter(const wxString& path, bool bSpreadsheet);
// The most frequent of TAB , : ; | in the sample (ties: the larger byte), or 0.
unsigned char GetPossibleDelimiter(const unsigned char* buffer, int bufsize, bool bUnicode);
// 1 when a delimiter starts at pSrc outside quotes and comments; keeps the quote and comment states.
int CheckForQuoteCommentAndDelim(const unsigned char* pSrc, int iSrcLength, const stDelimComment& Quote,
                                 const stDelimComment& Comment, const stDelimComment& Delim, bool& bQuote,
                                 bool& bComment, bool& bDelim);
// The value as one quoted field: in quotes, each quote inside doubled.
std::string QuoteField(const std::string& value, const std::string& quote);
// Cuts floating-point noise from a number ("0.1299999999997" -> "0.13" with bTestCeil, an exponent kept); 1 when
// the text changed, 0 for text that is no number.
int RoundXlsCell(std::string& sText, bool bTestCeil);
// Keeps digits, delimiters and known day and month names of a listing's date, dropping noise words.
void RemoveDatesErrors(wxString& wsDate, const vdxStringList& vwsEnglishDays, const vdxStringList& vwsEnglishMonths,
                       const vdxStringList& vwsNonEnglishDays, const vdxStringList& vwsNonEnglishMonths);

} // namespace korta_util
