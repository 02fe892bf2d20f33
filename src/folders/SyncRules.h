// Folder synchronisation rule sets: what happens to each side of a row in each sync state, the built-in sets, and
// the rules file they live in between runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

// One entry of a rule set: the two sides' actions for a sync state, for every row (no paths) or for one pair of
// paths.
struct stAction {
    unsigned char btFlags = 0; // bit 0: the default entry of its state
    unsigned char btState = 0; // 1 to 7
    unsigned char btActionLeft = 0;
    unsigned char btActionRight = 0;
    std::wstring wsPath1;
    std::wstring wsPath2;
};
using vActions = std::vector<stAction>;

// Flags of a rule set; not stored in the rules file.
inline constexpr unsigned char kRulesNew = 1;
inline constexpr unsigned char kRulesMatched = 2;
inline constexpr unsigned char kRulesDeleted = 4;

struct stRules {
    std::wstring wsRulesName;
    std::wstring wsRuleDescription;
    unsigned char btRulesID = 0; // 1 to 5 for the built-in sets, 0 for the user's
    std::wstring wsRulesGUID;    // identity within one run; every set read from the file gets a new one
    unsigned char btFlags = 0;
    vActions actions;
};
using vSyncRules = std::vector<stRules>;

namespace korta_util {
// Sync state 0-7 of a pair of side codes (left, right), the key of rule entries.
int GetSFState(unsigned char btFirst, unsigned char btSecond);
} // namespace korta_util

// The form of the rules file this program writes.
inline constexpr int SF_RULES_FILE_VERSION = 2;

class CVD_RulesList {
public:
    // With neither a name nor an id given, empties the list.
    static void ClearRulesList(vSyncRules& lstSFRules, const wchar_t* ptcszRuleName, unsigned char btDefaultRule,
                               wchar_t** pptcszGUID);
    // Rebuilds the built-in sets: all five in the order of their ids for 0, the one for 1 to 5, none otherwise. A
    // rebuilt set goes to the end of the list and keeps the identity of the set it replaces.
    static void ResetRulesToDefault(vSyncRules& lstToTest, unsigned char btDefaultRules);
    // The rules file of a session, or the program's "DefaultRules" without one: the per-user folder, the name,
    // ".rlf".
    static void GetRulesFileName(wxString& sRulesFileName, const wchar_t* ptcszSessionName);
    // Writes the sets (the deleted ones left out) to the file; an empty list leaves an empty file, a list of only
    // deleted sets leaves the file as it was. False, with the old file whole and the system's reason in errno,
    // when the new file could not take its place.
    static bool WriteRulesFile(vSyncRules& lstSFRules, const wchar_t* ptcszRulesFileName);
    // Appends the sets read from the file. *pbFileIsAbsent becomes true when there is no such file, or when the user
    // chose to replace an out-of-date default file (asked only with bTestDefaultRules). A damaged record ends the
    // reading; the sets before it stay. *pbFileIsDamaged, when given, becomes true when the file holds bytes that
    // were not read as sets (damage, a cut, stray bytes at the end), so that the caller can keep the file aside
    // before writing the shorter list over it.
    static void ReadRulesFile(vSyncRules& lstSFRules, const wchar_t* ptcszRulesFileName, bool* pbFileIsAbsent,
                              bool bTestDefaultRules, bool* pbFileIsDamaged = nullptr);
    // The set of that name (case ignored), or null.
    static const stRules* FindRulesByName(const vSyncRules& lstSFRules, const wchar_t* ptcszName);
    static stRules* FindRulesByName(vSyncRules& lstSFRules, const wchar_t* ptcszName);
    static stRules* FindRulesByGUID(vSyncRules& lstSFRules, const wchar_t* ptcszGUID);
    // Whether a set bears that name (case ignored); false for a null name.
    static bool TestRulesName(const vSyncRules& lstToTest, const wchar_t* ptcszNameToTest);
    // The first "New Rule N", N from 0 upward, that no set bears.
    static void GetNewRuleName(const vSyncRules& lstToTest, wxString& sNewRuleName);
    // A fresh identity, the name and a "None"/"None" default entry for each state 1 to 7 appended; false for a
    // null name.
    static bool CreateNewRule(const wchar_t* ptcszNewName, stRules& newRules);
    static void SetRulesGUID(stRules& actions);
    // lstDst becomes a deep copy of lstSrc, flags and identities included.
    static void CopyList(vSyncRules& lstDst, const vSyncRules& lstSrc);
    // Brings lstDst up to date with lstSrc by identity: sets found are replaced, new ones appended; a set of lstDst
    // that lstSrc lacks is erased with bForceToDelete, else flagged deleted so its session can offer it back.
    static void UpdateRulesList(vSyncRules& lstDst, const vSyncRules& lstSrc, bool bForceToDelete);
    // The sets flagged new lose the flag (bValidate) or are erased (not bValidate).
    static void UpdateNewRules(vSyncRules& lstSFRules, bool bValidate);
    // Erases the named sets flagged deleted; true when one was.
    static bool RemoveDeletedRules(vSyncRules& lstSFRules);
    // The pair of actions of a state: with keys the first entry whose paths are exactly the keys given (case
    // ignored); else with both keys the last general entry, with one or none the first; (0, 0) when the state has
    // no general entry. *pbFoundByPath tells that a path entry gave it.
    static void FindAction(const vActions& actions, unsigned char btState, const wchar_t* ptcszKey1,
                           const wchar_t* ptcszKey2, unsigned char& btLeft, unsigned char& btRight,
                           bool* pbFoundByPath);
    // The entry that applies to a state (SyncRulesEntries.cpp). On entry btLeft and btRight hold the wanted pair.
    // Without paths: the first path-less entry with that pair, or the first of the state for (0, 0). With paths:
    // the first entry whose non-empty paths are exactly those given (case ignored), *pbFoundByPath then true;
    // path-less entries met on the way stand in with bAllowDefaults, the last one winning. With bDoNotCopy the
    // answer is the pair in btLeft and btRight, else the whole entry in foundAction. False when nothing applies
    // and defaults were not allowed.
    static bool FindAction(const vActions& actions, stAction& foundAction, unsigned char btState,
                           unsigned char& btLeft, unsigned char& btRight, const wchar_t* ptcszPath1,
                           const wchar_t* ptcszPath2, bool bAllowDefaults, bool* pbFoundByPath, bool bDoNotCopy);
    // Whether the pair is a default of the state; the exception entry for exactly these paths, when there is one,
    // goes to *pPrevAction. The list is not changed.
    static bool UpdateChangedRule(const vActions& actions, unsigned char btState, unsigned char btActionLeft,
                                  unsigned char btActionRight, const wchar_t* ptcszPath1, const wchar_t* ptcszPath2,
                                  stAction* pPrevAction);
    // With a name, whether the first set of that name holds an entry that is not a default; without one, whether
    // any set does.
    static bool HasNonDefaultRules(const vSyncRules& lstSFRules, const wchar_t* ptcszRulesName);
    // Erases the entries that are not defaults, from the first set of that name, or from every set without one.
    static void RemoveNonDefaultRules(vSyncRules& lstSFRules, const wchar_t* ptcszRulesName);
    static void CopyRule(const stAction& srcRule, stAction& dstRule);
    // Appends an entry of those values without paths.
    static void AddDefaultRule(stRules& actions, unsigned char btFlags, unsigned char btState,
                               unsigned char btActionLeft, unsigned char btActionRight);
    // Rebuilds built-in set btRuleID (1 to 5) at the end of the list, keeping the identity of the one it replaces.
    static void ResetDefaultRules(vSyncRules& lstSFRules, unsigned char btRuleID);
    // Whether a default entry of the state holds that pair.
    static bool IsActionDefault(const vActions& actions, unsigned char btState, unsigned char btActionLeft,
                                unsigned char btActionRight);
    // The byte size of a set's entries in the rules file.
    static int GetRulesSize(const stRules& actions);
    // The action the other side of a row is forced to when one side takes btTestAction in sync state btState, or 0
    // when the other side keeps its own.
    static unsigned char TestStateAndAction(unsigned char btState, unsigned char btTestAction);
};

namespace vd {
// The rule sets a sync session starts from: the program's list once it gave one, else the five built-in sets.
void SetDefaultRuleSetsSource(std::function<vSyncRules()> source);
vSyncRules DefaultRuleSets();
// Where a session's edited rule sets go: merged into the program's list and saved there. Without a store they
// stay with the session.
void SetProgramRuleSetsStore(std::function<void(const vSyncRules&)> store);
void StoreProgramRuleSets(const vSyncRules& sessionRules);
} // namespace vd
