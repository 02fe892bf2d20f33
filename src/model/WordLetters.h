// Non-word characters beyond ASCII punctuation (the word-letter tests themselves are in LineHelpers.h).
#pragma once

// Non-word characters beyond ASCII punctuation, by class (1 ASCII punctuation ... 15 Mongolian, 32 for
// U+10FB); true with the class in *piDelimiterType when given, else false with class 0.
bool IsNonWordChar(const int& c, int* piDelimiterType);
