// Reading a line item's current text, and copying and freeing edit records.
#include "model/LineTableItem.h"

#include <cstring>
#include <new>

namespace korta_util {

// Chooses a line's current text, either the item's own psLine or the edit record's string, and
// manages the memory of such records. GetERLineFromItem makes that choice, and CurrentLineText
// goes through it to return a std::string. A copied record shares no text with its source, so each
// needs its own ClearEditedData.
char* GetERLineFromItem(LineTableItem* pItem, bool bLargeMode, int* pnLineLength, int* pbEdited,
                        bool bCreateNewBuffer)
{
    if (pnLineLength) *pnLineLength = 0;
    if (pbEdited) *pbEdited = 0;
    if (!pItem)
        return nullptr;
    const char* text = pItem->psLine;
    std::uint64_t length = pItem->dwLineLength;
    const bool edited = (pItem->btLineDataNew & kLineEdited) != 0;
    if (bLargeMode || (pItem->btLineDataNew & kLineTextIsOwn)) {
        if (pbEdited && edited) *pbEdited = 1;
    } else if (edited && pItem->pEdited) {
        text = pItem->pEdited->pStr;
        length = pItem->pEdited->dwLineLength;
        if (pbEdited) *pbEdited = 1;
    }
    if (pnLineLength) *pnLineLength = static_cast<int>(length);
    // This pointer still belongs to the item or its edit record: the caller must not free it.
    if (!bCreateNewBuffer)
        return const_cast<char*>(text);
    if (!text) {
        if (pnLineLength) *pnLineLength = 0;
        return nullptr;
    }
    // Zero-filled with two spare bytes, so 3 bytes of text give 5, the last two zero. The caller
    // releases it with delete[].
    char* copy = new (std::nothrow) char[length + 2]();
    if (copy)
        std::memcpy(copy, text, length);
    return copy;
}

std::string CurrentLineText(LineTableItem* pItem, unsigned char* edited)
{
    int length = 0, wasEdited = 0;
    const char* text = GetERLineFromItem(pItem, false, &length, &wasEdited, false);
    if (edited)
        *edited = wasEdited ? 1 : 0;
    return text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

EditedData* CopyEditedData(const EditedData* pEdited)
{
    if (!pEdited)
        return nullptr;
    auto* copy = new EditedData();
    // A record without text keeps a new record's initial fields.
    if (pEdited->pStr && pEdited->dwLineLength >= 1) {
        copy->dwLineLength = pEdited->dwLineLength;
        copy->pStr = new char[pEdited->dwLineLength + 1];
        std::memcpy(copy->pStr, pEdited->pStr, pEdited->dwLineLength);
        copy->pStr[pEdited->dwLineLength] = 0;
    }
    return copy;
}

// Nulls the caller's pointer, so a repeated call does nothing.
void ClearEditedData(EditedData*& pEdited)
{
    if (!pEdited)
        return;
    delete[] pEdited->pStr;
    delete pEdited;
    pEdited = nullptr;
}

} // namespace korta_util
