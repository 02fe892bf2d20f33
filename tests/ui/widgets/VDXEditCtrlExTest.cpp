// The one-line edit field as a window: clicks place the caret before the character under the pointer (after
// characters drawn without width too), Shift and drags stretch the selection, the clipboard keys cut and paste,
// a field without a session takes no input, and a fresh field draws in the default monospace font.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "foundation/ui/DefaultFont.h"
#include "support/ScreenPixels.h"
#include "widgets/ui/VDXEditCtrlEx.h"

namespace {

class PlainSession : public EditCtrlSession {
public:
    bool ShowWhitespace() override { return false; }
    double SessionSymbolWidth() override { return 7.0; }
};

class EditField : public testing::Test {
protected:
    EditField()
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "edit", wxDefaultPosition, wxSize(400, 100));
        frame_->Show();
    }
    // Deleted at once: a delayed destroy would let a later paint reach the fields' session after it is gone.
    ~EditField() override { delete frame_; }

    CVDXEditCtrlEx* Field(EditCtrlSession* session, const std::wstring& text, int top = 10)
    {
        auto* field = new CVDXEditCtrlEx();
        field->SetParentSession(session);
        EXPECT_EQ(field->CreateEdit(wxBORDER_NONE, wxRect(10, top, 300, 20), frame_, 1281, kEditCtrlLineEditor, 0), 1);
        field->SetFontNew(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE), true);
        field->SetWindowText(text);
        return field;
    }
    // The pixel a third of the way into a character, counted from the field's left edge.
    static int IntoCharacter(CVDXEditCtrlEx* field, int index)
    {
        vd::EditCtrlText& text = field->TextModel();
        const int before = text.WidthOf(0, index);
        return before + (text.WidthOf(0, index + 1) - before) * 2 / 3;
    }
    static void Mouse(CVDXEditCtrlEx* field, wxEventType type, int x, bool shift = false, bool leftDown = false)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = 5;
        event.m_shiftDown = shift;
        event.m_leftDown = leftDown;
        field->GetEventHandler()->ProcessEvent(event);
    }
    static void Key(CVDXEditCtrlEx* field, int code, bool ctrl)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = code;
        down.SetControlDown(ctrl);
        field->GetEventHandler()->ProcessEvent(down);
    }
    static wxImage Painted(CVDXEditCtrlEx* field)
    {
        wxBitmap bitmap(field->GetClientSize());
        wxMemoryDC dc(bitmap);
        field->PaintField(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    // Some pixel of the picture differs from its first one.
    static bool HasInk(const wxImage& image)
    {
        if (!image.IsOk())
            return false;
        const unsigned char* p = image.GetData();
        const long bytes = 3L * image.GetWidth() * image.GetHeight();
        for (long i = 3; i < bytes; ++i)
            if (p[i] != p[i % 3])
                return true;
        return false;
    }
    static std::pair<int, int> Sel(CVDXEditCtrlEx* field)
    {
        int s = -1, e = -1;
        field->GetSel(s, e);
        return {s, e};
    }

    PlainSession session_;
    wxFrame* frame_ = nullptr;
};

TEST_F(EditField, ClicksPlaceTheCaretAndShiftOrDragStretchTheSelection)
{
    CVDXEditCtrlEx* field = Field(&session_, L"hello world");
    Mouse(field, wxEVT_LEFT_DOWN, IntoCharacter(field, 3));
    Mouse(field, wxEVT_LEFT_UP, IntoCharacter(field, 3));
    EXPECT_EQ(Sel(field), std::make_pair(3, 3)) << "the right part of a character puts the caret before it";

    Mouse(field, wxEVT_LEFT_DOWN, 290, true);
    Mouse(field, wxEVT_LEFT_UP, 290);
    EXPECT_EQ(Sel(field), std::make_pair(3, 11)) << "Shift stretches from the caret to past the end";

    Mouse(field, wxEVT_LEFT_DOWN, 0);
    Mouse(field, wxEVT_MOTION, IntoCharacter(field, 5), false, true);
    Mouse(field, wxEVT_LEFT_UP, IntoCharacter(field, 5));
    EXPECT_EQ(Sel(field), std::make_pair(0, 5)) << "a drag selects what it passed";
    EXPECT_EQ(field->TextModel().CopyFunc(), L"hello");
}

TEST_F(EditField, CutAndPasteGoThroughTheClipboard)
{
    CVDXEditCtrlEx* field = Field(&session_, L"hello world");
    field->SetSel(0, 6);
    Key(field, 'X', true);
    EXPECT_EQ(field->GetEditWindowText(), L"world");
    field->SetSel(5, 5);
    Key(field, 'V', true);
    EXPECT_EQ(field->GetEditWindowText(), L"worldhello ");
    Key(field, 'Z', true);
    EXPECT_EQ(field->GetEditWindowText(), L"world") << "a paste is one undo step";
}

TEST_F(EditField, WithoutASessionInputPassesBy)
{
    CVDXEditCtrlEx* field = Field(nullptr, L"abc");
    field->SetSel(3, 3);
    wxKeyEvent ch(wxEVT_CHAR);
    ch.m_keyCode = 'x';
    ch.m_uniChar = L'x';
    field->GetEventHandler()->ProcessEvent(ch);
    Key(field, WXK_BACK, false);
    EXPECT_EQ(field->GetEditWindowText(), L"abc");
}

// Joiners and zero-width spaces take no room when drawn: the text after the caret must go on where the text
// before it ends, not leave a gap the user would take for spaces.
TEST_F(EditField, TextAfterTheCaretFollowsZeroWidthCharactersWithoutAGap)
{
    struct Case {
        const char* name;
        std::wstring withMarks;
        int caretAfterMarks;
        std::wstring plain;
        int caret;
    };
    const Case cases[] = {
        {"joiners", L"a\u200d\u200dbcd", 3, L"abcd", 1},
        {"a zero-width space", L"ab\u200bcd", 3, L"abcd", 2},
        {"a leading joiner", L"\u200dabc", 1, L"abc", 0},
        {"a leading byte-order mark", L"\ufeffabc", 1, L"abc", 0},
    };
    for (const Case& c : cases) {
        CVDXEditCtrlEx* marked = Field(&session_, c.withMarks);
        CVDXEditCtrlEx* plain = Field(&session_, c.plain);
        marked->SetSel(c.caretAfterMarks, c.caretAfterMarks);
        plain->SetSel(c.caret, c.caret);
        const wxImage a = Painted(marked), b = Painted(plain);
        // Only what lies right of the caret: the caret blinks on its own timer.
        const wxRect after(plain->TextModel().WidthOf(0, c.caret) + 3, 0, 120, b.GetHeight());
        ASSERT_TRUE(HasInk(b.GetSubImage(after))) << c.name << ": the plain field shows its text";
        EXPECT_EQ(vdtest::DifferingShare(a.GetSubImage(after), b.GetSubImage(after)), 0.0) << c.name;
        marked->Destroy();
        plain->Destroy();
    }
}

// A click turns into the position of the character drawn under it, after characters that take no room too: the
// caret does not land a character off per mark, and the marker of a drag stands where the text shows it.
TEST_F(EditField, AfterZeroWidthCharactersAClickLandsOnTheCharacterDrawnUnderIt)
{
    struct Case {
        const char* name;
        std::wstring withMarks;
        int index; // of the character clicked
        std::wstring plain;
        int plainIndex; // of the same character without the marks
    };
    const Case cases[] = {
        {"joiners", L"a\u200d\u200dbcd", 4, L"abcd", 2},
        {"a combining mark", L"e\u0301bcd", 3, L"ebcd", 2},
        {"a leading byte-order mark", L"\ufeffabc", 2, L"abc", 1},
    };
    for (const Case& c : cases) {
        CVDXEditCtrlEx* marked = Field(&session_, c.withMarks);
        CVDXEditCtrlEx* plain = Field(&session_, c.plain, 40);
        const int x = IntoCharacter(plain, c.plainIndex);
        Mouse(marked, wxEVT_LEFT_DOWN, x);
        Mouse(marked, wxEVT_LEFT_UP, x);
        EXPECT_EQ(Sel(marked), std::make_pair(c.index, c.index)) << c.name;

        // Pressed on a selection: the drag starts at the character under the pointer, its marker at its left.
        const int length = marked->GetEditWindowTextLength();
        marked->SetSel(c.index, length);
        Mouse(marked, wxEVT_LEFT_DOWN, x);
        const korta_util::CWordSelection& s = marked->TextModel().m_stWordSelection;
        EXPECT_TRUE(s.bDragAndDrop) << c.name;
        EXPECT_EQ(s.nCursorPos, c.index) << c.name;
        EXPECT_EQ(s.nCursorPixel, plain->TextModel().WidthOf(0, c.plainIndex)) << c.name;
        Mouse(marked, wxEVT_LEFT_UP, x);
        EXPECT_EQ(marked->GetEditWindowText(), c.withMarks) << c.name << ": released where it started";
        marked->Destroy();
        plain->Destroy();
    }
}

TEST_F(EditField, AFreshFieldDrawsInTheDefaultMonospaceFont)
{
    auto* field = new CVDXEditCtrlEx();
    ASSERT_EQ(field->CreateEdit(wxBORDER_NONE, wxRect(10, 10, 300, 20), frame_, 1281, kEditCtrlLineEditor, 0), 1);
    const wxFont font = field->GetFont();
    EXPECT_EQ(font.GetPointSize(), 10);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_TELETYPE);
    EXPECT_TRUE(font.IsFixedWidth()) << font.GetFaceName();
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);

    // Laid over a font the caller had: the text traits are replaced, what the default leaves out stays.
    wxFont given(wxFontInfo(14).Family(wxFONTFAMILY_ROMAN).FaceName("Serif").Bold().Italic().Underlined());
    vd::GetDefaultFont(given);
    EXPECT_EQ(given.GetPointSize(), 10);
    EXPECT_EQ(given.GetFaceName(), font.GetFaceName());
    EXPECT_EQ(given.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(given.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_TRUE(given.GetUnderlined());
}

} // namespace
