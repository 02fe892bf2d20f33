// CDirModes: the warning that the chosen rule set changed after the result was given its actions, so what the
// rows show is not what a scan would give them now; and how each sync notice is shown.
#include "folders/DirModes.h"

#include <wx/intl.h>

#include "folders/SyncRules.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"

std::wstring CDirModes::CurrentRulesGUID() const
{
    const stRules* rules = m_sCurrentRule.empty() ? nullptr
                                                  : CVD_RulesList::FindRulesByName(m_lstRules, m_sCurrentRule.wc_str());
    return rules ? rules->wsRulesGUID : std::wstring();
}

std::wstring CDirModes::CurrentRulesFingerprint() const
{
    const stRules* rules = m_sCurrentRule.empty() ? nullptr
                                                  : CVD_RulesList::FindRulesByName(m_lstRules, m_sCurrentRule.wc_str());
    if (!rules)
        return std::wstring();
    // The general entries only: the exceptions a row's own choice adds are this session's, not a change of
    // the rules.
    std::wstring print;
    for (const stAction& a : rules->actions)
        if (a.wsPath1.empty() && a.wsPath2.empty())
            print += wxString::Format(L"%u:%u:%u:%u;", a.btFlags, a.btState, a.btActionLeft, a.btActionRight)
                         .ToStdWstring();
    return print;
}

void CDirModes::SetSessionsReSyncFlag(const wchar_t* ptcszRuleGUID)
{
    m_bReSyncRequired = false;
    const bool sync = m_bSyncMode || GetCompareMode() == VD_MODE_FOLDER_SYNC;
    if (!sync || m_sCurrentRule.empty() || !ptcszRuleGUID || !*ptcszRuleGUID)
        return;
    const std::wstring guid = CurrentRulesGUID();
    m_bReSyncRequired = !guid.empty() && wxString(guid).IsSameAs(ptcszRuleGUID, false);
}

void CDirModes::TestReSyncFlag()
{
    if (GetCompareMode() != VD_MODE_FOLDER_SYNC || m_sCurrentRule.empty()) {
        m_bReSyncRequired = false;
        return;
    }
    if (m_bReSyncRequired)
        ShowSyncNotice(_("The currently selected Synchronization rule has been changed. You must re-run the "
                         "Synchronization scan in order to continue."),
                       m_pSyncReSyncPrompt);
    m_bReSyncRequired = false;
}

void CDirModes::ShowSyncNotice(const wxString& sText, unsigned* pSaved)
{
    unsigned shown = 1;
    bool aux = false;
    vd::GetPrompt().MessageBoxRemembered(sText.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION,
                                         {}, pSaved ? *pSaved : shown, std::wstring(), aux);
}
