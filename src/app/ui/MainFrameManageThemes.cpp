// MainFrameSettings: the Manage Themes command.
#include "app/ui/ManageThemesFrameVDX.h"
#include "app/ui/MainFrameSettings.h"
#include "app/ui/VeldaneXFrame.h"

void MainFrameSettings::OnChooseManageThemes(wxCommandEvent&)
{
    if (manageThemesFrame_ && manageThemesFrame_->IsShown()) {
        manageThemesFrame_->Raise();
        manageThemesFrame_->SetFocus();
        manageThemesFrame_->RestorePosition();
        return;
    }
    hvManageThemesFrame::CATEGORY category = hvManageThemesFrame::CATEGORY_DockablePanes;
    if (manageThemesFrame_) {
        // A hidden manager's edited copies are gone: a new window makes fresh ones on the same category.
        category = manageThemesFrame_->GetCurrentCategory();
        manageThemesFrame_->Destroy();
        manageThemesFrame_ = nullptr;
    }
    manageThemesFrame_ = new hvManageThemesFrameVDX;
    manageThemesFrame_->Create(&m_frame, category, 10000, _("Manage Themes"), wxDefaultPosition, wxSize(400, 300),
                               wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT);
    manageThemesFrame_->Show();
    manageThemesFrame_->RestorePosition();
}
