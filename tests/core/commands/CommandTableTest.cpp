// The command table as data: its rows against the published order, the set-up's derived fields, shortcuts per scheme.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/translation.h>

#include "commands/CommandTable.h"
#include "support/InChildProcess.h"
#include "support/TestDirs.h"
#include "support/TextPatterns.h"

namespace {

// A null column and an empty one both become an empty string, so comparisons through this helper
// cannot tell them apart. Null matters only to the walks, which stop at it.
wxString Text(const wchar_t* text) { return text ? wxString(text) : wxString(); }

// Collects pointers into the table itself, not copies, so what InitCommandStrings writes is seen
// through them. The walk stops at the first row with a null id string.
std::vector<const Commands*> Rows()
{
    std::vector<const Commands*> rows;
    for (const Commands* row = GetCommandIdLookupTable(); row->strIDString; ++row)
        rows.push_back(row);
    return rows;
}

// Looks a row up by its exact id string, trailing blank included. A name that is not found throws,
// which the test framework reports as a failure of the running test, so callers need no check.
const Commands& Row(const wxString& idString)
{
    for (const Commands* row : Rows())
        if (Text(row->strIDString) == idString)
            return *row;
    throw std::runtime_error("no row " + idString.ToStdString());
}

struct ExpectedRow {
    std::string group, idString, number, kind;
};

// The command order as published: "group|id string|numeric id|normal, check or untyped" per line.
std::vector<ExpectedRow> PublishedOrder()
{
    // If the file cannot be opened, no line is read and the result is empty; the size assertion in
    // the test then fails before any row is compared.
    std::ifstream in(vdtest::SourceDir() + "/tests/core/commands/CommandOrder.txt");
    std::vector<ExpectedRow> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f;
        std::size_t start = 0;
        // Cuts the line at each bar; the piece after the last bar is added once the loop is done.
        // A line such as "File|ID_FILE_OPEN_FIRST|30001|normal" gives four pieces.
        for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            f.push_back(line.substr(start, bar - start));
        f.push_back(line.substr(start));
        // at() throws on a line with fewer than four pieces, so a damaged line cannot pass as a
        // row with empty fields.
        rows.push_back({f.at(0), f.at(1), f.at(2), f.at(3)});
    }
    return rows;
}

} // namespace

// The position counts as well as the content: row i of the table must be line i of the list, so
// moving a command in one of them means moving it in the other.
TEST(CommandTable, RowsFollowThePublishedOrderWithTheirIdsGroupsAndTypes)
{
    const std::vector<ExpectedRow> expected = PublishedOrder();
    const std::vector<const Commands*> rows = Rows();
    // Assertions and not expectations, because the loop below uses one index for both lists and
    // would read past the shorter one.
    ASSERT_EQ(expected.size(), 368u);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].idString);
        EXPECT_EQ(Text(rows[i]->strIDString), expected[i].idString);
        EXPECT_EQ(Text(rows[i]->strIDNum), expected[i].number);
        EXPECT_EQ(Text(rows[i]->strGroup), expected[i].group);
        // Any word other than check and untyped is read as Normal.
        const wxString type = expected[i].kind == "check" ? "Check" : expected[i].kind == "untyped" ? "" : "Normal";
        EXPECT_EQ(Text(rows[i]->strType), type);
    }
}

// Some walks over the table test the label and others the id string, so both must end at the same
// record. A row without a label therefore needs an empty string, not a null pointer: with null, a
// walk by label would stop there and miss the rows that follow.
TEST(CommandTable, WalksEndAtTheFirstNullRecordWhicheverFieldTheyTest)
{
    int byLabel = 0, byIdString = 0;
    for (const Commands* row = GetCommandIdLookupTable(); row->strMenu; ++row)
        ++byLabel;
    for (const Commands* row = GetCommandIdLookupTable(); row->strIDString; ++row)
        ++byIdString;
    EXPECT_EQ(byLabel, 368);
    EXPECT_EQ(byIdString, 368);
    // Index 368 is the record right after the last command. Its text columns are null, while the
    // display string is an object and can only be empty.
    const Commands& firstNull = GetCommandIdLookupTable()[368];
    EXPECT_EQ(firstNull.strDesc, nullptr);
    EXPECT_EQ(firstNull.cmdID, 0);
    EXPECT_TRUE(firstNull.strCmdNameDisplayString.empty());
}

TEST(CommandTable, IdsAreUniqueAndOnlyTheToolkitStandardIdsLieOutsideTheRange)
{
    std::set<wxString> idStrings;
    std::set<long> numbers;
    // The optional blank at the end admits the one id string that carries it.
    const std::string idForm = "(ID_|KORTA_)[A-Z0-9_]+ ?";
    for (const Commands* row : Rows()) {
        const wxString id = Text(row->strIDString);
        // insert reports false in second when the value is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(idStrings.insert(id).second) << id;
        EXPECT_TRUE(vdtest::MatchesWhole(id.ToStdString(), idForm)) << id;
        long n = 0;
        // Ends the test if the text is no number, as the checks below would otherwise work on a
        // meaningless n.
        ASSERT_TRUE(Text(row->strIDNum).ToLong(&n)) << id;
        EXPECT_TRUE(numbers.insert(n).second) << id;
        // The range includes both ends, 30000 and 30894. The two exceptions have the values of
        // wxID_ABOUT and wxID_PREFERENCES, so each is tied to its own id string and not merely let
        // through by number.
        if (n < 30000 || n > 30894) {
            EXPECT_TRUE((id == "ID_HELP_ABOUT" && n == 5014) || (id == "ID_EDIT_PREFERENCES" && n == 5022)) << id;
        }
    }
    // The blank belongs to the id string.
    EXPECT_TRUE(idStrings.count("ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER "));
    // Lookups by id string are exact, so code that leaves out the blank does not find this
    // command.
    EXPECT_FALSE(idStrings.count("ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER"));
}

TEST(CommandTable, BeforeTheSetUpDerivedFieldsAreEmpty)
{
    // The table is one per process and the other cases complete it: only a fresh process shows it as at start.
    EXPECT_IN_CHILD_PROCESS({
        for (const Commands* row : Rows()) {
            // Code that reads cmdID before the set-up gets 0 for every row, so it cannot tell the
            // commands apart.
            EXPECT_EQ(row->cmdID, 0) << Text(row->strIDString);
            EXPECT_EQ(row->bitmapImageIndex, 0u) << Text(row->strIDString);
            EXPECT_TRUE(row->strCmdNameDisplayString.empty()) << Text(row->strIDString);
        }
        EXPECT_TRUE(GetCommandIdToDataMap().empty());
    });
}

// InitCommandStrings writes into the shared table, so its results stay for whatever runs later in
// the same process.
TEST(CommandTable, SetUpFillsNumbersDisplayStringsImagesAndTheIdMap)
{
    InitCommandStrings();
    for (const Commands* row : Rows()) {
        long n = 0;
        Text(row->strIDNum).ToLong(&n);
        EXPECT_EQ(row->cmdID, n) << Text(row->strIDString);
        // The display string is the label without its mnemonic marks, so no ampersand may be left
        // in it.
        EXPECT_EQ(row->strCmdNameDisplayString.Find('&'), wxNOT_FOUND);
    }
    struct Case {
        const char* id;
        int cmdID;
        const char* display;
        // The image number need not be the command's own: Save As is command 30004 and shows image
        // 30007, while several other rows have 0.
        std::size_t image;
    } cases[] = {
        {"ID_FILE_EXIT", 30016, "Exit", 30016},
        {"ID_EDIT_GO_TO_LINE_COLUMN", 30022, "Go to Line/Column...", 30022},
        {"ID_FILE_OPEN_FIRST", 30001, "Open First", 30001},
        {"ID_FILE_SAVE_AS", 30004, "Save As...", 30007},
        {"ID_FILE_PRINT_SETUP_CONFIG", 30010, "Print Setup/Configuration...", 0},
        {"ID_FIRST_COMMAND", 30000, "", 0},
        {"ID_LAST_COMMAND", 30894, "", 0},
        {"ID_HELP_ABOUT", 5014, "About Veldane...", 5014},
        {"ID_HELP_ONLINE", 30192, "Online Help", 30151},
        {"ID_TOOLBAR_SMALL_SIZE", 30765, "", 0},
    };
    for (const Case& c : cases) {
        const Commands& row = Row(c.id);
        EXPECT_EQ(row.cmdID, c.cmdID) << c.id;
        EXPECT_EQ(row.strCmdNameDisplayString, c.display) << c.id;
        EXPECT_EQ(row.bitmapImageIndex, c.image) << c.id;
    }
    const std::map<int, Commands> map = GetCommandIdToDataMap();
    // As many entries as rows means that no two commands fell on the same key.
    EXPECT_EQ(map.size(), 368u);
    EXPECT_EQ(map.count(30300), 0u); // inside the theme stretch
    EXPECT_EQ(map.count(30500), 0u);
    // Checked first because at() below throws when the key is absent.
    ASSERT_EQ(map.count(30001), 1u);
    EXPECT_EQ(Text(map.at(30001).strIDString), "ID_FILE_OPEN_FIRST");
    EXPECT_EQ(map.at(30001).strCmdNameDisplayString, "Open First");
}

// Pins the totals of each column, so an edit that touches more rows than intended shows up here.
// Adding a command means raising its group, its type and whichever column counts apply; the groups
// and the types must each add up to 368.
TEST(CommandTable, PublishedColumnCounts)
{
    std::map<wxString, int> groups, types;
    int shortcuts = 0, customLabels = 0, emptyLabels = 0, emptyDescriptions = 0, ownImage = 0, noImage = 0, blankImage = 0;
    for (const Commands* row : Rows()) {
        ++groups[Text(row->strGroup)];
        ++types[Text(row->strType)];
        // The comparison yields 0 or 1, so adding it counts the rows that have a shortcut.
        shortcuts += !Text(row->strShortcuts).empty();
        customLabels += !Text(row->strCustomLabel).empty();
        emptyLabels += Text(row->strMenu).empty();
        emptyDescriptions += Text(row->strDesc).empty();
        // The three image counts exclude each other and add up to 294. The remaining 74 rows name
        // something else than their own number, 0 or nothing.
        ownImage += Text(row->strBitmapPath) == Text(row->strIDNum);
        noImage += Text(row->strBitmapPath) == "0";
        blankImage += Text(row->strBitmapPath).empty();
    }
    const std::map<wxString, int> expectedGroups = {
        {"InternalUseOnly", 142}, {"View", 36}, {"Merge", 36}, {"GIT", 36},   {"File", 29},    {"Session", 21},    {"Edit", 19},
        {"Layout", 12},           {"Folder", 11}, {"Mode", 10}, {"Options", 7}, {"Preferences", 7}, {"Help", 2}};
    EXPECT_EQ(groups, expectedGroups);
    EXPECT_EQ(types, (std::map<wxString, int>{{"Normal", 247}, {"Check", 100}, {"", 21}}));
    EXPECT_EQ(shortcuts, 69);
    EXPECT_EQ(customLabels, 45);
    EXPECT_EQ(emptyLabels, 15);
    EXPECT_EQ(emptyDescriptions, 8);
    EXPECT_EQ(ownImage, 231);
    EXPECT_EQ(noImage, 58);
    EXPECT_EQ(blankImage, 5);
}

TEST(CommandTable, ShortcutsAreWellFormedAndNoTwoCommandsShareAKeyInAScheme)
{
    // Zero to three modifiers in the order Ctrl or Cmd, Alt, Shift, then one key name.
    const std::string combo = "((Ctrl|Cmd)\\+)?(Alt\\+)?(Shift\\+)?([A-Z]|3|F3|F4|F5|F7|F8|Left|Right|Delete|Add|Subtract|-|=|,)";
    // One map per scheme, from key to command, since the same key may serve different commands in
    // different schemes.
    std::map<wxString, wxString> owner[kKeySchemeCount];
    for (const Commands* row : Rows()) {
        const wxString id = Text(row->strIDString);
        if (Text(row->strShortcuts).empty())
            continue;
        // Four colons separate five keys, one for each scheme. A piece may be empty, as for
        // Preferences, which has a key in the last scheme only, but its colon has to stay or the
        // later keys would move to the wrong scheme.
        EXPECT_EQ(Text(row->strShortcuts).Freq(':'), 4u) << id;
        for (int scheme = 0; scheme < kKeySchemeCount; ++scheme) {
            const wxString key = GetCommandShortcut(*row, scheme);
            if (key.empty())
                continue;
            EXPECT_TRUE(vdtest::MatchesWhole(key.ToStdString(), combo)) << id << " " << key;
            // The rule works one way only: Cmd is kept out of the other schemes, but Ctrl may
            // appear in the Mac scheme, as in Ctrl+Shift+P.
            if (scheme != kKeysMac) {
                EXPECT_FALSE(key.StartsWith("Cmd")) << id;
            }
            // A toolbar twin shares its menu command's key: both send the same action.
            const wxString command = id.EndsWith("_TB") ? id.Left(id.length() - 3) : id;
            // emplace leaves an existing entry alone, so the map keeps the first command that
            // claimed the key, and a later claim passes only if it comes from that command or its
            // twin.
            auto [it, added] = owner[scheme].emplace(key, command);
            EXPECT_TRUE(added || it->second == command) << key << " in scheme " << scheme << ": " << it->second << " and " << id;
        }
    }
}

TEST(CommandTable, ShortcutsPerSchemeAndToolbarTwins)
{
    struct Case {
        const char* id;
        const char* keys[kKeySchemeCount];
    } cases[] = {
        {"ID_EDIT_PREFERENCES", {"", "", "", "", "Cmd+,"}},
        {"KORTA_SWITCH_PANES", {"Ctrl+Alt+P", "Ctrl+Alt+P", "Ctrl+Alt+S", "Ctrl+Alt+P", "Cmd+Alt+P"}},
        {"ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS", {"Shift+F8", "Shift+F8", "F8", "F8", "Ctrl+Shift+P"}},
        {"ID_FILE_OPEN_FIRST", {"Ctrl+L", "Ctrl+L", "Ctrl+L", "Ctrl+L", "Cmd+L"}},
        {"ID_MERGE_FIRST_TO_SECOND", {"Alt+Right", "Alt+Right", "Alt+Right", "Alt+Right", "Alt+Right"}},
        {"ID_FILE_SAVE_AS", {"", "", "", "", ""}},
    };
    for (const Case& c : cases)
        for (int scheme = 0; scheme < kKeySchemeCount; ++scheme)
            EXPECT_EQ(GetCommandShortcut(Row(c.id), scheme), c.keys[scheme]) << c.id << " scheme " << scheme;
    EXPECT_EQ(GetCommandShortcut(Row("ID_FILE_OPEN_FIRST"), 7), "Ctrl+L"); // unknown scheme reads as the first

    for (const Commands* row : Rows()) {
        const wxString id = Text(row->strIDString);
        if (!id.EndsWith("_TB"))
            continue;
        // The name without its last three characters must be a command too; Row throws if it is
        // not.
        const Commands& menu = Row(id.Left(id.length() - 3));
        // The label is the one column here that must differ. The columns below have to be
        // identical, so a change to a menu command's row must be repeated in its toolbar twin.
        EXPECT_NE(Text(row->strMenu), Text(menu.strMenu)) << id;
        EXPECT_EQ(Text(row->strShortcuts), Text(menu.strShortcuts)) << id;
        EXPECT_EQ(Text(row->strConfShortcuts), Text(menu.strConfShortcuts)) << id;
        EXPECT_EQ(Text(row->strType), Text(menu.strType)) << id;
        EXPECT_EQ(Text(row->strDesc), Text(menu.strDesc)) << id;
        EXPECT_EQ(Text(row->strGroup), Text(menu.strGroup)) << id;
        EXPECT_EQ(Text(row->strBitmapPath), Text(menu.strBitmapPath)) << id;
        EXPECT_EQ(Text(row->strCustomLabel), Text(menu.strCustomLabel)) << id;
    }
}

namespace {

// A message catalog in the binary form the translation service loads, holding the given pairs.
std::string MoCatalog(std::map<std::string, std::string> pairs)
{
    const std::uint32_t n = static_cast<std::uint32_t>(pairs.size());
    // The header is seven 32-bit numbers, 28 bytes. Each table takes 8 bytes per pair, a length
    // and an offset. With three pairs the originals start at 28, the translations at 52 and the
    // texts at 76.
    const std::uint32_t originals = 28, translations = originals + 8 * n, texts = translations + 8 * n;
    std::string head, table1, table2, body;
    // Writes the number in the machine's own byte order. The format allows either order, and the
    // reader tells which one it is from the first number of the header.
    auto u32 = [](std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    // The format wants the originals in sorted order, which iterating over a std::map gives.
    for (const auto& [from, to] : pairs) {
        u32(table1, static_cast<std::uint32_t>(from.size()));
        // The offset is taken before the text is appended, so it points at the text's first byte.
        // The stored length leaves out the closing zero byte, although that byte must be in the
        // body.
        u32(table1, texts + static_cast<std::uint32_t>(body.size()));
        body += from + '\0';
    }
    // A second pass over the same pairs keeps entry i of both tables on the same pair, while the
    // body goes on growing behind the originals.
    for (const auto& [from, to] : pairs) {
        u32(table2, static_cast<std::uint32_t>(to.size()));
        u32(table2, texts + static_cast<std::uint32_t>(body.size()));
        body += to + '\0';
    }
    // In order: the format's magic number, revision 0, the number of pairs, the offsets of the two
    // tables, then the size and offset of a hash table. A size of 0 says there is no hash table.
    for (std::uint32_t v : {0x950412deu, 0u, n, originals, translations, 0u, texts})
        u32(head, v);
    return head + table1 + table2 + body;
}

// Hands out the one catalog it holds, whatever domain or language is asked for.
class OneCatalogLoader : public wxTranslationsLoader {
public:
    explicit OneCatalogLoader(std::string data) : m_data(std::move(data)) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        // The buffer only points at the bytes of m_data and does not copy them, so the string has
        // to stay alive and unchanged while the catalog reads from it.
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(m_data.data(), m_data.size()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override { wxArrayString languages;
        // Must name the language that the test sets, so that the translation service finds it
        // among the available ones.
        languages.Add("de");
        return languages; }

private:
    std::string m_data;
};

} // namespace

TEST(CommandTable, SetUpTranslatesLabelsAndDescriptionsWithTheLoadedCatalog)
{
    // The translated rows point into the catalog, which goes with the translations at the end: later tests get
    // the rows as they were.
    Commands* table = GetCommandIdLookupTable();
    // Copies all slots, the null records included, so the whole table can be put back afterwards.
    const std::vector<Commands> saved(table, table + kCommandTableSlots);
    auto* translations = new wxTranslations;
    // Set takes ownership, so the object is not deleted by hand; the later Set(nullptr) does that.
    wxTranslations::Set(translations);
    // The language and the loader have to be in place before AddCatalog, which uses both to find
    // the catalog.
    translations->SetLanguage("de");
    // The literals are split after \xB6 because a hex escape takes in as many hex digits as
    // follow, and the f of "ffnen" is one. The last pair is the catalog's header entry, which
    // tells the reader that the texts are UTF-8.
    translations->SetLoader(new OneCatalogLoader(MoCatalog({{"Open First", "Erste &\xC3\xB6" "ffnen"},
                                                            {"Open first file in compare frame", "Erste Datei \xC3\xB6" "ffnen"},
                                                            {"", "Content-Type: text/plain; charset=UTF-8\n"}})));
    ASSERT_TRUE(translations->AddCatalog("vdx"));
    InitCommandStrings();

    const Commands& open = Row("ID_FILE_OPEN_FIRST");
    EXPECT_EQ(Text(open.strMenu), wxString::FromUTF8("Erste &\xC3\xB6" "ffnen"));
    // The translated label keeps its ampersand, while the display string made from it loses the
    // mark, just as with English labels.
    EXPECT_EQ(open.strCmdNameDisplayString, wxString::FromUTF8("Erste \xC3\xB6" "ffnen"));
    EXPECT_EQ(Text(open.strDesc), wxString::FromUTF8("Erste Datei \xC3\xB6" "ffnen"));
    // The id map holds records of its own, so this shows that the set-up filled it again after
    // translating.
    EXPECT_EQ(GetCommandIdToDataMap().at(30001).strCmdNameDisplayString, open.strCmdNameDisplayString);
    // Without a translation the English text stays; an empty label stays empty.
    EXPECT_EQ(Text(Row("ID_FILE_OPEN_SECOND").strMenu), "Open Second");
    EXPECT_EQ(Text(Row("ID_FIRST_COMMAND").strMenu), "");
    // The order of these three steps matters. Dropping the translations frees the texts the rows
    // point to, so the saved rows must be copied back before anything reads the table. The last
    // call then derives the display strings and the id map again from the English labels.
    wxTranslations::Set(nullptr);
    std::copy(saved.begin(), saved.end(), table);
    InitCommandStrings();
}
