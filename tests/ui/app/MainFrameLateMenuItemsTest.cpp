// The menu bar's items are made after the window's first paint: keys pressed before then run their commands
// once, and what was checked, found or switched before then leaves the bar as a frame whose items were made at
// once has it.
#include <cctype>
#include <chrono>
#include <map>
#include <sstream>
#include <string>

#include <gtk/gtk.h>

#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "MainFrameFixture.h"
#include "ProcessWindows.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameEditCommands.h"
#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "commands/CommandObject.h"
#include "commands/CommandTable.h"
#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "commands/ui/MainMenus.h"
#include "foundation/compare/CompareMode.h"

namespace vdtest {
namespace {

// Everything the bar shows of its items, menu by menu in order (the ids the toolkit gives submenus left out).
void Dump(std::ostream& out, const wxMenu& menu, const std::string& indent)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        out << indent;
        if (item->IsSeparator()) {
            out << "----\n";
            continue;
        }
        out << item->GetItemLabel() << " | " << item->GetHelp() << " | kind " << item->GetKind() << " | "
            << (item->IsEnabled() ? "on" : "off");
        if (item->IsCheckable())
            out << (item->IsChecked() ? " checked" : " unchecked");
        const wxBitmap bitmap = item->GetBitmap();
        out << " | picture " << (bitmap.IsOk() ? bitmap.GetWidth() : 0);
        if (const wxMenu* sub = item->GetSubMenu()) {
            out << "\n";
            Dump(out, *sub, indent + "  ");
        } else {
            out << " | id " << item->GetId() << "\n";
        }
    }
}

std::string Dump(wxMenuBar* bar)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) {
        out << "[" << bar->GetMenuLabel(i) << (bar->IsEnabledTop(i) ? "" : " off") << "]\n";
        Dump(out, *bar->GetMenu(i), "  ");
    }
    return out.str();
}

// The frame built and shown as at start-up, its event loop not run yet: nothing has made the items.
VeldaneXFrame* BuildFrame()
{
    VeldaneXFrame* frame = VeldaneXFrame::GetInstance();
    frame->Show();
    frame->SetAppStarted();
    return frame;
}

class MenuItemsMadeLate : public SessionPageTest {
protected:
    void CommandNow(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        frame_->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(MenuItemsMadeLate, StepsBeforeTheItemsAreMadeLeaveTheBarAsItemsMadeAtOnce)
{
    struct Scenario {
        const char* what;
        std::function<void(VeldaneXFrame&)> steps;
        bool madeBySteps; // the steps ask for the items themselves
    };
    const auto command = [this](int id) { CommandNow(id); };
    const Scenario scenarios[] = {
        {"sessions opened and modes switched",
         [&](VeldaneXFrame&) {
             command(ID_SESSION_NEW_SESSION_FOLDER);
             command(ID_SESSION_NEW_SESSION_TEXT_MODE);
             command(ID_MODE_BINARY_FAST);
             command(ID_MODE_TEXT_MODE_THREE_WAY);
             command(ID_SESSION_NEW_SESSION_TABLE);
         },
         false},
        {"an item checked",
         [&](VeldaneXFrame& frame) {
             command(ID_SESSION_NEW_SESSION_TEXT_MODE);
             frame.EditCommands().UpdateViewModePage(2);
             command(ID_MODE_FOLDER);
         },
         true},
        {"a menu found",
         [&](VeldaneXFrame& frame) {
             command(ID_SESSION_NEW_SESSION_FOLDER);
             EXPECT_NE(frame.Menus().FindToolbarsMenu(), nullptr);
             command(ID_SESSION_NEW_SESSION_BINARY_FAST);
         },
         true},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.what);
        std::string bars[2];
        for (const bool atOnce : {true, false}) {
            frame_ = BuildFrame();
            ASSERT_FALSE(frame_->MenuItemsMade());
            if (atOnce)
                frame_->Menus().MenuBarWithItems();
            s.steps(*frame_);
            if (!atOnce) {
                EXPECT_EQ(frame_->MenuItemsMade(), s.madeBySteps);
            }
            bars[atOnce] = Dump(frame_->Menus().MenuBarWithItems());
            DestroyFrame();
        }
        EXPECT_EQ(bars[false], bars[true]);
    }
}

TEST_F(MenuItemsMadeLate, AnItemCheckedBeforeTheItemsAreMadeShowsChecked)
{
    frame_ = BuildFrame();
    CommandNow(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_FALSE(frame_->MenuItemsMade());
    frame_->EditCommands().UpdateViewModePage(3);
    ASSERT_TRUE(frame_->MenuItemsMade());
    wxMenuBar* bar = frame_->GetMenuBar();
    ASSERT_NE(bar->FindItem(ID_VIEW_MATCHING), nullptr);
    EXPECT_TRUE(bar->FindItem(ID_VIEW_MATCHING)->IsChecked());
    EXPECT_FALSE(bar->FindItem(ID_VIEW_ALL)->IsChecked());
    // The mode steps asked for before ran on the made bar: the text session's mark and its Merge menu.
    EXPECT_TRUE(bar->FindItem(ID_MODE_TEXT_MODE)->IsChecked());
    EXPECT_NE(bar->FindMenu("Merge"), wxNOT_FOUND);
}

// The key of an item, as wxUIActionSimulator presses it.
struct Key {
    int id;
    int keyCode;
    int modifiers;
};

Key KeyOf(const MenuEntry& entry)
{
    wxAcceleratorEntry accel;
    accel.FromString(ToolkitKeyText(entry.label.AfterFirst('\t')));
    const int flags = accel.GetFlags();
    return {entry.commandId, accel.GetKeyCode(),
            ((flags & wxACCEL_CTRL) ? wxMOD_CONTROL : 0) | ((flags & wxACCEL_ALT) ? wxMOD_ALT : 0) |
                ((flags & wxACCEL_SHIFT) ? wxMOD_SHIFT : 0)};
}

// The key of the command's item and whether the item is in a submenu, found in entries at that depth.
bool FindKey(const std::vector<MenuEntry>& entries, int id, int depth, Key* key, bool* inSubmenu)
{
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntry::kSubmenu && FindKey(e.children, id, depth + 1, key, inSubmenu))
            return true;
        if (e.kind == MenuEntry::kCommand && e.commandId == id && e.label.Contains('\t')) {
            *key = KeyOf(e);
            *inSubmenu = depth > 0;
            return true;
        }
    }
    return false;
}

// A frame on screen whose items wait for a compare on its way to the screen, here for as long as the test takes.
class MenuItemsHeldBack : public MainFrameTest {
protected:
    void SetUp() override
    {
        InitCommandStrings();
        frame_ = BuildFrame();
        frame_->HoldMenuItemsBackAtMost(std::chrono::hours(1));
        vdOpenSession* opened = nullptr;
        frame_->NewSessionMode(VD_MODE_TEXT, -1, 0, &opened, -1);
        session_ = dynamic_cast<TestSessionFrame*>(opened);
        ASSERT_NE(session_, nullptr);
        session_->StartWorker();
        frame_->Raise();
        frame_->SetFocus();
        Pump();
        ASSERT_TRUE(frame_->AnyResultPending());
        ASSERT_FALSE(frame_->MenuItemsMade());
    }
    void TearDown() override
    {
        if (session_)
            session_->StopWorker();
    }

    TestSessionFrame* session_ = nullptr;
};

// The key of the command's item in the built-in bar, as the frame's key scheme names it.
Key BuiltInKey(int id, bool* inSubmenu)
{
    const MenuBarDefinition builtIn = korta_util::ReadMenuBarDefinition(
        korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8), korta_util::CommandObjectsFromTable(),
        vdConfig::Instance()->KeyMapMode(), "built-in");
    Key key{};
    for (const MenuEntry& top : builtIn.menus)
        if (FindKey(top.children, id, 0, &key, inSubmenu))
            break;
    return key;
}

TEST_F(MenuItemsHeldBack, AKeyPressedBeforeTheItemsAreMadeRunsItsCommandOnce)
{
    // A menu's own item and a submenu's; Shift named, so that the simulated letter is the one the key names.
    const std::pair<int, bool> commands[] = {{ID_VIEW_OUTPUT_WINDOW, false}, {ID_SESSION_NEW_SESSION_TEXT_MODE, true}};
    Key keys[2] = {};
    for (std::size_t i = 0; i < 2; ++i) {
        bool inSubmenu = false;
        keys[i] = BuiltInKey(commands[i].first, &inSubmenu);
        ASSERT_EQ(keys[i].id, commands[i].first);
        ASSERT_EQ(inSubmenu, commands[i].second) << keys[i].id;
        ASSERT_NE(keys[i].modifiers & wxMOD_SHIFT, 0) << keys[i].id;
    }
    std::map<int, int> reached;
    for (const Key& key : keys)
        frame_->Bind(wxEVT_MENU, [&reached](wxCommandEvent& e) { ++reached[e.GetId()]; }, key.id);

    wxUIActionSimulator sim;
    for (int round = 1; round <= 2; ++round) {
        for (const Key& key : keys) {
            SCOPED_TRACE(testing::Message() << "command " << key.id << ", round " << round);
            sim.Char(key.keyCode, key.modifiers);
            EXPECT_TRUE(PumpUntil([&] { return reached[key.id] >= round; }));
            EXPECT_TRUE(frame_->MenuItemsMade());
            Pump();
            EXPECT_EQ(reached[key.id], round) << "each press runs the command once";
        }
    }
}

// Right after the window shows no child may have the focus yet: the key reaches only the window itself.
TEST_F(MenuItemsHeldBack, AKeyPressedBeforeAnyChildHasTheFocusRunsItsCommand)
{
    bool inSubmenu = false;
    const Key key = BuiltInKey(ID_VIEW_OUTPUT_WINDOW, &inSubmenu);
    ASSERT_EQ(key.id, ID_VIEW_OUTPUT_WINDOW);
    int reached = 0;
    frame_->Bind(wxEVT_MENU, [&reached](wxCommandEvent&) { ++reached; }, key.id);
    GtkWindow* window = GTK_WINDOW(frame_->GetHandle());
    gtk_window_set_focus(window, nullptr);
    Pump();
    ASSERT_EQ(gtk_window_get_focus(window), nullptr);
    wxUIActionSimulator sim;
    sim.Char(key.keyCode, key.modifiers);
    EXPECT_TRUE(PumpUntil([&] { return reached >= 1; })) << "the key was lost";
    EXPECT_TRUE(frame_->MenuItemsMade());
    Pump();
    EXPECT_EQ(reached, 1) << "the press runs the command once";
}

// A key as the display's key names spell it ("ctrl+shift+o"): a letter or digit with its modifiers.
std::string KeyNames(const Key& key)
{
    std::string names;
    if (key.modifiers & wxMOD_CONTROL)
        names += "ctrl+";
    if (key.modifiers & wxMOD_ALT)
        names += "alt+";
    if (key.modifiers & wxMOD_SHIFT)
        names += "shift+";
    return names + static_cast<char>(std::tolower(key.keyCode));
}

// Items made while a key is already on its way (the window's first paint makes them, a key comes in the same
// frame): the window's key table is made again at once, not at the toolkit's next idle, which comes after the key.
TEST_F(MenuItemsHeldBack, AKeyComingJustAfterTheItemsAreMadeRunsItsCommand)
{
    bool inSubmenu = false;
    const Key key = BuiltInKey(ID_VIEW_OUTPUT_WINDOW, &inSubmenu);
    ASSERT_EQ(key.id, ID_VIEW_OUTPUT_WINDOW);
    int reached = 0;
    frame_->Bind(wxEVT_MENU, [&reached](wxCommandEvent&) { ++reached; }, key.id);
    frame_->Menus().MenuBarWithItems();
    ASSERT_TRUE(frame_->MenuItemsMade());
    // The press reaches the window's input before anything else runs here: the simulator's key would give the
    // toolkit's idle steps their turn first.
    ASSERT_TRUE(PressKey(::getpid(), KeyNames(key)));
    EXPECT_TRUE(PumpUntil([&] { return reached >= 1; })) << "the key was lost";
    Pump();
    EXPECT_EQ(reached, 1) << "the press runs the command once";
}

void CountItemsAtShow(GtkWidget* menu, gpointer count)
{
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    *static_cast<int*>(count) = static_cast<int>(g_list_length(children));
    g_list_free(children);
}

TEST_F(MenuItemsHeldBack, AMenuTitleClickedBeforeTheItemsAreMadeOpensWithItsItems)
{
    wxMenuBar* bar = frame_->GetMenuBar();
    const int index = bar->FindMenu("View");
    ASSERT_NE(index, wxNOT_FOUND);
    wxMenu* view = bar->GetMenu(index);
    ASSERT_EQ(view->GetMenuItemCount(), 0u);
    int itemsAtShow = -1;
    const gulong shown = g_signal_connect(view->m_menu, "show", G_CALLBACK(CountItemsAtShow), &itemsAtShow);
    // The title's middle on the screen.
    GtkWidget* title = view->m_owner;
    GtkWidget* top = gtk_widget_get_toplevel(title);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(gtk_widget_translate_coordinates(title, top, gtk_widget_get_allocated_width(title) / 2,
                                                 gtk_widget_get_allocated_height(title) / 2, &x, &y));
    int originX = 0;
    int originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);

    wxUIActionSimulator sim;
    sim.MouseMove(originX + x, originY + y);
    Pump();
    sim.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return gtk_widget_get_mapped(view->m_menu) != FALSE; }));
    EXPECT_TRUE(frame_->MenuItemsMade());
    EXPECT_GT(view->GetMenuItemCount(), 5u);
    EXPECT_EQ(itemsAtShow, static_cast<int>(view->GetMenuItemCount())) << "the menu opened with its items";
    g_signal_handler_disconnect(view->m_menu, shown);
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !gtk_widget_get_mapped(view->m_menu); }));
}

TEST_F(MenuItemsHeldBack, OnlyAPressOnTheDisplayMakesTheItems)
{
    // The presses the program makes itself (a shown result's click into its pane) open no menu: the items wait.
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN}) {
        wxMouseEvent press(type);
        press.SetEventObject(session_);
        session_->GetEventHandler()->ProcessEvent(press);
        Pump();
        EXPECT_FALSE(frame_->MenuItemsMade()) << "event type " << type;
    }
    // The user's press on the session makes them before it is handled.
    const wxRect area = session_->GetScreenRect();
    const wxPoint middle(area.x + area.width / 2, area.y + area.height / 2);
    wxWindow* target = wxFindWindowAtPoint(middle);
    ASSERT_NE(target, nullptr);
    bool madeAtPress = false;
    target->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& e) {
        madeAtPress = frame_->MenuItemsMade();
        e.Skip();
    });
    wxUIActionSimulator sim;
    sim.MouseMove(middle);
    Pump();
    sim.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return madeAtPress; }));
}

TEST_F(MenuItemsHeldBack, ALongCompareHoldsTheItemsBackOnlyUpToItsLimit)
{
    frame_->HoldMenuItemsBackAtMost(std::chrono::milliseconds(50));
    EXPECT_TRUE(PumpUntil([&] { return frame_->MenuItemsMade(); }));
    EXPECT_TRUE(frame_->AnyResultPending());
    EXPECT_NE(frame_->GetMenuBar()->FindItem(ID_VIEW_OUTPUT_WINDOW), nullptr);
}

} // namespace
} // namespace vdtest
