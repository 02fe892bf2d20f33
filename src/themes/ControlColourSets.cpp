// Where every colour set takes its values from, by theme index.
#include "themes/ControlColourSets.h"

namespace kortaThemes {

namespace {

const WindowLayout& W() { return ThemeProperty::GetWindowLayout(); }
const Editor& E() { return ThemeProperty::GetEditor(); }
const Compare& C() { return ThemeProperty::GetCompare(); }

} // namespace

ThemePropertyScrollBar::ThemePropertyScrollBar(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyScrollBar::LoadTheme(int theme_index)
{
    color.knob.normal = W().scrollBarKnob.color_;
    color.knob.highlighted = W().scrollBarKnobHighlighted.color_;
    if (theme_index == HV_TEXT_EDITOR)
        color.knob.background = E().plainText_.bg_;
    else if (theme_index == VD_TEXT_COMPARE)
        color.knob.background = C().textCompare.matchText.bg_;
    else
        color.knob.background = W().scrollBarBackground.color_;
}

ThemePropertyControl::ThemePropertyControl(int theme_index) : scrollBar(theme_index) { LoadTheme(theme_index); }
void ThemePropertyControl::LoadTheme(int theme_index)
{
    scrollBar.Load(theme_index);
    switch (theme_index) {
    case HV_TEXT_EDITOR: color.background = E().plainText_.bg_; break;
    case VD_TEXT_COMPARE: color.background = C().textCompare.matchText.bg_; break;
    case VD_BINARY_COMPARE: color.background = C().binaryCompare.matchText.bg_; break;
    case VD_FOLDER_COMPARE: color.background = C().folderCompare.matchText.bg_; break;
    default: color.background = W().dockablePanelBackground.color_; break;
    }
    gradient.background = W().buttonBackground.gradient_;
}

ThemePropertyAuiMDIChildFrame::ThemePropertyAuiMDIChildFrame(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyAuiMDIChildFrame::LoadTheme(int)
{
    color.background = W().dockablePanelBackground.color_;
}

ThemePropertyButton::ThemePropertyButton(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyButton::LoadTheme(int)
{
    color.text.normal = W().buttonText.color_;
    color.text.clicked = W().buttonTextPressed.color_;
    color.border.normal = W().buttonBorder.color_;
    color.border.clicked = W().buttonBorderClicked.color_;
    gradient.background.normal = W().buttonBackground.gradient_;
    gradient.background.clicked = W().buttonBackgroundPressed.gradient_;
}

ThemePropertyCheckbox::ThemePropertyCheckbox(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyCheckbox::LoadTheme(int theme_index)
{
    color.text = theme_index == PF_NONDOCKABLE ? W().dialogText.color_ : W().dockablePanelText.color_;
    color.checkmark.sign = W().inputFieldText.color_;
    color.checkmark.border = W().buttonBorder.color_;
    color.checkmark.background = W().inputFieldBackground.color_;
}

ThemePropertyRadioButton::ThemePropertyRadioButton(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyRadioButton::LoadTheme(int theme_index)
{
    color.text = theme_index == PF_NONDOCKABLE ? W().dialogText.color_ : W().dockablePanelText.color_;
    color.radio.border = W().buttonBorder.color_;
    color.radio.inside = W().inputFieldText.color_;
    color.radio.background = W().inputFieldBackground.color_;
}

ThemePropertyComboBox::ThemePropertyComboBox(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyComboBox::LoadTheme(int)
{
    color.button.icon = W().buttonText.color_;
    color.border = W().buttonBorder.color_;
    color.background = W().inputFieldBackground.color_;
    color.text = W().inputFieldText.color_;
    gradient.button.background = W().buttonBackground.gradient_;
}

ThemePropertyDirCtrl::ThemePropertyDirCtrl(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyDirCtrl::LoadTheme(int)
{
    color.background = W().dockablePanelBackground.color_;
    color.text = W().dockablePanelText.color_;
}

ThemePropertyDockArt::ThemePropertyDockArt(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyDockArt::LoadTheme(int)
{
    const WindowLayout& w = W();
    color.background = w.applicationBackground.color_;
    color.caption.text = w.dockablePanelCaptionText.color_;
    color.caption.button.normal = w.dockablePanelCaptionButton.color_;
    color.caption.button.pressed = w.dockablePanelCaptionButtonBackgroundPressed.color_;
    color.caption.button.highlighted = w.dockablePanelCaptionButtonBackgroundHighlighted.color_;
    color.hiddenBar.caption.border = w.dockablePaneHiddenTextAndBorder.color_;
    color.hiddenBar.caption.text = w.dockablePaneHiddenTextAndBorder.color_;
    color.toolBar.gripper.normal = w.toolbarGripper.color_;
    color.toolBar.gripper.shadow = w.toolbarGripperShadow.color_;
    gradient.caption.background = w.dockablePanelCaptionBackground.gradient_;
    gradient.toolBar.background = w.toolbarBackground.gradient_;
    gradient.hiddenBar.background = w.dockablePaneHiddenBackground.gradient_;
    gradient.paneDivider = w.dockablePaneDivider.gradient_;
}

ThemePropertyGauge::ThemePropertyGauge(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyGauge::LoadTheme(int) {}

ThemePropertyHeader::ThemePropertyHeader(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyHeader::LoadTheme(int)
{
    color.text = W().listCtrlHeaderText.color_;
    color.border = W().listCtrlHeaderBorder.color_;
    gradient.background = W().listCtrlHeaderBackground.gradient_;
}

ThemePropertylListBox::ThemePropertylListBox(int theme_index) : scrollBar(theme_index) { LoadTheme(theme_index); }
void ThemePropertylListBox::LoadTheme(int theme_index)
{
    scrollBar.Load(theme_index);
    color.text = W().dockablePanelText.color_;
    color.background = W().dockablePanelBackground.color_;
    font = W().dockableWindowsFont_;
}

ThemePropertyListCtrl::ThemePropertyListCtrl(int theme_index) : header(theme_index), scrollBar(theme_index)
{
    LoadTheme(theme_index);
}
void ThemePropertyListCtrl::LoadTheme(int theme_index)
{
    const WindowLayout& w = W();
    const bool panel = theme_index >= HV_OUTPUT_PANEL && theme_index <= PF_OUTPUT_WINDOW;
    color.background.normal = panel ? w.dockablePanelBackground.color_ : w.inputFieldBackground.color_;
    color.text.normal = panel ? w.dockablePanelText.color_ : w.inputFieldText.color_;
    color.background.highlighted.active = E().highlightedControlItem_.bg_;
    color.background.highlighted.inactive = E().highlightedControlItemInactive_.bg_;
    color.text.highlighted.active = E().highlightedControlItem_.fg_;
    color.text.highlighted.inactive = E().highlightedControlItemInactive_.fg_;
    font = w.dockableWindowsFont_;
    header.Load(theme_index);
    scrollBar.Load(theme_index);
    color.border = w.buttonBorder.color_;
}

ThemePropertyNetQueueItem::ThemePropertyNetQueueItem(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyNetQueueItem::LoadTheme(int)
{
    color.background = W().dockablePanelBackground.color_;
    font = W().dockableWindowsFont_;
}

ThemePropertyPanel::ThemePropertyPanel(int theme_index) : scrollBar(theme_index) { LoadTheme(theme_index); }
void ThemePropertyPanel::LoadTheme(int theme_index)
{
    const WindowLayout& w = W();
    if (theme_index == VD_TEXT_COMPARE) {
        color.background = C().textCompare.matchText.bg_;
        color.text = w.dockablePanelText.color_;
    } else if (theme_index == PF_NONDOCKABLE) {
        color.background = w.dialogBackground.color_;
        color.text = w.dialogText.color_;
    } else {
        color.background = w.dockablePanelBackground.color_;
        color.text = w.dockablePanelText.color_;
    }
    scrollBar.Load(theme_index);
}

ThemePropertySashLayoutWindow::ThemePropertySashLayoutWindow(int theme_index) { LoadTheme(theme_index); }
void ThemePropertySashLayoutWindow::LoadTheme(int)
{
    color.background = W().splitterWindowDivider.color_;
}

ThemePropertyScrollWindow::ThemePropertyScrollWindow(int theme_index) : scrollBar(theme_index)
{
    LoadTheme(theme_index);
}
void ThemePropertyScrollWindow::LoadTheme(int theme_index)
{
    color.background = W().dockablePanelBackground.color_;
    font = W().dockableWindowsFont_;
    scrollBar.Load(theme_index);
}

ThemePropertySplitterWindow::ThemePropertySplitterWindow(int theme_index) { LoadTheme(theme_index); }
void ThemePropertySplitterWindow::LoadTheme(int theme_index)
{
    color.background = theme_index == HV_TEXT_EDITOR ? E().plainText_.bg_ : W().dockablePanelBackground.color_;
    color.sashLine = W().splitterWindowDivider.color_;
}

ThemePropertyStaticBox::ThemePropertyStaticBox(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyStaticBox::LoadTheme(int theme_index)
{
    color.line = W().buttonBorder.color_;
    color.text = theme_index == PF_NONDOCKABLE ? W().dialogText.color_ : W().dockablePanelText.color_;
}

ThemePropertyStaticLine::ThemePropertyStaticLine(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyStaticLine::LoadTheme(int)
{
    color.line = W().buttonBorder.color_;
}

ThemePropertyStaticText::ThemePropertyStaticText(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyStaticText::LoadTheme(int theme_index)
{
    // Index 2 also means dialog text here: the sibling finder's dialogs pass it.
    const bool dialog = theme_index == PF_NONDOCKABLE || theme_index == 2;
    color.text = dialog ? W().dialogText.color_ : W().dockablePanelText.color_;
}

ThemePropertyStatusBar::ThemePropertyStatusBar(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyStatusBar::LoadTheme(int)
{
    color.text = W().statusBarText.color_;
    color.separator = W().statusBarSeparator.color_;
    gradient.background = W().statusBarBackground.gradient_;
}

ThemePropertyTabArt::ThemePropertyTabArt(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyTabArt::LoadTheme(int theme_index)
{
    const WindowLayout& w = W();
    color.tab.border = w.tabBorder.color_;
    color.tab.text.active = w.activeTabText.color_;
    color.tab.text.inactive = w.inactiveTabText.color_;
    color.tab.button.icon = w.tabCloseButton.color_;
    color.tab.button.background.highlight = w.tabCloseButtonBackgroundHighlight.color_;
    color.tab.button.background.pressed = w.tabCloseButtonBackgroundPressed.color_;
    color.button.icon = w.tabControlButton.color_;
    color.button.background.highlight = w.tabControlButtonHighlighted.color_;
    color.button.background.pressed = w.tabControlButtonPressed.color_;
    gradient.tab.background.active = w.activeTabBackground.gradient_;
    gradient.tab.background.inactive = w.inactiveTabBackground.gradient_;
    if (theme_index == OUTPUT_TABS)
        gradient.background = w.outputTabAreaBackground.gradient_;
    else if (theme_index == PANE_GROUP_TABS)
        gradient.background = w.groupTabAreaBackground.gradient_;
    else
        gradient.background = w.fileTabAreaBackground.gradient_;
}

ThemePropertyTextCtrl::ThemePropertyTextCtrl(int theme_index) : scrollBar(theme_index) { LoadTheme(theme_index); }
void ThemePropertyTextCtrl::LoadTheme(int theme_index)
{
    const WindowLayout& w = W();
    if (theme_index == HV_TEXT_EDITOR) {
        color.text = E().plainText_.fg_;
        color.background = E().plainText_.bg_;
    } else if (theme_index == HV_DOCKABLE_TEXT_CTRL) {
        color.text = w.dockablePanelText.color_;
        color.background = w.dockablePanelBackground.color_;
    } else {
        color.text = w.inputFieldText.color_;
        color.background = w.inputFieldBackground.color_;
    }
    color.border = w.buttonBorder.color_;
    scrollBar.Load(theme_index);
}

ThemePropertyToolBarArt::ThemePropertyToolBarArt(int theme_index) { LoadTheme(theme_index); }
void ThemePropertyToolBarArt::LoadTheme(int)
{
    const WindowLayout& w = W();
    color.button.background.pressed = w.toolbarButtonBackgroundPressed.color_;
    color.button.background.highlight = w.toolbarButtonBackgroundHighlight.color_;
    color.button.background.toggle = w.toolbarButtonBackgroundToggle.color_;
    color.button.border.highlight = w.toolbarButtonBorderHighlight.color_;
    color.button.border.toggle = w.toolbarButtonBorderToggle.color_;
    color.button.text.normal = w.toolbarText.color_;
    color.button.text.disabled = w.toolbarTextDisabled.color_;
    color.gripper.normal = w.toolbarGripper.color_;
    color.gripper.shadow = w.toolbarGripperShadow.color_;
    color.buttonCustomize.icon = w.toolbarDropDownButtonIcon.color_;
    color.separator = w.toolbarSeparator.color_;
    gradient.background = w.toolbarBackground.gradient_;
    gradient.buttonCustomize.background.normal = w.toolbarDropDownButton.gradient_;
    gradient.buttonCustomize.background.highlight = w.toolbarDropDownButtonHighlighted.gradient_;
}

ThemePropertyTreeCtrl::ThemePropertyTreeCtrl(int theme_index) : scrollBar(theme_index) { LoadTheme(theme_index); }
void ThemePropertyTreeCtrl::LoadTheme(int theme_index)
{
    scrollBar.Load(theme_index);
    color.text.normal = W().dockablePanelText.color_;
    color.background.normal = W().dockablePanelBackground.color_;
    color.text.highlighted.active = E().highlightedControlItem_.fg_;
    color.text.highlighted.inactive = E().highlightedControlItemInactive_.fg_;
    color.background.highlighted.active = E().highlightedControlItem_.bg_;
    color.background.highlighted.inactive = E().highlightedControlItemInactive_.bg_;
    font = W().dockableWindowsFont_;
}

} // namespace kortaThemes
