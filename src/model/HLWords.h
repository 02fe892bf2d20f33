// The word items of one line for intra-line highlighting: runs of word letters and runs of one repeated
// separator character, with their extents in the compared string and in its UTF-8 form.
#pragma once

#include <string>
#include <vector>

// One item of a line.
struct stHLWord {
    int iLengthOriginal_ = 0;   // characters of the compared string
    int iStartPosOriginal_ = 0; // first character, from 0
    int iPosInCommonList_ = 0;  // index in the line's list of all items
    int iLengthUTF8_ = 0;
    int iStartPosUTF8_ = 0;
    int iType_ = 0;             // 1 word, 2 separator, 0 only in the placeholder
    int iResultNumWord_ = 0;    // the blocks that cover the item in the word and the separator compare
    int iResultNumNonWord_ = 0;
    char cDiffTypeWord_ = 0;
    char cDiffTypeNonWord_ = 0;
};
using VD_HL_WORD = stHLWord;
using vHLWords = std::vector<stHLWord>;

// The items of one line; entry 0 is an empty placeholder, so item number N is entry N.
struct stHLWords {
    bool bUnicode_ = false;
    vHLWords vWords;

    // Items of a partial list take their extents from the full list they point into.
    void CopyLengthAndStartPos(const vHLWords& src);
    // The type of item N, 0 outside the list.
    int GetItemType(int iItem) const;
    // Item N, or null outside the list (the placeholder included).
    const stHLWord* GetWordItem(int iItem) const;
    void ResetData();
    // Real items (the placeholder not counted).
    int Count() const { return vWords.empty() ? 0 : static_cast<int>(vWords.size()) - 1; }
};
using VD_HL_WORDS = stHLWords;

// Cuts the compared string (narrow when pcsStringA is given, else wide) into all items, word items and
// separator items. At a position listed in viIgnoredPos removed white space stood before the character,
// so it starts a new item unless it repeats the separator before it. True when there is an item.
bool GetWordsPositions(const char* pcsStringA, const wchar_t* pwcsStringW, int iLength,
                       const std::vector<int>& viIgnoredPos, stHLWords& hlWords, stHLWords& hlWordWords,
                       stHLWords& hlNonWordWords);

// The UTF-8 form of the compared string, with each item's UTF-8 length and start filled in.
bool GetUTF8StringWithWords(const char* pcsStringA, const wchar_t* pwcsStringW, int iLength, std::string& sUTF8,
                            stHLWords& hlWords);
