// Folder synchronisation rule sets as the editor and the sessions change them: names, new sets, copies and the
// merge of one list into another by identity.
#include "folders/SyncRules.h"

#include <wchar.h>

#include <algorithm>

#include <wx/intl.h>

#include "foundation/text/HexCodec.h"

stRules* CVD_RulesList::FindRulesByName(vSyncRules& lstSFRules, const wchar_t* ptcszName)
{
    // The cast to const selects the other overload; without it this function would call itself
    // without end. Casting the result back is sound because the list came in as non-const.
    return const_cast<stRules*>(FindRulesByName(static_cast<const vSyncRules&>(lstSFRules), ptcszName));
}

stRules* CVD_RulesList::FindRulesByGUID(vSyncRules& lstSFRules, const wchar_t* ptcszGUID)
{
    if (!ptcszGUID)
        return nullptr;
    // Sets without an identity are passed over, so an empty key finds nothing.
    for (stRules& set : lstSFRules)
        if (!set.wsRulesGUID.empty() && ::wcscasecmp(set.wsRulesGUID.c_str(), ptcszGUID) == 0)
            return &set;
    return nullptr;
}

bool CVD_RulesList::TestRulesName(const vSyncRules& lstToTest, const wchar_t* ptcszNameToTest)
{
    if (!ptcszNameToTest)
        return false;
    return std::any_of(lstToTest.begin(), lstToTest.end(), [&](const stRules& set) {
        // Unnamed sets are skipped, so an empty name counts as not taken, whereas FindRulesByName
        // would find such a set.
        return !set.wsRulesName.empty() && ::wcscasecmp(set.wsRulesName.c_str(), ptcszNameToTest) == 0;
    });
}

void CVD_RulesList::GetNewRuleName(const vSyncRules& lstToTest, wxString& sNewRuleName)
{
    const wxString base = _("New Rule ");
    // The lowest free number is taken: with "New Rule 0" and "New Rule 2" in the list the result
    // is "New Rule 1".
    for (unsigned n = 0;; ++n) {
        sNewRuleName = base + wxString::Format("%u", n);
        if (!TestRulesName(lstToTest, sNewRuleName.wc_str()))
            return;
    }
}

void CVD_RulesList::SetRulesGUID(stRules& actions) { actions.wsRulesGUID = korta::GenerateUUID(); }

bool CVD_RulesList::CreateNewRule(const wchar_t* ptcszNewName, stRules& newRules)
{
    if (!ptcszNewName)
        return false;
    SetRulesGUID(newRules);
    newRules.wsRulesName = ptcszNewName;
    for (unsigned char state = 1; state <= 7; ++state)
        newRules.actions.push_back({1, state, 4, 4, {}, {}});
    return true;
}

void CVD_RulesList::CopyList(vSyncRules& lstDst, const vSyncRules& lstSrc)
{
    // The two lists must be different objects, since this would empty the source as well.
    ClearRulesList(lstDst, nullptr, 0, nullptr);
    lstDst = lstSrc;
}

// The first pass marks each set it updates or adds, and the second treats the sets left unmarked
// as missing from lstSrc and takes the marks off again. With A and B in lstDst and B and C in
// lstSrc, B is updated, C appended, and A erased or flagged deleted.
void CVD_RulesList::UpdateRulesList(vSyncRules& lstDst, const vSyncRules& lstSrc, bool bForceToDelete)
{
    for (const stRules& src : lstSrc) {
        // A source set flagged deleted counts as absent, so its counterpart in lstDst stays
        // unmarked and is removed or flagged below.
        if (src.wsRulesGUID.empty() || (src.btFlags & kRulesDeleted))
            continue;
        if (stRules* dst = FindRulesByGUID(lstDst, src.wsRulesGUID.c_str())) {
            // A set deleted earlier comes back when the source has it: flags 4 become 2 here and 0
            // after the second pass. The source's own flags are not taken over.
            dst->btFlags = static_cast<unsigned char>((dst->btFlags & ~kRulesDeleted) | kRulesMatched);
            dst->btRulesID = src.btRulesID;
            dst->wsRuleDescription = src.wsRuleDescription;
            dst->wsRulesGUID = src.wsRulesGUID;
            dst->wsRulesName = src.wsRulesName;
            dst->actions = src.actions;
        } else {
            stRules added = src;
            // Replaces whatever flags came with the copy; the mark keeps the new set from being
            // taken for a missing one below.
            added.btFlags = kRulesNew;
            lstDst.push_back(std::move(added));
        }
    }
    for (auto it = lstDst.begin(); it != lstDst.end();) {
        if (it->btFlags & (kRulesNew | kRulesMatched)) {
            it->btFlags = static_cast<unsigned char>(it->btFlags & ~(kRulesNew | kRulesMatched));
            ++it;
        } else if (bForceToDelete) {
            // erase returns the next set, so the iterator is not advanced here.
            it = lstDst.erase(it);
        } else {
            it->btFlags |= kRulesDeleted;
            ++it;
        }
    }
}

void CVD_RulesList::UpdateNewRules(vSyncRules& lstSFRules, bool bValidate)
{
    if (bValidate) {
        for (stRules& set : lstSFRules)
            set.btFlags = static_cast<unsigned char>(set.btFlags & ~kRulesNew);
        return;
    }
    std::erase_if(lstSFRules, [](const stRules& set) { return (set.btFlags & kRulesNew) != 0; });
}

bool CVD_RulesList::RemoveDeletedRules(vSyncRules& lstSFRules)
{
    return std::erase_if(lstSFRules, [](const stRules& set) {
               // A deleted set without a name stays in the list and does not make the result true.
               return (set.btFlags & kRulesDeleted) && !set.wsRulesName.empty();
           }) != 0;
}
