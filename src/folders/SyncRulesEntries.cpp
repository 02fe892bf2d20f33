// CVD_RulesList: the entries of a rule set, as the rules editor and the result view ask for them: the entry that
// applies to a state and paths, whether a pair is a default, and the user's exceptions.
#include "folders/SyncRules.h"

#include <wchar.h>

#include <algorithm>

namespace {

// Looks up, tests, removes and adds entries in rule sets that the caller holds; no state is kept
// here. An entry is either general, with both paths empty, or bound to a pair of paths, and
// lookups treat the two kinds differently. Bit 0 of btFlags separately tells defaults from
// exceptions. Lookups depend on position, so the order of a set's entries matters. Paths and set
// names compare without regard to case, and a null path matches only an empty one.
bool SamePath(const std::wstring& path, const wchar_t* given)
{
    return given ? !path.empty() && ::wcscasecmp(path.c_str(), given) == 0 : path.empty();
}

// Only bit 0 counts: flags 0 and 2 mark an exception, 1 and 3 do not.
bool IsException(const stAction& a) { return !(a.btFlags & 1); }

} // namespace

// With a path given, the entry of that path pair wins wherever it stands, and the last general
// entry of the state is the fallback. Without paths the first fitting general entry wins. For
// general entries A then B of one state, a path lookup with bAllowDefaults falls back to B, while
// a lookup without paths for the pair 0, 0 gives A.
bool CVD_RulesList::FindAction(const vActions& actions, stAction& foundAction, unsigned char btState,
                               unsigned char& btLeft, unsigned char& btRight, const wchar_t* ptcszPath1,
                               const wchar_t* ptcszPath2, bool bAllowDefaults, bool* pbFoundByPath, bool bDoNotCopy)
{
    const unsigned char wantLeft = btLeft, wantRight = btRight;
    // The pair 0, 0 asks for any actions; it matters only in a lookup without paths.
    const bool anyPair = wantLeft == 0 && wantRight == 0;
    const bool paths = ptcszPath1 || ptcszPath2;
    auto deliver = [&](const stAction& a) {
        if (bDoNotCopy) {
            btLeft = a.btActionLeft;
            btRight = a.btActionRight;
        } else {
            foundAction = a;
        }
    };
    stAction fallback;
    for (const stAction& a : actions) {
        if (a.btState != btState)
            continue;
        const bool pathLess = a.wsPath1.empty() && a.wsPath2.empty();
        if (!paths) {
            if (pathLess && (anyPair || (a.btActionLeft == wantLeft && a.btActionRight == wantRight))) {
                deliver(a);
                return true;
            }
            continue;
        }
        if (!pathLess && SamePath(a.wsPath1, ptcszPath1) && SamePath(a.wsPath2, ptcszPath2)) {
            deliver(a);
            // Set only on a path match and never reset, so the caller must start it at false.
            if (pbFoundByPath)
                *pbFoundByPath = true;
            return true;
        }
        if (pathLess && bAllowDefaults) {
            // A later general entry of the state stands in over an earlier one.
            if (bDoNotCopy)
                deliver(a);
            else
                fallback = a;
        }
    }
    if (!bAllowDefaults)
        return false;
    if (!bDoNotCopy)
        foundAction = fallback;
    return true;
}

bool CVD_RulesList::UpdateChangedRule(const vActions& actions, unsigned char btState, unsigned char btActionLeft,
                                      unsigned char btActionRight, const wchar_t* ptcszPath1,
                                      const wchar_t* ptcszPath2, stAction* pPrevAction)
{
    const bool isDefault = IsActionDefault(actions, btState, btActionLeft, btActionRight);
    stAction previous;
    unsigned char left = 0, right = 0;
    // The pair 0, 0 keeps the new actions out of the search; *pPrevAction stays untouched when no
    // entry is found.
    if (FindAction(actions, previous, btState, left, right, ptcszPath1, ptcszPath2, false, nullptr, false) &&
        pPrevAction)
        *pPrevAction = previous;
    return isDefault;
}

bool CVD_RulesList::HasNonDefaultRules(const vSyncRules& lstSFRules, const wchar_t* ptcszRulesName)
{
    auto holds = [](const stRules& set) { return std::any_of(set.actions.begin(), set.actions.end(), IsException); };
    if (!ptcszRulesName)
        return std::any_of(lstSFRules.begin(), lstSFRules.end(), holds);
    // The first set of that name decides, even if a later one shares it.
    for (const stRules& set : lstSFRules)
        if (!set.wsRulesName.empty() && ::wcscasecmp(set.wsRulesName.c_str(), ptcszRulesName) == 0)
            return holds(set);
    return false;
}

void CVD_RulesList::RemoveNonDefaultRules(vSyncRules& lstSFRules, const wchar_t* ptcszRulesName)
{
    for (stRules& set : lstSFRules) {
        if (ptcszRulesName && (set.wsRulesName.empty() || ::wcscasecmp(set.wsRulesName.c_str(), ptcszRulesName) != 0))
            continue;
        // The remaining entries keep their order, on which FindAction depends.
        std::erase_if(set.actions, IsException);
        if (ptcszRulesName)
            return;
    }
}

void CVD_RulesList::CopyRule(const stAction& srcRule, stAction& dstRule)
{
    dstRule.btFlags = srcRule.btFlags;
    dstRule.btState = srcRule.btState;
    dstRule.btActionLeft = srcRule.btActionLeft;
    dstRule.btActionRight = srcRule.btActionRight;
    dstRule.wsPath1 = srcRule.wsPath1;
    dstRule.wsPath2 = srcRule.wsPath2;
}

void CVD_RulesList::AddDefaultRule(stRules& actions, unsigned char btFlags, unsigned char btState,
                                   unsigned char btActionLeft, unsigned char btActionRight)
{
    // Empty paths make the entry general. btFlags is stored as given, so without bit 0 the entry
    // counts as an exception.
    actions.actions.push_back({btFlags, btState, btActionLeft, btActionRight, {}, {}});
}
