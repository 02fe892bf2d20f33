// bench-menus (run by bench/options.sh): starts the program without files and times its menu customisation, each
// figure the median of SAMPLES runs, and prints one line
//   shown_ms ok_ms
// shown_ms: "Customize Menus" to the dialog painted with the default menus (the commands file read again, the
// tree and both lists filled); ok_ms: OK after an edit to the menu bar made again from the written files.
#include <chrono>
#include <cstdio>
#include <vector>

#include <wx/modalhook.h>
#include <wx/treectrl.h>

#include "BenchApp.h"
#include "BenchSteps.h"

#include "app/ui/MainFrameMenus.h"
#include "app/ui/MenuBarCfg.h"

namespace {

using Clock = std::chrono::steady_clock;
using vdbench::MedianMs;

constexpr int kSamples = 20;

using vdbench::Seconds;
using vdbench::Settle;

// Once the dialog's modal loop runs: the time it is painted, then an edit (the first menu moved up, which keeps
// its place but counts as a change) and OK.
class EditThenOk : public wxModalDialogHook {
public:
    EditThenOk() { Register(); }
    ~EditThenOk() override { Unregister(); }
    Clock::time_point painted;
    Clock::time_point ok;

protected:
    int Enter(wxDialog* dialog) override
    {
        dialog->CallAfter([this, dialog] {
            auto* menus = dynamic_cast<MenuBarCfg*>(dialog);
            if (!menus) {
                dialog->EndModal(wxID_CANCEL);
                return;
            }
            menus->Update();
            Settle();
            painted = Clock::now();
            wxTreeItemIdValue cookie;
            const wxTreeItemId root = menus->m_menuTreeCtrl->GetRootItem();
            menus->m_menuTreeCtrl->SelectItem(menus->m_menuTreeCtrl->GetFirstChild(root, cookie));
            wxCommandEvent up(wxEVT_BUTTON, MenuBarCfg::kUpMenuId);
            menus->GetEventHandler()->ProcessEvent(up);
            ok = Clock::now();
            wxCommandEvent press(wxEVT_BUTTON, MenuBarCfg::kOkId);
            menus->GetEventHandler()->ProcessEvent(press);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

class MenusBenchApp : public vdbench::BenchApp {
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

    void Measure()
    {
        VeldaneXFrame* main = GetMainWindow();
        std::vector<double> shown;
        std::vector<double> ok;
        for (int i = 0; i < kSamples; ++i) {
            EditThenOk script;
            const Clock::time_point start = Clock::now();
            main->Menus().CustomizeMenus(main);
            main->Update();
            Settle();
            const Clock::time_point end = Clock::now();
            shown.push_back(Seconds(start, script.painted));
            ok.push_back(Seconds(script.ok, end));
        }
        std::printf("%.1f %.1f\n", MedianMs(shown), MedianMs(ok));
        vdbench::ExitSettled();
    }

    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new MenusBenchApp());
    return wxEntry(argc, argv);
}
