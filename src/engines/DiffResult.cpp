// The line diff engine's last stage: changes of the script become numbered blocks of the compare result.
#include "engines/Diff.h"

#include <wx/intl.h>

#include <algorithm>

#include "engines/DiffProgress.h"
#include "foundation/services/SessionContext.h"
#include "model/CompareModes.h"
#include "model/Result.h"
#include "model/RowKinds.h"


// Walks the change script one change at a time and writes each into the result as a node with line
// ranges and a kind letter. FillResultEx drives the walk; BlockToResult has BlockNode work out
// ranges and letter, then hands a changed block to BlockByLCS or adds it as one node. AnalizeBlock
// sums over links, so FillResultEx unlinks each change before passing it on. A side without lines
// gets a last line one below its first, which NumberRangeToResult folds into a single number.
void CDiff::AnalizeBlock(stChange* p, int* first0, int* last0, int* first1, int* last1, int* deletes, int* inserts)
{
    *first0 = p->line0;
    *first1 = p->line1;
    int del = 0, ins = 0;
    stChange* lastChange = p;
    for (stChange* c = p; c; c = c->link) {
        del += c->deleted;
        ins += c->inserted;
        lastChange = c;
    }
    *deletes = del;
    *inserts = ins;
    *last0 = lastChange->line0 + lastChange->deleted - 1;
    *last1 = lastChange->line1 + lastChange->inserted - 1;
}

int CDiff::TranslLineNum(stFileData* file, int lnum) { return lnum + file->m_NumLinesInPrefix + 1; }

void CDiff::TranslLineNumRange(stFileData* file, int a, int b, int* aptr, int* bptr)
{
    *aptr = TranslLineNum(file, a - 1) + 1;
    *bptr = TranslLineNum(file, b + 1) - 1;
}

void CDiff::NumberRangeToResult(stChangeInfoTemp& TempNode, stFileData* file, int a, int b, bool bSetZero)
{
    int ta = 0, tb = 0;
    TranslLineNumRange(file, a, b, &ta, &tb);
    // An empty side arrives with b = a - 1. With a = 5, b = 4 and no prefix, ta is 6 and tb is 5,
    // so both ends become 5, the 1-based number of the line before the gap.
    const int from = ta < tb ? ta : tb;
    if (bSetZero) {
        TempNode.From0 = from;
        TempNode.To0 = tb;
    } else {
        TempNode.From1 = from;
        TempNode.To1 = tb;
    }
}

char CDiff::GetLineLetter(int inserts, int deletes, unsigned char btFakedEqualLeft, unsigned char btFakedEqualRight)
{
    if (inserts && deletes)
        return VD_KIND_CHANGED;
    if (inserts)
        return VD_KIND_ADDED;
    if (deletes)
        return VD_KIND_DELETED;
    // Only a change without lines gets this far, so the flags decide; when both are set, the left
    // one wins.
    if (btFakedEqualLeft)
        return VD_KIND_GAP_RIGHT;
    if (btFakedEqualRight)
        return VD_KIND_GAP_LEFT;
    return VD_KIND_DELETED;
}

bool CDiff::BlockNode(stChange* change, int iTableMode, stChangeInfoTemp& node, int& deletes)
{
    int first0, last0, first1, last1, inserts;
    AnalizeBlock(change, &first0, &last0, &first1, &last1, &deletes, &inserts);
    if (deletes == 0 && inserts == 0 && !change->btFakedEqualLeft && !change->btFakedEqualRight)
        return false;
    NumberRangeToResult(node, &FilesData[0], first0, last0, true);
    node.chr = GetLineLetter(inserts, deletes, change->btFakedEqualLeft, change->btFakedEqualRight);
    NumberRangeToResult(node, &FilesData[1], first1, last1, false);
    if (iTableMode == 2) {
        --node.From0;
        --node.To0;
        --node.From1;
        --node.To1;
    }
    return true;
}

bool CDiff::PairsBlock(const stChangeInfoTemp& node) const
{
    // m_nMaxBlockSize is the largest block AddChange recorded, not the size of this one, so one
    // oversized change turns pairing off for the whole script. A one-to-one block is left out, as
    // there is nothing to choose between.
    return node.chr == VD_KIND_CHANGED && m_nMaxBlockSize <= kMaxPairedBlock &&
           (node.To0 > node.From0 || node.To1 > node.From1);
}

bool CDiff::BlockToResult(stChange* change, DiffProgress* pProgress, CResult* pResult, int iTableMode,
                          mpIgnoreRulesBetween& ignoreRulesBetweenL, mpIgnoreRulesBetween& ignoreRulesBetweenR)
{
    if (!change || !pResult)
        return true;
    stChangeInfoTemp node;
    int deletes = 0;
    if (!BlockNode(change, iTableMode, node, deletes))
        return true;
    if (pProgress) {
        // Counted in deleted lines, the unit that AddChange sums into the total m_nDiffBlockCount.
        m_nProgressCounter += deletes;
        pProgress->Step(static_cast<std::uint64_t>(m_nProgressCounter));
    }
    if (PairsBlock(node) &&
        BlockByLCS(node, pProgress, FilesData[0].m_btFileNum, FilesData[1].m_btFileNum, pResult, iTableMode,
                   ignoreRulesBetweenL, ignoreRulesBetweenR)) {
        if (m_bAddGitDefaultData)
            pResult->SetAddedRealGitLines();
        return true;
    }
    // Also reached when BlockByLCS returns false, so the block still goes in as one node.
    if (!pResult->AddNodeToCurrent(node, nullptr))
        return false;
    if (m_bAddGitDefaultData)
        pResult->SetAddedRealGitLines();
    return true;
}

bool CDiff::FillResultEx(stChange* script, CResult* pResult, int iTableMode)
{
    if (!pResult)
        return false;
    pResult->Clear(true, iTableMode == 3);
    m_iItemCurrentL = m_iItemCurrentR = 1;
    const bool show = iTableMode != 3 && vd::EngineProgressShown(m_pParentSession);
    DiffProgress progress(m_pParentSession, show,
                          iTableMode == 2 ? wxTRANSLATE("Comparing columns") : wxTRANSLATE("Comparing lines"),
                          static_cast<std::uint64_t>(std::max(m_nDiffBlockCount, 0)), !m_bWordMode);
    m_nProgressCounter = 0;
    if (iTableMode == 1 || iTableMode == 2)
        PairTableBlocksAhead(script, iTableMode, &progress);
    mpIgnoreRulesBetween left, right;
    bool ok = true;
    for (stChange* c = script; c;) {
        stChange* next = c->link;
        c->link = nullptr;
        ok = BlockToResult(c, iTableMode == 3 ? nullptr : &progress, pResult, iTableMode, left, right);
        // Restored before a failure can break the loop, so the script stays whole.
        c->link = next;
        if (!ok)
            break;
        c = next;
    }
    m_tableBlocksAhead.clear();
    progress.SetComplete();
    pResult->Reset();
    return ok;
}
