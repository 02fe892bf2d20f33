// The layout both restore-defaults questions share: the question, two unchecked boxes and the OK / Cancel row,
// OK the default button.
#pragma once

#include <utility>

#include <wx/string.h>

class wxCheckBox;
class wxDialog;

struct RestoreQuestionTexts {
    int questionId;
    wxString question;
    // The width the question wraps at; 0 leaves it on one line.
    int wrap;
    int firstBoxId;
    wxString firstBox;
    int secondBoxId;
    wxString secondBox;
};

// Makes the controls in the dialog's sizer; the two boxes in the order given.
std::pair<wxCheckBox*, wxCheckBox*> CreateRestoreQuestion(wxDialog& dialog, const RestoreQuestionTexts& texts);
