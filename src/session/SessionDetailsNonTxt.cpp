// vdSessionDetails: office and PDF documents in file slots: converting them into the session's text files,
// writing edits back, and forgetting them.

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/text/DatesAndLocales.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/TextFormatDetector.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "session/SessionDetails.h"
#include "session/SessionFrameLink.h"

namespace {

constexpr unsigned short kDocument = 1;
constexpr unsigned short kPdf = 4;
constexpr unsigned short kAllKinds = vdSessionDetails::kAllNonTXTKinds;
constexpr unsigned char kLiteReread = 1;
constexpr unsigned char kLiteFirstSheet = 2;

bool ValidSlot(int slot) { return slot >= 1 && slot <= 3; }

// 0 for a file that is not there: asking the toolkit for its times would report an error to the user.
std::time_t ModificationTime(const std::wstring& path)
{
    const wxFileName name(path);
    if (!name.FileExists())
        return 0;
    const wxDateTime t = name.GetModificationTime();
    return static_cast<std::time_t>(korta_util::UnixSeconds(t));
}

} // namespace

unsigned short vdSessionDetails::GetNonTXTType(const std::wstring& name)
{
    return static_cast<unsigned short>(korta_util::GetNonTXTType(name.c_str()));
}

void vdSessionDetails::SetNonTXTName(unsigned char btFrameNum, const wchar_t* name)
{
    if (name && ValidSlot(btFrameNum))
        m_sNonTXTPath[vd::ZeroBasedOf(btFrameNum)] = name;
}

void vdSessionDetails::ResetNonTXTData(unsigned short wType, unsigned char btFrameNum, bool bPaths)
{
    if (!ValidSlot(btFrameNum))
        return;
    const std::size_t i = vd::ZeroBasedOf(btFrameNum);
    m_wNonTXT[i] = static_cast<unsigned short>(m_wNonTXT[i] & ~(wType & kAllKinds));
    if (bPaths)
        m_sNonTXTPath[i].clear();
    ForgetFileDate(i);
}

bool vdSessionDetails::IsForbiddenParsing(unsigned short wType) const
{
    return ((wType & kDocument) && (m_iNonTXTParsingState & kDocument)) ||
           ((wType & kPdf) && (m_iNonTXTParsingState & kPdf));
}

int vdSessionDetails::IsNonTXTOpened(unsigned char btFrameNum, unsigned short& wType, bool bSelectName,
                                     const wchar_t* ptcszExistingName, bool bIgnoreOpened, bool bFromThread,
                                     const wchar_t* ptcszExistingNonTXTName, unsigned char btLiteMode,
                                     std::wstring* psOutNewPath, XlsSheetMap* pmXlsSheets, bool bGitBaseFile)
{
    std::wstring document;
    if (bSelectName && !pmXlsSheets) {
        if (!ValidSlot(btFrameNum))
            return 0;
        document = m_sNonTXTPath[vd::ZeroBasedOf(btFrameNum)];
        ptcszExistingNonTXTName = document.c_str();
    }
    return OpenNonTXTFile(btFrameNum, wType, ptcszExistingNonTXTName, ptcszExistingName, bIgnoreOpened, bFromThread,
                          btLiteMode, psOutNewPath, pmXlsSheets, bGitBaseFile);
}

int vdSessionDetails::OpenNonTXTFile(unsigned char btFrameNum, unsigned short& wType,
                                     const wchar_t* ptcszExistingNonTXTName, const wchar_t* ptcszExistingName,
                                     bool bIgnoreOpened, bool /*bFromThread*/, unsigned char btLiteMode,
                                     std::wstring* psOutNewPath, XlsSheetMap* pmXlsSheets, bool bGitBaseFile)
{
    const bool gitBase = bGitBaseFile && btFrameNum == kGitBaseSlot;
    if (!gitBase && !ValidSlot(btFrameNum))
        return 0;
    std::wstring document;
    if (ptcszExistingNonTXTName && *ptcszExistingNonTXTName)
        document = ptcszExistingNonTXTName;
    else
        document = gitBase ? m_git.GetGitFilePath(vd::GitPathKind::Base) : SlotPath(btFrameNum);
    if (document.empty())
        return 0;

    const unsigned short kind = GetNonTXTType(document);
    if (kind == 0) {
        if (gitBase) {
            m_sNonTXTPathGitBase.clear();
            m_wNonTXTGitBaseFile = 0;
        } else {
            m_sNonTXTPath[vd::ZeroBasedOf(btFrameNum)].clear();
            m_wNonTXT[vd::ZeroBasedOf(btFrameNum)] = 0;
        }
        wType = 0;
        return 1;
    }
    if (IsForbiddenParsing(kind))
        return 0;

    // The text goes only into the session's own private folder.
    vd::SessionContext* session = m_pParentSession ? m_pParentSession->GetSessionContext() : nullptr;
    std::wstring textFile;
    if (ptcszExistingName && *ptcszExistingName) {
        textFile = ptcszExistingName;
    } else if (!session || !session->CreateEmptyTempFile(textFile, 1)) {
        return 0;
    }

    CNonTxtConverter converter(gitBase ? 3 : btFrameNum, kind, true, document, textFile, bIgnoreOpened, m_bEmptyFile,
                               session);
    if (btLiteMode & kLiteReread) {
        if (!converter.ReadFilesLite())
            return 0;
    } else if (const int converted = converter.ConvertFile(); converted == -1) {
        return 0;
    } else if (converted != 0) {
        // The user chose to see the document's raw contents: the slot stays on the document itself.
        return 1;
    }

    std::wstring working = converter.m_szReadPath;
    const XlsSheetMap& sheets = converter.m_mXlsSheets;
    if (session)
        for (const auto& sheet : sheets)
            session->RegisterTempFile(sheet.second.sPath);
    if (psOutNewPath) {
        if (!sheets.empty() && (btLiteMode & kLiteReread) && (btLiteMode & kLiteFirstSheet))
            working = sheets.begin()->second.sPath;
        *psOutNewPath = working;
    }
    if (pmXlsSheets)
        *pmXlsSheets = sheets;
    else if (!sheets.empty())
        working = sheets.begin()->second.sPath;

    m_bEmptyFile = converter.m_bEmptyFile;
    if (m_bEmptyFile) {
        if (!(btLiteMode & kLiteReread)) {
            wxString message = _("Could not extract any text data from file \n\n%filename%.");
            message.Replace("%filename%", document);
            vd::GetPrompt().MessageBox(message.ToStdWstring(), _("Veldane").ToStdWstring(),
                                       wxOK | wxICON_INFORMATION);
        }
        m_lstEmptyFilePath.push_back(working);
        m_bEmptyFile = false;
    }

    // The base, like a slot, is read from its text from now on and keeps its document's own path.
    if (gitBase) {
        m_sNonTXTPathGitBase = document;
        m_git.SetGitFilePath(vd::GitPathKind::Base, working);
        m_wNonTXTGitBaseFile = static_cast<unsigned short>(m_wNonTXTGitBaseFile | kind);
        wType = static_cast<unsigned short>(wType | kind);
        return 1;
    }
    const std::size_t i = vd::ZeroBasedOf(btFrameNum);
    m_sNonTXTPath[i] = document;
    CopyStringToFileName(btFrameNum, working);
    m_wNonTXT[i] = static_cast<unsigned short>(m_wNonTXT[i] | kind);
    wType = static_cast<unsigned short>(wType | kind);
    return 1;
}

int vdSessionDetails::IsNonTXTSaved(unsigned char btFrameNum, unsigned short wType)
{
    if (IsForbiddenParsing(wType))
        return 0;
    const unsigned char slot = btFrameNum == 2 || btFrameNum == 3 ? btFrameNum : 1;
    const std::size_t i = vd::ZeroBasedOf(slot);
    const unsigned short kind = m_wNonTXT[i];
    if (kind == 0)
        return 0;
    const std::wstring document = m_sNonTXTPath[i];
    vd::SessionContext* session = m_pParentSession ? m_pParentSession->GetSessionContext() : nullptr;
    CNonTxtConverter converter(slot, kind, false, document, SlotPath(slot), false, m_bEmptyFile, session);
    if (converter.ConvertFile() != 0)
        return -1;
    // A document gone meanwhile keeps the date remembered for it.
    if (const std::time_t written = ModificationTime(document))
        m_tFileDate[i] = written;
    return 1;
}

void vdSessionDetails::ReopenNonTXTFile(unsigned char btFrameNum, CTextFile* pFile, const wchar_t* ptcszName,
                                        korta_util::CVD_CPData& cpData)
{
    if (!pFile || !ptcszName)
        return;
    pFile->ResetFileData(btFrameNum, ptcszName);
    if (pFile->Open(nullptr, false) != 0)
        return;
    CTextFormatDetector detector;
    detector.Detect(pFile, false, cpData, true);
}
