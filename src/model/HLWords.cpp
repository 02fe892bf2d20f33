// Cutting a compared line into word and separator items and measuring them in UTF-8.
#include "model/HLWords.h"

#include <cstdint>

#include "model/LineHelpers.h"

// Cuts a compared line into runs of word letters and runs of one repeated separator, then measures
// those runs in UTF-8. GetWordsPositions seeds three lists with a placeholder and lets Cut fill
// them; an item in the word or separator list carries the index of its twin in the full list.
// GetUTF8StringWithWords adds up lengths from item to item, so it needs the full list, which has
// no gaps. After that, CopyLengthAndStartPos can bring the measured extents to a partial list
// through the stored index.
void stHLWords::CopyLengthAndStartPos(const vHLWords& src)
{
    if (vWords.size() < 2)
        return;
    for (std::size_t i = 1; i < vWords.size(); ++i) {
        stHLWord& w = vWords[i];
        // An index that does not fit src leaves the item with the extents it already has.
        if (w.iPosInCommonList_ < 0 || static_cast<std::size_t>(w.iPosInCommonList_) >= src.size())
            continue;
        const stHLWord& s = src[static_cast<std::size_t>(w.iPosInCommonList_)];
        w.iLengthOriginal_ = s.iLengthOriginal_;
        w.iStartPosOriginal_ = s.iStartPosOriginal_;
        w.iLengthUTF8_ = s.iLengthUTF8_;
        w.iStartPosUTF8_ = s.iStartPosUTF8_;
    }
}

int stHLWords::GetItemType(int iItem) const
{
    const stHLWord* w = GetWordItem(iItem);
    return w ? w->iType_ : 0;
}

const stHLWord* stHLWords::GetWordItem(int iItem) const
{
    // Entry 0 is refused too, so a caller never receives the placeholder as an item.
    if (iItem < 1 || static_cast<std::size_t>(iItem) >= vWords.size())
        return nullptr;
    return &vWords[static_cast<std::size_t>(iItem)];
}

void stHLWords::ResetData()
{
    bUnicode_ = false;
    vWords.clear();
}

namespace {

template <class Ch>
bool IsLetter(Ch c);
template <>
bool IsLetter<char>(char c)
{
    return korta_util::IsWordLetterA(c);
}
template <>
bool IsLetter<wchar_t>(wchar_t c)
{
    return korta_util::IsWordLetterW(c);
}

// One pass keeps an open run and closes it when the next character cannot join. "foo  (a)" gives
// foo at 0, the two spaces as one item at 3, then "(" at 5, "a" at 6 and ")" at 7.
template <class Ch>
bool Cut(const Ch* s, int n, const std::vector<int>& ignoredPos, stHLWords& all, stHLWords& words,
         stHLWords& separators)
{
    int start = 0;
    int length = 0;
    bool letters = false;
    auto close = [&](int end) {
        if (end <= start)
            return;
        stHLWord w;
        w.iStartPosOriginal_ = start;
        w.iLengthOriginal_ = end - start;
        // Taken before the push, so it is the index this item is about to get; with the
        // placeholder in place the first item gets 1.
        w.iPosInCommonList_ = static_cast<int>(all.vWords.size());
        w.iType_ = letters ? 1 : 2;
        all.vWords.push_back(w);
        (letters ? words : separators).vWords.push_back(w);
        start = end;
    };
    std::size_t nextIgnored = 0;
    for (int i = 0; i < n; ++i) {
        const bool letter = IsLetter(s[i]);
        bool afterRemovedSpace = false;
        // The cursor only moves forward, so ignoredPos must be ascending; a duplicate entry is
        // skipped at the next character.
        while (nextIgnored < ignoredPos.size() && ignoredPos[nextIgnored] < i)
            ++nextIgnored;
        if (nextIgnored < ignoredPos.size() && ignoredPos[nextIgnored] == i) {
            afterRemovedSpace = true;
            ++nextIgnored;
        }
        if (length > 0) {
            const bool sameKind = letter == letters;
            const bool repeats = s[i] == s[i - 1];
            // Normally a letter joins any letter, but a separator only its equal: "a+=" makes
            // three items, "--" one. At a listed position letters must be equal as well, so "ab"
            // with 1 listed makes two items.
            const bool joins = afterRemovedSpace ? sameKind && repeats : sameKind && (letter || repeats);
            if (!joins) {
                close(i);
                length = 0;
            }
        }
        // Set only after close has run, because close reads the kind of the finished run from the
        // same variable.
        if (length == 0)
            letters = letter;
        ++length;
    }
    // No following character ends the last run, so it is closed here.
    close(n);
    return all.vWords.size() > 1;
}

inline int Utf8Length(std::uint32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

void AppendUtf8(std::string& out, std::uint32_t c)
{
    // Surrogate values and values past the Unicode range have no valid UTF-8 form and become the
    // three-byte replacement character.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // For example, 0xE9 gives 0xC3 from its upper bits and 0xA9 from its lower six.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

bool GetWordsPositions(const char* pcsStringA, const wchar_t* pwcsStringW, int iLength,
                       const std::vector<int>& viIgnoredPos, stHLWords& hlWords, stHLWords& hlWordWords,
                       stHLWords& hlNonWordWords)
{
    hlWords.vWords.clear();
    hlWordWords.vWords.clear();
    hlNonWordWords.vWords.clear();
    if (iLength < 1 || (!pcsStringA && !pwcsStringW))
        return false;
    // The narrow string wins when both are given.
    hlWords.bUnicode_ = !pcsStringA;
    hlWordWords.bUnicode_ = hlNonWordWords.bUnicode_ = hlWords.bUnicode_;
    for (stHLWords* list : {&hlWords, &hlWordWords, &hlNonWordWords})
        list->vWords.emplace_back();
    return pcsStringA ? Cut(pcsStringA, iLength, viIgnoredPos, hlWords, hlWordWords, hlNonWordWords)
                      : Cut(pwcsStringW, iLength, viIgnoredPos, hlWords, hlWordWords, hlNonWordWords);
}

bool GetUTF8StringWithWords(const char* pcsStringA, const wchar_t* pwcsStringW, int iLength, std::string& sUTF8,
                            stHLWords& hlWords)
{
    sUTF8.clear();
    if (hlWords.vWords.size() < 2 || iLength < 1 || (!pcsStringA && !pwcsStringW))
        return false;
    // A narrow compared string here holds one character per byte (Latin-1 at most).
    auto unit = [&](int i) -> std::uint32_t {
        // Without the unsigned cast a byte above 127 could turn negative, then into a huge value,
        // and end as the replacement character.
        return pcsStringA ? static_cast<unsigned char>(pcsStringA[i]) : static_cast<std::uint32_t>(pwcsStringW[i]);
    };
    sUTF8.reserve(static_cast<std::size_t>(iLength));
    for (int i = 0; i < iLength; ++i)
        AppendUtf8(sUTF8, unit(i));
    int offset = 0;
    for (std::size_t k = 1; k < hlWords.vWords.size(); ++k) {
        stHLWord& w = hlWords.vWords[k];
        int bytes = 0;
        // The same substitution as in AppendUtf8, so the byte counts agree with the string built
        // above.
        for (int i = w.iStartPosOriginal_; i < w.iStartPosOriginal_ + w.iLengthOriginal_ && i < iLength; ++i)
            bytes += Utf8Length(unit(i) > 0x10FFFF || (unit(i) >= 0xD800 && unit(i) <= 0xDFFF) ? 0xFFFD : unit(i));
        // Starts are running sums: after a one-character item of two bytes, the next item starts
        // at byte 2, though its character position is 1.
        w.iStartPosUTF8_ = offset;
        w.iLengthUTF8_ = bytes;
        offset += bytes;
    }
    return !sUTF8.empty();
}
