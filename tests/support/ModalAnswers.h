// Answers modal dialogs in place of a user: each dialog is recorded and ends with a preset answer.
#pragma once

#include <functional>
#include <vector>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>

namespace vdtest {

// While alive, every modal dialog the code shows is handed to `inspect` (which may fill it in) and
// then returns `answer` without waiting for input.
class ModalAnswers : public wxModalDialogHook {
public:
    explicit ModalAnswers(int answer, std::function<void(wxDialog*)> inspect = {})
        : answer_(answer), inspect_(std::move(inspect))
    {
        Register();
    }
    ~ModalAnswers() override { Unregister(); }

    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        if (inspect_)
            inspect_(dialog);
        return answer_;
    }
    void Exit(wxDialog*) override {}

private:
    int answer_;
    std::function<void(wxDialog*)> inspect_;
};

// The labels of a window and of every window inside it, in order: what a notice shows.
inline void CollectLabels(wxWindow* window, std::vector<wxString>& labels)
{
    if (auto* label = dynamic_cast<wxStaticText*>(window))
        labels.push_back(label->GetLabel());
    for (wxWindow* child : window->GetChildren())
        CollectLabels(child, labels);
}

} // namespace vdtest
