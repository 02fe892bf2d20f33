// Compare-state texts and icons of the status bar.
#include "app/CompareStateText.h"
#include "foundation/compare/CompareMode.h"

#include <wx/intl.h>

namespace {

// One part of a result, in the order of the state table's columns.
enum Part { kDifferent, kCannotOpen, kMatch, kNone };

// Reads one part's bits; combinations the controller never reports read as "different".
Part PartOf(unsigned cannotOpen, unsigned match, unsigned nothing)
{
    if (nothing)
        return (cannotOpen || match) ? kDifferent : kNone;
    if (cannotOpen)
        return kCannotOpen;
    return match ? kMatch : kDifferent;
}

bool KnownSet(unsigned s)
{
    static const unsigned known[] = {0, 1, 2, 3, 4, 6, 8, 9, 12, 16, 18, 24, 32, 33, 36, 48};
    for (unsigned k : known)
        if (k == s)
            return true;
    return false;
}

wxString Word(Part part, bool bAborted)
{
    switch (part) {
    case kCannotOpen: return _("Cannot Open");
    case kMatch: return _("Match");
    case kNone: return bAborted ? _("Comparison interrupted") : _("Nothing");
    default: return _("Different");
    }
}

int TwoWayIcon(Part part)
{
    switch (part) {
    case kCannotOpen: return 1;
    case kMatch: return 3;
    case kNone: return 4;
    default: return 2;
    }
}

// The three-way pictures 7 to 22 go by first part, then second: cannot open, different, match, none.
int ThreeWayIcon(Part first, Part second)
{
    auto rank = [](Part p) {
        switch (p) {
        case kCannotOpen: return 0;
        case kDifferent: return 1;
        case kMatch: return 2;
        default: return 3;
        }
    };
    return 7 + rank(first) * 4 + rank(second);
}

} // namespace

int CompareStateFromSet(int iMode, unsigned btSet, bool bAllIsHere, bool bAborted, wxString& sText)
{
    const bool threeWay = iMode == VD_MODE_TEXT_3WAY;
    const bool known = korta_util::IsTSModes(iMode, 0) || iMode == VD_MODE_TABLE || iMode == VD_MODE_GIT;
    unsigned s = bAllIsHere && known ? btSet : 48u;
    if (!KnownSet(s))
        s = 0;
    const Part first = PartOf(s & 1u, s & 4u, s & 16u);
    const Part second = PartOf(s & 2u, s & 8u, s & 32u);
    // A two-way result is told by its first part alone.
    if (!threeWay) {
        sText = Word(first, bAborted);
        return TwoWayIcon(first);
    }
    sText = Word(first, bAborted) + " / " + Word(second, bAborted);
    return ThreeWayIcon(first, second);
}

int CompareStateFromOutcome(const stCompareOutcome& outcome, wxString& sText)
{
    if (outcome.bCannotOpen) {
        sText = _("Cannot Open File(s)");
        return 1;
    }
    if (outcome.bCompareNothing) {
        sText = outcome.bAborted ? _("Comparison interrupted") : _("Nothing to compare");
        return 4;
    }
    // No difference among rows that were not all compared is no match: the rest may differ.
    if (outcome.bSame && outcome.bNotAllCompared) {
        sText = _("Sub-folders not compared");
        return 4;
    }
    sText = outcome.bSame ? _("Matching") : _("Different");
    return outcome.bSame ? 3 : 2;
}
