// A session switched to a theme while the program runs looks as the same session in a program started in that
// theme: every window's colours, the themed scroll bars' colours, and what the scroll bars, maps, tab headers,
// tool bars and the status bar show on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/image.h>
#include <wx/scrolbar.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "SessionPageFixture.h"
#include "support/ScreenPixels.h"
#include "table/ui/TableCompareFrm.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "themes/ui/KortaComboBox.h"
#include "themes/ui/KortaControl.h"
#include "themes/ui/KortaListCtrl.h"
#include "themes/ui/KortaTreeCtrl.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace vdtest {
namespace {

std::string Html(const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).utf8_string(); }
std::string Html(const kortaThemes::Color& c) { return Html(kortaThemes::wxCol(c)); }

const kortaThemes::ThemedScrollbars* ThemedBarsOf(wxWindow* w)
{
    if (auto* c = dynamic_cast<kortaThemes::kortaControl*>(w))
        return &c->GetThemedScrollbars();
    if (auto* c = dynamic_cast<kortaThemes::kortaListCtrl*>(w))
        return &c->GetThemedScrollbars();
    if (auto* c = dynamic_cast<kortaThemes::kortaListBox*>(w))
        return &c->GetThemedScrollbars();
    if (auto* c = dynamic_cast<kortaThemes::kortaTreeCtrl*>(w))
        return &c->GetThemedScrollbars();
    if (auto* c = dynamic_cast<vdxTableCompareFrm*>(w))
        return &c->GetSideScrollTheme();
    return nullptr;
}

// Controls whose pixels are held to the started program's: they draw no text that a caret or a focus blinks in.
bool ComparedOnScreen(wxWindow* w)
{
    return dynamic_cast<wxScrollBar*>(w) || dynamic_cast<CListCtrlDiffMap*>(w) || dynamic_cast<wxAuiTabCtrl*>(w) ||
           dynamic_cast<wxAuiToolBar*>(w) || dynamic_cast<wxStatusBar*>(w);
}

// How many pixels of two grabs of one size differ at all.
long DifferingPixels(const wxImage& a, const wxImage& b)
{
    const long bytes = 3L * a.GetWidth() * a.GetHeight();
    long differing = 0;
    for (long i = 0; i < bytes; i += 3)
        if (a.GetData()[i] != b.GetData()[i] || a.GetData()[i + 1] != b.GetData()[i + 1] ||
            a.GetData()[i + 2] != b.GetData()[i + 2])
            ++differing;
    return differing;
}

// What one shown window of the main frame looks like.
struct Look {
    std::string colours;
    wxImage shown;
};

// Windows are named by their path of classes, names and fixed ids: a frame built afresh lays out its tool bars
// and side panes in the order the last one left them, so places among siblings do not match.
void Collect(wxWindow* w, const std::string& path, std::map<std::string, Look>& looks)
{
    if (!w->IsShownOnScreen())
        return;
    std::string name = path + "/" + typeid(*w).name() + ":" + w->GetName().utf8_string();
    if (w->GetId() >= 0)
        name += ":" + std::to_string(w->GetId());
    for (int twin = 2; looks.count(name); ++twin)
        name = name.substr(0, name.rfind('#')) + "#" + std::to_string(twin);
    Look& look = looks[name];
    // A combo's outline container lies wholly under its box: a theme change gives it the box's border colour,
    // a start the colour around it, and neither shows. What shows there is compared instead.
    const bool outline = dynamic_cast<kortaThemes::kortaComboBoxOutlineContainer*>(w) != nullptr;
    std::ostringstream colours;
    if (!outline)
        colours << "background " << Html(w->GetBackgroundColour()) << ", text " << Html(w->GetForegroundColour());
    if (const kortaThemes::ThemedScrollbars* bars = ThemedBarsOf(w))
        colours << ", scroll bars " << Html(bars->trough) << " " << Html(bars->thumb) << " "
                << Html(bars->thumbHovered);
    look.colours = colours.str();
    if (outline || ComparedOnScreen(w))
        look.shown = GrabScreen(w->GetScreenRect());
    for (wxWindow* child : w->GetChildren())
        if (!child->IsTopLevel())
            Collect(child, name, looks);
}

class ThemeSwitchLook : public SessionPageTest {
protected:
    std::vector<std::string> Session(const std::string& kind)
    {
        if (kind == "text") {
            std::string a, b;
            for (int i = 0; i < 300; ++i) {
                const std::string tail = std::string(i % 7 == 0 ? 300 : 20, 'x') + "\n";
                a += "line " + std::to_string(i) + tail;
                b += (i % 13 == 0 ? "changed " : "line ") + std::to_string(i) + tail;
            }
            return {Write("a.txt", a), Write("b.txt", b)};
        }
        if (kind == "table") {
            std::string a, b;
            for (int i = 0; i < 300; ++i) {
                std::string row;
                for (int c = 0; c < 30; ++c)
                    row += (c ? ",cell" : "cell") + std::to_string(i) + "_" + std::to_string(c);
                a += row + "\n";
                b += (i % 11 == 0 ? "x" : "") + row + "\n";
            }
            return {"-tb", Write("a.csv", a), Write("b.csv", b)};
        }
        for (const char* side : {"A", "B"}) {
            std::filesystem::create_directories(dir_.path() / side);
            for (int i = 0; i < 100; ++i)
                Write(std::string(side) + "/file" + std::to_string(i) + ".txt",
                      *side == 'B' && i % 9 == 0 ? "other\n" : "same\n");
        }
        return {"-d", "-r", (dir_.path() / "A").string(), (dir_.path() / "B").string()};
    }
    // Lets the native widgets finish the repaints a switch or a start queues.
    static void Settle()
    {
        for (int pass = 0; pass < 8; ++pass) {
            Pump();
            wxMilliSleep(40);
        }
    }
    std::map<std::string, Look> Looks()
    {
        Settle();
        std::map<std::string, Look> looks;
        Collect(frame_, "", looks);
        return looks;
    }
    // The frame as start-up builds it, in a fixed place, for the screens to compare.
    void NewFrame()
    {
        StartFrame();
        frame_->SetSize(0, 0, 1200, 900);
        Pump();
    }
};

TEST_F(ThemeSwitchLook, ASessionSwitchedToAThemeLooksAsOneStartedInIt)
{
    const struct {
        const char* from;
        const char* to;
    } switches[] = {{"Midnight", "Modern Light"}, {"Modern Light", "Midnight"}};
    for (const char* kind : {"text", "table", "folder"}) {
        const std::vector<std::string> args = Session(kind);
        for (const auto& s : switches) {
            SCOPED_TRACE(std::string(kind) + " session, " + s.from + " to " + s.to);
            NewFrame();
            SwitchTheme(s.from);
            ASSERT_NE(StartedFromCommandLine(args), nullptr);
            Settle();
            SwitchTheme(s.to);
            const std::map<std::string, Look> switched = Looks();
            // The same session in a program started in the theme: a main frame built afresh while it is current.
            DestroyFrame();
            NewFrame();
            ASSERT_NE(StartedFromCommandLine(args), nullptr);
            const std::map<std::string, Look> started = Looks();
            DestroyFrame();

            int grabbed = 0;
            for (const auto& [window, look] : started) {
                const auto seen = switched.find(window);
                ASSERT_NE(seen, switched.end()) << window;
                EXPECT_EQ(seen->second.colours, look.colours) << window;
                if (!look.shown.IsOk())
                    continue;
                ++grabbed;
                ASSERT_EQ(seen->second.shown.GetSize(), look.shown.GetSize()) << window;
                EXPECT_EQ(DifferingPixels(seen->second.shown, look.shown), 0) << window;
            }
            EXPECT_EQ(switched.size(), started.size());
            EXPECT_GE(grabbed, 4) << "the scroll bars, the tab rows, the tool bars and the status bar are on screen";
        }
    }
}

} // namespace
} // namespace vdtest
