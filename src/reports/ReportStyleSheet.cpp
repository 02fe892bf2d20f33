// Default style sheets are built from numbered rules, each kind of result taking the ones its body uses; a file
// that exists is the user's and is never rewritten.
#include "reports/ReportStyleSheet.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include <filesystem>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/UserFolders.h"

namespace {

// Line break of the generated sheet and of the style element around it. R8's inner breaks and the
// script spell the same two characters out themselves, so a change here alone would mix line
// endings in one page.
constexpr const char* kCrLf = "\r\n";

// One CSS rule in pieces. RuleText adds the indentation, commas, braces and semicolons, so a piece
// must not end with one of its own. The pointers refer to string literals and nothing is freed.
struct Rule {
    // Entries are written one to a line. An entry may itself be a comma-separated list, as in R22
    // and R24, and then stays on a single line.
    std::vector<const char*> selectors;
    std::vector<const char*> declarations;
    // Writes the rule as "selector { declaration;}". Only the first selector and the first
    // declaration are used then, so such a rule needs exactly one of each.
    bool oneLine = false;
};

// The table is built on the first call and stays constant afterwards, so the references it hands
// out remain valid until the program ends.
const std::map<std::string, Rule>& Rules()
{
    // Keys sort as text ("R10" before "R2a"), which has no effect on a sheet: its order comes from
    // RulesOf. The letters of R2, R4 and R5 mark alternatives for one selector, of which a sheet
    // takes one; those of R23 style different cells and are used together.
    static const std::map<std::string, Rule> rules = {
        {"R1", {{"body"}, {"font-family: sans-serif", "font-size: .75em"}}},
        {"R2a", {{"table.vd"}, {"width: 100%", "margin: 0", "padding: 0", "border: 1px solid #999EA2"}}},
        {"R2b", {{"table.vd"}, {"margin: 0", "padding: 0", "border: 1px solid #999EA2"}}},
        {"R2c",
         {{"table.vd"}, {"margin: 0", "padding: 0", "border: 1px solid #999EA2", "border-collapse: collapse"}}},
        {"R3",
         {{"table.vd th"},
          {"padding: .45em .5em .45em 0", "vertical-align: text-top", "font-size: 1.2em", "font-weight: bold",
           "text-align: left", "color: #2d3740", "background-color: #F4F4F4", "border-bottom: 1px solid #999EA2"}}},
        {"R4a", {{"table.vd th.filename"}, {"padding-left: .3em"}}},
        {"R4b", {{"table.vd th.filename"}, {"padding-left: .5em"}}},
        {"R5a",
         {{"table.vd td"},
          {"padding: .2em 0 .2em .4em", "vertical-align: text-top", "color: #595F62",
           "font-family: \"Consolas\", \"Lucida Console\", Monaco, monospace", "font-size: 1em"}}},
        {"R5b", {{"table.vd td"}, {"padding: .2em 0 .2em .5em", "padding-right: .75em"}}},
        {"R6", {{"table.vd td.data"}, {"word-break: break-all"}}},
        {"R7", {{"table.vd td.diff"}, {"color: #000000", "background-color: #ddebff"}}},
        // One declaration spread over lines; its pieces carry their own indentation.
        {"R8",
         {{"table.vd td.missing_line"},
          {"background: repeating-linear-gradient(\r\n        to right,\r\n        white,\r\n        white 9px,\r\n"
           "        #CED6D9 1px,\r\n        #CED6D9 10px\r\n        )"}}},
        {"R9", {{"table.vd td.ln"}, {"background: #F4F4F4", "padding: 0 .5em"}}},
        {"R10", {{"table.vd td.symbol"}, {"text-align: center", "background: #F4F4F4", "padding: 0 .3em 0 0"}}},
        {"R11", {{".text_diff"}, {"color: #E10000"}}},
        {"R12", {{".diff_bin"}, {"font-weight: bold", "background-color: #ddebff"}}},
        {"R13", {{"table.summary"}, {"margin: 0 0 .75em 0", "padding: 0"}}},
        {"R14", {{"table.summary td"}, {"padding: 0 1em"}}},
        {"R15", {{"table.summary td.summary_value"}, {"border-right: 1px solid #B0BABF"}}},
        {"R16", {{"table.summary td.summary_label"}, {"font-weight: bold", "padding: 0"}}},
        {"R17", {{"table.summary td:last-of-type"}, {"border-right: 0"}}},
        {"R18", {{"#spacestabs_toggle"}, {"float: right"}}},
        {"R19",
         {{"table.vd tr.col_header td"},
          {"padding-top: .4em", "padding-bottom: .4em", "color: #595F62", "background-color: #F9F9F9",
           "border-bottom: 1px solid #E3E4E6"}}},
        {"R20", {{"table.vd tr.root td"}, {"padding-top: .4em"}}},
        {"R21", {{"table.vd tr.stripe td"}, {"background-color: #F3F3F3"}}},
        {"R22",
         {{"table.vd td.separator, table.vd tr.stripe td.separator"},
          {"width: .1em", "padding: 0", "background-color: #F9F9F9", "border-left: 1px solid #E3E4E6",
           "border-right: 1px solid #E3E4E6"}}},
        {"R23a", {{"table.vd td.different"}, {"color: #0012ff"}, true}},
        {"R23b", {{"table.vd td.not_compared"}, {"color: #0012ff"}, true}},
        {"R23c", {{"table.vd td.missing"}, {"color: #e60000"}, true}},
        {"R23d", {{"table.vd td.older"}, {"color: #755E20"}, true}},
        {"R23e", {{"table.vd td.newer"}, {"color: #14A400"}, true}},
        {"R23f", {{"table.vd td.same"}, {"color: #94a6b0"}, true}},
        {"R24", {{".i_folder, .i_file, .i_missing"}, {"margin-right: .25em"}}},
        // The folder icon is drawn by its borders in the cell's colour, a box with a heavy top edge and a tab's
        // corner on the text's baseline: no font here has a folder character.
        {"R25",
         {{".i_folder::after", "td.different .i_folder::after", "td.not_compared .i_folder::after"},
          {"content: \"\"", "display: inline-block", "width: .8em", "height: .5em", "border: .1em solid",
           "border-top-width: .22em", "border-radius: 0 .2em .08em .08em", "vertical-align: -.05em"}}},
        {"R26", {{".i_file::after"}, {"content: \"\\25A1\"", "font-size: 125%", "line-height: 80%"}}},
        {"R27",
         {{".i_missing::after"},
          {"content: \"\\000D7\"", "font-weight: bold", "font-size: 125%", "line-height: 80%"}}},
        {"R30",
         {{"td.different .i_file::after", "td.newer .i_file::after", "td.older .i_file::after",
           "td.missing .i_file::after"},
          {"font-size: 90%", "content: \"\\25FC\"", "letter-spacing: -2px", "padding-right: 2px"}}},
        {"R31",
         {{"table.table td"}, {"padding-right: .4em", "border: 1px solid #999EA2", "border-collapse: collapse"}}},
        {"R32", {{"table.table td.separ"}, {"border: 0px"}}},
        {"R33",
         {{"table.vd td.table_header", "table.vd td.row_num"},
          {"padding-right: .5em", "text-align: center", "font-weight: bold", "color: #909090",
           "background-color: #FAFAFA"}}},
        {"R34", {{"table.vd td.row_num"}, {"text-align: right"}}},
    };
    return rules;
}

// The ids of a mode's sheet in the order they are written. That order matters, since CSS lets the
// later of two equally specific rules win. Each id must be a key of Rules(), or the lookup in
// DefaultReportStyleSheet throws.
std::vector<const char*> RulesOf(int iMode)
{
    switch (iMode) {
    case VD_MODE_TEXT:
    case VD_MODE_TEXT_3WAY:
    case VD_MODE_GIT:
        // R18 places the element with the id spacestabs_toggle and is taken here only, for the
        // same three modes that get the script in GetCSSSection.
        return {"R1", "R2a", "R3", "R4a", "R5a", "R6", "R7", "R8", "R9", "R10", "R11", "R13", "R14", "R15", "R16",
                "R17", "R18"};
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART:
        return {"R1", "R2b", "R3", "R4a", "R5a", "R7", "R8", "R9", "R10", "R11", "R12", "R13", "R14", "R15", "R16",
                "R17"};
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_3WAY:
    case VD_MODE_FOLDER_SYNC:
        // R22 must name the separator cell twice: its plain selector is less specific than the
        // stripe rule R21, so without the tr.stripe form a striped row would recolour its
        // separators.
        return {"R1",   "R2b",  "R3",   "R4b",  "R5b",  "R19", "R20", "R21", "R22", "R23a", "R23b", "R23c", "R23d", "R23e",
                "R23f", "R24",  "R25",  "R26",  "R27",  "R30", "R13", "R14",  "R15",  "R16",  "R17"};
    case VD_MODE_TABLE:
        // R34 has to follow R33. Both match td.row_num with equal weight, R33 centring it and R34
        // aligning it right; swapped, row numbers would be centred.
        return {"R1", "R2c", "R3", "R5a", "R31", "R32", "R4a", "R7", "R8", "R9", "R10", "R33", "R34", "R11", "R12",
                "R13", "R14", "R15", "R16", "R17"};
    default: return {};
    }
}

// Groups the modes as RulesOf does, and the two must stay in step. Modes of one group share a
// file, so an edit to text.css shows in two-way, three-way and Git reports alike.
const char* FileOf(int iMode)
{
    switch (iMode) {
    case VD_MODE_TEXT:
    case VD_MODE_TEXT_3WAY:
    case VD_MODE_GIT: return "report/text.css";
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: return "report/binary.css";
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_3WAY:
    case VD_MODE_FOLDER_SYNC: return "report/folder.css";
    case VD_MODE_TABLE: return "report/table.css";
    default: return nullptr;
    }
}

// For example, R4a becomes three lines: "table.vd th.filename {" after six spaces, "padding-left:
// .3em;" after eight, and the closing brace after six.
std::string RuleText(const Rule& rule)
{
    std::string out;
    if (rule.oneLine)
        return std::string("      ") + rule.selectors.front() + " { " + rule.declarations.front() + ";}" + kCrLf;
    // The last selector opens the block, the ones before it end in a comma: R33 gives "table.vd
    // td.table_header," and then "table.vd td.row_num {".
    for (std::size_t i = 0; i < rule.selectors.size(); ++i)
        out += std::string("      ") + rule.selectors[i] + (i + 1 < rule.selectors.size() ? "," : " {") + kCrLf;
    // Indentation and semicolon are added once per declaration, which is why R8's pieces after its
    // first line bring their own indentation.
    for (const char* d : rule.declarations)
        out += std::string("        ") + d + ";" + kCrLf;
    return out + "      }" + kCrLf;
}

// The script behind the spaces/tabs switch: no-break spaces become middle dots and a tab's em spaces a
// guillemet and no-break spaces, and back on the next click.
constexpr const char* kSpacesTabsScript =
    "    <script>\r\n"
    "      toggled = false;\r\n"
    "      function toggle_spaces_tabs(tab_val) {\r\n"
    "        var tab_replacer = \"&raquo;\";\r\n"
    "        var tab_restorer = \"&emsp;\"\r\n"
    "        for (i = 1; i < tab_val; i++) {\r\n"
    "          tab_replacer += \"&nbsp;\";\r\n"
    "          tab_restorer += \"&emsp;\";\r\n"
    "        }\r\n"
    "        tab_replace = toggled ? tab_restorer : tab_replacer;\r\n"
    "        sp_char = toggled ? \"&nbsp;\" : \"&middot\";\r\n"
    "        var re_tab = (toggled) ? new RegExp(\"\xC2\xBB(?:&nbsp;){\" + (tab_val - 1) +\"}\", \"g\") : new "
    "RegExp(\"(?:\\u2003){\" + tab_val +\"}\", \"g\");\r\n"
    "        var re_spc = (toggled) ? new RegExp(\"\xC2\xB7\", \"g\") : new RegExp(\"&nbsp;\", \"g\");\r\n"
    "        var elems = document.getElementsByClassName(\"data\"), i;\r\n"
    "        for (i = 0; i < elems.length; i++) {\r\n"
    "          if (elems[i].childNodes.length) {\r\n"
    "            elems[i].innerHTML = elems[i].innerHTML.replace(re_spc, sp_char);\r\n"
    "            elems[i].innerHTML = elems[i].innerHTML.replace(re_tab, tab_replace);\r\n"
    "          }\r\n"
    "        }\r\n"
    "        toggled = toggled ? false : true;\r\n"
    "      }\r\n"
    "    </script>\r\n";

} // namespace

wxString ReportStyleSheetPath(int iMode)
{
    const char* file = FileOf(iMode);
    // A mode without a sheet ends here as an empty path, which GetCSSSection takes as its sign to
    // give up.
    return file ? korta_util::ReplaceVDSysFile(file) : wxString();
}

std::string DefaultReportStyleSheet(int iMode)
{
    std::string out;
    // An unknown mode has no ids, so the loop does not run and the text stays empty.
    for (const char* id : RulesOf(iMode))
        out += RuleText(Rules().at(id));
    return out;
}

// The text is appended only after the last check, so a false return leaves sOut as it was.
bool GetCSSSection(std::string& sOut, int iMode)
{
    const wxString name = ReportStyleSheetPath(iMode);
    if (name.empty())
        return false;
    const std::filesystem::path path(std::string(name.fn_str()));
    // Passed to the filesystem calls so that they report failure here instead of throwing. A
    // folder or default that could not be made shows up below, when the file cannot be read.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // Comes before the file is opened, as the report folder may not exist yet; one already
        // there is no error.
        std::filesystem::create_directories(path.parent_path(), error);
        // Put in place whole or not at all: a cut default would be kept as the user's own sheet for good.
        const std::string sheet = DefaultReportStyleSheet(iMode);
        korta_util::AtomicFile file(name, true);
        // Commit is reached only when opening and writing both succeeded.
        if (file.Open() && file.Write(sheet.data(), sheet.size()))
            file.Commit(-1, true);
    }
    // A default just written and a sheet the user edited are both read back from disk here, in
    // binary so that line breaks arrive unchanged.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The stream's state shows a file that could not be opened. An empty file leaves that state
    // good, so its text is tested as well.
    if (!in || text.str().empty())
        return false;
    // The sheet goes in as it stands, without added indentation; a default already ends with a
    // line break, so the closing tag starts its own line.
    sOut += std::string("    <style>") + kCrLf + text.str() + "    </style>" + kCrLf;
    // Has to list the same modes as the text group of RulesOf and FileOf.
    const bool textMode = iMode == VD_MODE_TEXT || iMode == VD_MODE_TEXT_3WAY || iMode == VD_MODE_GIT;
    if (textMode)
        sOut += kSpacesTabsScript;
    return true;
}
