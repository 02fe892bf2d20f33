// The intra-line range list.
#include "model/HighlightResult.h"
#include "foundation/compare/CompareMode.h"

#include <new>

namespace {

void Zero(change_info_hl& chi) { chi = change_info_hl(); }

// Copies a node's data into chi without its chain links.
void CopyData(const change_info_hl& node, change_info_hl& chi)
{
    chi = node;
    chi.next = chi.prev = nullptr;
}

} // namespace

bool CHighlightResult::Trims() const
{
    // Git sessions trim like the other text modes, so their ranges need the same shift back.
    return korta_util::IsTSModes(m_iMode, 0) || m_iMode == VD_MODE_BINARY_SMART || m_iMode == VD_MODE_TABLE ||
           m_iMode == VD_MODE_GIT || m_bTextLite;
}

// The nodes are freed before the pointers are dropped, so nothing refers to freed memory. The
// common lengths stay, so they must be set for the next pair before its ranges are added.
void CHighlightResult::Clear()
{
    korta_util::CVDHLData::ClearHLItem(List);
    List = Current = End = nullptr;
    counter = 0;
    ResetIsNotEnoughMemory();
}

void CHighlightResult::ResetIsNotEnoughMemory()
{
    m_bNotEnoughMemory = false;
}

// The cursor lands on the first node, not before it: GetCurrentResult reads that node, while
// GetNextResult would already give the second.
bool CHighlightResult::Reset()
{
    Current = List;
    return List != nullptr;
}

change_info_hl* CHighlightResult::MoveToNext(unsigned char bTestMatchFaked)
{
    if (!Current)
        return nullptr;
    Current = Current->next;
    while (bTestMatchFaked && Current && (hl::getChr(*Current) == 'f' || hl::getChr(*Current) == 'g'))
        Current = Current->next;
    return Current;
}

// Takes the chain over without freeing a list held before, so that one must have been cleared or
// handed on first.
void CHighlightResult::ImportList(change_info_hl* list, change_info_hl* end)
{
    List = Current = list;
    End = end;
}

// Ownership passes to the caller; with the pointers emptied, a later Clear cannot free the
// exported nodes.
void CHighlightResult::ExportListAndForget(change_info_hl*& list, change_info_hl*& end)
{
    list = List;
    end = End;
    List = Current = End = nullptr;
    counter = 0;
}

void CHighlightResult::ForgetList()
{
    List = Current = End = nullptr;
}

void CHighlightResult::SetEnd(change_info_hl* pEnd)
{
    // The given node need not be the last one, since the walk continues to the real tail.
    change_info_hl* p = pEnd ? pEnd : List;
    if (!p)
        return;
    while (p->next)
        p = p->next;
    End = p;
}

bool CHighlightResult::AddNodeToCurrent(const change_info_hl* pNode, char** ppBallastBuffer)
{
    auto* node = new (std::nothrow) change_info_hl();
    if (!node) {
        if (ppBallastBuffer && *ppBallastBuffer) {
            // Gives the reserve back once memory has run out. Setting the caller's pointer to null
            // keeps it from being freed a second time.
            delete[] *ppBallastBuffer;
            *ppBallastBuffer = nullptr;
        }
        m_bNotEnoughMemory = true;
        return false;
    }
    if (pNode)
        CopyData(*pNode, *node);
    ++counter;
    // Trimmed modes report positions counted after the common beginning: with 10 characters
    // trimmed, 3 to 5 becomes 13 to 15. A 0 means no position and must stay 0, or an empty side
    // would seem to have characters.
    if (Trims() && m_i64CommonBeginLen != 0) {
        const int shift = static_cast<int>(m_i64CommonBeginLen);
        for (int* v : {&node->From0, &node->To0, &node->From1, &node->To1})
            if (*v != 0)
                *v += shift;
    }
    if (!List) {
        List = node;
        hl::setResNum(*node, 1);
    } else {
        // A walk that ran off the chain leaves the cursor null. Appending then continues at End,
        // or at the tail found by walking when End is not set either.
        if (!Current)
            Current = End;
        if (!Current)
            for (Current = List; Current->next;)
                Current = Current->next;
        // The cursor must stand on the last node here, because the new node has no successor and
        // becomes the end.
        Current->next = node;
        node->prev = Current;
        // Numbers continue from the predecessor, starting at 1, and GetResultByNum searches for
        // them.
        hl::setResNum(*node, hl::getResNum(*Current) + 1);
    }
    Current = End = node;
    return true;
}

// Unlike AddNodeToCurrent, this neither shifts positions nor numbers the nodes, so the chain must
// arrive with both in final form.
bool CHighlightResult::AddNodesToCurrent(change_info_hl* pNode)
{
    if (!pNode)
        return false;
    change_info_hl* last = pNode;
    ++counter;
    for (; last->next; last = last->next)
        ++counter;
    if (List) {
        if (!Current)
            Current = End;
        Current->next = pNode;
        pNode->prev = Current;
    } else {
        List = pNode;
        pNode->prev = nullptr;
    }
    Current = End = last;
    return true;
}

bool CHighlightResult::GetCurrentResult(change_info_hl& chi, bool bSkipEmpty)
{
    if (!Current) {
        Zero(chi);
        return false;
    }
    CopyData(*Current, chi);
    // A node is empty when all four of its positions are 0; the search then goes forward and moves
    // the cursor along.
    if (bSkipEmpty && hl::IsEmpty(chi))
        return GetNextResult(chi, true);
    return true;
}

// Past the last node chi is zeroed and the cursor stays null, so further calls keep failing until
// Reset.
bool CHighlightResult::GetNextResult(change_info_hl& chi, bool bSkipEmpty)
{
    do {
        Current = Current ? Current->next : nullptr;
        if (!Current) {
            Zero(chi);
            return false;
        }
        CopyData(*Current, chi);
    } while (bSkipEmpty && hl::IsEmpty(chi));
    return true;
}

bool CHighlightResult::GetPrevResult(change_info_hl& chi, bool bSkipEmpty)
{
    do {
        Current = Current ? Current->prev : nullptr;
        if (!Current) {
            Zero(chi);
            return false;
        }
        CopyData(*Current, chi);
    } while (bSkipEmpty && hl::IsEmpty(chi));
    return true;
}

// Walks from the cursor rather than from the list start, so it fails after a walk has run off the
// chain. An empty last node sends the search backward.
bool CHighlightResult::GetLastResult(change_info_hl& chi, bool bSkipEmpty)
{
    if (!Current) {
        Zero(chi);
        return false;
    }
    while (Current->next)
        Current = Current->next;
    CopyData(*Current, chi);
    if (bSkipEmpty && hl::IsEmpty(chi))
        return GetPrevResult(chi, true);
    return true;
}

// Searches by stored number and leaves the cursor alone. An unknown number gives a zeroed chi.
void CHighlightResult::GetResultByNum(change_info_hl& chi, int nResultNumber, int iGetAnotherIfEmpty)
{
    Zero(chi);
    change_info_hl* found = List;
    while (found && hl::getResNum(*found) != static_cast<std::uint32_t>(nResultNumber))
        found = found->next;
    if (!found)
        return;
    change_info_hl* pick = found;
    // 1 looks forward and 2 backward for the nearest range with positions. With another value, or
    // when none is found, the empty range itself is returned.
    if (hl::IsEmpty(*found) && (iGetAnotherIfEmpty == 1 || iGetAnotherIfEmpty == 2)) {
        for (change_info_hl* p = iGetAnotherIfEmpty == 1 ? found->next : found->prev; p;
             p = iGetAnotherIfEmpty == 1 ? p->next : p->prev)
            if (!hl::IsEmpty(*p)) {
                pick = p;
                break;
            }
    }
    // The copy has no chain links, so the caller cannot walk or alter the list through it.
    CopyData(*pick, chi);
}
