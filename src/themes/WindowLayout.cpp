// The Window section: its keys, reading with fill rules for keys a file lacks, writing, copying, comparing.
#include "themes/WindowLayout.h"

#include <algorithm>
#include <cstring>

#include "themes/ThemeAssert.h"
#include "themes/XmlHelpers.h"

namespace kortaThemes {

namespace {

// Each channel x 120 / 100, at most 255: the toggled look of a highlighted toolbar button.
Color Brighter120(const Color& c)
{
    // The product is computed as int, so it cannot wrap before the cap: 250 gives 300 and becomes
    // 255. The division drops the fraction, 128 giving 153, and a black channel stays black.
    auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::min(255, v * 120 / 100)); };
    return Color(up(c.r_), up(c.g_), up(c.b_));
}

Color Halved(const Color& c)
{
    // Integer division rounds down, so 255 becomes 127.
    return Color(static_cast<std::uint8_t>(c.r_ / 2), static_cast<std::uint8_t>(c.g_ / 2),
                 static_cast<std::uint8_t>(c.b_ / 2));
}

} // namespace

// The five menu members named here start from toolbar members and get no key of their own in Init.
// Files, copies and comparisons therefore reach these values through the toolbar members' keys,
// several of which begin with ID_MENU_.
WindowLayout::WindowLayout()
    : menuItemBackgroundHighlighted(toolbarButtonBackgroundHighlight),
      menuItemBorderHighlighted(toolbarButtonBorderHighlight), mainMenuText(toolbarText),
      menuSeparator(toolbarSeparator), menuItemCheckedBackgroundHighlighted(toolbarButtonBackgroundPressed)
{
    Init();
}

// Delegating to the default constructor registers this object's own members first. Copying the
// maps instead would leave their pointers aimed at the members of the other object.
WindowLayout::WindowLayout(const WindowLayout& other) : WindowLayout()
{
    CopyFrom(other);
}

// The maps are not assigned, as they hold addresses inside each object; only the values they point
// to are copied.
WindowLayout& WindowLayout::operator=(const WindowLayout& other)
{
    CopyFrom(other);
    return *this;
}

void WindowLayout::Init(ControlIdColor& color, const char* key)
{
    // A filled xmlId_ means the member was registered before. A repeated key is not caught here:
    // emplace keeps the first entry, and the second member would be missing from the map.
    THEME_ASSERT(color.xmlId_.empty());
    color.xmlId_ = key;
    controlIdColors_.emplace(key, &color);
}

void WindowLayout::Init(ControlIdGradient& gradient, const char* key)
{
    THEME_ASSERT(gradient.xmlId_.empty());
    gradient.xmlId_ = key;
    controlIdGradients_.emplace(key, &gradient);
}

// Registration is what makes a member part of the section: copying, writing, reading and comparing
// all walk or search the two maps. A new colour or gradient needs one line here, and without it
// would be skipped by all four. The member's type picks the overload and so the map. The font and
// matchedStringText are in neither map and are handled by name in each of those methods.
void WindowLayout::Init()
{
    Init(fileTabAreaBackground, "ID_FILETABS_BACKGROUND");
    Init(outputTabAreaBackground, "ID_OUTPUTTABS_BACKGROUND");
    Init(groupTabAreaBackground, "ID_GROUPTABS_BACKGROUND");
    Init(activeTabBackground, "ID_FILETAB_BACKGROUND_ACTIVE");
    Init(inactiveTabBackground, "ID_FILETAB_BACKGROUND");
    Init(activeTabText, "ID_FILETAB_TEXT_ACTIVE");
    Init(inactiveTabText, "ID_FILETAB_TEXT");
    Init(tabBorder, "ID_FILETAB_BORDER_ACCENT");
    Init(tabCloseButton, "ID_FILETAB_BUTTON");
    Init(tabCloseButtonBackgroundHighlight, "ID_FILETAB_BUTTON_BACKGROUND_HIGHLIGHT");
    Init(tabCloseButtonBackgroundPressed, "ID_FILETAB_BUTTON_BACKGROUND_MOUSEDOWN");
    Init(tabControlButton, "ID_FILETAB_CONTROLBUTTONS");
    Init(tabControlButtonHighlighted, "ID_FILETAB_CONTROLBUTTONS_BACKGROUND_HIGHLIGHT");
    Init(tabControlButtonPressed, "ID_FILETAB_CONTROLBUTTONS_BACKGROUND_MOUSEDOWN");
    Init(applicationBackground, "ID_APPLICATION_BACKGROUND");
    Init(dockablePanelBackground, "ID_DOCKABLE_WINDOW_BACKGROUND");
    Init(dockablePanelText, "ID_DOCKABLE_WINDOW_TEXT");
    Init(dialogText, "ID_DIALOG_TEXT2");
    Init(dialogBackground, "ID_DIALOG_BACKGROUND2");
    Init(dockablePanelCaptionBackground, "ID_DOCKABLE_WINDOW_CAPTION_BACKGROUND_GRADIENT");
    Init(dockablePanelCaptionText, "ID_DOCKABLE_WINDOW_CAPTION_TEXT");
    Init(dockablePanelCaptionButton, "ID_DOCKABLE_WINDOW_CAPTION_BUTTON");
    Init(dockablePanelCaptionButtonBackgroundHighlighted, "ID_DOCKABLE_WINDOW_CAPTION_BUTTON_HIGHLIGHT");
    Init(dockablePanelCaptionButtonBackgroundPressed, "ID_DOCKABLE_WINDOW_CAPTION_BUTTON_MOUSEDOWN");
    Init(dockablePaneHiddenBackground, "ID_DOCKABLE_WINDOW_HIDDEN_BACKGROUND");
    Init(dockablePaneHiddenTextAndBorder, "ID_DOCKABLE_WINDOW_HIDDEN_TEXT_AND_BORDER");
    Init(dockablePaneDivider, "ID_APPLICATION_PANE_DIVIDER");
    Init(splitterWindowDivider, "ID_SPLITTER_DIVIDER");
    Init(toolbarBackground, "ID_TOOLBAR_GRADIENT");
    Init(toolbarSeparator, "ID_MENU_SEPARATOR");
    Init(toolbarText, "ID_MENU_TOP_LEVEL_TEXT");
    Init(toolbarTextDisabled, "ID_MENU_TOP_LEVEL_TEXT_DISABLED");
    Init(toolbarButtonBackgroundHighlight, "ID_MENU_ITEM_BACKGROUND_HIGHLIGHT");
    Init(toolbarButtonBackgroundPressed, "ID_MENU_ITEM_CHECKED_BACKGROUND_HIGHLIGHT");
    Init(toolbarButtonBackgroundToggle, "ID_MENU_ITEM_CHECKED_BACKGROUND_TOGGLE");
    Init(toolbarButtonBorderHighlight, "ID_MENU_ITEM_BORDER_HIGHLIGHT");
    Init(toolbarButtonBorderToggle, "ID_MENU_ITEM_BORDER_TOGGLE");
    Init(toolbarGripper, "ID_TOOLBAR_GRIPPER");
    Init(toolbarGripperShadow, "ID_TOOLBAR_GRIPPER_SHADOW");
    Init(toolbarDropDownButton, "ID_TOOLBAR_CUSTOMIZE_BUTTON_GRADIENT");
    Init(toolbarDropDownButtonHighlighted, "ID_TOOLBAR_CUSTOMIZE_BUTTON_GRADIENT_HIGHLIGHT");
    Init(toolbarDropDownButtonIcon, "ID_TOOLBAR_CUSTOMIZE_BUTTON_ICON");
    Init(statusBarBackground, "ID_STATUSBAR_GRADIENT");
    Init(statusBarSeparator, "ID_STATUSBAR_SEPARATOR");
    Init(statusBarText, "ID_STATUSBAR_TEXT");
    Init(listCtrlHeaderBackground, "ID_HEADER_BACKGROUND_GRADIENT");
    Init(listCtrlHeaderText, "ID_HEADER_TEXT");
    Init(listCtrlHeaderBorder, "ID_HEADER_BORDER");
    Init(scrollBarKnob, "ID_SCROLLBAR_KNOB");
    Init(scrollBarKnobHighlighted, "ID_SCROLLBAR_KNOB_HIGHLIGHTED");
    Init(scrollBarBackground, "ID_SCROLLBAR_BACKGROUND");
    Init(buttonBackground, "ID_BUTTON_BACKGROUND_GRADIENT");
    Init(buttonBackgroundPressed, "ID_BUTTON_BACKGROUND_GRADIENT_CHECKED");
    Init(buttonText, "ID_BUTTON_TEXT");
    Init(buttonTextPressed, "ID_BUTTON_TEXT_CHECKED");
    Init(buttonBorder, "ID_BUTTON_BORDER");
    Init(buttonBorderClicked, "ID_BUTTON_BORDER_CLICKED");
    Init(focusRectangle, "ID_FOCUS_RECTANGLE");
    Init(inputFieldText, "ID_TEXTCONTROL_TEXT");
    Init(inputFieldBackground, "ID_TEXTCONTROL_BACKGROUND");
    Init(menuText, "ID_MENU_TEXT");
    Init(menuBackground, "ID_MENU_BACKGROUND");
    Init(menuTextDisabled, "ID_MENU_TEXT_DISABLED");
    Init(menuItemTextHighlighted, "ID_MENU_ITEM_TEXT_HIGHLIGHT");
    Init(menuBorder, "ID_MENU_BORDER");
    Init(mainMenuBackgroundActive, "ID_MENU_TOP_LEVEL_BACKGROUND_ACTIVE");
    Init(mainMenuTextActive, "ID_MENU_TOP_LEVEL_TEXT_ACTIVE");
    Init(mainMenuBackground, "ID_MENU_BAR_BACKGROUND_GRADIENT");
    Init(menuItemCheckedBackground, "ID_MENU_ITEM_CHECKED_BACKGROUND");
    Init(menuItemCheckedBorder, "ID_MENU_ITEM_CHECKED_BORDER");
    Init(menuItemCheckedBorderHighlighted, "ID_MENU_ITEM_CHECKED_BORDER_HIGHLIGHT");
    Init(menuBorderShadow, "ID_MENU_BORDER_SHADOW");
    Init(mainMenuHighlightBackground, "ID_MENU_TOP_LEVEL_HIGHLIGHT_BACKGROUND");
    Init(mainMenuTextHighlight, "ID_MENU_TOP_LEVEL_TEXT_HIGHLIGHT");
}

// Both objects register the same keys in Init, so their maps can be walked side by side; the
// asserts check that the sizes and each pair of keys agree. Values are written through the stored
// pointers into this object's members, and the map entries themselves stay as they are.
void WindowLayout::CopyFrom(const WindowLayout& other)
{
    THEME_ASSERT(controlIdColors_.size() == other.controlIdColors_.size());
    THEME_ASSERT(controlIdGradients_.size() == other.controlIdGradients_.size());
    dockableWindowsFont_ = other.dockableWindowsFont_;
    auto b = other.controlIdColors_.cbegin();
    for (auto a = controlIdColors_.begin(); a != controlIdColors_.end(); ++a, ++b) {
        THEME_ASSERT(a->first == b->first);
        *a->second = *b->second;
    }
    auto g = other.controlIdGradients_.cbegin();
    for (auto a = controlIdGradients_.begin(); a != controlIdGradients_.end(); ++a, ++g) {
        THEME_ASSERT(a->first == g->first);
        *a->second = *g->second;
    }
    matchedStringText = other.matchedStringText;
}

// Each registered member writes itself, whether its value came from a file, a fill rule or the
// defaults. The order of the elements does not matter to ParseFromXML, which recognises each child
// by its kind and key.
void WindowLayout::ParseToXML(xmlNode* parent) const
{
    xmlNode* window = AppendElement(parent, TAG);
    dockableWindowsFont_.ParseToXML(window, DOCKABLE_WINDOW_FONT_CATEGORY);
    for (const auto& entry : controlIdColors_)
        entry.second->ParseToXML(window);
    for (const auto& entry : controlIdGradients_)
        entry.second->ParseToXML(window);
    matchedStringText.ParseToXML(window, MATCHED_STRING_TEXT_CATEGORY);
}

bool WindowLayout::ParseFromXML(xmlNode* node)
{
    THEME_ASSERT(IsNamed(node, TAG));
    // These two are reset before the children are read, so a file without them ends with the
    // yellow and black pair and a white focus rectangle, whatever the object held before. The
    // other members keep their earlier value unless a fill rule below replaces it.
    matchedStringText = ColorBgFg(Color(255, 255, 0), Color(0, 0, 0));
    focusRectangle.color_ = Color(255, 255, 255);

    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        // An empty category means the child is not a colour pair, and the next branches try it. A
        // pair of some other category stops here and is ignored.
        if (auto [category, pair] = ColorBgFg::ParseFromXML(child); !category.empty()) {
            if (category == MATCHED_STRING_TEXT_CATEGORY)
                matchedStringText = pair;
        } else if (IsNamed(child, Font::TAG)) {
            // Read into a copy, so a font element that is refused leaves the member unchanged.
            Font font = dockableWindowsFont_;
            if (font.ParseFromXML(child, DOCKABLE_WINDOW_FONT_CATEGORY))
                dockableWindowsFont_ = font;
        } else if (IsNamed(child, ControlIdColor::TAG)) {
            // The key is known only after reading, so the element goes into a temporary first and
            // is then looked up. A key found in neither map is ignored, and when a key is repeated
            // the last element wins.
            ControlIdColor read;
            read.ParseFromXML(child);
            if (auto c = controlIdColors_.find(read.xmlId_); c != controlIdColors_.end()) {
                c->second->color_ = read.color_;
                c->second->loadedFlag_ = true;
            } else if (auto g = controlIdGradients_.find(read.xmlId_); g != controlIdGradients_.end()) {
                // A plain colour given for a gradient key becomes a flat gradient with the same
                // colour at both ends, so a file may use either form for it. The reverse does not
                // hold: a gradient element is looked up among the gradients alone.
                g->second->gradient_ = Gradient(read.color_, read.color_);
                g->second->loadedFlag_ = true;
            }
        } else if (IsNamed(child, ControlIdGradient::TAG)) {
            ControlIdGradient read;
            read.ParseFromXML(child);
            if (auto g = controlIdGradients_.find(read.xmlId_); g != controlIdGradients_.end()) {
                g->second->gradient_ = read.gradient_;
                g->second->loadedFlag_ = true;
            }
        }
    }

    // Keys older files lack take values derived from what was read; no rule feeds another.
    const WindowLayout& read = *this;
    // The sources are copied before the first fill, so the order of the rules below cannot change
    // a result. A source that the file lacks too still supplies the value it held before the read.
    const Color captionButton = read.dockablePanelCaptionButton.color_;
    const Color captionHighlight = read.dockablePanelCaptionButtonBackgroundHighlighted.color_;
    const Color captionPressed = read.dockablePanelCaptionButtonBackgroundPressed.color_;
    const Color captionText = read.dockablePanelCaptionText.color_;
    const Gradient toolbar = read.toolbarBackground.gradient_;
    const Color divider = read.dockablePaneDivider.gradient_.Average();
    const Color topText = read.toolbarText.color_;
    const Color buttonHighlight = read.toolbarButtonBackgroundHighlight.color_;
    const Color borderHighlight = read.toolbarButtonBorderHighlight.color_;
    // loadedFlag_ decides, not the colour, so a black that was read from the file is kept. The
    // flags are not cleared when a read starts: on a second read into the same object, a key found
    // the first time is not filled again.
    auto fill = [](ControlIdColor& member, const Color& value) {
        if (!member.loadedFlag_)
            member.color_ = value;
    };
    fill(tabControlButton, Color(0, 0, 0));
    fill(tabControlButtonHighlighted, Color(48, 48, 48));
    fill(tabCloseButton, captionButton);
    fill(tabCloseButtonBackgroundHighlight, captionHighlight);
    fill(tabCloseButtonBackgroundPressed, captionPressed);
    fill(dockablePaneHiddenTextAndBorder, captionText);
    // Written out because fill takes single colours, and this member is a gradient.
    if (!dockablePaneHiddenBackground.loadedFlag_)
        dockablePaneHiddenBackground.gradient_ = toolbar;
    fill(toolbarDropDownButtonIcon, Color(0, 0, 0));
    // The pane divider is a gradient but the splitter takes one colour, hence the average taken
    // above.
    fill(splitterWindowDivider, divider);
    fill(scrollBarKnob, Color(144, 144, 144));
    fill(scrollBarKnobHighlighted, Color(192, 192, 192));
    // Disabled text is the normal top-level text at half strength: 200, 180, 41 gives 100, 90, 20.
    fill(toolbarTextDisabled, Halved(topText));
    // A highlight of 100, 200, 240 gives a toggled background of 120, 240, 255, the last channel
    // capped.
    fill(toolbarButtonBackgroundToggle, Brighter120(buttonHighlight));
    fill(toolbarButtonBorderToggle, Brighter120(borderHighlight));
    // The section itself never fails: missing keys are filled or left as they were, and unknown
    // elements are passed over.
    return true;
}

bool operator==(const WindowLayout& a, const WindowLayout& b)
{
    // The sizes have to match before the loops, which test only a's iterator for the end and would
    // otherwise run past the end of a shorter b.
    if (a.controlIdColors_.size() != b.controlIdColors_.size() ||
        a.controlIdGradients_.size() != b.controlIdGradients_.size() || a.dockableWindowsFont_ != b.dockableWindowsFont_)
        return false;
    for (auto x = a.controlIdColors_.begin(), y = b.controlIdColors_.begin(); x != a.controlIdColors_.end(); ++x, ++y)
        if (x->first != y->first || !(*x->second == *y->second))
            return false;
    for (auto x = a.controlIdGradients_.begin(), y = b.controlIdGradients_.begin(); x != a.controlIdGradients_.end();
         ++x, ++y)
        if (x->first != y->first || !(*x->second == *y->second))
            return false;
    return a.matchedStringText == b.matchedStringText;
}

} // namespace kortaThemes
