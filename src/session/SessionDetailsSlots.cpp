// vdSessionDetails: file slots, compare objects, the names shown for a slot and the check that inputs exist.
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"

#include <wx/intl.h>
#include <wx/string.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "model/CompareModes.h"
#include "session/SessionFrameLink.h"

namespace {

const std::wstring kNone;

bool ValidSlot(int slot) { return slot >= 1 && slot <= 3; }

bool LooksRemote(const std::wstring& path) { return korta_util::IsFTPFile(path.c_str(), nullptr); }

bool IsArchiveType(int type) { return korta_util::IsArchive(static_cast<unsigned long long>(type)); }

// Text, three-way text and table sessions show a converted document or a downloaded page by its origin.
bool IsTextLikeMode(int mode) { return korta_util::IsTSModes(mode, 0) || korta_util::IsTableMode(mode); }

} // namespace

void vdSessionDetails::CopyStringToFileName(unsigned char slot, const std::wstring& text)
{
    if (ValidSlot(slot))
        m_pwszFileName[vd::ZeroBasedOf(slot)] = text.substr(0, kSessionFileNameChars);
}

int vdSessionDetails::CopyBufferToFileName(unsigned char slot, const wchar_t* buffer)
{
    if (!ValidSlot(slot))
        return 0;
    if (!buffer) {
        m_pwszFileName[vd::ZeroBasedOf(slot)].clear();
        return 0;
    }
    const std::wstring name(buffer);
    if (name.size() > kSessionFileNameChars)
        return 0;
    m_pwszFileName[vd::ZeroBasedOf(slot)] = name;
    return 1;
}

vdSessionDetails::stKeptInputs vdSessionDetails::KeepInputs() const
{
    stKeptInputs kept;
    for (int slot = 1; slot <= 3; ++slot) {
        kept.names[vd::ZeroBasedOf(slot)] = GetFileName(slot);
        kept.set[vd::ZeroBasedOf(slot)] = IsFileNameSet(slot);
    }
    return kept;
}

void vdSessionDetails::RestoreKeptInputs(const stKeptInputs& kept)
{
    for (unsigned char slot = 1; slot <= 3; ++slot) {
        const std::wstring& name = kept.names[vd::ZeroBasedOf(slot)];
        if (GetFileName(slot).empty() && !IsFileNameSet(slot) && !name.empty() && kept.set[vd::ZeroBasedOf(slot)] &&
            CopyBufferToFileName(slot, name.c_str()))
            SetFileNameSet(slot, true);
    }
}

bool vdSessionDetails::RestoreDocumentName(unsigned char slot, bool bClose)
{
    if (!ValidSlot(slot) || !m_wNonTXT[vd::ZeroBasedOf(slot)])
        return false;
    if (IsFileNameSet(slot))
        CopyStringToFileName(slot, GetNonTXTName(slot));
    if (bClose)
        m_pwszFileName[vd::ZeroBasedOf(slot)].clear();
    return true;
}

void vdSessionDetails::SetFileName(int slot, const std::wstring& name)
{
    if (!ValidSlot(slot))
        return;
    CopyStringToFileName(static_cast<unsigned char>(slot), name);
    m_bFileNameSet[vd::ZeroBasedOf(slot)] = !name.empty();
}

const std::wstring& vdSessionDetails::GetFileName(int slot) const { return ValidSlot(slot) ? SlotPath(slot) : kNone; }

bool vdSessionDetails::IsFileNameSet(int slot) const
{
    return ValidSlot(slot) && m_bFileNameSet[vd::ZeroBasedOf(slot)];
}

void vdSessionDetails::SetFileNameSet(int slot, bool b)
{
    if (ValidSlot(slot))
        m_bFileNameSet[vd::ZeroBasedOf(slot)] = b && !SlotPath(slot).empty();
}

void vdSessionDetails::SetAlias(int slot, const std::wstring& alias)
{
    if (!ValidSlot(slot))
        return;
    m_sAliasPath[vd::ZeroBasedOf(slot)] = alias;
    m_bAliasPath[vd::ZeroBasedOf(slot)] = 1;
}

const std::wstring& vdSessionDetails::GetAlias(int slot) const
{
    return ValidSlot(slot) ? m_sAliasPath[vd::ZeroBasedOf(slot)] : kNone;
}

bool vdSessionDetails::IsAliasSet(int slot) const { return ValidSlot(slot) && m_bAliasPath[vd::ZeroBasedOf(slot)]; }

void vdSessionDetails::ResetAliasData(int slot)
{
    if (!ValidSlot(slot))
        return;
    m_bAliasPath[vd::ZeroBasedOf(slot)] = 0;
    m_sAliasPath[vd::ZeroBasedOf(slot)].clear();
}

void vdSessionDetails::SetObject(int slot, const std::wstring& text)
{
    m_strObject[vd::ZeroBasedOf(slot)] = text;
    if (slot == 3 && !text.empty())
        m_nCompareObjectCount = 3;
    if (m_pParentSession)
        m_pParentSession->SetObjectFile(slot, text);
    if (!text.empty())
        m_bFileNameSet[vd::ZeroBasedOf(slot)] = 1;
    CopyStringToFileName(static_cast<unsigned char>(slot), text);
}

void vdSessionDetails::SetFirstColumnData(const std::wstring& s)
{
    if (m_pParentSession)
        m_pParentSession->SetColumnsData(1, s);
}

void vdSessionDetails::SetSecondColumnData(const std::wstring& s)
{
    if (m_pParentSession)
        m_pParentSession->SetColumnsData(2, s);
}

void vdSessionDetails::SetThirdColumnData(const std::wstring& s)
{
    if (m_pParentSession)
        m_pParentSession->SetColumnsData(3, s);
}

void vdSessionDetails::ResetNamesData(unsigned char slot)
{
    if (!ValidSlot(slot))
        return;
    const int i = vd::ZeroBasedOf(slot);
    const vd::AppServices* app = vd::GetAppServices();
    m_sInitDir[i] = m_sInitDirF[i] = app ? app->m_szAppDir : std::wstring();
    m_sSnipppetsFileName[i].clear();
    m_stFTPData[i].ResetFTPData();
    m_sNonTXTPath[i].clear();
    m_sPagePath[i].clear();
    m_sArcPath[i].clear();
    m_sUnArcPath[i].clear();
    m_sAliasPath[i].clear();
}

korta_util::CVD_CPData& vdSessionDetails::GetCPUsingNum(unsigned char num, bool bNumIsPane)
{
    vdSessionDetails* current = m_pParentSession ? m_pParentSession->GetSessionDetails() : nullptr;
    vdSessionDetails& d = current ? *current : *this;
    if (bNumIsPane)
        return num == 1 ? d.m_cpData[1] : num == 2 ? d.m_cpData[2] : d.m_cpData[0];
    return num == 1 || num == 2 ? d.m_cpData[1] : num == 3 ? d.m_cpData[2] : d.m_cpData[0];
}

const std::wstring& vdSessionDetails::GetNonTXTName(int slot) const
{
    return ValidSlot(slot) ? m_sNonTXTPath[vd::ZeroBasedOf(slot)] : kNone;
}

std::wstring vdSessionDetails::SelectFileName(unsigned char slot, int iFlags) const
{
    if (!ValidSlot(slot))
        return NameOfOtherSlot(iFlags);
    const int i = vd::ZeroBasedOf(slot);
    const bool aliasAllowed = !(iFlags & kSelectNoAlias);
    if (m_bFTPFile[i]) {
        const std::wstring& remote = m_stFTPData[i]._sRemoteFTPFile;
        if (remote.empty() && LooksRemote(SlotPath(slot)))
            return SlotPath(slot);
        return remote;
    }
    if (IsArchiveType(m_iArcType[i]))
        return SlotPath(slot);
    const bool textLike = IsTextLikeMode(m_CompareMode);
    if (m_wNonTXT[i] && textLike) {
        if (m_bAliasPath[i] && (iFlags & kSelectDocAlias) && aliasAllowed)
            return m_sAliasPath[i];
        return GetNonTXTName(slot);
    }
    if (m_bPagePath[i] && textLike)
        return m_sPagePath[i];
    if (m_bAliasPath[i] && aliasAllowed)
        return m_sAliasPath[i];
    return SlotPath(slot);
}

// Any slot number outside 1..3 answers for slot 1, more strictly: no remote path fallback, a converted
// document always by its source, and the alias only when asked for.
std::wstring vdSessionDetails::NameOfOtherSlot(int iFlags) const
{
    if (m_bFTPFile[0])
        return m_stFTPData[0]._sRemoteFTPFile;
    if (IsArchiveType(m_iArcType[0]))
        return SlotPath(1);
    const bool textLike = IsTextLikeMode(m_CompareMode);
    if (m_wNonTXT[0] && textLike)
        return GetNonTXTName(1);
    if (m_bPagePath[0] && textLike)
        return m_sPagePath[0];
    if (m_bAliasPath[0] && (iFlags & kSelectDocAlias) && !(iFlags & kSelectNoAlias))
        return m_sAliasPath[0];
    return SlotPath(1);
}

bool vdSessionDetails::SelectFileName(const std::wstring& name, std::wstring& newName, int& bFromRemote,
                                      unsigned char slot) const
{
    const int s = slot == 2 || slot == 3 ? slot : 1;
    const int i = s - 1;
    newName.clear();
    const bool remote = m_bFTPFile[i] != 0;
    if (remote)
        newName = m_stFTPData[i]._sRemoteFTPFile;

    bool found = false;
    if (wxString(SlotPath(s)).IsSameAs(wxString(name), false)) {
        if (!remote) {
            newName = m_wNonTXT[i] ? GetNonTXTName(s) : name;
            return true;
        }
        bFromRemote = 1;
        found = true;
    }
    if (!korta_util::IsDSModes(m_CompareMode) || !remote)
        return found;
    if (newName.empty()) {
        newName = SlotPath(s);
        return found;
    }
    const std::wstring& remoteDir = m_stFTPData[i]._sRemoteFTPDir;
    const std::wstring& remoteDirName = m_stFTPData[i]._sFTPDirNameRemote;
    const std::size_t pos = newName.find(L"\\/");
    if (pos != std::wstring::npos && pos > 0 && !remoteDir.empty() && !remoteDirName.empty()) {
        newName = newName.substr(0, pos) + L"\\" + remoteDir + L"|" + remoteDirName;
        return true;
    }
    return found;
}

void vdSessionDetails::CheckNames(bool* pbHtml1, bool* pbHtml2, bool* pbHtml3)
{
    bool* html[3] = {pbHtml1, pbHtml2, pbHtml3};
    const bool folderMode = korta_util::IsDSModes(m_CompareMode);
    wxString list;
    int invalid = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        const int i = vd::ZeroBasedOf(slot);
        if (m_bFTPFile[i] || m_bPagePath[i] || m_bAliasPath[i] || SlotPath(slot).empty())
            continue;
        if (korta_util::IsHTMLFileW(SlotPath(slot).c_str())) {
            if (html[i])
                *html[i] = true;
            continue;
        }
        wxString path = SelectFileName(static_cast<unsigned char>(slot), 0);
        bool exists;
        if (folderMode) {
            const bool archive = IsArchiveType(m_iArcType[i]);
            if (!archive)
                path = korta_util::AddRemoveSlashes(path, 1, 0);
            exists = korta_util::IsFileExistW(path.wc_str(), archive);
        } else {
            exists = korta_util::IsFileExistW(path.wc_str(), true);
        }
        if (exists || LooksRemote(path.ToStdWstring()) || korta_util::VD_IsDrive(path.wc_str()))
            continue;
        if (!list.empty())
            list += wxS("\n\nand\n\n");
        list += path;
        m_bFileNameSet[i] = 0;
        ++invalid;
    }
    if (invalid == 0)
        return;
    wxString message = invalid == 1 ? wxString(wxS("%filename%\n\nis not a valid path."))
                                    : wxString(wxS("The paths:\n\n%filename%\n\nare not valid paths."));
    message.Replace(wxS("%filename%"), list);
    vd::GetPrompt().MessageBox(message.ToStdWstring(), wxGetTranslation(wxS("Veldane")).ToStdWstring(), wxOK);
}
