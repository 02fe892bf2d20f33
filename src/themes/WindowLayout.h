// The Window section of a theme: the docked-pane font, 58 keyed colours, 16 keyed gradients and the
// colours of matched search text.
#pragma once

#include <map>
#include <string>

#include "themes/ColorBgFg.h"
#include "themes/ControlId.h"
#include "themes/Font.h"

namespace kortaThemes {

// Holds the Window part of a theme as named members, with two string-keyed maps of raw pointers
// giving access to colours and gradients by key. Both access paths are meant to reach the same
// kind of object, so the maps hold addresses, not values, and do not delete what they point to.
// Five colours are declared as references: they name colour objects stored elsewhere and come on
// top of the 58 stored ones. Themed buttons read this class directly, for instance focusRectangle
// for a focused border.
class WindowLayout {
public:
    static constexpr const char* TAG = "Window";
    static constexpr const char* DOCKABLE_WINDOW_FONT_CATEGORY = "Dockable Windows";
    static constexpr const char* MATCHED_STRING_TEXT_CATEGORY = "Matched String Text";

    WindowLayout();
    // Copying is written out because a memberwise copy would take over the other layout's map
    // pointers and bind the references to the colours the other layout's references name. Such a
    // copy would dangle once the source is gone.
    WindowLayout(const WindowLayout& other);
    // A class with reference members gets no usable default assignment, as a reference cannot be
    // bound again.
    WindowLayout& operator=(const WindowLayout& other);

    void Init();
    void Init(ControlIdColor& color, const char* key);
    void Init(ControlIdGradient& gradient, const char* key);
    // Copies values only: identifiers and loaded flags stay.
    void CopyFrom(const WindowLayout& other);

    void ParseToXML(xmlNode* parent) const;
    // Reads a "Window" element and fills what it lacks from related keys. Always true.
    bool ParseFromXML(xmlNode* node);

    friend bool operator==(const WindowLayout& a, const WindowLayout& b);

    // The pointers hold only as long as the objects they point to stay at their address.
    std::map<std::string, ControlIdColor*> controlIdColors_;
    std::map<std::string, ControlIdGradient*> controlIdGradients_;
    Font dockableWindowsFont_;

    ControlIdGradient fileTabAreaBackground, outputTabAreaBackground, groupTabAreaBackground, activeTabBackground,
        inactiveTabBackground;
    ControlIdColor activeTabText, inactiveTabText, tabBorder, tabCloseButton, tabCloseButtonBackgroundHighlight,
        tabCloseButtonBackgroundPressed, tabControlButton, tabControlButtonHighlighted, tabControlButtonPressed,
        applicationBackground, dockablePanelBackground, dockablePanelText, dialogText, dialogBackground;
    ControlIdGradient dockablePanelCaptionBackground;
    ControlIdColor dockablePanelCaptionText, dockablePanelCaptionButton,
        dockablePanelCaptionButtonBackgroundHighlighted, dockablePanelCaptionButtonBackgroundPressed;
    ControlIdGradient dockablePaneHiddenBackground;
    ControlIdColor dockablePaneHiddenTextAndBorder;
    ControlIdGradient dockablePaneDivider;
    ControlIdColor splitterWindowDivider;
    ControlIdGradient toolbarBackground;
    ControlIdColor toolbarSeparator, toolbarText, toolbarTextDisabled, toolbarButtonBackgroundHighlight,
        toolbarButtonBackgroundPressed, toolbarButtonBackgroundToggle, toolbarButtonBorderHighlight,
        toolbarButtonBorderToggle, toolbarGripper, toolbarGripperShadow;
    ControlIdGradient toolbarDropDownButton, toolbarDropDownButtonHighlighted;
    ControlIdColor toolbarDropDownButtonIcon;
    ControlIdGradient statusBarBackground;
    ControlIdColor statusBarSeparator, statusBarText;
    ControlIdGradient listCtrlHeaderBackground;
    ControlIdColor listCtrlHeaderText, listCtrlHeaderBorder, scrollBarKnob, scrollBarKnobHighlighted,
        scrollBarBackground;
    ControlIdGradient buttonBackground, buttonBackgroundPressed;
    ControlIdColor buttonText, buttonTextPressed, buttonBorder, buttonBorderClicked, focusRectangle, inputFieldText,
        inputFieldBackground, menuText, menuBackground, menuTextDisabled;
    // A reference has to be bound in each constructor's initialiser list and stays bound for life.
    // Writing through it changes the colour object it names, so every other name for that object
    // shows the change too.
    ControlIdColor& menuItemBackgroundHighlighted;
    ControlIdColor menuItemTextHighlighted;
    ControlIdColor& menuItemBorderHighlighted;
    ControlIdColor menuBorder, mainMenuBackgroundActive;
    ControlIdColor& mainMenuText;
    ControlIdColor mainMenuTextActive;
    ControlIdColor& menuSeparator;
    ControlIdGradient mainMenuBackground;
    ControlIdColor menuItemCheckedBackground;
    ControlIdColor& menuItemCheckedBackgroundHighlighted;
    ControlIdColor menuItemCheckedBorder, menuItemCheckedBorderHighlighted, menuBorderShadow,
        mainMenuHighlightBackground, mainMenuTextHighlight;

    // Neither a ControlIdColor nor a ControlIdGradient, so it cannot be put in the maps; code that
    // walks them has to handle this member and the font separately.
    ColorBgFg matchedStringText;
};

} // namespace kortaThemes
