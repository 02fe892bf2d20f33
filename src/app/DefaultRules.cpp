// The program-wide folder sync rule sets, kept in the per-user folder between runs.
#include "app/DefaultRules.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include <wx/intl.h>

#include "commands/MenuConfigFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/text/SystemError.h"

wxString ReadDefaultRules(wxString& sDefaultRulesFileName, vSyncRules& lstDefaultRules)
{
    CVD_RulesList::GetRulesFileName(sDefaultRulesFileName, nullptr);
    CVD_RulesList::ClearRulesList(lstDefaultRules, nullptr, 0, nullptr);
    bool absent = false;
    bool damaged = false;
    CVD_RulesList::ReadRulesFile(lstDefaultRules, sDefaultRulesFileName.wc_str(), &absent, true, &damaged);
    // A file the reader could not take whole, or one it was told to replace, is written over with a shorter list
    // (at once, or at exit), so the user's own bytes go aside first; the reader leaves the file as it was.
    std::string before;
    if ((damaged || absent) && !sDefaultRulesFileName.empty())
        if (std::ifstream file(korta_util::PathToNative(sDefaultRulesFileName), std::ios::binary); file)
            before.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    wxString notice;
    if (damaged || (absent && !before.empty())) {
        const wxString aside = korta_util::KeepUserFileAside(sDefaultRulesFileName, before);
        if (!aside.empty())
            notice = wxString::Format(
                damaged ? _("The folder sync rules file %s was damaged: the rule sets read before the damage are "
                            "kept, and the earlier file is kept as %s.")
                        : _("The folder sync rules file %s was replaced by the built-in rule sets, and the earlier "
                            "file is kept as %s."),
                sDefaultRulesFileName, aside);
    }
    if (!absent)
        return notice;
    CVD_RulesList::ResetRulesToDefault(lstDefaultRules, 0);
    if (!sDefaultRulesFileName.empty())
        CVD_RulesList::WriteRulesFile(lstDefaultRules, sDefaultRulesFileName.wc_str());
    return notice;
}

bool SaveDefaultRules(wxString& sDefaultRulesFileName, vSyncRules& lstDefaultRules, wxString* failure)
{
    if (sDefaultRulesFileName.empty())
        CVD_RulesList::GetRulesFileName(sDefaultRulesFileName, nullptr);
    if (sDefaultRulesFileName.empty())
        return false;
    if (CVD_RulesList::WriteRulesFile(lstDefaultRules, sDefaultRulesFileName.wc_str()))
        return true;
    if (failure)
        *failure = sDefaultRulesFileName + ": " + korta_util::SystemErrorText(errno);
    return false;
}

void InstallProgramRuleSets(wxString& sDefaultRulesFileName, vSyncRules& lstDefaultRules)
{
    vd::SetDefaultRuleSetsSource([&lstDefaultRules] { return lstDefaultRules; });
    // The session's list is the whole truth after its editor: sets it no longer has are gone.
    vd::SetProgramRuleSetsStore([&sDefaultRulesFileName, &lstDefaultRules](const vSyncRules& sessionRules) {
        CVD_RulesList::UpdateRulesList(lstDefaultRules, sessionRules, true);
        SaveDefaultRules(sDefaultRulesFileName, lstDefaultRules);
    });
}

void UninstallProgramRuleSets()
{
    vd::SetDefaultRuleSetsSource({});
    vd::SetProgramRuleSetsStore({});
}
