// Accept-all of the merge engine (with its ".u1m" backup copy) and the replay of merge undo records.
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/ViewMode.h"
#include "model/Merge3Mode.h"

#include <algorithm>

#include <wx/intl.h>

#include "foundation/files/FileOps.h"
#include "foundation/services/Prompt.h"
#include "model/CompareModes.h"
#include "model/LineTableItem.h"
#include "model/MergedBlockMark.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "model/TextResultWrapper.h"
#include "model/TextResultWrapperNew.h"
#include "model/TextSessionContext.h"
#include "model/UndoCopies.h"

namespace {

constexpr std::size_t kMaxBackupBasePath = 4095; // characters of the file name the backup name starts from

// Splits saved text into lines after each LF, or after a CR not followed by LF.
std::vector<std::string> SplitLines(const unsigned char* bytes, std::size_t length)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const bool lf = bytes[i] == '\n';
        const bool cr = bytes[i] == '\r' && (i + 1 == length || bytes[i + 1] != '\n');
        if (lf || cr) {
            lines.emplace_back(reinterpret_cast<const char*>(bytes) + start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < length)
        lines.emplace_back(reinterpret_cast<const char*>(bytes) + start, length - start);
    return lines;
}

// The large-file tables hold one working copy of the middle file of a three-way session: once the first pair's
// table of it is replaced whole, the second pair's is copied from it again, or it keeps rows into the old copy.
void RecopyMiddleFile(CTextResultWrapper& w, unsigned char table)
{
    auto* large = dynamic_cast<CTextResultWrapperNew*>(&w);
    if (!large || !large->Get3Mode() || table != 1)
        return;
    large->CloneCentralData();
}

} // namespace

std::vector<std::string> CMerge3Mode::SplitSavedLines(const unsigned char* bytes, std::size_t length, int count)
{
    std::vector<std::string> lines = SplitLines(bytes, length);
    // A line of no bytes (the empty last line of a file ending in a terminator) left nothing in the
    // undo file; the recorded count brings it back.
    lines.resize(static_cast<std::size_t>(std::max(count, 0)));
    return lines;
}

int CMerge3Mode::MergeAcceptAll(unsigned char btSrcFile, unsigned char btDstFile, const wxString&, const wxString&)
{
    if (!Usable() || btDstFile > 3 || btSrcFile > 3)
        return 0;
    CTextResultWrapper* w = Tables();
    CUndoRedo* store = Store();
    if (!w || !store)
        return 0;
    const int nSrc = static_cast<int>(w->GetRealCount(btSrcFile));
    const int nDst = static_cast<int>(w->GetRealCount(btDstFile));
    const int fileNum = btDstFile == 0 ? 1 : btDstFile == 3 ? 3 : 2;
    const std::wstring dest = m_pParentSession->GetFileName(fileNum).substr(0, kMaxBackupBasePath);
    const std::wstring backup = vd::UndoCopyName(dest);
    // The backup keeps the destination's permissions: a private file's copy stays private.
    if (dest.empty() || !korta_util::CopyFileTo(dest.c_str(), backup.c_str(), false)) {
        vd::GetPrompt().MessageBox(L"ERROR MESSAGE : " + dest + L"  -> " + backup,
                                   wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxCENTRE);
        return 0;
    }
    vd::RecordUndoCopy(m_pParentSession->GetSessionId(), backup);
    const bool middle = m_pParentSession->GetCompareMode() == VD_MODE_TEXT_3WAY && (btDstFile == 1 || btDstFile == 2);
    const unsigned char target = middle ? 1 : btDstFile;
    // The source's lines come with its mark; the undo gives the destination its own back.
    const bool mark = w->HasUtf8Mark(target);
    std::vector<std::string> lines;
    w->CloneData(btSrcFile, target, 1, lines);
    RecopyMiddleFile(*w, target);
    Renumber(target); // in a three-way session both tables of the middle file take the lines
    const bool anyText = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    if (anyText || nDst > 1) {
        stUndoRedoData element;
        element.st_btOperation = VD_UNDO_ACCEPT_ALL;
        element.st_btFrame = target;
        element.st_nActiveLineLeft = element.st_nActiveLineRight = 1;
        element.st_bNLWasPresent = true; // the whole table is replaced: no line before it
        element.st_iRestoreFrom = 0;
        element.st_iRestoreTo = nSrc;
        element.st_i64InsertFrom = 0;
        element.st_i64InsertTo = nDst;
        element.st_bUtf8Mark = mark;
        bool stepOpened = false;
        if (!RecordUndo(element, lines, -1, stepOpened))
            return 0;
    }
    return 1;
}

bool CMerge3Mode::MakeUndoRedo(int& iActiveLineleft, int& iActiveLineRight, unsigned char& btFrame,
                               unsigned char& btOperation, const wxString&, const wxString&)
{
    return ExtractUndoRedoAndWrite(iActiveLineleft, iActiveLineRight, btFrame, btOperation);
}

bool CMerge3Mode::ExtractUndoRedoAndWrite(int& iActiveLineLeft, int& iActiveLineRight, unsigned char& btRetFrame,
                                          unsigned char& btOperation)
{
    if (!Usable())
        return false;
    CTextResultWrapper* w = Tables();
    CUndoRedo* store = Store();
    stUndoRedoData e;
    if (!w || !store || !store->PeekLastElement(e))
        return false;
    btOperation = e.st_btOperation;
    iActiveLineLeft = e.st_nActiveLineLeft;
    iActiveLineRight = e.st_nActiveLineRight;
    btRetFrame = e.st_btFrame;
    if (e.st_i64InsertTo < e.st_i64InsertFrom || e.st_i64InsertFrom < 0) {
        store->ExtractLastElement(e);
        store->DeleteUndoFileWhenEmpty();
        return true;
    }
    const auto length = static_cast<std::size_t>(e.st_i64InsertTo - e.st_i64InsertFrom);
    std::vector<unsigned char> buffer(length + 2, 0);
    const long begin = static_cast<long>(e.st_i64InsertFrom);
    // A record whose bytes cannot be read stays in the store, so the undo can be tried again.
    if (length > 0 && !store->ReadFromUndoFile(begin, static_cast<unsigned long>(length), buffer.data()))
        return false;
    const unsigned char table = Home(e.st_btFrame);
    Renumber(table);
    const std::vector<std::string> restored =
        SplitSavedLines(buffer.data(), length, e.st_iLineInsertTo - e.st_iLineInsertFrom);
    std::vector<std::string> removed;
    // The saved lines go back with the terminators they were saved with, not the converted ones a merge gets.
    struct KeptTerminators {
        CTextResultWrapper* wrapper;
        ~KeptTerminators() { wrapper->KeepInsertedTerminators(false); } // also when the replace throws
    } kept{w};
    w->KeepInsertedTerminators(true);
    const bool replaced = ReplaceBetween(table, e.st_iRestoreFrom, e.st_iRestoreTo + 1, restored, removed);
    if (!replaced)
        return false;
    Renumber(table);
    if (!e.st_bNLWasPresent)
        UnendLastLine(table, e.st_iRestoreFrom);
    if (e.st_btOperation == VD_UNDO_ACCEPT_ALL) {
        w->SetUtf8Mark(table, e.st_bUtf8Mark);
        RecopyMiddleFile(*w, table);
    }
    store->ExtractLastElement(e);
    store->DeleteUndoFileWhenEmpty();
    Renumber(table);
    return true;
}

bool CMerge3Mode::UndoLastMergeStep()
{
    CUndoRedo* store = Store();
    if (!store)
        return false;
    const int records = store->GetLastBlockIDCount();
    bool any = false;
    for (int i = 0; i < records; ++i) {
        int left = 0, right = 0;
        unsigned char frame = 0, operation = 0;
        if (!ExtractUndoRedoAndWrite(left, right, frame, operation))
            return any;
        any = true;
    }
    return any;
}

int CMerge3Mode::GetMSaveOnAcceptAll(unsigned char /*btFileNum*/, stMergedBlockMark& mark) const
{
    if (!Usable() || !Tables() || (m_nViewMode != VD_VIEW_PAIR12 && m_nViewMode != VD_VIEW_PAIR23))
        return 0;
    const CResult* result = m_pParentSession->GetPairResult(m_nViewMode == VD_VIEW_PAIR23);
    if (!result)
        return 0;
    for (const ChangeInfoInterface* block = result->GetList(); block; block = block->Next()) {
        const char kind = block->Chr();
        if (mark.bDirection) {
            if (kind == VD_KIND_CHANGED || kind == VD_KIND_DELETED)
                mark.mergeAcceptAllData.push_back({static_cast<int>(block->From0()), static_cast<int>(block->To0())});
        } else if (kind == VD_KIND_ADDED || kind == VD_KIND_CHANGED) {
            mark.mergeAcceptAllData.push_back({static_cast<int>(block->From1()), static_cast<int>(block->To1())});
        }
    }
    return 1;
}
