// Shortcut texts of five key-scheme variants: empty texts, the variant of a scheme, key names and the
// accelerators each scheme's variant makes.
#include "commands/ShortcutKeys.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

using namespace korta_util;

namespace {

// Modifier bits with the values of wxACCEL_ALT, wxACCEL_CTRL and wxACCEL_SHIFT. Rows join them
// with |, so Ctrl+Alt+Shift is 2 | 1 | 4 = 7.
constexpr int kAlt = 1, kCtrl = 2, kShift = 4;

// Starts from a fresh list on each call, so the size of the result tells whether this one text
// added an entry. The default id is the one the expected AccelKey of the table test carries.
std::list<AccelKey> Accels(int mode, const wxString& text, int id = 30001)
{
    std::list<AccelKey> list;
    AddShortCutToAccelList(mode, list, text, id);
    return list;
}

TEST(ShortcutKeys, AcceleratorsPerScheme)
{
    const struct {
        const char* name;
        const char* text;
        // Zero-based position of the variant between the colons: mode 4 takes Cmd+L from the first
        // text, while -1 and 5 fall outside the five and add nothing.
        int mode;
        // When false, no entry may be added, and flags and key are fillers that are not compared.
        bool any;
        int flags;
        // A wx key code or the character's own code. It is 0 when the text has modifiers but no
        // key; such an entry is still added.
        int key;
    } cases[] = {
        {"same key, Cmd form", "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", 0, true, kCtrl, 'L'},
        {"Cmd means Control", "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", 4, true, kCtrl, 'L'},
        {"function key", "F3:F3:F3:F3:Cmd+Shift+N", 2, true, 0, WXK_F3},
        {"fifth differs", "F3:F3:F3:F3:Cmd+Shift+N", 4, true, kCtrl | kShift, 'N'},
        {"fifth only, first scheme", "::::Cmd+,", 0, false, 0, 0},
        {"fifth only, fifth scheme", "::::Cmd+,", 4, true, kCtrl, ','},
        {"separators only", "::::", 3, false, 0, 0},
        {"empty", "", 0, false, 0, 0},
        {"no separator", "Ctrl+L", 0, false, 0, 0},
        {"lower-case modifiers", "ctrl+alt+shift+X::::", 0, true, kCtrl | kAlt | kShift, 'X'},
        {"lower-case key keeps its code", "Ctrl+l::::", 0, true, kCtrl, 'l'},
        {"four variants", "Ctrl+Alt+F:Ctrl+Alt+F:Ctrl+Alt+F:Cmd+Alt+F", 3, true, kCtrl | kAlt, 'F'},
        {"four variants, fifth scheme", "Ctrl+Alt+F:Ctrl+Alt+F:Ctrl+Alt+F:Cmd+Alt+F", 4, false, 0, 0},
        {"scheme below range", "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", -1, false, 0, 0},
        {"scheme above range", "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", 5, false, 0, 0},
        {"modifier only", "Ctrl+::::", 0, true, kCtrl, 0},
        {"tab", "Shift+TAB::::", 0, true, kShift, WXK_TAB},
        {"F12", "F12::::", 0, true, 0, WXK_F12},
        {"named arrow", "Alt+Right::::", 0, true, kAlt, WXK_RIGHT},
        {"named delete", "Delete::::", 0, true, 0, WXK_DELETE},
        {"keypad plus", "Ctrl+Add::::", 0, true, kCtrl, WXK_NUMPAD_ADD},
        {"keypad minus", "Ctrl+Subtract::::", 0, true, kCtrl, WXK_NUMPAD_SUBTRACT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::list<AccelKey> list = Accels(c.mode, c.text);
        // This has to be an ASSERT, because front() on an empty list is undefined. A mismatch ends
        // the whole test, so later rows do not run.
        ASSERT_EQ(list.size(), c.any ? 1u : 0u);
        if (c.any) {
            // The extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(list.front(), (AccelKey{c.flags, c.key, 30001}));
        }
    }
}

TEST(ShortcutKeys, EmptinessAndSchemeVariant)
{
    EXPECT_TRUE(IsKeyEmpty(""));
    EXPECT_TRUE(IsKeyEmpty("::::"));
    EXPECT_FALSE(IsKeyEmpty("::::Cmd+,"));
    EXPECT_FALSE(IsKeyEmpty("Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L"));
    // A group of five empty variants anywhere makes the text empty.
    EXPECT_TRUE(IsKeyEmpty("A:B:C:D:E:::::"));

    EXPECT_EQ(GetKeyString("Shift+F8:Shift+F8:F8:F8:Ctrl+Shift+P", 0), "Shift+F8");
    EXPECT_EQ(GetKeyString("Shift+F8:Shift+F8:F8:F8:Ctrl+Shift+P", 2), "F8");
    EXPECT_EQ(GetKeyString("Shift+F8:Shift+F8:F8:F8:Ctrl+Shift+P", 4), "Ctrl+Shift+P");
    EXPECT_EQ(GetKeyString("::::Cmd+,", 1), "");
    // Four variants only: mode 4 finds none and gives an empty string instead of falling back to
    // an earlier variant.
    EXPECT_EQ(GetKeyString("Ctrl+Alt+F:Ctrl+Alt+F:Ctrl+Alt+F:Cmd+Alt+F", 4), "");
    EXPECT_EQ(GetKeyString("Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", 5), "");
    EXPECT_EQ(GetKeyString("Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L", -1), "");
    // The last group of five decides.
    EXPECT_EQ(GetKeyString("A:B:C:D:E:F:G:H:I:J", 1), "G");

    EXPECT_EQ(GetKeyByString(nullptr), 0);
    EXPECT_EQ(GetKeyByString(L""), 0);
    // 76 and 44 are the character codes of L and the comma; 340 below is WXK_F1.
    EXPECT_EQ(GetKeyByString(L"L"), 76);
    EXPECT_EQ(GetKeyByString(L","), 44);
    EXPECT_EQ(GetKeyByString(L"F1"), 340);
    // Names are exact: a lower-case function key reads as its first letter.
    EXPECT_EQ(GetKeyByString(L"f1"), 'f');
}

TEST(ShortcutKeys, SameKeyTwiceGivesTwoEntriesInOrder)
{
    // One list takes both calls: the second entry is appended although its key is already there,
    // and the first stays in front.
    std::list<AccelKey> list;
    AddShortCutToAccelList(0, list, "Ctrl+L::::", 30001);
    AddShortCutToAccelList(0, list, "Ctrl+L::::", 30002);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().command, 30001);
    EXPECT_EQ(list.back().command, 30002);
}

} // namespace
