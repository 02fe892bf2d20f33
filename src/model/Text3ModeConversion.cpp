// The session's side of loading a compared file as its UTF-8 working copy and saving it back: the code page
// found for it, progress and stop, a byte-keeping reading when the page cannot hold every byte, the
// mixed-terminator question, backups and Git conflicts.
#include <wx/intl.h>

#include <string>
#include <vector>

#include "foundation/encoding/CPData.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/TextFormatDetector.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/threads/ProgressData.h"
#include "model/CompareModes.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextSessionContext.h"

namespace {

// Files up to this size whose conversion the session asks to keep quiet convert without a progress display.
constexpr std::uint64_t kQuietConversionBytes = 31'457'280;
// Characters of a file name the conversion uses at most.
constexpr std::size_t kMaxNameChars = 4095;

// A byte source that advances a progress at each block and ends the reading when the session is stopped.
class ProgressByteSource : public ByteSource {
public:
    ProgressByteSource(ByteSource& inner, progressData& progress, const vd::SessionContext& session)
        : m_inner(inner), m_progress(progress), m_session(session)
    {
    }

    bool Next(const unsigned char*& data, std::size_t& length) override
    {
        if (!m_progress.setIncrement(m_done, m_session.SessionAbortState(), false, nullptr)) {
            m_stopped = true;
            return false;
        }
        if (!m_inner.Next(data, length))
            return false;
        m_done += length;
        return true;
    }
    bool Failed() const override { return m_stopped || m_inner.Failed(); }
    bool Stopped() const { return m_stopped; }

private:
    ByteSource& m_inner;
    progressData& m_progress;
    const vd::SessionContext& m_session;
    std::uint64_t m_done = 0;
    bool m_stopped = false;
};

// The session's file (1 to 3) of a file number: 0 the first, 1 and 2 the second, 3 and the Git base the third.
int SessionFileOf(unsigned char fileNum) { return fileNum == 0 ? 1 : fileNum <= 2 ? 2 : 3; }

stSourceEncoding EncodingOf(const korta_util::CVD_CPData& cp)
{
    stSourceEncoding enc;
    enc.iConversionType = cp.iConversionType_;
    enc.codePage = cp.uiCodePage_;
    enc.iLTType = cp.iLTType_;
    return enc;
}

// Detection into the descriptor: the conversion type and terminators of the file, and its code page.
void DetectInto(CTextFile* pFile, korta_util::CVD_CPData& cp)
{
    CTextFormatDetector detector;
    detector.Detect(pFile, false, cp, true);
    if (cp.iConversionType_ == korta_util::kCTUtf16LE)
        cp.uiCodePage_ = ENC_UTF16LE;
    else if (cp.iConversionType_ == korta_util::kCTUtf16BE)
        cp.uiCodePage_ = ENC_UTF16BE;
    cp.SetCodePage(cp.uiCodePage_, true);
}

// The whole file, for a second decision over all of its bytes; false when it cannot be read.
bool ReadWhole(const std::string& path, std::vector<unsigned char>& bytes)
{
    FileByteSource file(path);
    if (!file.IsOpen())
        return false;
    const unsigned char* data = nullptr;
    std::size_t length = 0;
    while (file.Next(data, length))
        bytes.insert(bytes.end(), data, data + length);
    return !file.Failed();
}

} // namespace

int CText3ModeResultWrapper::UTF8_Convertor(unsigned char ucFileNum, CTextFile* pFile, bool bSecondTime,
                                            bool bOutputMode, bool bRemoveFormFeeds, bool bFMS, bool /*bGitBaseFile*/,
                                            void* pLocalSession, bool bUTF8PositionsMode)
{
    vd::SessionContext* base =
        m_pParentSession ? m_pParentSession : static_cast<vd::SessionContext*>(pLocalSession);
    if (!base || !base->HasSessionDetails() || !pFile)
        return -1;
    const unsigned char table = ucFileNum == 255 ? 3 : ucFileNum;
    if (table > 3)
        return -1;
    auto* session = dynamic_cast<vd::TextSessionContext*>(base);
    const int file = SessionFileOf(ucFileNum);
    const int pane = korta_util::GetFrameFromNum(ucFileNum, true, false);
    const bool noUI = bOutputMode || bFMS;
    const std::wstring path = pFile->GetFilePath();
    std::wstring name = bFMS ? pFile->GetFilePathNew(0) : (session ? session->GetFileName(file) : std::wstring());
    if (name.empty())
        name = path;
    name = name.substr(0, kMaxNameChars);

    korta_util::CVD_CPData own;
    korta_util::CVD_CPData* cp = session ? session->GetCPData(file) : nullptr;
    if (!cp)
        cp = &own;
    const bool mayDetect = cp->iAutodetectEnabled_ == 1 && !(session && session->IsSnippetsTempFile(file));
    const bool tellSession = session && !noUI && !base->DisProgressForLTMS();

    pFile->Close(noUI);
    if (pFile->Open(nullptr, false) != 0)
        return -1;
    stSourceEncoding enc;
    if (!bUTF8PositionsMode) {
        if (mayDetect)
            DetectInto(pFile, *cp);
        enc = EncodingOf(*cp);
        if (tellSession)
            session->SetCodePage(pane + 1, *cp, true);
    }
    const std::uint64_t size = pFile->GetFileSize();
    const bool quiet = pFile->IsEntirelyMapped() && size <= kQuietConversionBytes && base->DisProgressForLTMS();
    progressData progress(base->GetSessionId(), base->SessionAbortState());
    progress.SetInitData(size,
                         _("Converting file \"") + wxString(name) + _("\" into UTF-8 format."),
                         !bUTF8PositionsMode && !noUI && !quiet, base->ForbidAnyProgresses());
    pFile->Close(noUI);

    stLineEndCounts counts;
    bool bytesLost = false;
    auto load = [&]() {
        FileByteSource bytes(korta_util::PathToNative(path));
        if (!bytes.IsOpen())
            return -1;
        ProgressByteSource source(bytes, progress, *base);
        const int result = LoadWorkingCopy(table, source, enc, bRemoveFormFeeds, &counts, &bytesLost);
        return source.Stopped() ? -2 : result;
    };
    int result = load();
    // The page found from the first bytes could not hold some later ones: decide again over all of them,
    // so that every byte reads back as it was.
    if (result == 0 && bytesLost && mayDetect && !bUTF8PositionsMode) {
        std::vector<unsigned char> whole;
        if (!ReadWhole(korta_util::PathToNative(path), whole))
            return -1;
        int type = 0;
        unsigned page = 0;
        korta_util::ChooseEncodingForWholeText(whole.data(), whole.size(), type, page);
        cp->SetCT(type);
        cp->SetCodePage(page, true);
        enc = EncodingOf(*cp);
        if (tellSession)
            session->SetCodePage(pane + 1, *cp, true);
        result = load();
    }
    if (result == -2) {
        progress.SetAborted(5);
        return -1;
    }
    if (result != 0)
        return -1;
    progress.SetComplete(2);

    const bool askAboutTerminators = !bUTF8PositionsMode && !bSecondTime && counts.Kinds() > 1 && !noUI &&
                                     !korta_util::IsGitMode(base->GetCompareMode()) && session;
    if (!askAboutTerminators)
        return 0;
    int mode = -1;
    if (!session->ShowInconsistentLineEndingsDialog(name, mode, counts.crlf, counts.cr, counts.lf))
        return 0;
    pFile->m_btFileNum = table;
    if (!FromUTF8_Convertor(pFile, path.c_str(), *cp, mode, base, false, nullptr, 0))
        return -1;
    return UTF8_Convertor(ucFileNum, pFile, true, false, bRemoveFormFeeds, false, false, base, false);
}

bool CText3ModeResultWrapper::FromUTF8_Convertor(CTextFile* pFile, const wchar_t* lpDestinationName,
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
    progress.SetInitData(GetRealCount(table == 2 ? 1 : table), _("Converting file from UTF-8 format"), !bNoGUI,
                         base->ForbidAnyProgresses());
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
