// The records of the tree list: a row (kortaTreeListItem), its colour and font attributes and a column
// description, with the file's named constants.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <wx/font.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include "widgets/TreeListChildren.h"

class kortaTreeListMainWindow;
class kortaTreeListItem;
namespace kortaThemes {
class Theme;
}

// The theme the rows are coloured from: the library's current one, none without a library.
const kortaThemes::Theme* TreeListTheme();


constexpr int NO_IMAGE = -1;
constexpr int LINEATROOT = 5;
constexpr int MARGIN = 2;
constexpr int MININDENT = 16;
constexpr int BTNWIDTH = 9;
constexpr int BTNHEIGHT = 9;
constexpr int EXTRA_WIDTH = 4;
constexpr int EXTRA_HEIGHT = 4;
constexpr int HEADER_OFFSET_X = 0;
constexpr int HEADER_OFFSET_Y = 1;
constexpr int DRAG_TIMER_TICKS = 250;
constexpr int FIND_TIMER_TICKS = 500;
constexpr int RENAME_TIMER_TICKS = 250;
constexpr int DEFAULT_COL_WIDTH = 100;

constexpr int wxTL_MODE_NAV_FULLTREE = 0;
constexpr int wxTL_MODE_NAV_EXPANDED = 1;
constexpr int wxTL_MODE_NAV_VISIBLE = 2;
constexpr int wxTL_MODE_NAV_LEVEL = 4;
constexpr int wxTL_MODE_FIND_EXACT = 0;
constexpr int wxTL_MODE_FIND_PARTIAL = 16;
constexpr int wxTL_MODE_FIND_NOCASE = 32;
constexpr int wxTREE_HITTEST_ONITEMCOLUMN = 8192;

class kortaTreeListColumnInfo : public wxObject {
public:
    explicit kortaTreeListColumnInfo(const wxString& text = wxEmptyString, int width = DEFAULT_COL_WIDTH, int flag = 0,
                                     int image = -1, bool shown = true, bool edit = false)
        : m_text(text), m_width(width), m_flag(flag), m_image(image), m_shown(shown), m_edit(edit)
    {
    }
    ~kortaTreeListColumnInfo() override = default;
    kortaTreeListColumnInfo(const kortaTreeListColumnInfo&) = default;
    kortaTreeListColumnInfo& operator=(const kortaTreeListColumnInfo&) = default;

    const wxString& GetText() const { return m_text; }
    kortaTreeListColumnInfo& SetText(const wxString& text) { m_text = text; return *this; }
    int GetWidth() const { return m_width; }
    kortaTreeListColumnInfo& SetWidth(int width) { m_width = width; return *this; }
    int GetAlignment() const { return m_flag; }
    kortaTreeListColumnInfo& SetAlignment(int flag) { m_flag = flag; return *this; }
    int GetImage() const { return m_image; }
    kortaTreeListColumnInfo& SetImage(int image) { m_image = image; return *this; }
    int GetSelectedImage() const { return m_selected_image; }
    kortaTreeListColumnInfo& SetSelectedImage(int image) { m_selected_image = image; return *this; }
    bool IsEditable() const { return m_edit; }
    kortaTreeListColumnInfo& SetEditable(bool edit) { m_edit = edit; return *this; }
    bool IsShown() const { return m_shown; }
    kortaTreeListColumnInfo& SetShown(bool shown) { m_shown = shown; return *this; }

private:
    wxString m_text;
    int m_width;
    int m_flag;
    int m_image;
    int m_selected_image = -1;
    bool m_shown;
    bool m_edit;
};

using wxArrayTreeListColumnInfo = std::vector<kortaTreeListColumnInfo>;

// The placeholder the column getters answer for an invalid column; the setters given one write into it.
extern kortaTreeListColumnInfo wxInvalidTreeListColumnInfo;

// How a row looks in one window: its place in that window's last layout, its colours and picture, and its open,
// selected and measured state. A window may show the rows of another in a face of its own
// (kortaTreeListMainWindow::FaceNumber); the rows' shape (parent, children, source) is held once for all of them.
struct kortaTreeListFace {
    // The top takes 29 bits, room for the tops of the ten million rows of the largest tree scanned at up to 50
    // pixels a row, so that the three marks beside it leave a face at 8 bytes: a large tree holds a face a row
    // and window. Tops are never negative.
    static constexpr unsigned kTopBits = 29;
    // The row's top in the last layout. Its left and its text's left follow from its level and the layout's
    // indents, and its place among the shown rows from its top (kortaTreeListMainWindow::RowLeft, ShownIndex):
    // held here they cost every row of a large tree 12 bytes.
    std::uint32_t m_y : kTopBits = 0;
    // The item has been placed by a layout.
    std::uint32_t m_laidOut : 1 = 0;
    // The row has been measured, which it is when first shown (not when laid out, so large trees lay out
    // without measuring every text): its text's height may have raised the common row height. Its width and
    // height are measured again where asked for (a hit, an editor, a bounding box): held in the row they cost
    // every row of a large tree 3 bytes.
    std::uint32_t m_sized : 1 = 0;
    // The face has an entry in the extras table: faces without one never look there.
    std::uint32_t m_hasExtras : 1 = 0;
    // Colour indexes into the current theme's compare colours, resolved when the row is painted; kNoColour
    // while unset. A theme has far fewer than 255 compare colours, so an index fits a byte.
    static constexpr std::uint8_t kNoColour = 0xFF;
    std::uint8_t m_textColour = kNoColour;
    std::uint8_t m_backColour = kNoColour;
    // The normal image plus one when it fits a byte, else kImageHeldAside and the image is in the extras: the
    // rows of a large tree use a few pictures of a small list.
    static constexpr std::uint8_t kImageHeldAside = 0xFF;
    std::uint8_t m_imageCode = 1;
    std::uint8_t m_isCollapsed : 1 = 1;
    std::uint8_t m_hasHilight : 1 = 0;
    std::uint8_t m_hasPlus : 1 = 0;
    std::uint8_t m_isBold : 1 = 0;
    // -1, 0 or 1 as given, any other kind as kOtherFileFolder: the rows only ever ask for those three.
    static constexpr int kOtherFileFolder = -2;
    std::int8_t m_nFileFolder : 2 = 0;
    // The face has an entry in the own heights' table (kortaTreeListItem::OwnHeight).
    std::uint8_t m_hasOwnHeight : 1 = 0;
    std::uint8_t m_bActionCol : 1 = 0;
};

class kortaTreeListItem final {
public:
    // Made with its first face (number 0) set from the arguments.
    kortaTreeListItem(kortaTreeListItem* parent, std::vector<wxString> texts, int nFileFolder, int image, int selImage,
                      wxTreeItemData* data);
    ~kortaTreeListItem();
    kortaTreeListItem(const kortaTreeListItem&) = delete;
    kortaTreeListItem& operator=(const kortaTreeListItem&) = delete;
    // Rows come from a pool of their own (kortaTreeListChildren::Rows), with room for `faces` faces (up to
    // kortaTreeListChildren::kMostFaces) as `new (faces) kortaTreeListItem`, which the constructor makes.
    static void* operator new(std::size_t size, unsigned faces = 1);
    static void operator delete(void* p, std::size_t size) noexcept;
    // Paired with the placement form, for a constructor that throws.
    static void operator delete(void* p, unsigned faces) noexcept;
    // A live row named in 32 bits, never 0 (kortaRecordPool::HandleOf), and the row of such a name.
    static std::uint32_t HandleOf(const kortaTreeListItem* row) { return kortaTreeListChildren::NameOf(row); }
    static kortaTreeListItem* OfHandle(std::uint32_t handle) { return kortaTreeListChildren::RowOf(handle); }

    // The row's look in the window of face number `face` (below FaceCount()).
    kortaTreeListFace& Face(unsigned face) { return m_faces[face]; }
    const kortaTreeListFace& Face(unsigned face) const { return m_faces[face]; }
    // The faces the row was made with.
    unsigned FaceCount() const;
    // Gives face `face` the look a new row's first face has, the kind and normal image given.
    void ResetFace(unsigned face, int nFileFolder, int image);
    // Drops what the face holds out of line (its extras, its own height); the face is left as new.
    void ClearFace(unsigned face);
    // -1, 0 or 1 as given, any other kind as kortaTreeListFace::kOtherFileFolder.
    void SetKind(unsigned face, int nFileFolder);

    bool HasChildren(unsigned face) const { return !m_children.empty() || Face(face).m_hasPlus; }
    bool IsExpanded(unsigned face) const { return !Face(face).m_isCollapsed; }
    // The main-column image for the item's state; an unset state image falls back to the normal one.
    int GetCurrentImage(unsigned face) const;
    // The main-column image of a state (wxTreeItemIcon_...); NO_IMAGE while unset.
    short StateImage(unsigned face, int which) const;
    void SetStateImage(unsigned face, int which, short image);
    const wxString& GetText(unsigned face, std::size_t column) const;
    short GetImage(unsigned face, int column) const;
    // What few rows carry lives out of line, made on first use, in a table beside the rows keyed by the row and
    // face: a large tree's rows are made from sources and set none of it, and held inline it cost a row more
    // than the rest of its record, and a pointer to it 8 bytes.
    struct Extras {
        Extras() = default;
        Extras(const Extras&) = delete;
        Extras& operator=(const Extras&) = delete;
        ~Extras() { delete data; }
        std::vector<wxString> texts;
        std::vector<short> images;
        wxTreeItemData* data = nullptr; // owned
        std::unique_ptr<wxFont> font; // null for the control's normal or bold font
        // The main-column images of the selected, expanded and selected expanded states: the rows of a large
        // tree set only the normal one.
        short stateImages[wxTreeItemIcon_Max - 1] = {NO_IMAGE, NO_IMAGE, NO_IMAGE};
        // The normal image when it does not fit the row's byte.
        short normalImage = NO_IMAGE;
    };
    Extras& EnsureExtras(unsigned face);
    // The face's extras; null while it has none.
    const Extras* FindExtras(unsigned face) const;
    Extras* FindExtras(unsigned face) { return const_cast<Extras*>(std::as_const(*this).FindExtras(face)); }
    wxTreeItemData* Data(unsigned face) const
    {
        const Extras* extras = FindExtras(face);
        return extras ? extras->data : nullptr;
    }
    // The previous data is not freed: it is the caller's, as the toolkit's tree controls have it.
    void SetData(unsigned face, wxTreeItemData* data);
    const wxFont* Font(unsigned face) const
    {
        const Extras* extras = FindExtras(face);
        return extras ? extras->font.get() : nullptr;
    }
    // Sets one text or one column picture; a column past the row's cells grows them to `columns`, and
    // one past both is ignored.
    void SetText(unsigned face, int column, int columns, const wxString& text);
    void SetImage(unsigned face, int column, int columns, short image);
    // Setting either colour first gives the text the theme's folder match foreground.
    static constexpr std::uint8_t kNoColour = kortaTreeListFace::kNoColour;
    bool HasColours(unsigned face) const { return Face(face).m_textColour != kNoColour; }
    void EnsureColours(unsigned face);
    static std::uint8_t ColourIndex(std::size_t index) { return std::uint8_t(std::min<std::size_t>(index, kNoColour - 1)); }
    std::size_t IndexOf(const kortaTreeListItem* child) const;
    // The number of levels above the item, a hidden root not counted when hideRoot.
    int Level(bool hideRoot) const;
    kortaTreeListItem* NextSibling() const;
    kortaTreeListItem* PrevSibling() const;
    // The next item in pre-order, entering children only of items expanded in `face` when expandedOnly.
    kortaTreeListItem* PreorderNext(bool expandedOnly, unsigned face) const;
    // The previous item in pre-order: the deepest last descendant of the previous sibling (through items expanded
    // in `face` only when expandedOnly), or the parent.
    kortaTreeListItem* PreorderPrev(bool expandedOnly, unsigned face) const;
    // Visits the item and every descendant, pre-order, with a stack: deep trees do not exhaust the call
    // stack. The visitor answers whether to go into the item's children.
    template <class Visit>
    void ForEachInSubtree(Visit visit)
    {
        std::vector<kortaTreeListItem*> stack{this};
        while (!stack.empty()) {
            kortaTreeListItem* item = stack.back();
            stack.pop_back();
            if (visit(item)) {
                const std::size_t from = stack.size();
                item->m_children.ForEach([&stack](kortaTreeListItem* child) { stack.push_back(child); });
                std::reverse(stack.begin() + std::ptrdiff_t(from), stack.end());
            }
        }
    }

    // What the owner makes the row's cells from when they are painted or asked for; null for rows of texts.
    // Kept in the word of the row's children. Fields are ordered by size so that the record has no padding: a
    // large tree holds one per row.
    const void* Source() const { return m_children.Source(); }
    void SetSource(const void* source) { m_children.SetSource(source); }

    kortaTreeListItem* Parent() const { return m_parent ? OfHandle(m_parent) : nullptr; }
    // The main column's normal image, as StateImage(face, wxTreeItemIcon_Normal).
    short NormalImage(unsigned face) const;
    // The face's own measured height, kept for trees whose rows take heights of their own (0 while unset), in a
    // table beside the rows as the extras are: the rows of a tree of one height keep none.
    std::uint8_t OwnHeight(unsigned face) const;
    void SetOwnHeight(unsigned face, std::uint8_t height);

    kortaTreeListChildren m_children;

private:
    // Held by its handle, in half the room of its address.
    std::uint32_t m_parent : kortaTreeListChildren::kNameBits;
    std::uint32_t m_unusedBits : 32 - kortaTreeListChildren::kNameBits = 0;
    // The first face is the record's own; a record made for more windows holds the others after it, in the
    // room operator new made: the array is read past its declared one, so it stays the record's last member.
    kortaTreeListFace m_faces[1];
};
