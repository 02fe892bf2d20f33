// The colour set of every kind of themed control, chosen from the current theme by the control's
// theme index. Each set is complete once constructed and is reloaded in place by Load.
#pragma once

#include "themes/Font.h"
#include "themes/Gradient.h"
#include "themes/ThemeProperty.h"

namespace kortaThemes {

// Declares the constructor and Load of a set: construct members (nested sets with the same index),
// then load.
#define KORTA_THEME_SET(Name)                                                                           \
public:                                                                                                \
    explicit Name(int theme_index = 0);                                                                \
    void Load(int theme_index) override { LoadTheme(theme_index); }                                   \
                                                                                                       \
private:                                                                                               \
    void LoadTheme(int theme_index);                                                                   \
                                                                                                       \
public:

// Groups the colours, gradients and fonts of themed controls into one set per kind of control, all
// deriving from ThemeProperty. KORTA_THEME_SET gives each set the same interface: a constructor
// taking a theme index, and the virtual Load, which forwards to the set's private, non-virtual
// LoadTheme. Sets for controls that scroll or have a header hold the sets of those parts as
// members, so one object covers the whole control. The index numbers are local to each class, and
// the public members are plain values that a painter reads directly.
class ThemePropertyScrollBar : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyScrollBar)
    enum { DEFAULT = 0, HV_TEXT_EDITOR = 1, VD_TEXT_COMPARE = 2 };
    // The unnamed structs only group values, so a colour is reached by its path, such as
    // color.knob.highlighted. Their types cannot be named elsewhere, so code that takes a group as
    // a parameter must be a template or take the single colours.
    struct { struct { Color normal, highlighted, background; } knob; } color;
};

class ThemePropertyControl : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyControl)
    enum { DEFAULT = 0, HV_TEXT_EDITOR = 1, VD_TEXT_COMPARE = 2, VD_BINARY_COMPARE = 3, VD_FOLDER_COMPARE = 4 };
    // Constructed with the index of the enclosing set. The enumerators here run to 4 while
    // ThemePropertyScrollBar names 0 to 2, so VD_FOLDER_COMPARE hands the scroll bar a 4 that has
    // no enumerator there.
    ThemePropertyScrollBar scrollBar;
    struct { Color background; } color;
    // A flat background and a gradient background exist side by side; a painter chooses by path,
    // color.background or gradient.background.
    struct { Gradient background; } gradient;
};

class ThemePropertyAuiMDIChildFrame : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyAuiMDIChildFrame)
    struct { Color background; } color;
};

class ThemePropertyButton : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyButton)
    struct {
        struct { Color normal, clicked; } text;
        struct { Color normal, clicked; } border;
    } color;
    // The button face is a gradient for both states, while text and border are flat. A new state
    // needs an entry in all three groups and in LoadTheme.
    struct { struct { Gradient normal, clicked; } background; } gradient;
};

class ThemePropertyCheckbox : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyCheckbox)
    enum { DEFAULT = 0, PF_NONDOCKABLE = 1 };
    // The label colour stands apart from the box: text belongs to the caption, and checkmark holds
    // the sign, the frame and the fill of the box.
    struct {
        Color text;
        struct { Color sign, border, background; } checkmark;
    } color;
};

class ThemePropertyRadioButton : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyRadioButton)
    enum { DEFAULT = 0, PF_NONDOCKABLE = 1 };
    struct {
        Color text;
        struct { Color border, inside, background; } radio;
    } color;
};

class ThemePropertyComboBox : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyComboBox)
    struct {
        struct { Color icon; } button;
        Color border, background, text;
    } color;
    // The drop-down button is split over two members: its icon is in color.button and its face in
    // gradient.button.
    struct { struct { Gradient background; } button; } gradient;
};

class ThemePropertyDirCtrl : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyDirCtrl)
    struct { Color background, text; } color;
};

class ThemePropertyDockArt : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyDockArt)
    struct {
        // The background of the dock area, distinct from the caption, tool bar and hidden bar
        // backgrounds, which are gradients below.
        Color background;
        struct {
            Color text;
            struct { Color normal, pressed, highlighted; } button;
        } caption;
        // The hidden bar has caption colours of its own, so changing color.caption.text does not
        // affect color.hiddenBar.caption.text.
        struct { struct { Color border, text; } caption; } hiddenBar;
        struct { struct { Color normal, shadow; } gripper; } toolBar;
    } color;
    struct {
        struct { Gradient background; } caption;
        struct { Gradient background; } toolBar;
        struct { Gradient background; } hiddenBar;
        Gradient paneDivider;
    } gradient;
};

class ThemePropertyGauge : public ThemeProperty {
    // The set has no values of its own, yet the macro still declares its constructor and
    // LoadTheme, and both need definitions for the set to link.
    KORTA_THEME_SET(ThemePropertyGauge)
};

class ThemePropertyHeader : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyHeader)
    struct { Color text, border; } color;
    struct { Gradient background; } gradient;
};

class ThemePropertylListBox : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertylListBox)
    ThemePropertyScrollBar scrollBar;
    struct { Color text, background; } color;
    Font font;
};

class ThemePropertyListCtrl : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyListCtrl)
    enum {
        // These numbers apply to this class alone. For example, 1 is HV_OUTPUT_PANEL here but
        // HV_TEXT_EDITOR in ThemePropertyTextCtrl, so an index must come from the class being
        // constructed.
        DEFAULT = 0,
        HV_OUTPUT_PANEL = 1,
        HV_FILE_PANEL = 2,
        HV_RIGHT_SIDE_PANEL = 3,
        DOCKABLE_PANE_BACKGROUND = 4,
        PF_OUTPUT_WINDOW = 5
    };
    // Header and scroll bar take the list's index too, although ThemePropertyHeader declares no
    // enumerators and sees only the number.
    ThemePropertyHeader header;
    ThemePropertyScrollBar scrollBar;
    struct {
        // Background and text have the same shape, normal plus highlighted active and inactive, so
        // a row must take both colours from the same state to stay readable.
        struct { Color normal; struct { Color active, inactive; } highlighted; } background;
        struct { Color normal; struct { Color active, inactive; } highlighted; } text;
        Color border;
    } color;
    Font font;
};

class ThemePropertyNetQueueItem : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyNetQueueItem)
    struct { Color background; } color;
    Font font;
};

class ThemePropertyPanel : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyPanel)
    enum { DEFAULT = 0, VD_TEXT_COMPARE = 1, PF_NONDOCKABLE = 2 };
    // Receives the panel's index unchanged: VD_TEXT_COMPARE is 1 here, which
    // ThemePropertyScrollBar calls HV_TEXT_EDITOR.
    ThemePropertyScrollBar scrollBar;
    struct { Color background, text; } color;
};

class ThemePropertySashLayoutWindow : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertySashLayoutWindow)
    struct { Color background; } color;
};

class ThemePropertyScrollWindow : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyScrollWindow)
    ThemePropertyScrollBar scrollBar;
    struct { Color background; } color;
    Font font;
};

class ThemePropertySplitterWindow : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertySplitterWindow)
    enum { DEFAULT = 0, HV_TEXT_EDITOR = 1 };
    struct { Color background, sashLine; } color;
};

class ThemePropertyStaticBox : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyStaticBox)
    enum { DEFAULT = 0, PF_NONDOCKABLE = 1 };
    struct { Color line, text; } color;
};

class ThemePropertyStaticLine : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyStaticLine)
    enum { DEFAULT = 0, PF_NONDOCKABLE = 1 };
    struct { Color line; } color;
};

class ThemePropertyStaticText : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyStaticText)
    enum { DEFAULT = 0, PF_NONDOCKABLE = 1 };
    struct { Color text; } color;
};

class ThemePropertyStatusBar : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyStatusBar)
    struct { Color text, separator; } color;
    struct { Gradient background; } gradient;
};

class ThemePropertyTabArt : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyTabArt)
    enum { FILE_TABS = 0, OUTPUT_TABS = 1, PANE_GROUP_TABS = 2, LEGENDS_AND_FILTERS = 3, FILE_PREVIEW = 4 };
    struct {
        // Colours of the tabs, including the button drawn on a tab; the button group after it is a
        // separate one for buttons outside the tabs.
        struct {
            Color border;
            struct { Color active, inactive; } text;
            struct { Color icon; struct { Color highlight, pressed; } background; } button;
        } tab;
        struct { Color icon; struct { Color highlight, pressed; } background; } button;
    } color;
    struct {
        struct { struct { Gradient active, inactive; } background; } tab;
        // The gradient behind the whole tab strip; the faces of single tabs are in
        // gradient.tab.background.
        Gradient background;
    } gradient;
};

class ThemePropertyTextCtrl : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyTextCtrl)
    enum { DEFAULT = 0, HV_TEXT_EDITOR = 1, HV_DOCKABLE_TEXT_CTRL = 2 };
    ThemePropertyScrollBar scrollBar;
    struct { Color text, background, border; } color;
};

class ThemePropertyToolBarArt : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyToolBarArt)
    struct {
        struct {
            // Pressed has a background but no border entry of its own, whereas highlight and
            // toggle have both.
            struct { Color pressed, highlight, toggle; } background;
            struct { Color highlight, toggle; } border;
            struct { Color normal, disabled; } text;
        } button;
        struct { Color normal, shadow; } gripper;
        struct { Color icon; } buttonCustomize;
        Color separator;
    } color;
    struct {
        Gradient background;
        // The customise button takes its face from here and its icon from color.buttonCustomize,
        // independently of the ordinary buttons.
        struct { struct { Gradient normal, highlight; } background; } buttonCustomize;
    } gradient;
};

class ThemePropertyTreeCtrl : public ThemeProperty {
    KORTA_THEME_SET(ThemePropertyTreeCtrl)
    ThemePropertyScrollBar scrollBar;
    // Text comes before background here, the reverse of ThemePropertyListCtrl; access by name is
    // unaffected, but positional initialisation would differ.
    struct {
        struct { Color normal; struct { Color active, inactive; } highlighted; } text;
        struct { Color normal; struct { Color active, inactive; } highlighted; } background;
    } color;
    Font font;
};

#undef KORTA_THEME_SET

} // namespace kortaThemes
