// The key map the options dialog edits: keys of one scheme, composite keys built, holders found and keys taken
// off, the commands file read and its pending changes written back, and the chord a key press makes.
#include "commands/KeyMapEntries.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {

// Follows a key binding through the options dialog's functions: entries are joined to and split
// from one text each, a vector of them is searched and edited, and SaveKeyEntries puts the pending
// ADD and REM marks into the file. A key is held as a composite of up to five colon-separated
// fields, one for each scheme, counted from 0. A save also changes the vector it is given,
// dropping applied marks and removed entries, so tests that need the earlier state keep a copy.
// The chord functions at the end work on the displayed text alone, without entries or files.
constexpr int kAlt = 1, kCtrl = 2, kShift = 4, kMeta = 8;

// The description is built from the name and the group is fixed, so tests vary just the label,
// name, keys and operation. An empty operation means an entry with nothing pending.
wxString Entry(const char* label, const char* name, const char* keys, const char* op = "")
{
    return JoinKeyEntry({label, name, keys, "about " + wxString(name), "Edit", op});
}

TEST(KeyMapEntries, EntriesAndSchemeKeys)
{
    const wxString text = Entry("&Find...", "ID_EDIT_FIND", "Ctrl+F::::Cmd+F");
    // Each of the six fields is followed by a bar, the last one too, so an empty operation leaves
    // two bars after the group.
    EXPECT_EQ(text, "&Find...|ID_EDIT_FIND|Ctrl+F::::Cmd+F|about ID_EDIT_FIND|Edit||");
    const KeyEntry e = SplitKeyEntry(text);
    EXPECT_EQ(e.label, "&Find...");
    EXPECT_EQ(e.compositeKey, "Ctrl+F::::Cmd+F");
    EXPECT_EQ(e.operation, "");
    // An entry with too few fields still splits, and the fields it lacks come back empty.
    EXPECT_EQ(SplitKeyEntry("only|two").group, "");

    const struct {
        int scheme;
        const char* composite;
        const char* key;
    } cases[] = {
        {0, "Ctrl+L:Ctrl+K:F5:Alt+Q:Cmd+L", "Ctrl+L"}, {2, "Ctrl+L:Ctrl+K:F5:Alt+Q:Cmd+L", "F5"},
        {4, "Ctrl+L:Ctrl+K:F5:Alt+Q:Cmd+L", "Cmd+L"},  {1, "::::", ""},
        // Four fields: the fourth scheme has the last one, the fifth none.
        {3, "Ctrl+Alt+F:Ctrl+Alt+F:Ctrl+Alt+F:Cmd+Alt+F", "Cmd+Alt+F"},
        {4, "Ctrl+Alt+F:Ctrl+Alt+F:Ctrl+Alt+F:Cmd+Alt+F", ""},
        {5, "a:b:c:d:e", ""}, {-1, "a:b:c:d:e", ""}, {0, "", ""},
    };
    // Fields are picked by position, so scheme 2 of "Ctrl+L:Ctrl+K:F5:Alt+Q:Cmd+L" is F5. A scheme
    // outside 0 to 4, or one past the last field present, gives an empty key and not an error.
    for (const auto& c : cases)
        EXPECT_EQ(SchemeKey(c.scheme, c.composite), c.key) << c.composite << " in " << c.scheme;
}

TEST(KeyMapEntries, PrepareCustomShortcutLabelsAndKeyForm)
{
    EXPECT_EQ(PrepareCustomShortcut(0, "", "Ctrl+F"), "Ctrl+F::::");
    // The new key goes into field 2 and the result is filled up to five fields: two colons before
    // it and two after.
    EXPECT_EQ(PrepareCustomShortcut(2, "", "Ctrl+F"), "::Ctrl+F::");
    // With no key left in any scheme the result is an empty text, not four bare colons.
    EXPECT_EQ(PrepareCustomShortcut(2, "", ""), "");
    // An empty key clears its own field, and the other schemes keep theirs.
    EXPECT_EQ(PrepareCustomShortcut(1, "a:b:c:d:e", ""), "a::c:d:e");
    EXPECT_EQ(PrepareCustomShortcut(4, "a:b", "X"), "a:b:::X");
    // Of a text longer than five fields the last group counts.
    EXPECT_EQ(PrepareCustomShortcut(0, "a:b:c:d:e:f:g", "X"), "X:g:::");
    // There is no sixth scheme, so nothing of the old composite comes back either.
    EXPECT_EQ(PrepareCustomShortcut(5, "a:b:c:d:e", "X"), "");

    for (const auto& [label, normal] : {std::pair{"&Find...", "Find"}, std::pair{"Go to &Line/Column...",
                                                                                   "Go to Line/Column"},
                                        std::pair{"E&xit", "Exit"}, std::pair{"a.b&&c", "abc"}}) {
        wxString text = label;
        // Works in place. Dots and ampersands go wherever they stand, a doubled ampersand too, so
        // "a.b&&c" becomes "abc".
        NormalizeLabel(text);
        EXPECT_EQ(text, normal);
    }
    // Turns the displayed chord into the stored form by taking the blanks out, also the one inside
    // a key name: "Num 5" becomes "Num5".
    EXPECT_EQ(KeyForm("Ctrl + Shift + M"), "Ctrl+Shift+M");
    EXPECT_EQ(KeyForm("Alt + Num 5"), "Alt+Num5");
}

TEST(KeyMapEntries, HoldersAndRemovingOneSchemesKey)
{
    std::vector<wxString> entries = {
        Entry("Find", "ID_EDIT_FIND", "Ctrl+F:Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F"),
        Entry("Replace", "ID_EDIT_REPLACE", "Ctrl+H::::", "REM"),
        Entry("Go to", "ID_EDIT_GO_TO", "Ctrl+H:Ctrl+G:::"),
    };
    // The result is an index into the vector, with -1 for no holder.
    EXPECT_EQ(FindKeyHolder(entries, 0, "Ctrl+F"), 0);
    // A removed entry holds nothing; case matters; an empty key has no holder.
    EXPECT_EQ(FindKeyHolder(entries, 0, "Ctrl+H"), 2);
    EXPECT_EQ(FindKeyHolder(entries, 0, "ctrl+f"), -1);
    EXPECT_EQ(FindKeyHolder(entries, 2, ""), -1);
    // Only the asked scheme's field is compared: the last entry has Ctrl+H in scheme 0 but Ctrl+G
    // in scheme 1.
    EXPECT_EQ(FindKeyHolder(entries, 1, "Ctrl+H"), -1);

    // The GNOME key goes; the item's keys of the other schemes come back in a new entry at the front.
    ASSERT_TRUE(RemoveSchemeKey(entries, 0, "Ctrl+F"));
    // One entry more than before, so indexes taken before the call are off by one after it.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], Entry("Find", "ID_EDIT_FIND", ":Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F", "ADD"));
    // The old entry keeps its full composite key and is just marked, since a save finds the file's
    // item by name and key.
    EXPECT_EQ(entries[1], Entry("Find", "ID_EDIT_FIND", "Ctrl+F:Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F", "REM"));
    EXPECT_EQ(FindKeyHolder(entries, 0, "Ctrl+F"), -1);
    EXPECT_EQ(FindKeyHolder(entries, 4, "Cmd+F"), 0);
    // The new entry's first field is empty and the old entry is marked removed, so nobody holds
    // the key and the call reports that it did nothing.
    EXPECT_FALSE(RemoveSchemeKey(entries, 0, "Ctrl+F"));
}

// GoogleTest builds a new fixture object for each test, so every test has its own directory. Read
// starts from an empty vector each time and shows what is on disk, not what a test has in memory.
class KeyMapFile : public ::testing::Test {
protected:
    wxString Path() const { return wxString::FromUTF8((dir_ / "commands.xml").string()); }
    std::string Bytes() const { return vdtest::readBytes(dir_ / "commands.xml"); }
    std::vector<wxString> Read() const
    {
        std::vector<wxString> entries;
        ReadKeyEntries(Path(), entries);
        return entries;
    }
    vdtest::TempDir dir_;
};

// Two items share a name and differ in their key, so a removal has to match both. The ID attribute
// and the XML comment are there to be found untouched after a save, and the last element shows
// that an element of another name is read as well.
const char* const kTwoItems =
    "<?xml version=\"1.0\"?>\n<COMMANDS version=\"1\">\n"
    "  <CommandItem Label=\"&amp;Find...\" Name=\"ID_EDIT_FIND\" ID=\"30021\" ShortcutKey=\"Ctrl+F::::\" "
    "Description=\"Find text\" Group=\"Edit\"/>\n"
    "  <!-- kept by hand -->\n"
    "  <CommandItem Label=\"&amp;Find...\" Name=\"ID_EDIT_FIND\" ShortcutKey=\"Ctrl+K::::\" Group=\"Edit\"/>\n"
    "  <Other Name=\"ID_X\"/>\n"
    "</COMMANDS>\n";

TEST_F(KeyMapFile, ReadsEveryElementInFileOrder)
{
    dir_.write("commands.xml", kTwoItems);
    const std::vector<wxString> entries = Read();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "&Find...|ID_EDIT_FIND|Ctrl+F::::|Find text|Edit||");
    // A missing attribute gives an empty field, here the description between two bars, so the
    // later fields keep their places.
    EXPECT_EQ(entries[1], "&Find...|ID_EDIT_FIND|Ctrl+K::::||Edit||");
    EXPECT_EQ(entries[2], "|ID_X|||||");

    // Neither an empty file, nor a root without items, nor plain text yields an entry.
    for (const char* broken : {"", "<COMMANDS>", "not xml"}) {
        dir_.write("commands.xml", broken);
        EXPECT_TRUE(Read().empty()) << broken;
    }
    std::filesystem::remove(dir_ / "commands.xml");
    EXPECT_TRUE(Read().empty());
}

// The options dialog reads the file as start-up does: a file cut short gives its keys up to the damage, not an
// empty key map that the next save would write over the user's keys with.
TEST_F(KeyMapFile, ADamagedFileGivesItsKeysUpToTheDamageAndASaveKeepsItAside)
{
    const std::string whole = kTwoItems;
    // The cut falls after the first item, before the XML comment, and leaves the root element
    // open. One item can be read whole and the second Find item is lost.
    const std::string cut = whole.substr(0, whole.find("<!--"));
    dir_.write("commands.xml", cut);
    const std::vector<wxString> read = Read();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], "&Find...|ID_EDIT_FIND|Ctrl+F::::|Find text|Edit||");

    std::vector<wxString> entries = read;
    entries.push_back(Entry("Next", "ID_EDIT_NEXT_DIFFERENCE", "F8::::", "ADD"));
    // With the last argument false the pending changes are applied to the existing file. The
    // damaged one cannot simply be overwritten, so its bytes are expected beside it under the .old
    // name.
    ASSERT_TRUE(SaveKeyEntries(Path(), entries, "21.0", false));
    EXPECT_EQ(vdtest::readBytes(dir_ / "commands.xml.old"), cut) << "the user's own bytes are kept";
    const std::vector<wxString> back = Read();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(SplitKeyEntry(back[0]).compositeKey, "Ctrl+F::::");
    EXPECT_EQ(SplitKeyEntry(back[1]).idName, "ID_EDIT_NEXT_DIFFERENCE");
}

// A save that cannot be written whole (a full disk) leaves the old file as it was and is told as failed.
TEST_F(KeyMapFile, ASaveThatCannotBeWrittenWholeKeepsTheOldFile)
{
    dir_.write("commands.xml", kTwoItems);
    std::vector<wxString> entries = Read();
    // 200 added items need far more than the 100 bytes of room given below, so the write is bound
    // to hit the limit.
    for (int i = 0; i < 200; ++i)
        entries.push_back(Entry("Many", "ID_MANY", "Ctrl+M::::", "ADD"));
    {
        // The block ends the limit's lifetime before the directory is looked at.
        vdtest::FileSizeLimit full(std::string(kTwoItems).size() + 100);
        EXPECT_FALSE(SaveKeyEntries(Path(), entries, "9.9", false));
    }
    EXPECT_EQ(Bytes(), kTwoItems);
    EXPECT_EQ(vdtest::Tree(dir_.path()), std::vector<std::string>({"commands.xml"})) << "no half-written file beside";
}

TEST_F(KeyMapFile, AddedAndRemovedKeysChangeOnlyTheirItemsAndSettle)
{
    dir_.write("commands.xml", kTwoItems);
    std::vector<wxString> entries = Read();
    // Inserting at the front moves every entry up by one, so the second Find item is now at index
    // 2.
    entries.insert(entries.begin(), Entry("Save", "ID_FILE_SAVE", "Ctrl+Q::::", "ADD"));
    // Marking the second Find item removed takes only the item with that name and key.
    entries[2] = JoinKeyEntry([&] {
        KeyEntry e = SplitKeyEntry(entries[2]);
        e.operation = "REM";
        return e;
    }());
    ASSERT_TRUE(SaveKeyEntries(Path(), entries, "9.9", false));
    const std::string bytes = Bytes();
    EXPECT_NE(bytes.find("ShortcutKey=\"Ctrl+F::::\""), std::string::npos);
    EXPECT_EQ(bytes.find("Ctrl+K"), std::string::npos);
    EXPECT_NE(bytes.find("<!-- kept by hand -->"), std::string::npos);
    EXPECT_NE(bytes.find("ID=\"30021\""), std::string::npos) << "attributes the key map does not know stay";
    // The new item goes last, right before the root's end tag, although its entry stands first in
    // the vector.
    EXPECT_NE(bytes.find("  <CommandItem Label=\"Save\" Name=\"ID_FILE_SAVE\" ShortcutKey=\"Ctrl+Q::::\" "
                         "Description=\"about ID_FILE_SAVE\" Group=\"Edit\" CustomLabel=\"\"/>\n</COMMANDS>"),
              std::string::npos)
        << bytes;
    // Settled: the added entry is plain, the removed one is gone, and a second save has nothing to apply.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(SplitKeyEntry(entries[0]).operation, "");
    // False also stands for nothing to do, and the file must then stay byte for byte the same.
    EXPECT_FALSE(SaveKeyEntries(Path(), entries, "9.9", false));
    EXPECT_EQ(Bytes(), bytes);
    // What was written reads back as written.
    const std::vector<wxString> again = Read();
    ASSERT_EQ(again.size(), 3u);
    // Read gives file order, so the saved item comes last here while it is entries[0] in memory.
    EXPECT_EQ(again[2], "Save|ID_FILE_SAVE|Ctrl+Q::::|about ID_FILE_SAVE|Edit||");
}

// A label or description holding the entries' separator keeps every field, so taking a key off that item
// removes that item and no other.
TEST_F(KeyMapFile, SeparatorsInsideFieldsKeepEveryField)
{
    // The description ends in a bar and REM on purpose: split carelessly, its tail would look like
    // the operation field and mark the entry as removed.
    dir_.write("commands.xml", "<?xml version=\"1.0\"?>\n<COMMANDS version=\"1\">\n"
                               "  <CommandItem Label=\"Copy a|b\" Name=\"ID_A\" ShortcutKey=\"Ctrl+C::::\" "
                               "Description=\"100% x|y|REM\" Group=\"Edit|\"/>\n"
                               "  <CommandItem Label=\"Paste\" Name=\"ID_B\" ShortcutKey=\"Ctrl+V::::\" Group=\"Edit\"/>\n"
                               "</COMMANDS>\n");
    std::vector<wxString> entries = Read();
    ASSERT_EQ(entries.size(), 2u);
    KeyEntry e = SplitKeyEntry(entries[0]);
    EXPECT_EQ(e.label, "Copy a|b");
    EXPECT_EQ(e.idName, "ID_A");
    EXPECT_EQ(e.compositeKey, "Ctrl+C::::");
    EXPECT_EQ(e.description, "100% x|y|REM");
    EXPECT_EQ(e.group, "Edit|");
    EXPECT_EQ(e.operation, "");
    // Joining has to protect the bars in a way that splitting undoes, and the percent sign in the
    // text must survive that too.
    EXPECT_EQ(SplitKeyEntry(JoinKeyEntry(e)).description, e.description);

    e.operation = kKeyEntryRemoved;
    entries[0] = JoinKeyEntry(e);
    ASSERT_TRUE(SaveKeyEntries(Path(), entries, "1", false));
    const std::vector<wxString> back = Read();
    ASSERT_EQ(back.size(), 1u) << Bytes();
    EXPECT_EQ(SplitKeyEntry(back[0]).idName, "ID_B");
}

// Names cannot be written as character references: a file whose element or attribute names are not ASCII
// still reads after a key is saved into it, with every entry it had.
TEST_F(KeyMapFile, ANonAsciiNameSurvivesASave)
{
    dir_.write("commands.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<COMMANDS version=\"1\">\n"
                               "  <CommandItem Label=\"Paste\" Name=\"ID_B\" ShortcutKey=\"Ctrl+V::::\" \xC3\xA9tat=\"1\"/>\n"
                               "  <R\xC3\xA8gle Name=\"ID_C\"/>\n"
                               "</COMMANDS>\n");
    const std::vector<wxString> before = Read();
    ASSERT_EQ(before.size(), 2u);
    // The save settles the vector it is given, so the original is kept for the comparisons below.
    std::vector<wxString> entries = before;
    entries.push_back(Entry("Save", "ID_FILE_SAVE", "Ctrl+Q::::", "ADD"));
    ASSERT_TRUE(SaveKeyEntries(Path(), entries, "1", false));
    const std::vector<wxString> back = Read();
    ASSERT_EQ(back.size(), 3u) << Bytes();
    EXPECT_EQ(back[0], before[0]);
    EXPECT_EQ(back[1], before[1]);
    EXPECT_EQ(SplitKeyEntry(back[2]).idName, "ID_FILE_SAVE");
}

TEST_F(KeyMapFile, AMissingFileOrAWholeReplacementWritesEveryEntryButRemovedOnes)
{
    const std::vector<wxString> start = {Entry("Find", "ID_EDIT_FIND", "Ctrl+F::::"),
                                         Entry("Gone", "ID_GONE", "Ctrl+G::::", "REM"),
                                         Entry("Non ASCII \xC3\xA9", "ID_E", "::::")};
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced as a whole" : "missing");
        // The missing case runs first, when no file has been written yet; remove() just returns
        // false for a path that does not exist.
        if (replace)
            dir_.write("commands.xml", kTwoItems);
        else
            std::filesystem::remove(dir_ / "commands.xml");
        std::vector<wxString> entries = start;
        // Replaces the start entry because its label came from a plain char pointer, which
        // wxString converts by the current locale. FromUTF8 gives the same text under any locale.
        entries[2] = JoinKeyEntry({wxString::FromUTF8("Non ASCII \xC3\xA9"), "ID_E", "::::", "", "", ""});
        ASSERT_TRUE(SaveKeyEntries(Path(), entries, "21.0", replace));
        const std::string bytes = Bytes();
        EXPECT_NE(bytes.find("<COMMANDS version=\"21.0\">"), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("ID_GONE"), std::string::npos);
        // Ctrl+K occurs only in the file that was there before, so finding it would mean that the
        // old items were merged in.
        EXPECT_EQ(bytes.find("Ctrl+K"), std::string::npos);
        // The bytes C3 A9 are code point 233, which is written as a character reference.
        EXPECT_NE(bytes.find("Non ASCII &#233;"), std::string::npos) << bytes;
        const std::vector<wxString> back = Read();
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(SplitKeyEntry(back[1]).label, wxString::FromUTF8("Non ASCII \xC3\xA9"));
    }
}

TEST(KeyMapChord, KeyDownAndUp)
{
    const struct {
        const char* name;
        const char* before;
        // The modifiers the event reports, which may not yet include the one being pressed. In the
        // first case they are 0 and the result still has Ctrl, taken from the key itself.
        int modifiers;
        int key;
        const char* after;
    } cases[] = {
        {"Ctrl pressed, not yet in the state", "", 0, WXK_CONTROL, "Ctrl + "},
        {"Ctrl pressed, in the state", "", kCtrl, WXK_CONTROL, "Ctrl + "},
        {"Ctrl then F", "Ctrl + ", kCtrl, 'F', "Ctrl + F"},
        {"Ctrl Shift F5", "Ctrl + Shift + ", kCtrl | kShift, WXK_F5, "Ctrl + Shift + F5"},
        {"Shift held, Ctrl pressed", "Shift + ", kShift, WXK_CONTROL, "Ctrl + Shift + "},
        {"Alt held, Ctrl pressed", "Alt + ", kAlt, WXK_CONTROL, "Ctrl + Alt + "},
        {"Ctrl Shift held, Alt pressed", "", kCtrl | kShift, WXK_ALT, "Ctrl + Alt + Shift + "},
        {"all three and a key", "", kAlt | kCtrl | kShift, 'K', "Ctrl + Alt + Shift + K"},
        {"Alt Shift and a key", "", kAlt | kShift, 'K', "Alt + Shift + K"},
        {"Alt keypad 5", "Alt + ", kAlt, WXK_NUMPAD5, "Alt + Num 5"},
        {"Delete alone clears", "Ctrl + F", 0, WXK_DELETE, ""},
        {"Backspace alone clears", "F5", 0, WXK_BACK, ""},
        {"Ctrl Delete", "", kCtrl, WXK_DELETE, "Ctrl + DEL"},
        {"Ctrl Backspace", "", kCtrl, WXK_BACK, "Ctrl + BACKSPACE"},
        {"a key alone", "Ctrl + F", 0, WXK_F12, "F12"},
        {"a letter alone", "", 0, 'Q', "Q"},
        {"Home alone has no name", "", 0, WXK_HOME, ""},
        {"Ctrl Page Down", "", kCtrl, WXK_PAGEDOWN, "Ctrl + "},
        {"Tab alone", "", 0, WXK_TAB, "TAB"},
        {"Escape alone", "", 0, WXK_ESCAPE, "ESC"},
        {"arrows and locks", "", kShift, WXK_LEFT, "Shift + Left"},
        {"keypad insert", "", 0, WXK_NUMPAD_INSERT, "Num Ins"},
        {"Meta appends to what stands", "Ctrl + ", kMeta, 'X', "Ctrl + X"},
        {"a colon would split the composite key", "", kCtrl, ':', "Ctrl + "},
        {"a bar would split the entry", "", kCtrl, '|', "Ctrl + "},
    };
    // The text is rebuilt from the modifiers in the fixed order Ctrl, Alt, Shift, whatever order
    // they were pressed in: with Shift held and Ctrl pressed, "Shift + " becomes "Ctrl + Shift +
    // ". Meta has no name of its own, so there the key is appended to the text as it stands. A key
    // that cannot be used leaves just the modifiers.
    for (const auto& c : cases)
        EXPECT_EQ(ChordAfterKeyDown(c.before, c.modifiers, c.key), c.after) << c.name;

    // Gives the modifiers alone and leaves the key out, here Tab. With no modifier held the text
    // stays as it was.
    EXPECT_EQ(ChordPrefixAfterKeyDown("F5", kCtrl, WXK_TAB), "Ctrl + ");
    EXPECT_EQ(ChordPrefixAfterKeyDown("F5", 0, WXK_TAB), "F5");

    EXPECT_EQ(ChordAfterKeyUp("Ctrl + ", WXK_CONTROL), "");
    // Releasing any modifier of an unfinished chord drops the whole text, also the part for Ctrl.
    // A finished chord such as "Ctrl + F" outlives the release, and letting go of a key that is no
    // modifier changes nothing.
    EXPECT_EQ(ChordAfterKeyUp("Ctrl + Shift + ", WXK_SHIFT), "");
    EXPECT_EQ(ChordAfterKeyUp("Ctrl + +", WXK_CONTROL), "");
    EXPECT_EQ(ChordAfterKeyUp("Ctrl + F", WXK_CONTROL), "Ctrl + F");
    EXPECT_EQ(ChordAfterKeyUp("Ctrl + ", 'F'), "Ctrl + ");
}

} // namespace
