// VeldaneXFrame: the view switches of text sessions (column ruler, whitespace, line terminators, synchronised
// vertical scrolling) and copying the active pane to the clipboard.
#include "app/ui/MainFrameViewSwitches.h"

#include <functional>

#include <wx/aui/auibook.h>

#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/TextViewSwitches.h"
#include "themes/Font.h"
#include "themes/ThemeLibrary.h"

namespace {

// A text session that can take a view switch now.
bool TakesViewSwitch(vdMDIChildFrame* s)
{
    // The order matters: the null test guards the calls on s, and the details test lets the
    // checked lambdas dereference GetSessionDetails() without a test of their own.
    return s && s->GetSessionDetails() && korta_util::IsTSModes(s->GetCompareMode(), 0) && !s->IsInProgress();
}

} // namespace

// Every command gets two handlers on the frame: a menu handler that acts and an update handler
// that sets the item's state. Both look up the active session when the event arrives, so a change
// of tab needs no rebinding.
void BindViewSwitches(VeldaneXFrame& frame)
{
    VeldaneXFrame* main = &frame;
    // run and checked are plain function pointers, so lambdas passed here must capture nothing.
    // The handlers copy them, as these parameters are gone when an event comes.
    auto onSession = [main](int id, void (*run)(vdMDIChildFrame&), bool (*checked)(vdMDIChildFrame&)) {
        main->Bind(
            wxEVT_MENU,
            [main, run](wxCommandEvent& event) {
                vdMDIChildFrame* s = main->GetActiveSessionFrame();
                // Tested again here because the item's enabled state dates from the last update
                // event, and the session may have become busy since.
                if (TakesViewSwitch(s))
                    run(*s);
                else
                    event.Skip();
            },
            id);
        main->Bind(
            wxEVT_UPDATE_UI,
            [main, checked](wxUpdateUIEvent& event) {
                vdMDIChildFrame* s = main->GetActiveSessionFrame();
                event.Enable(TakesViewSwitch(s));
                // The && keeps checked from running on a null session; the item is then both
                // disabled and unchecked.
                event.Check(TakesViewSwitch(s) && checked(*s));
            },
            id);
    };
    onSession(KORTA_DISPLAY_RULER, [](vdMDIChildFrame& s) { vd::OnDisplayColumnRuler(s, 0); },
              [](vdMDIChildFrame& s) { return s.m_bDisplayColumnRuler; });
    onSession(ID_VIEW_SPACES_TABS, &vd::OnShowTabs,
              [](vdMDIChildFrame& s) { return s.GetSessionDetails()->m_bShowTabs != 0; });
    onSession(ID_VIEW_LINE_TERMINATORS, &vd::OnShowLineTerminators,
              [](vdMDIChildFrame& s) { return s.GetSessionDetails()->m_bShowLT != 0; });

    main->Bind(
        wxEVT_MENU,
        [main](wxCommandEvent& event) {
            vdMDIChildFrame* s = main->GetActiveSessionFrame();
            // A copy that returns false also passes the event on, just like a session that cannot
            // take the command.
            if (!TakesViewSwitch(s) || !vd::CopyFrameToClipBoardText(*s))
                event.Skip();
        },
        ID_EDIT_COPY_FRAME_TO_CLIPBOARD);
    main->Bind(
        wxEVT_UPDATE_UI, [main](wxUpdateUIEvent& event) { event.Enable(TakesViewSwitch(main->GetActiveSessionFrame())); },
        ID_EDIT_COPY_FRAME_TO_CLIPBOARD);

    main->Bind(
        wxEVT_MENU,
        [](wxCommandEvent&) {
            vd::AppServices* app = vd::GetAppServices();
            if (!app)
                return;
            // This switch belongs to the whole program, so no session is needed. The flag is
            // flipped first and the new value then goes to the configuration, which keeps the two
            // equal.
            app->m_textView.m_bUseVSyncScroll = !app->m_textView.m_bUseVSyncScroll;
            vdConfig::Instance()->SetVerticalScrollSync(app->m_textView.m_bUseVSyncScroll);
        },
        ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL);
    main->Bind(
        wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Check(vd::TextViewSettings().m_bUseVSyncScroll); },
        ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL);

}
