// The restore-defaults question's grid of three rows: question, boxes, buttons.
#include "app/ui/RestoreQuestion.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kBorder = 5;

} // namespace

std::pair<wxCheckBox*, wxCheckBox*> CreateRestoreQuestion(wxDialog& dialog, const RestoreQuestionTexts& texts)
{
    // No row or column is marked growable here, so extra room in the dialog does not stretch the
    // rows.
    auto* grid = new wxFlexGridSizer(3, 1, 0, 0);
    const int rowFlags = wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL;

    auto* questionRow = new wxBoxSizer(wxHORIZONTAL);
    auto* question = new wxStaticText(&dialog, texts.questionId, texts.question);
    // Wrap breaks the label into lines at most this many pixels wide. It comes before the layout,
    // so the sizer measures the wrapped text.
    if (texts.wrap > 0)
        question->Wrap(texts.wrap);
    questionRow->Add(question, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    grid->Add(questionRow, 0, rowFlags, kBorder);

    auto* boxes = new wxBoxSizer(wxVERTICAL);
    auto* first = new wxCheckBox(&dialog, texts.firstBoxId, texts.firstBox);
    // Both boxes start clear, so pressing OK at once asks for nothing to be restored or removed.
    first->SetValue(false);
    boxes->Add(first, 0, wxEXPAND | wxALL, kBorder);
    auto* second = new wxCheckBox(&dialog, texts.secondBoxId, texts.secondBox);
    second->SetValue(false);
    boxes->Add(second, 0, wxEXPAND | wxALL, kBorder);
    grid->Add(boxes, 0, rowFlags, kBorder);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(&dialog, wxID_OK, _("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(&dialog, wxID_CANCEL, _("&Cancel")));
    // Realize puts the buttons in the platform's order and must follow the last AddButton.
    buttons->Realize();
    grid->Add(buttons, 0, rowFlags, kBorder);
    // The dialog owns the sizer and the controls from here; the returned pointers hold while it
    // lives.
    dialog.SetSizer(grid);
    return {first, second};
}
