// The options dialog opened from a real main frame, for the tests of its pages: open it at a page, press its
// buttons, send the events a user's input sends.
#pragma once

#include <wx/button.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameSettings.h"
#include "MainFrameFixture.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "support/ControlInput.h"
#include "DefaultsOnlyAnswer.h"

namespace vdtest {

class OptionsDialogTest : public MainFrameTest {
protected:
    DefaultsOnlyAnswer defaultsOnly_;
    void SetUp() override { StartFrame(); }

    Configuration& Open(int page = -1)
    {
        if (page >= 0)
            frame_->Settings().ShowConfigurations(page);
        else
            Command(ID_EDIT_PREFERENCES);
        Pump();
        Configuration* dialog = frame_->Settings().GetPreferencesDialog();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsShown());
        return *dialog;
    }
    // A button pressed: its event starts at the button and goes up to the dialog.
    static void Press(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        Pump();
    }
    void Click(int id)
    {
        ClickButton(frame_->Settings().GetPreferencesDialog(), id);
        Pump();
    }
    static void Pick(wxRadioButton* radio)
    {
        radio->SetValue(true);
        wxCommandEvent changed(wxEVT_RADIOBUTTON, radio->GetId());
        changed.SetEventObject(radio);
        changed.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(changed);
    }
    // A row of a list selected as a click does.
    static void SelectRow(wxListCtrl* list, long row)
    {
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
        selected.SetEventObject(list);
        selected.m_itemIndex = row;
        list->GetEventHandler()->ProcessEvent(selected);
    }
    static long RowOf(wxListCtrl* list, const wxString& text)
    {
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row, 0) == text)
                return row;
        return -1;
    }
    static wxArrayString Rows(wxListCtrl* list)
    {
        wxArrayString rows;
        for (long row = 0; row < list->GetItemCount(); ++row)
            rows.Add(list->GetItemText(row, 0));
        return rows;
    }

    vdConfig* config_ = vdConfig::Instance();
};

} // namespace vdtest
