// The session's side of loading a compared file as its UTF-8 working copy and saving it back: the code page
// found for it, progress and stop, a byte-keeping reading when the page cannot hold every byte, the
// mixed-terminator question, backups and Git conflicts.
#include <wx/intl.h>

#include <string>
#include <vector>

#include "foundation/services/CPData.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/threads/ProgressData.h"
#include "model/ComparedFileLoad.h"
#include "model/CompareModes.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"

// Returns 0 once the working copy is loaded, also when the user declines to unify the terminators,
// and -1 for a missing session or file, a bad table number or a failed load or save.
int CText3ModeResultWrapper::UTF8_Convertor(unsigned char ucFileNum, CTextFile* pFile, bool bSecondTime,
                                            bool bOutputMode, bool bRemoveFormFeeds, bool bFMS, bool /*bGitBaseFile*/,
                                            void* pLocalSession, bool bUTF8PositionsMode)
{
    // The untyped pointer must have been made from a vd::SessionContext pointer, because the cast
    // back adjusts nothing; a pointer to a derived class could hold another address.
    vd::SessionContext* base =
        m_pParentSession ? m_pParentSession : static_cast<vd::SessionContext*>(pLocalSession);
    if (!base || !base->HasSessionDetails() || !pFile)
        return -1;
    // File number 255 uses table 3, but LoadComparedFile below still gets the number as it was
    // passed in.
    const unsigned char table = ucFileNum == 255 ? 3 : ucFileNum;
    if (table > 3)
        return -1;
    // Null for a session that is not a text session; the terminator question is then left out.
    auto* session = dynamic_cast<vd::TextSessionContext*>(base);
    const bool noUI = bOutputMode || bFMS;
    korta_util::CVD_CPData own;
    stComparedFileLoad loaded;
    const WorkingCopyLoader load = [&](ByteSource& source, const stSourceEncoding& enc, stLineEndCounts& counts,
                                       bool& bytesLost) {
        return LoadWorkingCopy(table, source, enc, bRemoveFormFeeds, &counts, &bytesLost);
    };
    if (LoadComparedFile(*base, ucFileNum, pFile, bOutputMode, bFMS, bUTF8PositionsMode, load, own, loaded) != 0)
        return -1;
    const stLineEndCounts& counts = loaded.counts;
    const std::wstring& name = loaded.name;
    const std::wstring path = pFile->GetFilePath();
    korta_util::CVD_CPData* cp = loaded.cp;

    // The question is asked only on a first, interactive load outside Git mode, and only when the
    // file holds more than one kind of terminator.
    const bool askAboutTerminators = !bUTF8PositionsMode && !bSecondTime && counts.Kinds() > 1 && !noUI &&
                                     !korta_util::IsGitMode(base->GetCompareMode()) && session;
    if (!askAboutTerminators)
        return 0;
    int mode = -1;
    // Declining keeps the copy that was just loaded, with its mixed terminators.
    if (!session->ShowInconsistentLineEndingsDialog(name, mode, counts.crlf, counts.cr, counts.lf))
        return 0;
    // FromUTF8_Convertor learns which table to save only from this field, so it has to be set
    // before the call.
    pFile->m_btFileNum = table;
    // The file is written back over its own path with the chosen terminators.
    if (!FromUTF8_Convertor(pFile, path.c_str(), *cp, mode, base, false, nullptr, 0))
        return -1;
    // Loads the rewritten file again. The third argument marks this as the second pass, which
    // keeps the question from coming up again and ends the recursion after one level.
    return UTF8_Convertor(ucFileNum, pFile, true, false, bRemoveFormFeeds, false, false, base, false);
}

bool CTextResultWrapper::FromUTF8_Convertor(CTextFile* pFile, const wchar_t* lpDestinationName,
                                                 const korta_util::CVD_CPData& cpDataIn, int iNormalizeLineEndingsMode,
                                                 void* pLocalSession, bool bNoGUI,
                                                 const std::vector<stConflictToResultItem>* pvConflictsToAdd,
                                                 mode_t iStatAttributes)
{
    vd::SessionContext* base =
        m_pParentSession ? m_pParentSession : static_cast<vd::SessionContext*>(pLocalSession);
    if (!base || !pFile || !lpDestinationName || !*lpDestinationName)
        return false;
    const unsigned char table = pFile->m_btFileNum;
    if (table > 3)
        return false;
    progressData progress(base->GetSessionId(), base->SessionAbortState());
    // Table 2 is another table of the same middle file, so its line count is taken from table 1.
    progress.SetInitData(GetRealCount(table == 2 ? 1 : table), _("Converting file from UTF-8 format"), !bNoGUI,
                         base->ForbidAnyProgresses());
    // Closed before the save because the destination may be this very file, as it is when
    // UTF8_Convertor calls.
    pFile->Close(bNoGUI);
    stSaveExtras extras;
    extras.conflicts = pvConflictsToAdd;
    extras.progress = &progress;
    extras.session = dynamic_cast<vd::TextSessionContext*>(base);
    const bool saved = SaveWorkingCopy(table, korta_util::PathToNative(lpDestinationName), EncodingOf(cpDataIn),
                                       iNormalizeLineEndingsMode, bNoGUI, iStatAttributes, extras);
    if (saved)
        progress.SetComplete(2);
    return saved;
}
