// The program-wide folder sync rule sets, kept in the per-user folder between runs.
#include "app/DefaultRules.h"

void ReadDefaultRules(wxString& sDefaultRulesFileName, vSyncRules& lstDefaultRules)
{
    CVD_RulesList::GetRulesFileName(sDefaultRulesFileName, nullptr);
    CVD_RulesList::ClearRulesList(lstDefaultRules, nullptr, 0, nullptr);
    bool absent = false;
    CVD_RulesList::ReadRulesFile(lstDefaultRules, sDefaultRulesFileName.wc_str(), &absent, true);
    if (!absent)
        return;
    CVD_RulesList::ResetRulesToDefault(lstDefaultRules, 0);
    if (!sDefaultRulesFileName.empty())
        CVD_RulesList::WriteRulesFile(lstDefaultRules, sDefaultRulesFileName.wc_str());
}

bool SaveDefaultRules(wxString& sDefaultRulesFileName, vSyncRules& lstDefaultRules)
{
    if (sDefaultRulesFileName.empty())
        CVD_RulesList::GetRulesFileName(sDefaultRulesFileName, nullptr);
    if (sDefaultRulesFileName.empty())
        return false;
    CVD_RulesList::WriteRulesFile(lstDefaultRules, sDefaultRulesFileName.wc_str());
    return true;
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
