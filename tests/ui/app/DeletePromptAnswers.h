// Answers the delete prompts of a folder session in turn, as the user would.
#pragma once

#include <deque>

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>

#include "folders/ui/FolderDeletePrompt.h"

namespace vdtest {

// Answers the delete prompts in turn: each answer names the side radio button to click first (0 none) and the
// prompt's result.
class DeletePromptAnswers : public wxModalDialogHook {
public:
    struct Answer {
        int radio;
        int result;
    };
    explicit DeletePromptAnswers(std::deque<Answer> answers) : m_answers(std::move(answers)) { Register(); }
    ~DeletePromptAnswers() override { Unregister(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        EXPECT_NE(dynamic_cast<CPromptDeleteFileFolder*>(dialog), nullptr);
        if (m_answers.empty())
            return kDeletePromptCancel;
        const Answer a = m_answers.front();
        m_answers.pop_front();
        if (auto* radio = a.radio ? dynamic_cast<wxRadioButton*>(dialog->FindWindow(a.radio)) : nullptr) {
            radio->SetValue(true);
            wxCommandEvent click(wxEVT_RADIOBUTTON, a.radio);
            click.SetEventObject(radio);
            radio->GetEventHandler()->ProcessEvent(click);
        }
        return a.result;
    }
    void Exit(wxDialog*) override {}

private:
    std::deque<Answer> m_answers;
};

} // namespace vdtest
