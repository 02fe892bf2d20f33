// The main frame's Git conflict commands: next and previous conflict and take all from local or remote, handed to
// the Git view of the active session, and whether they are offered. Without a Git session they do nothing.
#include "app/ui/MainFrameGitMenuCommands.h"

#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/git/GitView.h"

namespace {

// The Git view of the active session when it is a Git session, else null.
vdGitView* ActiveGitView(const VeldaneXFrame& frame)
{
    vdMDIChildFrame* session = frame.GetActiveSessionFrame();
    return session && session->GetSessionDetails() && session->GetCompareMode() == VD_MODE_GIT
               ? &session->View<vdGitView>()
               : nullptr;
}

// A command of the menu, a key or a toolbar the user set up; the session's own bar has its tools.
struct ConflictCommand {
    int id;
    void (*run)(vdGitView&, wxCommandEvent&);
    bool (*offered)(vdGitView&);
};

const ConflictCommand kConflictCommands[] = {
    {ID_GO_NEXT_CONFLICT, [](vdGitView& v, wxCommandEvent& e) { v.OnNextGitConflict(e); },
     [](vdGitView& v) { return v.GetUpdateGoNextEnabledConflict(); }},
    {ID_GO_PREV_CONFLICT, [](vdGitView& v, wxCommandEvent& e) { v.OnPrevGitConflict(e); },
     [](vdGitView& v) { return v.GetUpdateGoPrevEnabledConflict(); }},
    {ID_TAKE_ALL_FROM_LOCAL, [](vdGitView& v, wxCommandEvent&) { v.AcceptAll(true); },
     [](vdGitView& v) { return v.CanTakeAll(); }},
    {ID_TAKE_ALL_FROM_REMOTE, [](vdGitView& v, wxCommandEvent&) { v.AcceptAll(false); },
     [](vdGitView& v) { return v.CanTakeAll(); }},
};

} // namespace

void BindGitConflictCommands(VeldaneXFrame& frame)
{
    VeldaneXFrame* main = &frame;
    for (const ConflictCommand& command : kConflictCommands) {
        main->Bind(
            wxEVT_MENU,
            [main, command](wxCommandEvent& event) {
                if (vdGitView* view = ActiveGitView(*main))
                    command.run(*view, event);
            },
            command.id);
        main->Bind(
            wxEVT_UPDATE_UI,
            [main, command](wxUpdateUIEvent& event) {
                vdGitView* view = ActiveGitView(*main);
                event.Enable(view && command.offered(*view));
            },
            command.id);
    }
    // The menu that offers the two take-all commands: open in a Git conflict session.
    main->Bind(
        wxEVT_UPDATE_UI,
        [main](wxUpdateUIEvent& event) {
            const vdMDIChildFrame* session = main->GetActiveSessionFrame();
            event.Enable(session && session->IsGitConflictMode());
        },
        ID_TAKE_ALL_FROM);
}
