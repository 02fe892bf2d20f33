// Cutting a label's text into sections placed on rows, for a static label that wraps.
#pragma once

#include <functional>
#include <vector>
#include <wx/string.h>

// One section of a wrapped label; a default section has row -1 and every number 0.
struct stWrappedLabelItem {
    int iRow_ = -1;
    int iCharLength_ = 0;
    int iPixLength_ = 0;   // width up to the section's end minus the width up to its start
    int iStartPos_ = 0;    // 0 for the first section and after a section that moved to a new row
    int iItemHeight_ = 0;  // height of a text line
    wxString wsText_;
};

namespace vd {

// Width and height of a text as the label's font draws it.
struct TextExtent {
    int width = 0;
    int height = 0;
};
using TextMeasure = std::function<TextExtent(const wxString&)>;

// Appends the sections of `text` for rows `lineWidth` pixels wide and returns the height the label
// needs: one line, or one line more than the rows used once a section moved down; -1 when the text
// yields no section (a single character), 0 for an empty text.
int WrapLabelSections(const wxString& text, int lineWidth, const TextMeasure& measure,
                      std::vector<stWrappedLabelItem>& sections);

// The same cut, with the line narrowed until no row is wider than `roomWidth`: a row begins with the section
// that crossed the previous line's end, so it can be wider than the line. When no narrower line fits every
// row (a single section wider than the room), the cut with the narrowest widest row is kept.
int WrapLabelSectionsWithin(const wxString& text, int lineWidth, int roomWidth, const TextMeasure& measure,
                            std::vector<stWrappedLabelItem>& sections);

} // namespace vd
