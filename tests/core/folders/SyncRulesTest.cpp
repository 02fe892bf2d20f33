// Folder sync rule sets: the five built-in sets, and the rules file they are kept in, written byte for byte and
// read back, damaged files read up to the damage, out-of-date files replaced when the user agrees.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "folders/SyncRules.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// Gives a test a rules file path in its own temporary folder and reads that file into a fresh
// list. The tests on files write sets with WriteRulesFile, change or cut the bytes on disk, and
// read them back through Read. The tests on lists further down need no file: they build sets in
// memory and pass them to the functions of CVD_RulesList, which work on the list they are handed.
struct Rules {
    TempDir dir;
    // Must stay below dir, because members are initialized in the order they are declared and this
    // one uses dir.
    std::wstring file = (dir / "rules.rlf").wstring();

    // With test set, a file of an older version makes the reader ask the user, so such a call
    // needs a RecordingPrompt in place.
    vSyncRules Read(bool* absent = nullptr, bool test = false, bool* damaged = nullptr)
    {
        vSyncRules read;
        CVD_RulesList::ReadRulesFile(read, file.c_str(), absent, test, damaged);
        return read;
    }
};

// Reset number 0 builds all five sets, while 1 to 5 rebuild only the set with that ID.
vSyncRules BuiltIn()
{
    vSyncRules rules;
    CVD_RulesList::ResetRulesToDefault(rules, 0);
    return rules;
}

// Compares what the file keeps. The identity and the set's own flags are left out, since each read
// makes new identities.
bool SameContent(const stRules& a, const stRules& b)
{
    if (a.wsRulesName != b.wsRulesName || a.wsRuleDescription != b.wsRuleDescription || a.btRulesID != b.btRulesID ||
        a.actions.size() != b.actions.size())
        return false;
    // The sizes were found equal above, so the index is valid in both lists.
    for (std::size_t i = 0; i < a.actions.size(); ++i) {
        const stAction &x = a.actions[i], &y = b.actions[i];
        if (x.btFlags != y.btFlags || x.btState != y.btState || x.btActionLeft != y.btActionLeft ||
            x.btActionRight != y.btActionRight || x.wsPath1 != y.wsPath1 || x.wsPath2 != y.wsPath2)
            return false;
    }
    return true;
}

TEST(SyncRules, TheBuiltInSetsAndTheirRebuilding)
{
    vSyncRules rules = BuiltIn();
    ASSERT_EQ(rules.size(), 5u);
    const wchar_t* names[] = {L"Update Left To Right", L"Update Right To Left", L"Bidirectional update",
                              L"Newer Left To Right", L"Newer Right To Left"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rules[i].wsRulesName, names[i]);
        // IDs and states count from 1 while the indexes count from 0: rules[2] is the set with ID
        // 3, and actions[4] is the entry for state 5.
        EXPECT_EQ(rules[i].btRulesID, i + 1);
        EXPECT_FALSE(rules[i].wsRulesGUID.empty());
        ASSERT_EQ(rules[i].actions.size(), 7u);
        for (std::size_t s = 0; s < 7; ++s) {
            EXPECT_EQ(rules[i].actions[s].btState, s + 1);
            // Flag 1 marks a general entry, one without paths. The exceptions for single files in
            // the tests below carry 0.
            EXPECT_EQ(rules[i].actions[s].btFlags, 1);
            EXPECT_TRUE(rules[i].actions[s].wsPath1.empty() && rules[i].actions[s].wsPath2.empty());
        }
    }
    // Spot checks of the table: update left to right copies newer left files and deletes right orphans.
    EXPECT_EQ(rules[0].actions[0].btActionLeft, 1);
    EXPECT_EQ(rules[0].actions[0].btActionRight, 3);
    EXPECT_EQ(rules[0].actions[4].btActionLeft, 4);
    EXPECT_EQ(rules[0].actions[4].btActionRight, 3);
    EXPECT_EQ(rules[2].actions[1].btActionLeft, 3);
    EXPECT_EQ(rules[2].actions[1].btActionRight, 2);
    EXPECT_EQ(rules[4].actions[5].btActionLeft, 4);

    // Taken before the reset, because the set moves from index 2 to index 4.
    const std::wstring guid = rules[2].wsRulesGUID;
    // With its entries gone, the seven found afterwards can only come from the rebuilding.
    rules[2].actions.clear();
    // The 3 is the set's ID, not its index.
    CVD_RulesList::ResetRulesToDefault(rules, 3);
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_EQ(rules[4].wsRulesName, L"Bidirectional update") << "a rebuilt set goes to the end";
    EXPECT_EQ(rules[4].wsRulesGUID, guid) << "and keeps its identity";
    EXPECT_EQ(rules[4].actions.size(), 7u);
    // No built-in set has ID 6, so the list stays as it is.
    CVD_RulesList::ResetRulesToDefault(rules, 6);
    EXPECT_EQ(rules.size(), 5u);
    CVD_RulesList::ClearRulesList(rules, nullptr, 0, nullptr);
    EXPECT_TRUE(rules.empty());
}

TEST(SyncRules, TheFileHoldsVersionSetsAndEntriesInItsLayout)
{
    Rules r;
    // One set without entries gives the shortest file that still shows each field of a set.
    vSyncRules one(1);
    one[0].wsRulesName = L"A";
    one[0].btRulesID = 7;
    CVD_RulesList::WriteRulesFile(one, r.file.c_str());
    // Six fields of four bytes: version 2, ID 7, a name length of 4 bytes, the letter A, then two
    // zero lengths for the description and the entries. The length 24 must be given, since the
    // string would otherwise end at the first zero byte.
    EXPECT_EQ(readBytes(r.file), std::string("\x02\0\0\0" "\x07\0\0\0" "\x04\0\0\0" "A\0\0\0" "\0\0\0\0" "\0\0\0\0",
                                             24));

    vSyncRules rules = BuiltIn();
    // A last set without entries, and a last entry with a second path, survive too.
    rules[4].actions.push_back({0, 1, 1, 3, L"/left/é", L"/right/x"});
    rules.push_back({L"Empty", L"", 0, L"guid", 0, {}});
    CVD_RulesList::WriteRulesFile(rules, r.file.c_str());
    // The version takes 4 bytes. Each set adds 16 for its ID and three lengths, 4 for each
    // character and the size of its entries: the set "Empty" adds 16 + 4 * 5 = 36.
    std::size_t expected = 4;
    for (const stRules& s : rules)
        expected += 16 + 4 * (s.wsRulesName.size() + s.wsRuleDescription.size()) + CVD_RulesList::GetRulesSize(s);
    EXPECT_EQ(fs::file_size(r.file), expected);
    // Seven entries without paths at 12 bytes each.
    EXPECT_EQ(CVD_RulesList::GetRulesSize(rules[0]), 84);
    const vSyncRules back = r.Read();
    ASSERT_EQ(back.size(), rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_TRUE(SameContent(back[i], rules[i])) << "set " << i;
        EXPECT_FALSE(back[i].wsRulesGUID.empty());
        // Identities are not in the file, so a set cannot be recognized by its identity from one
        // run to the next.
        EXPECT_NE(back[i].wsRulesGUID, rules[i].wsRulesGUID) << "each run gives new identities";
    }

    // Only deleted sets: the file stays; no sets at all: it is emptied.
    vSyncRules deleted = BuiltIn();
    // The size compared below is that of the six sets written before, so it shows that this write
    // did not touch the file.
    for (stRules& s : deleted)
        s.btFlags = kRulesDeleted;
    CVD_RulesList::WriteRulesFile(deleted, r.file.c_str());
    EXPECT_EQ(fs::file_size(r.file), expected);
    vSyncRules none;
    CVD_RulesList::WriteRulesFile(none, r.file.c_str());
    // Not even the version is written. Such a file reads back as no sets and not as damaged, as
    // the next but one test shows.
    EXPECT_EQ(fs::file_size(r.file), 0u);
}

TEST(SyncRules, AWriteThatFailsLeavesTheOldFileWhole)
{
    // At exit on a full disk the rules the user made must not be cut to what fitted.
    Rules r;
    vSyncRules old = BuiltIn();
    CVD_RulesList::WriteRulesFile(old, r.file.c_str());
    const std::string before = readBytes(r.file);
    // One set more than the old file holds, so half the old size can never be enough for it.
    vSyncRules grown = BuiltIn();
    grown.push_back({L"Mine", L"kept across runs", 9, L"guid", 0, {{0, 1, 1, 3, L"/left/a", L"/right/a"}}});
    {
        // The limit lasts only for this block; the reads and the second write below need it gone.
        FileSizeLimit full(before.size() / 2);
        CVD_RulesList::WriteRulesFile(grown, r.file.c_str());
    }
    const std::string after = readBytes(r.file);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not two long binary
    // strings.
    EXPECT_TRUE(after == before) << after.size() << " bytes left of " << before.size();
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(r.dir.path()))
        ++names;
    EXPECT_EQ(names, 1u) << "no temporary file is left beside it";
    // The same list is written in full once there is room, so a failed write does not stand in the
    // way of a later one.
    CVD_RulesList::WriteRulesFile(grown, r.file.c_str());
    EXPECT_EQ(r.Read().size(), grown.size());
}

TEST(SyncRules, DamagedMissingAndOutOfDateFiles)
{
    Rules r;
    vSyncRules rules = BuiltIn();
    CVD_RulesList::WriteRulesFile(rules, r.file.c_str());
    // Every damaged version below is made from these bytes, so each differs from a good file in
    // one place only.
    const std::string whole = readBytes(r.file);
    // Where the third set starts: the version and the first two records.
    std::size_t third = 4;
    for (int i = 0; i < 2; ++i)
        third += 16 + 4 * (rules[i].wsRulesName.size() + rules[i].wsRuleDescription.size()) + 84;
    // The old file is removed first, so that the new one holds exactly the given bytes.
    const auto withBytes = [&](const std::string& bytes) {
        fs::remove(r.file);
        r.dir.write("rules.rlf", bytes);
    };
    struct Row {
        const char* name;
        std::string bytes;
        // Whole sets read before the damage; a set that is cut is dropped entirely, not kept in
        // part.
        std::size_t sets;
        bool damaged; // bytes left that were not read as sets
    };
    std::string negative = whole;
    // The name length follows the four bytes of the ID, hence third + 4. The bytes are -16 as a
    // signed little-endian number, and replacing four by four leaves the rest of the file in
    // place.
    negative.replace(third + 4, 4, std::string("\xF0\xFF\xFF\xFF", 4));
    // The cut at third + 30 falls inside the name "Bidirectional update", which starts 8 bytes
    // into the record and takes 80. An empty file and a bare version count as whole files without
    // sets, but three bytes are too few for a version and so count as damage.
    const Row rows[] = {
        {"the whole file", whole, 5, false},
        {"cut in the third record", whole.substr(0, third + 30), 2, true},
        {"cut inside the last set's last four bytes", whole.substr(0, whole.size() - 2), 4, true},
        {"negative name length", negative, 2, true},
        {"stray bytes after the last set", whole + "xy", 5, true},
        {"an empty file", "", 0, false},
        {"only the version", whole.substr(0, 4), 0, false},
        {"three bytes", "abc", 0, true},
    };
    for (const Row& row : rows) {
        withBytes(row.bytes);
        bool absent = false;
        bool damaged = false;
        EXPECT_EQ(r.Read(&absent, false, &damaged).size(), row.sets) << row.name;
        // Damage is reported apart from absence, so a caller can tell a broken file from a missing
        // one.
        EXPECT_FALSE(absent) << row.name;
        EXPECT_EQ(damaged, row.damaged) << row.name;
    }
    fs::remove(r.file);
    bool absent = false;
    EXPECT_TRUE(r.Read(&absent).empty());
    EXPECT_TRUE(absent) << "a missing file";

    std::string old = whole;
    // Only the version changes, from 2 to 1; the sets behind it stay readable, which the answer no
    // relies on.
    old[0] = '\x01';
    withBytes(old);
    {
        RecordingPrompt yes(wxID_YES);
        absent = false;
        // A yes gives the same result as a missing file: no sets, and absent set.
        EXPECT_TRUE(r.Read(&absent, true).empty());
        EXPECT_TRUE(absent) << "yes replaces the old file";
        EXPECT_EQ(yes.asked, 1);
        EXPECT_EQ(yes.message,
                  L"The Default Rules for Folder Sync are out-of-date. Do you wish to update at this time?");
    }
    {
        RecordingPrompt no(wxID_NO);
        absent = false;
        EXPECT_EQ(r.Read(&absent, true).size(), 5u) << "no keeps the old file's sets";
        EXPECT_FALSE(absent);
        // With test off the old version is read without a question, so the count below stays at 1.
        EXPECT_EQ(r.Read(&absent, false).size(), 5u);
        EXPECT_EQ(no.asked, 1) << "asked only for the default rules";
    }
}

} // namespace
} // namespace vdtest

namespace vdtest {
namespace {

// In these rows, states 1, 2, 3, 6 and 7 force 3 on the other side for actions 1 and 2. State 4
// forces 4 only for action 1, and state 5 only for action 2. Actions 0, 3 and 4 and states outside
// 1 to 7 force nothing.
TEST(SyncRules, ACopyForcesTheOtherSideByState)
{
    // state, action given to one side, action forced on the other (0: it keeps its own).
    const struct {
        unsigned char state, action, other;
    } kCases[] = {{1, 1, 3}, {1, 2, 3}, {2, 1, 3}, {3, 2, 3}, {6, 1, 3}, {7, 2, 3}, {1, 3, 0}, {7, 4, 0},
                  {4, 1, 4}, {4, 2, 0}, {4, 3, 0}, {5, 2, 4}, {5, 1, 0}, {5, 4, 0}, {0, 1, 0}, {8, 1, 0},
                  {9, 2, 0}, {2, 0, 0}};
    // The message converts to int because an unsigned char would be printed as a character.
    for (const auto& c : kCases)
        EXPECT_EQ(CVD_RulesList::TestStateAndAction(c.state, c.action), c.other)
            << "state " << int(c.state) << ", action " << int(c.action);
}

} // namespace
} // namespace vdtest

namespace vdtest {
namespace {

// A small set for the list tests, with one general entry for state 1, so that a merge has
// something to replace.
stRules Named(const wchar_t* name, const wchar_t* guid, unsigned char flags = 0)
{
    stRules set;
    set.wsRulesName = name;
    set.wsRulesGUID = guid;
    set.btFlags = flags;
    set.actions.push_back({1, 1, 1, 3, {}, {}});
    return set;
}

std::vector<std::wstring> Names(const vSyncRules& list)
{
    std::vector<std::wstring> names;
    for (const stRules& set : list)
        names.push_back(set.wsRulesName);
    return names;
}

TEST(SyncRulesLists, NewNamesAndNewSets)
{
    vSyncRules list;
    wxString name;
    CVD_RulesList::GetNewRuleName(list, name);
    EXPECT_EQ(name, "New Rule 0");
    // Numbers start at 0 and the first free one is used: 0 and 1 are taken here, so 2 comes next.
    list = {Named(L"new rule 0", L"a"), Named(L"New Rule 1", L"b")};
    CVD_RulesList::GetNewRuleName(list, name);
    EXPECT_EQ(name, "New Rule 2") << "names are taken whatever their letter case";
    EXPECT_TRUE(CVD_RulesList::TestRulesName(list, L"NEW RULE 1"));
    // A null name counts as not taken.
    EXPECT_FALSE(CVD_RulesList::TestRulesName(list, nullptr));

    stRules created = Named(L"old", L"old-guid");
    // A null name is refused before the set is changed.
    EXPECT_FALSE(CVD_RulesList::CreateNewRule(nullptr, created));
    EXPECT_EQ(created.wsRulesName, L"old") << "a failed creation changes nothing";
    ASSERT_TRUE(CVD_RulesList::CreateNewRule(L"Mine", created));
    EXPECT_EQ(created.wsRulesName, L"Mine");
    EXPECT_NE(created.wsRulesGUID, L"old-guid");
    ASSERT_EQ(created.actions.size(), 8u) << "seven entries appended to the one it held";
    // The entry the set already held stays at index 0, so the new ones sit at the index equal to
    // their state.
    for (unsigned char state = 1; state <= 7; ++state) {
        const stAction& a = created.actions[state];
        EXPECT_EQ(a.btFlags, 1);
        EXPECT_EQ(a.btState, state);
        EXPECT_EQ(a.btActionLeft, 4);
        EXPECT_EQ(a.btActionRight, 4);
    }
}

// How one list is brought up to date with another, by identity, in both directions a session uses.
TEST(SyncRulesLists, AMergeByIdentityReplacesAddsAndDeletesOrFlags)
{
    struct Case {
        const char* what;
        bool force;
        std::vector<std::wstring> names;
        // Runs parallel to names: the flag at an index belongs to the set of that name.
        std::vector<unsigned char> flags;
    };
    const Case cases[] = {
        {"flagged: a session keeps a set gone elsewhere to offer it back", false,
         {L"Renamed", L"Gone", L"Kept new", L"Added"}, {0, kRulesDeleted, 0, 0}},
        {"forced: the program's list drops what the session deleted", true, {L"Renamed", L"Kept new", L"Added"},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // G1 is in both lists, G2 only here, and G3 only here but marked new. A set missing from
        // the source is flagged or dropped unless it is new; a new one stays and loses its mark,
        // whichever way force is set.
        vSyncRules dst = {Named(L"Old name", L"G1"), Named(L"Gone", L"G2"), Named(L"Kept new", L"G3", kRulesNew)};
        stRules renamed = Named(L"Renamed", L"g1"); // identities compare ignoring case
        renamed.wsRuleDescription = L"edited";
        renamed.actions = {{1, 4, 1, 4, L"/a", L""}};
        // G4 is unknown to the target and gets added. G5 is unknown too, but already deleted, so
        // it must not appear.
        const vSyncRules src = {renamed, Named(L"Added", L"G4"), Named(L"Deleted in src", L"G5", kRulesDeleted)};
        CVD_RulesList::UpdateRulesList(dst, src, c.force);
        EXPECT_EQ(Names(dst), c.names);
        // Both bounds are needed because the name check above does not stop the test when the
        // lists differ in length.
        for (std::size_t i = 0; i < dst.size() && i < c.flags.size(); ++i)
            EXPECT_EQ(dst[i].btFlags, c.flags[i]) << dst[i].wsRulesName;
        EXPECT_EQ(dst[0].wsRuleDescription, L"edited");
        // One entry, not two: the source's entries take the place of the old ones and are not
        // appended.
        ASSERT_EQ(dst[0].actions.size(), 1u);
        EXPECT_EQ(dst[0].actions[0].wsPath1, L"/a");
    }
}

// Which entry gives a row its pair: path entries name exactly the sides a row is keyed on.
TEST(SyncRulesLists, AnEntryWithPathsAppliesToExactlyTheKeysGiven)
{
    // All four entries are for state 4. The two general ones differ on the left, 1 first and 3
    // last, so the result shows which of them was taken.
    const vActions actions = {{1, 4, 1, 4, {}, {}},
                              {0, 4, 4, 4, L"/a/Lone.txt", {}},
                              {0, 4, 3, 4, L"/a/both.txt", L"/b/both.txt"},
                              {1, 4, 3, 4, {}, {}}};
    const struct {
        const wchar_t* key1;
        const wchar_t* key2;
        unsigned char left;
        // Needed beside left, since the entry for both.txt and the last general one hold the same
        // pair, 3 / 4.
        bool byPath;
    } cases[] = {
        {L"/a/lone.txt", nullptr, 4, true},           // one side's path, case ignored
        {L"/a/lone.txt", L"/b/lone.txt", 3, false},   // both keys: the one-path entry does not fit; last general
        {L"/a/both.txt", L"/b/BOTH.txt", 3, true},    // both paths
        {L"/a/both.txt", nullptr, 1, false},          // one key: the two-path entry does not fit; first general
        {nullptr, nullptr, 1, false},                 // no keys: the first general entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.key1 ? "k1 " : "") << (c.key2 ? "k2 " : "") << int(c.left));
        unsigned char left = 0, right = 0;
        bool byPath = false;
        CVD_RulesList::FindAction(actions, 4, c.key1, c.key2, left, right, &byPath);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, 4);
        EXPECT_EQ(byPath, c.byPath);
    }
    EXPECT_TRUE(CVD_RulesList::IsActionDefault(actions, 4, 3, 4));
    // The pair 4 / 4 is in the list for this state, but only in an entry with a path, and that
    // does not make it a default.
    EXPECT_FALSE(CVD_RulesList::IsActionDefault(actions, 4, 4, 4)) << "only an exception holds 4 / 4";
}

// The editor's form of the lookup: a wanted pair without paths, exact paths with or without defaults, the answer
// as a pair or as the whole entry.
TEST(SyncRulesLists, TheEntryForAStateAndPathsComesAsAPairOrAsTheEntry)
{
    // The last entry is general too, but for state 2. A lookup for state 1 that ignored the state
    // would return its pair 3 / 2 as the last general one.
    const vActions actions = {{1, 1, 4, 4, {}, {}},
                              {1, 1, 1, 3, {}, {}},
                              {0, 1, 4, 3, L"/a/x.txt", L"/b/x.txt"},
                              {0, 1, 3, 4, L"/a/only.txt", {}},
                              {1, 2, 3, 2, {}, {}}};
    struct Case {
        const char* name;
        // 0 / 0 asks for any pair. The wanted pair goes in through the same variables that bring
        // the answer back.
        unsigned char wantLeft, wantRight;
        const wchar_t* path1;
        const wchar_t* path2;
        bool allowDefaults;
        bool found, byPath;
        unsigned char left, right;
    };
    const Case cases[] = {
        {"no paths, any pair: the first general entry", 0, 0, nullptr, nullptr, true, true, false, 4, 4},
        {"no paths, a wanted pair", 1, 3, nullptr, nullptr, true, true, false, 1, 3},
        {"no paths, a pair the state lacks, no defaults", 2, 2, nullptr, nullptr, false, false, false, 0, 0},
        {"both paths in another case", 0, 0, L"/A/X.txt", L"/b/x.TXT", true, true, true, 4, 3},
        {"a left path alone", 0, 0, L"/a/only.txt", nullptr, true, true, true, 3, 4},
        {"both paths do not fit a one-path entry: the last general", 0, 0, L"/a/only.txt", L"/b/only.txt", true,
         true, false, 1, 3},
        {"no path entry, defaults not allowed", 0, 0, L"/a/y.txt", L"/b/y.txt", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool asPair : {true, false}) {
            // Set again for each form, because the call that answers as a pair writes into them.
            unsigned char left = c.wantLeft, right = c.wantRight;
            bool byPath = false;
            stAction entry;
            const bool found = CVD_RulesList::FindAction(actions, entry, 1, left, right, c.path1, c.path2,
                                                         c.allowDefaults, &byPath, asPair);
            EXPECT_EQ(found, c.found);
            EXPECT_EQ(byPath, c.byPath);
            // Nothing is checked in left, right or entry after a failed lookup; the zeros in those
            // cases only fill the row.
            if (!found)
                continue;
            EXPECT_EQ(asPair ? left : entry.btActionLeft, c.left) << (asPair ? "pair" : "entry");
            EXPECT_EQ(asPair ? right : entry.btActionRight, c.right) << (asPair ? "pair" : "entry");
            if (!asPair && c.byPath) {
                EXPECT_FALSE(entry.wsPath1.empty()) << "the whole entry, its paths too";
            }
        }
    }
    stAction none;
    unsigned char l = 0, r = 0;
    // True here does not mean that an entry was found, as the list has none. The null in place of
    // byPath shows that this answer is optional.
    EXPECT_TRUE(CVD_RulesList::FindAction({}, none, 1, l, r, L"/a", L"/b", true, nullptr, false))
        << "an empty list allows the defaults";
    EXPECT_FALSE(CVD_RulesList::FindAction({}, none, 1, l, r, L"/a", L"/b", false, nullptr, false));

    // A changed row: whether its pair is a default, and the exception it replaces.
    stAction previous;
    // The result and the exception are separate answers: 1 / 3 is a general pair for state 1,
    // hence true, while previous receives the 4 / 3 entry held for these two paths.
    EXPECT_TRUE(CVD_RulesList::UpdateChangedRule(actions, 1, 1, 3, L"/a/x.txt", L"/b/x.txt", &previous));
    EXPECT_EQ(previous.btActionLeft, 4);
    EXPECT_EQ(previous.wsPath2, L"/b/x.txt");
    stAction untouched{7, 7, 7, 7, L"kept", {}};
    // State 1 has 4 / 3 only as an exception, so it is no default.
    EXPECT_FALSE(CVD_RulesList::UpdateChangedRule(actions, 1, 4, 3, L"/a/z.txt", L"/b/z.txt", &untouched));
    EXPECT_EQ(untouched.wsPath1, L"kept") << "no exception for those paths";
}

// The user's exceptions of a set are found and dropped, for one set by name or for all; the built-in set rebuilt
// alone goes to the end with its identity.
TEST(SyncRulesLists, ExceptionsAreFoundAndDroppedAndABuiltInSetIsRebuilt)
{
    vSyncRules rules = BuiltIn();
    EXPECT_FALSE(CVD_RulesList::HasNonDefaultRules(rules, nullptr));
    // One exception has only a left path and the next only a right one; either is enough.
    rules[0].actions.push_back({0, 4, 4, 4, L"/a/x", {}});
    rules[2].actions.push_back({0, 5, 4, 4, {}, L"/b/y"});
    CVD_RulesList::AddDefaultRule(rules[1], 1, 3, 1, 3);
    EXPECT_EQ(rules[1].actions.back().btState, 3);
    EXPECT_TRUE(rules[1].actions.back().wsPath1.empty());
    EXPECT_TRUE(CVD_RulesList::HasNonDefaultRules(rules, nullptr));
    // Set names are matched ignoring case, and a name not in the list gives false.
    EXPECT_TRUE(CVD_RulesList::HasNonDefaultRules(rules, L"update left to right"));
    EXPECT_FALSE(CVD_RulesList::HasNonDefaultRules(rules, L"Update Right To Left"));
    EXPECT_FALSE(CVD_RulesList::HasNonDefaultRules(rules, L"No Such Set"));
    CVD_RulesList::RemoveNonDefaultRules(rules, L"Update Left To Right");
    EXPECT_FALSE(CVD_RulesList::HasNonDefaultRules(rules, L"Update Left To Right"));
    EXPECT_TRUE(CVD_RulesList::HasNonDefaultRules(rules, nullptr)) << "the other set keeps its exception";
    // Null in place of a name means all sets.
    CVD_RulesList::RemoveNonDefaultRules(rules, nullptr);
    EXPECT_FALSE(CVD_RulesList::HasNonDefaultRules(rules, nullptr));
    // The seven built-in entries and the one added, which has no path and so is no exception.
    EXPECT_EQ(rules[1].actions.size(), 8u) << "a default entry added is kept";

    stAction copy;
    CVD_RulesList::CopyRule({0, 6, 3, 2, L"/l", L"/r"}, copy);
    EXPECT_EQ(std::tie(copy.btFlags, copy.btState, copy.btActionLeft, copy.btActionRight, copy.wsPath1, copy.wsPath2),
              std::make_tuple(0, 6, 3, 2, std::wstring(L"/l"), std::wstring(L"/r")));

    // Read from index 2 before the reset moves the set with ID 3 to the end.
    const std::wstring third = rules[2].wsRulesGUID;
    CVD_RulesList::ResetDefaultRules(rules, 3);
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_EQ(rules.back().btRulesID, 3);
    EXPECT_EQ(rules.back().wsRulesGUID, third);
    CVD_RulesList::ResetDefaultRules(rules, 6);
    EXPECT_EQ(rules.size(), 5u) << "no such built-in set";
}

TEST(SyncRulesLists, NewAndDeletedSetsAreKeptDroppedOrRemoved)
{
    // One set of each kind: plain, new, deleted, and deleted without a name.
    const vSyncRules start = {Named(L"A", L"1"), Named(L"B", L"2", kRulesNew), Named(L"C", L"3", kRulesDeleted),
                              Named(L"", L"4", kRulesDeleted)};
    vSyncRules list = start;
    CVD_RulesList::UpdateNewRules(list, true);
    EXPECT_EQ(list[1].btFlags, 0) << "applied: the new set stays";
    // Starts over from the same sets, since the call above has already cleared the mark of B.
    list = start;
    CVD_RulesList::UpdateNewRules(list, false);
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"A", L"C", L""})) << "cancelled: the new set goes";
    // The result tells whether a set was removed: true for C, then false, as the only deleted set
    // left has no name.
    EXPECT_TRUE(CVD_RulesList::RemoveDeletedRules(list));
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"A", L""})) << "an unnamed deleted set stays";
    EXPECT_FALSE(CVD_RulesList::RemoveDeletedRules(list));

    // The old content must go: the copy ends with four sets, not five.
    vSyncRules copy = {Named(L"stale", L"9")};
    CVD_RulesList::CopyList(copy, start);
    ASSERT_EQ(copy.size(), start.size());
    EXPECT_EQ(copy[2].btFlags, kRulesDeleted) << "flags and identities are copied too";
    EXPECT_EQ(copy[2].wsRulesGUID, L"3");
}

} // namespace
} // namespace vdtest
