// The separators of two word-cut lines compared stretch by stretch between the words the lines share.
#pragma once

#include <functional>
#include <string>

class CResult;
struct stHLWords;

// One single-line compare of two item lists into a result (0 on success).
using SeparatorCompare = std::function<int(stHLWords& left, stHLWords& right, CResult& result)>;

// Fills the empty `separators` (separator-list numbering, as one compare of the two separator lists gives it)
// from the stretches between the words the word result `words` (word-list numbering) leaves shared: each
// stretch's separators are compared only with the other line's separators of the same stretch, so a separator
// left unmarked always has its equal between the same two shared words. Stretches that are alike are not
// compared. Without a word result the lines are one stretch. 0, or the code of the first compare that failed.
int CompareSeparatorsBetweenSharedWords(const CResult* words, const stHLWords& wordsL, const stHLWords& wordsR,
                                        const stHLWords& sepsL, const stHLWords& sepsR, const std::string& utf8L,
                                        const std::string& utf8R, const SeparatorCompare& compare,
                                        CResult& separators);
