// Folder synchronisation rule sets: clearing a list and the built-in sets.
#include "folders/SyncRules.h"

#include <wchar.h>

#include <algorithm>
#include <cstring>

#include <wx/intl.h>

#include "foundation/text/HexCodec.h"

namespace {

// Each built-in set holds one default entry per sync state 1 to 7: the left and the right action.
struct BuiltInRules {
    // English source text; ResetDefaultRules passes it through the translation when it builds the
    // set.
    const wchar_t* name;
    const wchar_t* description;
    // Indexed by state minus 1, so state 4 of "Bidirectional update" is row 3, the pair {1, 4}.
    unsigned char actions[7][2];
};

// A set's id is its position here plus 1, so "Bidirectional update" has id 3. Moving a row changes
// which set an id rebuilds, and lists already holding that id would get another set's rules under
// the old identity.
const BuiltInRules kBuiltInRules[] = {
    {L"Update Left To Right",
     L"Copies all newer files, STCD files and orphan files and folders from the Left Folder to the Right Folder. "
     L"Deletes all Orphan files and folders in the Right Folder.",
     {{1, 3}, {4, 4}, {4, 4}, {1, 4}, {4, 3}, {1, 3}, {4, 4}}},
    {L"Update Right To Left",
     L"Copies all newer files, STCD files and orphan files and folders from the Right Folder to the Left Folder. "
     L"Deletes all Orphan files and folders in the Left Folder.",
     {{4, 4}, {3, 2}, {4, 4}, {3, 4}, {4, 2}, {3, 2}, {4, 4}}},
    {L"Bidirectional update",
     L"Copies newer files between each folder replacing older files. Copies orphan files and folders between both "
     L"folders. STCD files are left alone.",
     {{1, 3}, {3, 2}, {4, 4}, {1, 4}, {4, 2}, {4, 4}, {4, 4}}},
    {L"Newer Left To Right", L"Copies newer files and folders from the Left folder to the Right folder.",
     {{1, 3}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}},
    {L"Newer Right To Left", L"Copies newer files and folders from the Right folder to the Left folder.",
     {{4, 4}, {3, 2}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}},
};
constexpr unsigned char kBuiltInCount = sizeof kBuiltInRules / sizeof kBuiltInRules[0];

// A null name lets every set through, and a set without a name passes whatever name is asked for.
bool NamePasses(const stRules& set, const wchar_t* name)
{
    return !name || set.wsRulesName.empty() || ::wcscasecmp(set.wsRulesName.c_str(), name) == 0;
}

} // namespace

// The old set is taken out before the new one is built, because its identity has to be carried
// over. Whatever the user changed in the old set, exceptions for paths included, is lost with it.
void CVD_RulesList::ResetDefaultRules(vSyncRules& lstSFRules, unsigned char btRuleID)
{
    if (btRuleID < 1 || btRuleID > kBuiltInCount)
        return;
    wchar_t* guid = nullptr;
    // Only the first set with this id is erased. guid stays null when there was none, and then the
    // new set gets a fresh identity.
    CVD_RulesList::ClearRulesList(lstSFRules, nullptr, btRuleID, &guid);
    const BuiltInRules& table = kBuiltInRules[btRuleID - 1];
    stRules set;
    set.btRulesID = btRuleID;
    set.wsRulesGUID = guid ? std::wstring(guid) : korta::GenerateUUID();
    delete[] guid;
    // The list holds the translated name, so a later FindRulesByName must be given the translated
    // text rather than the table's.
    set.wsRulesName = wxGetTranslation(table.name).ToStdWstring();
    set.wsRuleDescription = wxGetTranslation(table.description).ToStdWstring();
    // Flag 1 marks the entry as a default, which IsActionDefault looks for, and the empty paths
    // make it a general entry for FindAction.
    for (unsigned char state = 1; state <= 7; ++state)
        set.actions.push_back({1, state, table.actions[state - 1][0], table.actions[state - 1][1], {}, {}});
    lstSFRules.push_back(std::move(set));
}

void CVD_RulesList::ClearRulesList(vSyncRules& lstSFRules, const wchar_t* ptcszRuleName, unsigned char btDefaultRule,
                                   wchar_t** pptcszGUID)
{
    // The identity pointer is not written on this path, nor when no set matches, so a caller that
    // reads it must set it to null first.
    if (!ptcszRuleName && btDefaultRule == 0) {
        lstSFRules.clear();
        return;
    }
    for (auto it = lstSFRules.begin(); it != lstSFRules.end(); ++it) {
        // When both a name and an id are given, a set has to fit both.
        if (!NamePasses(*it, ptcszRuleName) || (btDefaultRule != 0 && btDefaultRule != it->btRulesID))
            continue;
        // The copy is made with new[] and belongs to the caller, who frees it with delete[].
        if (pptcszGUID) {
            *pptcszGUID = new wchar_t[it->wsRulesGUID.size() + 1];
            std::wmemcpy(*pptcszGUID, it->wsRulesGUID.c_str(), it->wsRulesGUID.size() + 1);
        }
        // Erasing invalidates the iterator, so the loop must end here; further sets that match
        // stay in the list.
        lstSFRules.erase(it);
        return;
    }
}

void CVD_RulesList::ResetRulesToDefault(vSyncRules& lstToTest, unsigned char btDefaultRules)
{
    if (btDefaultRules > kBuiltInCount)
        return;
    if (btDefaultRules != 0) {
        ResetDefaultRules(lstToTest, btDefaultRules);
        return;
    }
    // Each rebuilt set moves to the end, so going up through the ids leaves the user's sets first
    // and then 1 to 5: a list of 2, user, 1 becomes user, 1, 2, 3, 4, 5.
    for (unsigned char id = 1; id <= kBuiltInCount; ++id)
        ResetDefaultRules(lstToTest, id);
}

// The pointer leads into the list itself, so adding or erasing sets can leave it dangling. Of
// several sets with the name, the first is found.
const stRules* CVD_RulesList::FindRulesByName(const vSyncRules& lstSFRules, const wchar_t* ptcszName)
{
    if (!ptcszName)
        return nullptr;
    for (const stRules& set : lstSFRules)
        if (::wcscasecmp(set.wsRulesName.c_str(), ptcszName) == 0)
            return &set;
    return nullptr;
}

namespace {
// An entry's path fits a query's key: both given and equal (case ignored), or both absent.
bool PathFits(const std::wstring& path, const wchar_t* key)
{
    // An empty but non-null key fits nothing, since a given key needs a non-empty path.
    return key ? !path.empty() && ::wcscasecmp(path.c_str(), key) == 0 : path.empty();
}
} // namespace

// One pass serves both kinds of entry: a general entry is only noted and the search goes on, while
// a path entry ends it at once, wherever it stands. *pbFoundByPath is never set to false here, so
// the caller must do that beforehand.
void CVD_RulesList::FindAction(const vActions& actions, unsigned char btState, const wchar_t* ptcszKey1,
                               const wchar_t* ptcszKey2, unsigned char& btLeft, unsigned char& btRight,
                               bool* pbFoundByPath)
{
    btLeft = btRight = 0;
    const bool keys = ptcszKey1 || ptcszKey2;
    // A row keyed on both sides takes the last general entry, a one-sided or unkeyed row the first.
    const bool bothKeys = ptcszKey1 && ptcszKey2;
    bool general = false;
    for (const stAction& a : actions) {
        if (a.btState != btState)
            continue;
        const bool hasPath = !a.wsPath1.empty() || !a.wsPath2.empty();
        // An entry with only its left path set fits a query with that left key and a null right
        // key, but not one where both keys are given.
        if (keys && hasPath && PathFits(a.wsPath1, ptcszKey1) && PathFits(a.wsPath2, ptcszKey2)) {
            btLeft = a.btActionLeft;
            btRight = a.btActionRight;
            if (pbFoundByPath)
                *pbFoundByPath = true;
            return;
        }
        // With general entries (1, 3) and then (4, 4) for the state, a query with both keys ends
        // with (4, 4), one with fewer keeps (1, 3).
        if (!hasPath && (bothKeys || !general)) {
            btLeft = a.btActionLeft;
            btRight = a.btActionRight;
            general = true;
        }
    }
}

bool CVD_RulesList::IsActionDefault(const vActions& actions, unsigned char btState, unsigned char btActionLeft,
                                    unsigned char btActionRight)
{
    return std::any_of(actions.begin(), actions.end(), [&](const stAction& a) {
        // Only bit 0 is tested, so other flag bits do not matter, and an entry without it does not
        // count even when its pair is the same.
        return (a.btFlags & 1) && a.btState == btState && a.btActionLeft == btActionLeft &&
               a.btActionRight == btActionRight;
    });
}

// The answer depends on the state as well as the action: action 1 forces 3 on the other side in
// state 1, forces 4 in state 4 and forces nothing in state 5.
unsigned char CVD_RulesList::TestStateAndAction(unsigned char btState, unsigned char btTestAction)
{
    switch (btState) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7: return (btTestAction == 1 || btTestAction == 2) ? 3 : 0;
    case 4: return btTestAction == 1 ? 4 : 0;
    case 5: return btTestAction == 2 ? 4 : 0;
    default: return 0;
    }
}

namespace korta_util {

// The order of the codes matters: (7, 8) gives state 1 and (8, 7) state 2. A pair not in the table
// gives 0, for which the built-in sets have no entry.
int GetSFState(unsigned char btFirst, unsigned char btSecond)
{
    const struct {
        unsigned char a, b;
        int state;
    } kStates[] = {{7, 8, 1},  {5, 6, 1},  {8, 7, 2},   {6, 5, 2},  {12, 12, 3}, {20, 20, 3}, {15, 4, 4},
                   {16, 3, 4}, {4, 15, 5}, {3, 16, 5},  {10, 10, 6}, {9, 9, 6},  {2, 2, 7},   {1, 1, 7}};
    for (const auto& s : kStates)
        if (s.a == btFirst && s.b == btSecond)
            return s.state;
    return 0;
}

} // namespace korta_util

namespace vd {

namespace {
std::function<vSyncRules()>& RuleSetsSource()
{
    // Built on first use, so a source can be installed even while other files' static objects are
    // being initialised.
    static std::function<vSyncRules()> source;
    return source;
}
} // namespace

void SetDefaultRuleSetsSource(std::function<vSyncRules()> source) { RuleSetsSource() = std::move(source); }

namespace {
std::function<void(const vSyncRules&)>& RuleSetsStore()
{
    static std::function<void(const vSyncRules&)> store;
    return store;
}
} // namespace

void SetProgramRuleSetsStore(std::function<void(const vSyncRules&)> store) { RuleSetsStore() = std::move(store); }

void StoreProgramRuleSets(const vSyncRules& sessionRules)
{
    // Calling an empty std::function throws, so the store is tested first.
    if (RuleSetsStore())
        RuleSetsStore()(sessionRules);
}

// The source is asked anew on each call, so changes to the program's list reach the next session.
vSyncRules DefaultRuleSets()
{
    vSyncRules rules;
    if (RuleSetsSource())
        rules = RuleSetsSource()();
    if (!rules.empty())
        return rules;
    // No list installed, or a damaged rules file left the program's list empty: sessions sync by the built-in
    // sets, made once so that a session taking them again finds its own by their ids rather than new twins.
    static const vSyncRules builtIn = [] {
        // Starting from an empty list gives each set a fresh identity, which then lasts for the
        // run, as do the names in the language of this first call.
        vSyncRules made;
        CVD_RulesList::ResetRulesToDefault(made, 0);
        return made;
    }();
    // Returned as a copy, so a session can edit its sets without changing the shared ones.
    return builtIn;
}

} // namespace vd
