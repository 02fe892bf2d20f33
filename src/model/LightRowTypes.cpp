// Row types of a pair after an edit: derived from the lines' stored types and kinds and their previous
// rows, so that the views can be rebuilt without comparing again.
#include "model/TextResultWrapper.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/services/SessionContext.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "model/RowStepping.h"
#include "model/TextSessionContext.h"

namespace {

// Whether the pair's result has a block holding line L on the left or R on the right, and which of its
// missing-line lists names the line: foundR when the right side misses L, else foundL when the left misses R.
// With `from`, the walk starts at *from (the first block when null) and moves *from on past the blocks that
// lie wholly before both lines with a margin: a walk over rows asks for lines that only grow, but for the one
// line a side steps back, so those blocks can hold none of the lines it asks for later.
void FindMissingLines(const CResult* result, int L, int R, bool& foundL, bool& foundR, const ChangeInfoInterface** from)
{
    foundL = foundR = false;
    const ChangeInfoInterface* first = result ? result->GetList() : nullptr;
    if (from && *from)
        first = *from;
    if (from) {
        while (first && first->To0() + 2 < L && first->To1() + 2 < R && first->From0() <= L && first->From1() <= R)
            first = first->Next();
        *from = first;
    }
    // Walks the list itself: the result's reading cursor belongs to whoever is stepping through blocks.
    for (const ChangeInfoInterface* b = first; b; b = b->Next()) {
        if (b->From0() > L || b->From1() > R)
            return;
        if ((L >= b->From0() && L <= b->To0()) || (R >= b->From1() && R <= b->To1())) {
            foundR = vd::MissingListHolds(b->GetArrMissingRightLine(), b->MissingRightLine(), L);
            foundL = !foundR && vd::MissingListHolds(b->GetArrMissingLeftLine(), b->MissingLeftLine(), R);
            return;
        }
    }
}

// Under relation lines the left line a block of added lines stands beside shows with the block's first added
// line, as the fill of a compare shows it; only a block of one line each side puts it after that line. The rows
// of the two lines cannot tell: each side's rows count only its own lines.
bool LeftLineOfAddedBlock(bool byBlocks, const LineTableItem* left, const LineTableItem* right, bool leftReturned)
{
    if (!byBlocks || leftReturned || left->cSymb != VD_KIND_ADDED_OPPOSITE || left->GetDiff() != VD_ROW_MATCH ||
        left->dwResultNumber != right->dwResultNumber)
        return false;
    auto inBlock = [&](const LineTableItem* next, char kind) {
        return next && next->cSymb == kind && next->dwResultNumber == right->dwResultNumber;
    };
    return inBlock(left->pNext, VD_KIND_ADDED_OPPOSITE) || inBlock(right->pNext, VD_KIND_ADDED);
}

} // namespace

stLiteRowRules CTextResultWrapper::LiteRowRules() const
{
    stLiteRowRules rules;
    if (!IsValidParent(true, false))
        return rules;
    rules.valid = true;
    rules.relationLines = m_settings->RelationLinesMode();
    const stTMSIgnoreOptions* options = m_settings->GetTMSIgnoreOptions();
    rules.ignoreBlankLines = options && options->m_bIgnoreBlankLines;
    rules.threeWay = m_settings->GetCompareMode() == VD_MODE_TEXT_3WAY;
    const auto* text = dynamic_cast<const vd::TextSessionContext*>(m_pParentSession);
    for (int pair = 0; pair < 2; ++pair) {
        const CResult* result = text ? text->GetPairResult(pair == 1) : nullptr;
        for (const ChangeInfoInterface* b = result ? result->GetList() : nullptr; b && !rules.missing[pair]; b = b->Next())
            if (b->MissingRightLine() > 0 || b->MissingLeftLine() > 0)
                rules.missing[pair] = result;
        AlignedLines(pair == 0 ? 0 : 2, pair == 0 ? 1 : 3, rules.alignedLeft[pair], rules.alignedRight[pair]);
    }
    return rules;
}

stVirtualRowPair CTextResultWrapper::GetVirtualLineTypeLite(const stLiteRowRules& rules, bool secondPair,
                                                            LineTableItem* left, LineTableItem* right, int L, int R,
                                                            bool leftReturned, bool rightReturned,
                                                            const ChangeInfoInterface** scanFrom) const
{
    stVirtualRowPair row;
    if (!rules.valid)
        return row;
    if (!left || !right) {
        // One side has no line here (its file is empty): the other keeps what the compare gave it, so an
        // edit elsewhere never turns its added or deleted lines into matching ones.
        if (right) {
            row.typeR = right->GetDiff();
            row.kindR = right->cSymb;
            if (row.kindR == VD_KIND_ADDED || row.kindR == VD_KIND_CHANGED) {
                row.typeL = VD_ROW_PLACEHOLDER_LEFT;
                row.kindL = row.kindR == VD_KIND_ADDED ? VD_KIND_ADDED_OPPOSITE : VD_KIND_CHANGED;
            } else if (rules.ignoreBlankLines && row.kindR == VD_KIND_NONE && row.typeR == VD_ROW_MATCH) {
                row.typeL = VD_ROW_GAP_LEFT;
                row.kindL = VD_KIND_GAP_LEFT;
            }
        } else if (left) {
            row.typeL = left->GetDiff();
            row.kindL = left->cSymb;
            if (row.kindL == VD_KIND_DELETED || row.kindL == VD_KIND_CHANGED) {
                row.typeR = VD_ROW_PLACEHOLDER_RIGHT;
                row.kindR = row.kindL == VD_KIND_DELETED ? VD_KIND_DELETED_OPPOSITE : VD_KIND_CHANGED;
            } else if (rules.ignoreBlankLines && row.kindL == VD_KIND_NONE && row.typeL == VD_ROW_MATCH) {
                row.typeR = VD_ROW_GAP_RIGHT;
                row.kindR = VD_KIND_GAP_RIGHT;
            }
        }
        return row;
    }
    const bool RL = rules.relationLines;
    const bool IB = rules.ignoreBlankLines;
    const auto VL = left->dwVirtualLineNum;
    const auto VR = right->dwVirtualLineNum;
    // Relation lines give each side only its own rows, so the rows of the two lines tell little of which comes
    // first; their blocks do: a line of a later block than the other side's line waits for it, whether that line
    // is added, deleted, changed or outside any block.
    const bool leftLater = RL && vd::BlockOrder(left->dwResultNumber) > vd::BlockOrder(right->dwResultNumber);
    const bool rightLater = RL && vd::BlockOrder(right->dwResultNumber) > vd::BlockOrder(left->dwResultNumber);
    // A two-way walk passes over a line a side stepped back to and has shown; a three-way walk gives the row to
    // the side's next line instead, so there a later block's line waits only beside an added or deleted line.
    const bool byBlocks = RL && !rules.threeWay;
    const bool leftWaits = byBlocks && leftLater;
    const bool rightWaits = byBlocks && rightLater;
    // Notes that the outcome of the comparison of VL and VR about to be made decides the row; true.
    auto byOrder = [&row](bool decides) {
        row.byRowOrder = row.byRowOrder || decides;
        return true;
    };

    const int AL = rules.alignedLeft[secondPair], AR = rules.alignedRight[secondPair];
    bool foundL = false, foundR = false;
    if (const CResult* result = rules.missing[secondPair])
        FindMissingLines(result, L, R, foundL, foundR, scanFrom);

    unsigned char& typeL = row.typeL;
    unsigned char& typeR = row.typeR;
    char& kindL = row.kindL;
    char& kindR = row.kindR;
    typeL = left->GetDiff();
    kindL = left->cSymb;
    typeR = right->GetDiff();
    kindR = right->cSymb;
    auto setL = [&](unsigned char t, char k) {
        typeL = t;
        kindL = k;
    };
    auto setR = [&](unsigned char t, char k) {
        typeR = t;
        kindR = k;
    };

    // The rules the kinds lead to; each may hand on to another.
    auto ruleE = [&] {
        if (leftReturned && kindR != VD_KIND_ADDED && kindR != VD_KIND_CHANGED) {
            setL(VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
            setR(VD_ROW_MATCH, VD_KIND_NONE);
        }
    };
    auto ruleH = [&] {
        if (typeR == VD_ROW_MATCH) {
            if (left->btLineDataNew & kLineChangedByEdit) {
                typeR = VD_ROW_DIFF;
            } else if (kindR == VD_KIND_NONE && (leftWaits || (IB && leftReturned && byOrder(true) && VR > VL))) {
                setL(VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
                setR(VD_ROW_MATCH, VD_KIND_NONE);
            } else {
                setR(VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_CHANGED);
            }
        } else if (rightReturned) {
            if (typeL != VD_ROW_PLACEHOLDER_LEFT)
                typeR = VD_ROW_PLACEHOLDER_RIGHT;
            kindR = VD_KIND_CHANGED;
        } else if (foundR && typeL <= VD_ROW_DIFF) {
            row.alignedFakedR = true;
            setR(VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_CHANGED);
        }
    };
    auto ruleK = [&] {
        byOrder(!rightReturned && !(RL && kindR == VD_KIND_NONE && typeR == VD_ROW_MATCH && typeL == VD_ROW_DIFF));
        if ((VR >= VL && !leftWaits) || rightReturned || rightLater)
            setR(VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_DELETED_OPPOSITE);
        else if (RL && kindR == VD_KIND_NONE && typeR == VD_ROW_MATCH && typeL == VD_ROW_DIFF)
            setR(VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_DELETED_OPPOSITE);
    };
    auto ruleJ = [&] {
        if (!IB)
            return;
        byOrder(kindR == VD_KIND_NONE);
        if ((VR < VL && kindR == VD_KIND_NONE && !rightReturned) || (VL < VR && kindR == VD_KIND_NONE && leftReturned)) {
            setL(VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
            setR(VD_ROW_MATCH, VD_KIND_NONE);
        }
    };
    // By the left kind: 'b' E, none J, 'c' H, 'd' K; with `withNone` false a left kind of none does nothing.
    auto byLeftKind = [&](bool withNone) {
        switch (kindL) {
        case VD_KIND_ADDED_OPPOSITE: ruleE(); break;
        case VD_KIND_CHANGED: ruleH(); break;
        case VD_KIND_DELETED: ruleK(); break;
        case VD_KIND_NONE:
            if (withNone)
                ruleJ();
            break;
        default: break;
        }
    };
    auto ruleD = [&] { byLeftKind(true); };

    // Aligned rows with blank lines ignored: a matching line of an earlier block than the other side's line is
    // an ignored line the other side has passed already; it faces a gap while the other side waits for it.
    const bool byBlockGaps = (!RL || rules.threeWay) && IB;
    auto passedOver = [&](const LineTableItem* line, const LineTableItem* other) {
        return byBlockGaps && line->cSymb == VD_KIND_NONE && line->GetDiff() == VD_ROW_MATCH &&
               !(line->btLineDataNew & (kLineChangedByEdit | kLineInsertedByEdit)) &&
               vd::BlockOrder(line->dwResultNumber) < vd::BlockOrder(other->dwResultNumber);
    };

    if (passedOver(left, right) && !(right->btLineDataNew & kLineInsertedByEdit)) {
        setR(VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
    } else if (passedOver(right, left) && !(left->btLineDataNew & kLineInsertedByEdit)) {
        setL(VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
    } else if (left->btLineDataNew & kLineInsertedByEdit) {
        right->btLineDataNew |= kLineCounterpartOfInsert;
        setL(VD_ROW_DIFF, VD_KIND_DELETED);
        setR(VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_DELETED_OPPOSITE);
    } else if (right->btLineDataNew & kLineInsertedByEdit) {
        left->btLineDataNew |= kLineCounterpartOfInsert;
        setR(VD_ROW_DIFF, VD_KIND_ADDED);
        setL(VD_ROW_PLACEHOLDER_LEFT, VD_KIND_ADDED_OPPOSITE);
    } else {
        switch (kindR) {
        case VD_KIND_ADDED:
            if (LeftLineOfAddedBlock(byBlocks, left, right, leftReturned))
                break;
            byOrder(!leftReturned && !(RL && kindL == VD_KIND_NONE && typeL == VD_ROW_MATCH && typeR == VD_ROW_DIFF));
            if ((VL >= VR && !rightWaits) || leftReturned || leftLater) {
                setL(VD_ROW_PLACEHOLDER_LEFT, VD_KIND_ADDED_OPPOSITE);
                ruleE();
            } else if (!RL || kindL != VD_KIND_NONE) {
                ruleD();
            } else if (typeL == VD_ROW_MATCH && typeR == VD_ROW_DIFF) {
                setL(VD_ROW_PLACEHOLDER_LEFT, VD_KIND_ADDED_OPPOSITE);
                ruleE();
            } else {
                ruleJ();
            }
            break;
        case VD_KIND_CHANGED:
            if (typeL != VD_ROW_MATCH) {
                if (leftReturned) {
                    if (typeR != VD_ROW_PLACEHOLDER_RIGHT)
                        typeL = VD_ROW_PLACEHOLDER_LEFT;
                    kindL = VD_KIND_CHANGED;
                    ruleH();
                } else if (foundL && typeR <= VD_ROW_DIFF) {
                    row.alignedFakedL = true;
                    setL(VD_ROW_PLACEHOLDER_LEFT, VD_KIND_CHANGED);
                    ruleH();
                } else {
                    switch (kindL) {
                    case VD_KIND_CHANGED: ruleH(); break;
                    case VD_KIND_DELETED: ruleK(); break;
                    case VD_KIND_NONE: ruleJ(); break;
                    default: break;
                    }
                }
            } else if (left->btLineDataNew & kLineChangedByEdit) {
                typeL = VD_ROW_DIFF;
                ruleD();
            } else if (kindL == VD_KIND_NONE && (rightWaits || (IB && rightReturned && byOrder(true) && VL > VR))) {
                setR(VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
            } else {
                setL(VD_ROW_PLACEHOLDER_LEFT, VD_KIND_CHANGED);
                ruleH();
            }
            break;
        case VD_KIND_DELETED_OPPOSITE:
            if (!rightReturned) {
                ruleD();
            } else if (kindL == VD_KIND_DELETED) {
                setR(VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_DELETED_OPPOSITE);
            } else if (kindL == VD_KIND_CHANGED) {
                ruleH();
            } else {
                setL(VD_ROW_MATCH, VD_KIND_NONE);
                setR(VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
            }
            break;
        case VD_KIND_NONE:
            if (!IB) {
                byLeftKind(false);
            } else if (byBlocks && (kindL == VD_KIND_NONE || leftLater)) {
                // A line of a later block waits beside the other side's lines outside any block, which are
                // ignored lines or lines before it; two lines outside any block of one block stand together.
                if (rightLater) {
                    setL(VD_ROW_MATCH, VD_KIND_NONE);
                    setR(VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
                } else if (leftLater) {
                    setL(VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
                    setR(VD_ROW_MATCH, VD_KIND_NONE);
                }
            } else if (byOrder(kindL == VD_KIND_NONE) && VL < VR && kindL == VD_KIND_NONE && !leftReturned) {
                setL(VD_ROW_MATCH, VD_KIND_NONE);
                setR(VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
            } else if (VL > VR && kindL == VD_KIND_NONE && rightReturned) {
                setL(VD_ROW_MATCH, VD_KIND_NONE);
                setR(VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
            } else {
                ruleD();
            }
            break;
        default:
            ruleD();
            break;
        }
    }

    if (AL >= 0 && AR >= 0) {
        if (AR <= L && L < AL) {
            setL(VD_ROW_MATCH, VD_KIND_NONE);
            setR(VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
        } else if (AL <= R && R < AR) {
            setL(VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
            setR(VD_ROW_MATCH, VD_KIND_NONE);
        }
    }
    return row;
}
