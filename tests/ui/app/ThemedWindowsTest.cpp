// A theme picked from View > Themes re-themes the main window with a text session, the options dialog and the
// session properties dialog at once: every registered themed object holds the new theme's colours and shows
// them, no plain window of the dialogs keeps the toolkit's colours, and the labels read at 4.5:1 on screen
// wherever the theme's own colours allow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameSettings.h"
#include "PropertiesDriver.h"
#include "app/ui/MainFrameGitPanes.h"
#include "SessionPageFixture.h"
#include "app/ui/OutputPane.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "git/ui/GitHeaderCtrl.h"
#include "git/ui/GitListColours.h"
#include "git/ui/GitListCtrl.h"
#include "git/ui/GitPanes.h"
#include "support/Screenshot.h"
#include "themes/BuiltinThemes.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaChoice.h"
#include "themes/ui/KortaComboBox.h"
#include "themes/ui/KortaDockArt.h"
#include "themes/ui/KortaListCtrl.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/KortaStatusBar.h"
#include "themes/ui/KortaTabArt.h"
#include "themes/ui/KortaTextCtrl.h"
#include "themes/ui/KortaToolBarArt.h"
#include "themes/ui/KortaTreeCtrl.h"
#include "themes/DisabledColours.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace vdtest {
namespace {

using namespace kortaThemes;

// The first id of the View > Themes items, in library order.
constexpr int kFirstThemeCommand = 30287;
// The contrast every label should reach where its theme's colours allow it.
constexpr double kReadableContrast = 4.5;
// A check box's square and the space after it, left of its label.
constexpr int kCheckmarkRoom = 18;

double Luminance(const Color& c)
{
    auto channel = [](unsigned char v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r_) + 0.7152 * channel(c.g_) + 0.0722 * channel(c.b_);
}

double Contrast(const Color& a, const Color& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string Text(const Color& c)
{
    return c.GetString();
}

// Whether a themed object shows the colours a fresh load of the current theme gives its kind and index, and
// which kind it is. An empty answer is a match.
struct Verdict {
    std::string kind;
    std::string mismatch;
};

template <class Set>
Set Fresh(ThemableControl& object)
{
    return Set(object.GetThemeIndex());
}

std::string Differs(const char* what, const wxColour& shown, const Color& wanted)
{
    return FromWxCol(shown) == wanted ? std::string()
                                      : std::string(what) + " " + Text(FromWxCol(shown)) + " not " + Text(wanted);
}

std::string Differs(const char* what, const Color& held, const Color& wanted)
{
    return held == wanted ? std::string() : std::string(what) + " " + Text(held) + " not " + Text(wanted);
}

// An entry field shows its theme colours while enabled and them dimmed toward the panel while disabled.
std::string DiffersAsField(wxWindow* field, const Color& background, const Color& text)
{
    const bool enabled = field->IsEnabled();
    return Differs("background", field->GetBackgroundColour(),
                   enabled ? background : GetDisabledColor(field, background)) +
           Differs("text", field->GetForegroundColour(), enabled ? text : GetDisabledColor(field, text));
}

Verdict Check(ThemableControl& object)
{
    if (auto* w = dynamic_cast<kortaPanel*>(&object))
        return {"panel", Differs("background", w->GetBackgroundColour(),
                                 Fresh<ThemePropertyPanel>(object).color.background)};
    if (auto* w = dynamic_cast<kortaStaticText*>(&object)) {
        const Color text = Fresh<ThemePropertyStaticText>(object).color.text;
        return {"label", w->IsEnabled() ? Differs("text", w->GetForegroundColour(), text) : std::string()};
    }
    if (auto* w = dynamic_cast<kortaStaticBox*>(&object)) {
        const Color text = Fresh<ThemePropertyStaticBox>(object).color.text;
        return {"group box", w->IsEnabled() ? Differs("text", w->GetForegroundColour(), text) : std::string()};
    }
    if (auto* w = dynamic_cast<kortaTextCtrl*>(&object)) {
        const ThemePropertyTextCtrl fresh = Fresh<ThemePropertyTextCtrl>(object);
        return {"text control", DiffersAsField(w, fresh.color.background, fresh.color.text)};
    }
    if (auto* w = dynamic_cast<kortaComboBox*>(&object)) {
        const ThemePropertyComboBox fresh = Fresh<ThemePropertyComboBox>(object);
        return {"combo box", DiffersAsField(w, fresh.color.background, fresh.color.text)};
    }
    if (auto* w = dynamic_cast<kortaListCtrl*>(&object)) {
        const ThemePropertyListCtrl fresh = Fresh<ThemePropertyListCtrl>(object);
        return {"list", Differs("background", w->GetBackgroundColour(), fresh.color.background.normal) +
                            Differs("text", w->GetTextColour(), fresh.color.text.normal)};
    }
    if (auto* w = dynamic_cast<kortaTreeCtrl*>(&object))
        return {"tree", Differs("background", w->GetBackgroundColour(),
                                Fresh<ThemePropertyTreeCtrl>(object).color.background.normal)};
    if (dynamic_cast<kortaButton*>(&object) || dynamic_cast<kortaBitmapButton*>(&object))
        return {"button",
                Differs("text", static_cast<ThemePropertyButton&>(object.GetThemeProperty()).color.text.normal,
                        Fresh<ThemePropertyButton>(object).color.text.normal)};
    if (dynamic_cast<kortaCheckBox*>(&object))
        return {"check box", Differs("text", static_cast<ThemePropertyCheckbox&>(object.GetThemeProperty()).color.text,
                                     Fresh<ThemePropertyCheckbox>(object).color.text)};
    if (dynamic_cast<kortaRadioButton*>(&object))
        return {"radio button",
                Differs("text", static_cast<ThemePropertyRadioButton&>(object.GetThemeProperty()).color.text,
                        Fresh<ThemePropertyRadioButton>(object).color.text)};
    if (dynamic_cast<kortaChoice*>(&object))
        return {"choice", Differs("background",
                                  static_cast<ThemePropertyComboBox&>(object.GetThemeProperty()).color.background,
                                  Fresh<ThemePropertyComboBox>(object).color.background)};
    if (dynamic_cast<kortaStatusBar*>(&object))
        return {"status bar",
                Differs("gradient",
                        static_cast<ThemePropertyStatusBar&>(object.GetThemeProperty()).gradient.background.to_,
                        Fresh<ThemePropertyStatusBar>(object).gradient.background.to_)};
    if (auto* art = dynamic_cast<kortaTabArt*>(&object))
        return {"tab art", Differs("strip", art->GetTabTheme().gradient.background.to_,
                                   Fresh<ThemePropertyTabArt>(object).gradient.background.to_)};
    if (auto* art = dynamic_cast<kortaDockArt*>(&object))
        return {"dock art", Differs("caption", art->GetDockTheme().gradient.caption.background.to_,
                                    Fresh<ThemePropertyDockArt>(object).gradient.caption.background.to_)};
    if (auto* art = dynamic_cast<kortaToolBarArt*>(&object))
        return {"toolbar art", Differs("background", art->GetThemePropertyToolBarArt().gradient.background.to_,
                                       Fresh<ThemePropertyToolBarArt>(object).gradient.background.to_)};
    return {"other", {}};
}

// A window and everything in it, for the walks below.
void ForEachWindow(wxWindow* window, const std::function<void(wxWindow*)>& visit)
{
    visit(window);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            ForEachWindow(child, visit);
}

bool InsideThemedControl(wxWindow* window, wxWindow* top)
{
    for (wxWindow* p = window->GetParent(); p && p != top; p = p->GetParent())
        if (dynamic_cast<ThemableControl*>(p) && !dynamic_cast<kortaPanel*>(p) && !dynamic_cast<kortaStaticBox*>(p))
            return true;
    return false;
}

// A list's or tree's own parts (its rows window, its column titles) are coloured by the list, as a field.
bool InsideList(wxWindow* window, wxWindow* top)
{
    for (wxWindow* p = window->GetParent(); p && p != top; p = p->GetParent())
        if (dynamic_cast<wxListCtrl*>(p) || dynamic_cast<wxTreeCtrl*>(p))
            return true;
    return false;
}

// One label's contrast: what the theme's colours give and what the screen shows.
struct LabelContrast {
    wxString label;
    double tabulated = 0;
    double measured = 0;
};

// The colour most pixels of the rectangle have, and the one farthest from it in contrast.
LabelContrast Measure(const wxImage& screen, const wxRect& rect)
{
    std::map<unsigned, int> counts;
    const wxRect r = rect.Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
    for (int y = r.y; y < r.GetBottom(); ++y)
        for (int x = r.x; x < r.GetRight(); ++x)
            ++counts[(screen.GetRed(x, y) << 16) | (screen.GetGreen(x, y) << 8) | screen.GetBlue(x, y)];
    LabelContrast result;
    if (counts.empty())
        return result;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const Color bg(most->first >> 16, (most->first >> 8) & 0xff, most->first & 0xff);
    for (const auto& [rgb, n] : counts)
        result.measured = std::max(result.measured, Contrast(bg, Color(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff)));
    return result;
}

class ThemedWindows : public SessionPageTest {
protected:
    std::vector<std::string> ThemeNames() const
    {
        std::vector<std::string> names;
        for (const auto& item : ThemeLibrary::Get())
            names.push_back(item->name_);
        return names;
    }
    void Pick(size_t index)
    {
        Command(kFirstThemeCommand + static_cast<int>(index));
        Pump();
    }
    // Every registered object against a fresh load of the current theme; the kinds seen, counted.
    std::map<std::string, int> CheckRegistry(const std::string& theme)
    {
        std::map<std::string, int> kinds;
        for (ThemableControl* object : ThemableControl::Registered()) {
            const Verdict v = Check(*object);
            ++kinds[v.kind];
            EXPECT_EQ(v.mismatch, "") << theme << ": a " << v.kind;
        }
        return kinds;
    }
    // A dialog's plain windows take the theme's dialog colours too, its plain entry fields and lists the
    // input-field colours.
    static void CheckPlainWindows(wxWindow* top, const std::string& theme)
    {
        const Color background = ThemePropertyPanel(ThemePropertyPanel::PF_NONDOCKABLE).color.background;
        const ThemePropertyTextCtrl field(ThemePropertyTextCtrl::DEFAULT);
        ForEachWindow(top, [&](wxWindow* w) {
            if (dynamic_cast<ThemableControl*>(w) || InsideThemedControl(w, top) || InsideList(w, top))
                return;
            const bool isField = dynamic_cast<wxTextCtrl*>(w) || dynamic_cast<wxListBox*>(w) ||
                                 dynamic_cast<wxListCtrl*>(w) || dynamic_cast<wxTreeCtrl*>(w);
            EXPECT_EQ(isField ? DiffersAsField(w, field.color.background, field.color.text)
                              : Differs("background", w->GetBackgroundColour(), background),
                      "")
                << theme << ": " << w->GetClassInfo()->GetClassName() << " \"" << w->GetName() << "\"";
        });
    }
    wxImage Grab(const std::string& name)
    {
        TakeScreenshot(name);
        const std::string path = (dir_.path() / "screen.png").string();
        EXPECT_EQ(std::system(("import -window root '" + path + "'").c_str()), 0);
        return wxImage(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    }
    // The labels, check boxes and buttons of the window shown on screen, their contrast tabulated from their
    // colour sets and measured from the screenshot.
    static std::vector<LabelContrast> Contrasts(wxWindow* top, const wxImage& screen)
    {
        std::vector<LabelContrast> out;
        ForEachWindow(top, [&](wxWindow* w) {
            if (!w->IsShownOnScreen() || !w->IsEnabled() || w->GetLabel().Trim().empty())
                return;
            Color text, background = GetParentPanelBgColor(w);
            // Only the label's own area is measured: a box, circle or border beside it must not stand in for it.
            wxRect area = w->GetScreenRect();
            if (auto* label = dynamic_cast<kortaStaticText*>(w)) {
                text = FromWxCol(label->GetForegroundColour());
            } else if (auto* check = dynamic_cast<kortaCheckBox*>(w)) {
                text = static_cast<ThemePropertyCheckbox&>(check->GetThemeProperty()).color.text;
                area.x += kCheckmarkRoom;
                area.width -= kCheckmarkRoom;
            } else if (auto* button = dynamic_cast<kortaButton*>(w)) {
                const auto& set = static_cast<ThemePropertyButton&>(button->GetThemeProperty());
                text = set.color.text.normal;
                background = set.gradient.background.normal.Average();
                area.Deflate(2);
            } else {
                return;
            }
            if (area.width <= 0)
                return;
            LabelContrast c = Measure(screen, area);
            c.label = w->GetLabel();
            c.tabulated = Contrast(text, background);
            out.push_back(c);
        });
        return out;
    }
    // Expects every label to read at the readable contrast where its colours allow it; names those they do not.
    static void ExpectReadable(const std::vector<LabelContrast>& labels, const std::string& where,
                               std::set<std::string>& belowInTheme)
    {
        EXPECT_FALSE(labels.empty()) << where;
        for (const LabelContrast& c : labels) {
            if (c.tabulated < kReadableContrast) {
                belowInTheme.insert(where + ": \"" + c.label.utf8_string() + "\" " + std::to_string(c.tabulated));
                continue;
            }
            EXPECT_GE(c.measured, kReadableContrast) << where << ": \"" << c.label << "\", the theme gives "
                                                     << c.tabulated;
        }
    }
};

TEST_F(ThemedWindows, EveryBuiltInThemeReachesEveryThemedWindowAtOnce)
{
    const std::string a = Write("a.txt", "one\ntwo\nthree\n");
    const std::string b = Write("b.txt", "one\nTWO\nthree\nfour\n");
    StartFrame();
    // The output pane's lists are the frame's themed lists; the pane makes them when first shown.
    ASSERT_NE(frame_->DockedPanes().GetOutputPane()->GetOutputList(), nullptr);
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({a, b}, page), nullptr);
    frame_->Settings().ShowConfigurations(0);
    Pump();
    Configuration* options = frame_->Settings().GetPreferencesDialog();
    ASSERT_NE(options, nullptr);

    const std::vector<std::string> names = ThemeNames();
    // This program's built-in themes: every embedded one but the sibling editor's Twilight.
    ASSERT_EQ(names.size(), BuiltinThemeTexts().size() - 1);
    std::set<std::string> below;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        Pick(i);
        ASSERT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, names[i]);
        const std::map<std::string, int> kinds = CheckRegistry(names[i]);
        for (const char* kind : {"panel", "label", "text control", "combo box", "list", "button", "check box",
                                 "radio button", "status bar", "tab art", "dock art", "toolbar art"})
            EXPECT_GT(kinds.count(kind) ? kinds.at(kind) : 0, 0) << "no themed " << kind << " in the windows";
        CheckPlainWindows(options, names[i]);

        options->Raise();
        ASSERT_TRUE(PumpUntil([&] { return options->IsShownOnScreen(); }));
        Pump();
        const wxImage dialog = Grab("options-" + names[i]);
        ASSERT_TRUE(dialog.IsOk());
        ExpectReadable(Contrasts(options, dialog), names[i] + " options", below);

        options->Hide();
        Pump();
        const wxImage main = Grab("main-" + names[i]);
        ASSERT_TRUE(main.IsOk());
        const std::vector<LabelContrast> status = {
            [&] {
                auto* bar = frame_->GetStatusBar();
                wxRect field;
                bar->GetFieldRect(0, field);
                LabelContrast c = Measure(main, wxRect(bar->ClientToScreen(field.GetPosition()), field.GetSize()));
                const auto& set = static_cast<ThemePropertyStatusBar&>(
                    dynamic_cast<ThemableControl*>(bar)->GetThemeProperty());
                c.label = "status";
                c.tabulated = Contrast(set.color.text, set.gradient.background.Average());
                return c;
            }()};
        if (!frame_->GetStatusBar()->GetStatusText(0).empty())
            ExpectReadable(status, names[i] + " main window", below);
        options->Show();
        Pump();
    }
    for (const std::string& line : below)
        std::cout << "below " << kReadableContrast << ":1 in the theme's own colours: " << line << "\n";
}

TEST_F(ThemedWindows, TheSessionPropertiesDialogIsThemedInEveryBuiltInTheme)
{
    const std::string a = Write("a.txt", "one\n");
    const std::string b = Write("b.txt", "two\n");
    StartFrame();
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({a, b}, page), nullptr);
    const std::vector<std::string> names = ThemeNames();
    std::set<std::string> below;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        Pick(i);
        bool seen = false;
        {
            PropertiesDriver script([&](Props& dlg) {
                seen = true;
                PumpUntil([&] { return dlg.IsShownOnScreen(); });
                Pump();
                for (ThemableControl* object : ThemableControl::Registered())
                    EXPECT_EQ(Check(*object).mismatch, "") << names[i] << ": a " << Check(*object).kind;
                CheckPlainWindows(&dlg, names[i]);
                const wxImage screen = Grab("session-properties-" + names[i]);
                if (screen.IsOk())
                    ExpectReadable(Contrasts(&dlg, screen), names[i] + " session properties", below);
                PropertiesDriver::Click(dlg, Props::kIdCancel);
            });
            Command(ID_SESSION_PROPERTIES);
        }
        EXPECT_TRUE(seen);
    }
    for (const std::string& line : below)
        std::cout << "below " << kReadableContrast << ":1 in the theme's own colours: " << line << "\n";
}

TEST_F(ThemedWindows, TheGitPanesListsTakeTheThemeSwitchedTo)
{
    StartFrame();
    // The panes show only with the integration on.
    vdConfig::Instance()->SetGit(true);
    struct GitOff {
        ~GitOff() { vdConfig::Instance()->SetGit(false); }
    } gitOff;
    const std::vector<std::string> names = ThemeNames();
    const auto pick = [&](const char* theme) {
        const auto at = std::find(names.begin(), names.end(), theme);
        ASSERT_NE(at, names.end());
        Pick(static_cast<size_t>(at - names.begin()));
    };
    // One pane shows in the theme switched to before, the other in the one the frame started with.
    Command(ID_GIT_SHOW_REPOS);
    pick("Modern Light");
    Command(ID_GIT_SHOW_CONFLICTS);
    std::vector<wxWindow*> themed;
    for (wxWindow* pane : {static_cast<wxWindow*>(frame_->GitPanes().GetGitRepositoriesPane()),
                           static_cast<wxWindow*>(frame_->GitPanes().GetGitConflictsPane())}) {
        ASSERT_NE(pane, nullptr);
        for (wxWindow* child : pane->GetChildren())
            if (dynamic_cast<CVDGitListCtrl*>(child) || dynamic_cast<CVDGitHeaderCtrl*>(child))
                themed.push_back(child);
    }
    ASSERT_EQ(themed.size(), 4u) << "a list and its header in each pane";
    // As they were made (in Modern Light now), then after each switch: on the docked panes' background.
    for (const char* theme : {"", "Midnight", "Modern Light"}) {
        SCOPED_TRACE(*theme ? theme : "as made");
        if (*theme)
            pick(theme);
        const wxColour panel = stGitListColours::Current().panel;
        for (wxWindow* window : themed)
            EXPECT_EQ(window->GetBackgroundColour(), panel) << window->GetClassInfo()->GetClassName();
    }
}

} // namespace
} // namespace vdtest
