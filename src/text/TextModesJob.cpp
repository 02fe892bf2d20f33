// CTextModes: what the session's compare job asks of the controller: the input files and the new lists.
#include "text/TextModes.h"

#include "foundation/files/TextFile.h"
#include "model/Result.h"
#include "session/SessionDetails.h"
#include "text/TextGitModes.h"

#include <wx/filefn.h>

void CTextModes::SetInputFile(int input, const std::wstring& path)
{
    if (input < 1 || input > 3)
        return;
    std::unique_ptr<CTextFile>& file = FileOfPane(input);
    // A file already loaded for this path keeps the encoding found when it was loaded.
    if (file && !path.empty() && path == std::wstring(file->GetFilePath()))
        return;
    if (file)
        file->Close(false);
    file.reset();
    // A remote pane's local copy keeps the pane remote.
    const vdSessionDetails* d = Details();
    const auto slot = static_cast<std::size_t>(input - 1);
    const int remote = d && d->m_bFTPFile[slot] && path == d->m_stFTPData[slot]._sLocalFTPDir ? 1 : 0;
    if (!path.empty() && !LoadFile_Lite(static_cast<unsigned char>(input), path, remote))
        file.reset();
}

void CTextModes::DropInputChanges(int input)
{
    if (input >= 1 && input <= 3 && m_pParentSession)
        Saving().DropReadPane(input);
}

void CTextModes::SetGitBaseFile(const std::wstring& path)
{
    // A base already read from the path stays, with what the merge took from it.
    if (m_pGitBaseDocument && m_bGitBaseRead && !path.empty() &&
        path == std::wstring(m_pGitBaseDocument->GetFilePath()))
        return;
    if (path.empty() || !wxFileExists(path) || !m_pParentSession) {
        if (m_pGitBaseDocument)
            m_pGitBaseDocument->Close(false);
        m_pGitBaseDocument.reset();
        return;
    }
    // The base is read in memory whatever the size of the other files: the merge reads it twice. A base that
    // cannot be read is none.
    CreateGitBaseDocument(path.c_str(), false);
    int large = 0;
    if (m_pGitBaseDocument->Open(&large, false) != 0) {
        m_pGitBaseDocument.reset();
        return;
    }
    m_pGitBaseDocument->Close(false);
    m_bGitBaseRead = true;
}

void CTextModes::ExchangeResults(std::unique_ptr<CResult>& r12, std::unique_ptr<CResult>& r23)
{
    m_pResult12.swap(r12);
    m_pResult23.swap(r23);
    // A new list comes with text built afresh (a Git session's merged text from Git's files) and numbers its
    // blocks anew: a take recorded against the old one would toggle a side of some other block.
    Git().ForgetGitTakes();
}
