// A test's hand on the desktop's real file chooser: lets it come up, types a path into it and presses Enter.
#pragma once

#include <cstdio>

#include <gtk/gtk.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace vdtest {

// Lets the desktop's file chooser come up for real, then types a path into it and presses Enter, as a person
// would. Should the keys never reach it, a guard ends it with Cancel, so the test fails instead of hanging.
class TypeIntoFileChooser : public wxModalDialogHook {
public:
    explicit TypeIntoFileChooser(wxString path) : path_(std::move(path))
    {
        poll_.SetOwner(&poll_);
        poll_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Step(); });
        Register();
    }
    ~TypeIntoFileChooser() override { Unregister(); }

    int shown = 0;
    wxString title;
    wxString directory; // the folder the chooser starts in

protected:
    int Enter(wxDialog* dialog) override
    {
        // A plain cast: another dialog shown meanwhile (a question, a notice) is not a file dialog.
        auto* chooser = dynamic_cast<wxFileDialog*>(dialog);
        if (!chooser)
            return wxID_CANCEL;
        // The toolkit's file dialog passes its hooks once as a file dialog and once as a dialog.
        if (chooser == current_)
            return wxID_NONE;
        current_ = chooser;
        ++shown;
        title = chooser->GetMessage();
        directory = chooser->GetDirectory();
        typed_ = false;
        polls_ = 0;
        poll_.Start(kPollMs);
        return wxID_NONE; // shown as it is
    }
    void Exit(wxDialog*) override
    {
        poll_.Stop();
        current_ = nullptr;
    }

private:
    static constexpr int kPollMs = 50;
    static constexpr int kGiveUpAfterPolls = 1200; // a minute: far beyond a chooser that takes its keys
    static constexpr int kEnterAgainPolls = 40;    // two seconds

    void Step()
    {
        if (!current_)
            return;
        if (++polls_ > kGiveUpAfterPolls) {
            poll_.Stop();
            Report();
            current_->EndModal(wxID_CANCEL);
            return;
        }
        if (typed_) {
            // A busy machine may show the chooser's completion list between the path and Enter, and that
            // list takes the key: Enter again while the chooser stays up, its entry holding the path.
            if (++pollsSinceTyped_ % kEnterAgainPolls == 0 && current_->IsShownOnScreen()) {
                current_->SetFocus();
                wxUIActionSimulator().Char(WXK_RETURN);
            }
            return;
        }
        if (!current_->IsShownOnScreen())
            return;
        // The chooser takes the keyboard once it is on screen; a typed "/" opens its location box.
        current_->SetFocus();
        wxUIActionSimulator keys;
        keys.Text(path_.utf8_str());
        keys.Char(WXK_RETURN);
        typed_ = true;
        pollsSinceTyped_ = 0;
    }

    // Says where the keys went when the guard gave up: a window without the keyboard, or an entry holding what.
    void Report() const
    {
        GtkWidget* window = current_->GetHandle();
        if (!GTK_IS_WINDOW(window))
            return;
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
        std::fprintf(stderr, "file chooser given up: typed '%s', keyboard %d, focus %s '%s'\n",
                     static_cast<const char*>(path_.utf8_str()), gtk_window_has_toplevel_focus(GTK_WINDOW(window)),
                     focus ? G_OBJECT_TYPE_NAME(focus) : "none",
                     focus && GTK_IS_ENTRY(focus) ? gtk_entry_get_text(GTK_ENTRY(focus)) : "");
    }

    wxString path_;
    wxFileDialog* current_ = nullptr;
    wxTimer poll_;
    bool typed_ = false;
    int polls_ = 0;
    int pollsSinceTyped_ = 0;
};

} // namespace vdtest
