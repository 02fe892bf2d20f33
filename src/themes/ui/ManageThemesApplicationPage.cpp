// The theme manager's "Application" page: a category list and one row per window colour, gradient or font of
// that category, bound to the selected theme's edited copy.
#include "themes/ui/ManageThemesFrame.h"

#include "themes/ui/ThemeItemRows.h"

using kortaThemes::Theme;
using kortaThemes::ThemeLibrary;

void hvManageThemesFrame::FillCategoriesCombo(CATEGORY initialCategory)
{
    categoryChoice_->Append(_("Dockable Panes"), new wxCategoryClientData(CATEGORY_DockablePanes));
    categoryChoice_->Append(_("Tabs"), new wxCategoryClientData(CATEGORY_Tabs));
    categoryChoice_->Append(_("Toolbars"), new wxCategoryClientData(CATEGORY_Toolbars));
    categoryChoice_->Append(_("Controls"), new wxCategoryClientData(CATEGORY_Controls));
    if (Theme::mode == Theme::MODE_HVX)
        categoryChoice_->Append(_("Text Editor"), new wxCategoryClientData(CATEGORY_TextEditor));
    for (unsigned i = 0; i < categoryChoice_->GetCount(); ++i)
        if (auto* data = dynamic_cast<wxCategoryClientData*>(categoryChoice_->GetClientObject(i)))
            if (data->GetCategory() == initialCategory) {
                categoryChoice_->SetSelection(static_cast<int>(i));
                lastShownCategory_ = initialCategory;
                break;
            }
}

void hvManageThemesFrame::ThemeData2CtrlsApplication()
{
    HandleButtonEnableStates();
    const CATEGORY category = GetCurrentCategory();
    int scrollX = 0;
    int scrollY = 0;
    editorScroller_->GetViewStart(&scrollX, &scrollY);
    editorScroller_->Scroll(0, 0);
    editorSizer_->Clear(true);
    activeLineColoringCheckBox_->SetValue(false);
    ManageThemeApplicationItem::alternator = false;

    ThemeLibrary& library = ThemeLibrary::Get();
    const auto it = GetSelectedThemeIterator();
    if (it != library.end() && (*it)->editedTheme_) {
        Theme& theme = *(*it)->editedTheme_;
        auto& w = theme.windowLayout_;
        auto& e = theme.editor_;
        auto add = [this](const wxString& label, auto& element) {
            AddThemeItemRow(editorSizer_, editorScroller_, this, label, element);
        };
        switch (category) {
        case CATEGORY_DockablePanes:
            add(_("Dockable Window Font"), w.dockableWindowsFont_);
            add(_("Dockable Pane Background"), w.dockablePanelBackground.GetColor());
            add(_("Dockable Pane Text"), w.dockablePanelText.GetColor());
            add(_("Dockable Pane Caption Background"), w.dockablePanelCaptionBackground.GetGradient());
            add(_("Dockable Pane Caption Text"), w.dockablePanelCaptionText.GetColor());
            add(_("Dockable Pane Caption Button Icon"), w.dockablePanelCaptionButton.GetColor());
            add(_("Dockable Pane Caption Button Background (Highlighted)"),
                w.dockablePanelCaptionButtonBackgroundHighlighted.GetColor());
            add(_("Dockable Pane Caption Button Background (Pressed)"),
                w.dockablePanelCaptionButtonBackgroundPressed.GetColor());
            add(_("Pane Divider Gradient"), w.dockablePaneDivider.GetGradient());
            add(_("Splitter Window Divider"), w.splitterWindowDivider.GetColor());
            add(_("Hidden Dockable Pane Background"), w.dockablePaneHiddenBackground.GetGradient());
            add(_("Hidden Dockable Pane Text And Border"), w.dockablePaneHiddenTextAndBorder.GetColor());
            add(_("Empty Application Background"), w.applicationBackground.GetColor());
            if (Theme::mode == Theme::MODE_PFX)
                add(_("Matched String Text"), w.matchedStringText);
            break;
        case CATEGORY_Tabs:
            add(_("File View Tabs Area Background"), w.groupTabAreaBackground.GetGradient());
            add(_("File Tabs Area Background"), w.fileTabAreaBackground.GetGradient());
            add(_("Output Tabs Area Background"), w.outputTabAreaBackground.GetGradient());
            add(_("Tab Background (Active)"), w.activeTabBackground.GetGradient());
            add(_("Tab Background (Inactive)"), w.inactiveTabBackground.GetGradient());
            add(_("Tab Border"), w.tabBorder.GetColor());
            add(_("Tab Text (Active)"), w.activeTabText.GetColor());
            add(_("Tab Text (Inactive)"), w.inactiveTabText.GetColor());
            add(_("Tab Close Button"), w.tabCloseButton.GetColor());
            add(_("Tab Close Button Background (Highlighted)"), w.tabCloseButtonBackgroundHighlight.GetColor());
            add(_("Tab Close Button Background (Pressed)"), w.tabCloseButtonBackgroundPressed.GetColor());
            add(_("Tab Control Buttons"), w.tabControlButton.GetColor());
            add(_("Tab Control Buttons Background (Highlighted)"), w.tabControlButtonHighlighted.GetColor());
            add(_("Tab Control Buttons Background (Pressed)"), w.tabControlButtonPressed.GetColor());
            break;
        case CATEGORY_Toolbars:
            add(_("Toolbar Background"), w.toolbarBackground.GetGradient());
            add(_("Toolbar Text"), w.toolbarText.GetColor());
            add(_("Toolbar Text (Disabled)"), w.toolbarTextDisabled.GetColor());
            add(_("Toolbar Separator"), w.toolbarSeparator.GetColor());
            add(_("Toolbar Button Background (Highlighted)"), w.toolbarButtonBackgroundHighlight.GetColor());
            add(_("Toolbar Button Background (Pressed)"), w.toolbarButtonBackgroundPressed.GetColor());
            add(_("Toolbar Button Background (Toggled)"), w.toolbarButtonBackgroundToggle.GetColor());
            add(_("Toolbar Button Border (Highlighted)"), w.toolbarButtonBorderHighlight.GetColor());
            add(_("Toolbar Button Border (Toggled)"), w.toolbarButtonBorderToggle.GetColor());
            add(_("Toolbar Gripper"), w.toolbarGripper.GetColor());
            add(_("Toolbar Gripper Shadow"), w.toolbarGripperShadow.GetColor());
            add(_("Toolbar Dropdown Button Background"), w.toolbarDropDownButton.GetGradient());
            add(_("Toolbar Dropdown Button Background (Highlighted)"),
                w.toolbarDropDownButtonHighlighted.GetGradient());
            add(_("Toolbar Dropdown Button Icon"), w.toolbarDropDownButtonIcon.GetColor());
            break;
        case CATEGORY_Controls:
            add(_("Button Background"), w.buttonBackground.GetGradient());
            add(_("Button Background (Pressed)"), w.buttonBackgroundPressed.GetGradient());
            add(_("Button Text"), w.buttonText.GetColor());
            add(_("Button Text (Pressed)"), w.buttonTextPressed.GetColor());
            add(_("Button Border"), w.buttonBorder.GetColor());
            add(_("Button Border (Pressed)"), w.buttonBorderClicked.GetColor());
            add(_("Input Field Background"), w.inputFieldBackground.GetColor());
            add(_("Input Field Text"), w.inputFieldText.GetColor());
            add(_("Highlighted List/Tree Control Item"), e.highlightedControlItem_);
            add(_("Highlighted List/Tree Control Item (Inactive)"), e.highlightedControlItemInactive_);
            add(_("Status Bar Background"), w.statusBarBackground.GetGradient());
            add(_("Status Bar Separator"), w.statusBarSeparator.GetColor());
            add(_("Status Bar Text"), w.statusBarText.GetColor());
            add(_("List Control Header Background"), w.listCtrlHeaderBackground.GetGradient());
            add(_("List Control Header Text"), w.listCtrlHeaderText.GetColor());
            add(_("List Control Header Column Separator"), w.listCtrlHeaderBorder.GetColor());
            add(_("Scroll Bar Knob"), w.scrollBarKnob.GetColor());
            add(_("Scroll Bar Knob (Highlighted)"), w.scrollBarKnobHighlighted.GetColor());
            break;
        case CATEGORY_TextEditor:
            add(_("Active Line"), e.activeLine_);
            add(_("Bookmarks"), e.bookmarks_);
            add(_("Brace Highlight"), e.braceHighlight_);
            add(_("Column Marker"), e.columnMarker_);
            add(_("Folding Controls"), e.foldingControls_);
            add(_("Highlight All"), e.highlightAll_);
            add(_("Line Change Indicator - Saved"), e.lineChangeIndicatorSaved_);
            add(_("Line Change Indicator - Unsaved"), e.lineChangeIndicatorUnsaved_);
            add(_("Plain Text"), e.plainText_);
            add(_("Ruler, Line Number, Column"), e.rulerLineNumberColumn_);
            add(_("Selected Text"), e.selectedText_);
            add(_("Spaces, Tabs, Line Ends"), e.spacesTabsLineEnds_);
            break;
        case CATEGORY_Menus:
            break;
        }
        activeLineColoringCheckBox_->SetValue(e.activeLineColoring_);
    }
    editorScroller_->FitInside();
    editorScroller_->Layout();
    if (category == lastShownCategory_)
        editorScroller_->Scroll(-1, scrollY);
    else
        lastShownCategory_ = category;
}

void hvManageThemesFrame::OnChooseCategory(wxCommandEvent&)
{
    ThemeData2CtrlsApplication();
}

void hvManageThemesFrame::OnCheckEnableActiveLineColoring(wxCommandEvent&)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    const auto it = GetSelectedThemeIterator();
    if (it == library.end() || !(*it)->editedTheme_)
        return;
    (*it)->editedTheme_->editor_.activeLineColoring_ = activeLineColoringCheckBox_->GetValue();
    HandleSaveButtonState();
    PostThemeChanged(this);
}
