// Reading a compared file into its working copy for the session: detection, progress and stop, and a second
// reading over all bytes when the detected page cannot hold them.
#include "model/ComparedFileLoad.h"

#include <wx/intl.h>

#include <string>
#include <vector>

#include "foundation/compare/PaneNumbers.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/TextFormatDetector.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/threads/ProgressData.h"
#include "model/CompareModes.h"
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

// Detection into the descriptor: the conversion type and terminators of the file, and its code page.
void DetectInto(CTextFile* pFile, korta_util::CVD_CPData& cp)
{
    CTextFormatDetector detector;
    detector.DetectUnlessKept(pFile, cp);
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

stSourceEncoding EncodingOf(const korta_util::CVD_CPData& cp)
{
    stSourceEncoding enc;
    enc.iConversionType = cp.iConversionType_;
    enc.codePage = cp.uiCodePage_;
    enc.iLTType = cp.iLTType_;
    return enc;
}

int LoadComparedFile(vd::SessionContext& base, unsigned char ucFileNum, CTextFile* pFile, bool bOutputMode, bool bFMS,
                     bool bUTF8PositionsMode, const WorkingCopyLoader& load, korta_util::CVD_CPData& own,
                     stComparedFileLoad& out)
{
    if (!pFile)
        return -1;
    auto* session = dynamic_cast<vd::TextSessionContext*>(&base);
    const int file = SessionFileOf(ucFileNum);
    const int pane = korta_util::GetFrameFromNum(ucFileNum, true, false);
    const bool noUI = bOutputMode || bFMS;
    const std::wstring path = pFile->GetFilePath();
    std::wstring name = bFMS ? pFile->GetFilePathNew(0) : (session ? session->GetFileName(file) : std::wstring());
    if (name.empty())
        name = path;
    out.name = name.substr(0, kMaxNameChars);

    korta_util::CVD_CPData* cp = session ? session->GetCPData(file) : nullptr;
    if (!cp)
        cp = &own;
    out.cp = cp;
    const bool mayDetect = cp->iAutodetectEnabled_ == 1 && !(session && session->IsSnippetsTempFile(file));
    const bool tellSession = session && !noUI && !base.DisProgressForLTMS();

    pFile->Close(noUI);
    if (pFile->Open(nullptr, false) != 0)
        return -1;
    stSourceEncoding enc;
    if (!bUTF8PositionsMode) {
        if (mayDetect)
            DetectInto(pFile, *cp);
        enc = EncodingOf(*cp);
        if (tellSession)
            session->SetCodePage(vd::OneBasedOf(pane), *cp, true);
    }
    const std::uint64_t size = pFile->GetFileSize();
    const bool quiet = pFile->IsEntirelyMapped() && size <= kQuietConversionBytes && base.DisProgressForLTMS();
    progressData progress(base.GetSessionId(), base.SessionAbortState());
    progress.SetInitData(size, _("Converting file \"") + wxString(out.name) + _("\" into UTF-8 format."),
                         !bUTF8PositionsMode && !noUI && !quiet, base.ForbidAnyProgresses());
    pFile->Close(noUI);

    bool bytesLost = false;
    auto run = [&]() {
        FileByteSource bytes(korta_util::PathToNative(path));
        if (!bytes.IsOpen())
            return -1;
        ProgressByteSource source(bytes, progress, base);
        out.counts = stLineEndCounts();
        bytesLost = false;
        const int result = load(source, enc, out.counts, bytesLost);
        return source.Stopped() ? -2 : result;
    };
    int result = run();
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
            session->SetCodePage(vd::OneBasedOf(pane), *cp, true);
        result = run();
    }
    if (result == -2) {
        progress.SetAborted(5);
        return -1;
    }
    if (result != 0)
        return -1;
    progress.SetComplete(2);
    return 0;
}
