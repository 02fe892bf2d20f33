// bench-options: starts the program without files and times its options dialog, each figure the median of
// SAMPLES runs but the first showing, and prints one line
//   first_show_ms show_ms page_switch_ms key_schemes_ms key_scheme_ms ok_unchanged_ms key_written_ms
// first_show_ms: Edit > Preferences to the dialog painted, the first time (the dialog is made then); show_ms: a
// later showing, after Cancel; page_switch_ms: one page of the thirteen brought up and painted; key_schemes_ms:
// the Key Mapping list of every command filled and painted in each of the five key schemes in turn, and
// key_scheme_ms one of them; ok_unchanged_ms: OK with nothing changed; key_written_ms: a free key assigned to a
// command and written into the commands file by Apply (the script gives each run the same commands file).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameSettings.h"
#include "BenchApp.h"
#include "BenchSteps.h"

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/KeyMapEntries.h"
#include "dialogs/ui/Configuration.h"

namespace {

using vdbench::MedianMs;

constexpr int kSamples = 20;

class OptionsBenchApp : public vdbench::BenchApp {
private:
    void OnIdle(wxIdleEvent& event) override
    {
        VeldaneXFrame* main = GetMainWindow();
        if (m_done || !main || !main->IsShown()) {
            event.RequestMore();
            return;
        }
        m_done = true;
        CallAfter([this] { Measure(); });
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            wxTheApp->Yield(true);
    }
    static void Button(Configuration& d, int id)
    {
        wxWindow* button = d.FindWindow(id);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    static void Scheme(Configuration& d, int scheme)
    {
        d.itemChoiceKeyMapMode->SetSelection(scheme);
        wxCommandEvent picked(wxEVT_CHOICE, d.itemChoiceKeyMapMode->GetId());
        picked.SetEventObject(d.itemChoiceKeyMapMode);
        picked.SetInt(scheme);
        d.itemChoiceKeyMapMode->GetEventHandler()->ProcessEvent(picked);
    }
    // Keys no command of the GNOME scheme holds, one per sample.
    static std::vector<wxString> FreeKeys(const Configuration& d)
    {
        std::vector<wxString> keys;
        for (const char* prefix : {"Ctrl+Alt+Shift+", "Alt+Shift+"})
            for (int n = 1; n <= 12 && static_cast<int>(keys.size()) < kSamples; ++n) {
                const wxString key = wxString(prefix) + "F" + std::to_string(n);
                if (korta_util::FindKeyHolder(d.m_listKeysObject, kKeysGnome, key) < 0)
                    keys.push_back(key);
            }
        return keys;
    }

    void Measure()
    {
        VeldaneXFrame* main = GetMainWindow();
        const auto shown = [main] {
            Configuration* d = main->Settings().GetPreferencesDialog();
            d->Update();
            Settle();
        };
        const auto open = [main](int) {
            wxCommandEvent preferences(wxEVT_MENU, ID_EDIT_PREFERENCES);
            main->GetEventHandler()->ProcessEvent(preferences);
        };
        const std::vector<double> first = vdbench::TimeSteps(1, false, open, shown);
        Configuration& d = *main->Settings().GetPreferencesDialog();
        const auto show = vdbench::TimeSteps(kSamples, false, [&](int i) {
            Button(d, wxID_CANCEL);
            Settle();
            open(i);
        }, shown);
        const auto painted = [&d] {
            d.Update();
            Settle();
        };
        const auto pages = vdbench::TimeSteps(kSamples * Configuration::kPageCount, false, [&d](int i) {
            d.m_cNoteBook->SetSelection(static_cast<size_t>(i % Configuration::kPageCount));
        }, painted);
        d.m_cNoteBook->SetSelection(Configuration::kPageKeyMapping);
        painted();
        const auto schemes = vdbench::TimeSteps(kSamples, false, [&d](int) {
            for (int scheme = kKeysKde; scheme <= kKeysMac; ++scheme)
                Scheme(d, scheme);
            Scheme(d, kKeysGnome);
        }, painted);
        // OK alone is timed; the showing after it is not.
        std::vector<double> unchanged;
        for (int i = 0; i < kSamples; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Button(d, wxID_OK);
            Settle();
            unchanged.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            open(i);
            shown();
        }
        d.m_cNoteBook->SetSelection(Configuration::kPageKeyMapping);
        const std::vector<wxString> keys = FreeKeys(d);
        const auto written = vdbench::TimeSteps(static_cast<int>(keys.size()), false, [&](int i) {
            d.itemListCmds->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, d.itemListCmds->GetId());
            selected.SetEventObject(d.itemListCmds);
            selected.m_itemIndex = i;
            d.itemListCmds->GetEventHandler()->ProcessEvent(selected);
            d.m_sPresNewKey->ChangeValue(keys[static_cast<size_t>(i)]);
            d.itemButtonKeyAssign->Enable();
            Button(d, d.itemButtonKeyAssign->GetId());
            Button(d, wxID_APPLY);
        }, painted);
        std::printf("%.1f %.1f %.2f %.1f %.1f %.2f %.1f\n", MedianMs(first), MedianMs(show), MedianMs(pages),
                    MedianMs(schemes), MedianMs(schemes) / 5.0, MedianMs(unchanged), MedianMs(written));
        Button(d, wxID_CANCEL);
        vdbench::ExitSettled();
    }

    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new OptionsBenchApp());
    return wxEntry(argc, argv);
}
