// A page given the theme's colours: the sheet goes last in its head, after the page's own style, or first where
// there is no head; for a view without style sheets a body tag follows the page's own. The page's own text is
// kept.
#include <gtest/gtest.h>

#include "foundation/display/PageColours.h"

namespace {

const vd::PageColours kDark{{0x31, 0x30, 0x2c}, {0xa3, 0x9f, 0x96}, {0xd7, 0xa6, 0x5f}};
const vd::PageColours kLight{{0xf5, 0xf5, 0xf5}, {0x44, 0x44, 0x44}, {0x2f, 0x6f, 0xd0}};

TEST(PageColours, TheSheetFollowsThePagesOwnStyleOrOpensAPageWithoutAHead)
{
    struct Case {
        const char* name;
        const char* page;
        const vd::PageColours& colours;
        const char* scheme;
        const char* before; // text the sheet must follow (empty: it opens the page)
        const char* after;  // text that must follow the sheet
    } cases[] = {
        {"head", "<html><head><style>body { color: #222; background: #f7f7f5; }</style></head><body>x</body></html>",
         kDark, "dark", "</style>", "</head><body>x</body></html>"},
        {"upper-case head", "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>x</BODY></HTML>", kLight, "light",
         "<TITLE>t</TITLE>", "</HEAD><BODY>x</BODY></HTML>"},
        {"no head", "<p>x</p>", kDark, "dark", "", "<p>x</p>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString page = vd::PageInColours(c.page, c.colours);
        const std::size_t sheet = page.find("<style>:root");
        ASSERT_NE(sheet, wxString::npos) << page;
        const std::size_t end = page.find("</style>", sheet);
        ASSERT_NE(end, wxString::npos);
        const wxString rules = page.substr(sheet, end - sheet);
        EXPECT_NE(rules.find(wxString("color-scheme: ") + c.scheme), wxString::npos) << rules;
        EXPECT_NE(rules.find("background: " + vd::CssColour(c.colours.background) + " !important"), wxString::npos)
            << rules;
        EXPECT_NE(rules.find("body * { color: " + vd::CssColour(c.colours.text) + " !important"), wxString::npos)
            << rules;
        EXPECT_NE(rules.find("a * { color: " + vd::CssColour(c.colours.link) + " !important"), wxString::npos) << rules;
        // The page around the sheet is the page as it was.
        const std::size_t afterSheet = page.find('\n', end) + 1;
        EXPECT_EQ(page.substr(0, sheet) + page.substr(afterSheet), wxString(c.page));
        EXPECT_TRUE(page.substr(0, sheet).EndsWith(c.before)) << page;
        EXPECT_TRUE(page.substr(afterSheet).StartsWith(c.after)) << page;
    }
    EXPECT_EQ(vd::CssColour({0, 15, 255}), "#000fff");
}

TEST(PageColours, TheThemesBodyTagFollowsThePagesOwnOrOpensAPageWithoutOne)
{
    const wxString tag = "<body bgcolor=\"#31302c\" text=\"#a39f96\" link=\"#d7a65f\">";
    struct Case {
        const char* name;
        const char* page;
        std::size_t at; // where the theme's tag goes
    } cases[] = {
        {"own colours", "<html><body bgcolor=\"#ffffff\" text=\"#000000\"><p>x</p></body></html>", 45},
        {"upper case", "<HTML><BODY>x</BODY></HTML>", 12},
        {"only a longer tag name", "<bodyguard>x", 0},
        {"no body", "<p>x</p>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString page(c.page);
        EXPECT_EQ(vd::PageBodyInColours(page, kDark), page.substr(0, c.at) + tag + page.substr(c.at));
    }
}

} // namespace
