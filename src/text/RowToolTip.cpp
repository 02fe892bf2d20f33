// The tool tip of a row of the line-number area.
#include "text/RowToolTip.h"
#include "foundation/text/Translated.h"

#include <wx/intl.h>
#include <wx/string.h>

namespace vd {

namespace {

// Builds the tip as two translated phrases, one per side of the pair. The side index picks the
// labels, then either the relation symbol with the own state or the two side states pick the
// verdicts. States 2 to 4 all count as filler, so they read as absent whichever of them it is.
bool Filler(int state) { return state >= 2 && state <= 4; }

using vd::Tr;

} // namespace

std::wstring RowToolTipText(int sideIndex, int stateA, int stateB, bool relationLines, char symbol, int ownState)
{
    const char* labelA = nullptr;
    const char* labelB = nullptr;
    if (sideIndex == 0 || sideIndex == 1) {
        labelA = "First - ";
        labelB = "Second - ";
    } else if (sideIndex == 2 || sideIndex == 3) {
        labelA = "Second - ";
        labelB = "Third - ";
    } else {
        return {};
    }
    const char* a = nullptr;
    const char* b = nullptr;
    auto set = [&](const char* textA, const char* textB) {
        a = textA;
        b = textB;
    };
    // Symbol and state must agree: 'd' needs own state 1, while 'e' needs 0 or a filler state. A
    // combination outside the list, such as 'c' with state 0, leaves both verdicts null.
    if (relationLines) {
        const bool noneOrFiller = ownState == 0 || Filler(ownState);
        if (symbol == 0 && ownState == 0)
            set("Identical", "Identical");
        else if (symbol == 'c' && ownState == 1)
            set("Different", "Different");
        else if ((symbol == 'd' && ownState == 1) || (symbol == 'e' && noneOrFiller))
            set("Present", "Absent");
        else if ((symbol == 'a' && ownState == 1) || (symbol == 'b' && noneOrFiller))
            set("Absent", "Present");
    } else if (stateA == 0 && stateB == 0) {
        set("Identical", "Identical");
    } else if (stateA == 1 && stateB == 1) {
        set("Different", "Different");
    } else if (stateA == 1 && Filler(stateB)) {
        set("Present", "Absent");
    } else if (Filler(stateA) && stateB == 1) {
        set("Absent", "Present");
    } else if (Filler(stateA) && Filler(stateB)) {
        set("Absent", "Absent");
    }
    // States 0 and 1 together match no branch, for instance, and give an empty tip.
    if (!a || !b)
        return {};
    return Tr(labelA) + Tr(a) + L", " + Tr(labelB) + Tr(b);
}

} // namespace vd
