// Works the session properties dialog in its modal loop as a user does, with the rule and ignore-options
// dialogs it opens; message boxes are answered with OK and their texts kept.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "net/ui/NetFileDialog.h"
#include "sessionframe/ui/SessionProperties.h"
#include "sessionframe/ui/TextIgnoreOptions.h"
#include "text/ui/AddModifyIgnoreRuleDlg.h"

namespace vdtest {

using Props = vdxSessionProperties;

// Works the session properties dialog as a user does: once it is on screen, `script` edits it and presses its
// buttons; message boxes are answered with OK and their texts kept.
class PropertiesDriver : public wxModalDialogHook {
public:
    explicit PropertiesDriver(std::function<void(Props&)> script) : script_(std::move(script)) { Register(); }
    ~PropertiesDriver() override { Unregister(); }

    static void Click(wxWindow& dlg, int id)
    {
        wxWindow* button = dlg.FindWindow(id);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    int dialogs = 0;
    std::vector<wxString> messages;
    // Answers the rule dialog the properties dialog opens: enters the rule and presses a button.
    std::function<void(CAddModifyIgnoreRuleDlg&)> ruleScript;
    // Works the text ignore-options dialog of a folder session's page.
    std::function<void(TextIgnoreOptions&)> optionsScript;
    // Works the remote Open dialog an input's remote-open button shows.
    std::function<void(NetFileDialog&)> remoteScript;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        if (auto* options = dynamic_cast<TextIgnoreOptions*>(dialog)) {
            options->CallAfter([this, options] {
                if (optionsScript)
                    optionsScript(*options);
                if (options->IsModal())
                    options->EndModal(wxID_CANCEL);
            });
            return wxID_NONE;
        }
        if (auto* remote = dynamic_cast<NetFileDialog*>(dialog)) {
            remote->CallAfter([this, remote] {
                if (remoteScript)
                    remoteScript(*remote);
                if (remote->IsModal())
                    remote->EndModal(wxID_CANCEL);
            });
            return wxID_NONE;
        }
        if (auto* rule = dynamic_cast<CAddModifyIgnoreRuleDlg*>(dialog)) {
            rule->CallAfter([this, rule] {
                if (ruleScript)
                    ruleScript(*rule);
                if (rule->IsModal())
                    rule->EndModal(CAddModifyIgnoreRuleDlg::kNoRule);
            });
            return wxID_NONE;
        }
        auto* props = dynamic_cast<Props*>(dialog);
        if (!props)
            return wxID_CANCEL;
        ++dialogs;
        props->CallAfter([this, props] {
            script_(*props);
            // A script that left it open must not hang the test.
            if (props->IsModal())
                props->EndModal(Props::kCancel);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(Props&)> script_;
};

} // namespace vdtest
