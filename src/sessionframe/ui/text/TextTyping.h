// vdTextTyping: keys typed in a text pane, which the text view owns: a character, Backspace, Delete and Enter
// written at the caret or over the selection, cut, paste and redo, and the keys held while the compare a typed
// key started runs, replayed once it has shown the panes again.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "textview/ListRecords.h"

class vdMDIChildFrame;
class vdSessionDetails;
class vdTextView;

class vdTextTyping {
public:
    vdTextTyping(vdMDIChildFrame& frame, vdTextView& view) : m_frame(frame), m_view(view) {}
    vdTextTyping(const vdTextTyping&) = delete;
    vdTextTyping& operator=(const vdTextTyping&) = delete;

    // A typed character replaces the selected characters of the caret's line, or goes in at the caret; Backspace
    // and Delete remove the selection or the character beside the caret. True when the line was written.
    bool InsertCharToText(int pane, wchar_t ch);
    bool RemoveFromFile(int pane, bool bBack);
    // Control+X cuts the selection to the clipboard, Control+V puts the clipboard's text over it or at the
    // caret (with the line's own line breaks), Control+Y does again the edit step undone last.
    bool CutFromPane(int pane);
    bool PasteIntoPane(int pane);
    bool RedoEditInPane(int pane);
    bool HoldKey(int pane, const ProcessKeyData& key, wchar_t typed);
    void RestoreTypedCaret();
    // The selected characters of a pane as real lines and positions of the file it edits; false with none.
    bool SelectedRange(int pane, unsigned char& file, int& startReal, int& startPos, int& endReal, int& endPos);
    // The selection (or, with none and not takeSelection, the caret) replaced by text; takeSelection cuts it.
    bool ReplaceAtCaret(int pane, const std::string& text, bool takeSelection);
    // One key of LineTypingKey at the caret or over the selection of a pane.
    bool TypeInPane(int pane, int key, const std::string& typed);
    // The file that typing at the caret of a pane edits now; 255 when the pane takes no edit.
    unsigned char TypingFile(int pane);
    // Writes typed or moved lines over real lines firstReal..lastReal (shown lines firstRow..lastRow) of a file
    // as one undo step and puts the caret at (caretLine, caretPos) of the file.
    bool WriteTyping(int pane, unsigned char file, int firstRow, int lastRow, int firstReal, int lastReal,
                     const std::vector<std::string>& lines, int caretLine, int caretPos);
    void PlaceTypedCaret();
    // Once a compare has ended: the caret of the last typed key goes back, then the held keys act in order until
    // one of them starts a compare again.
    void ReplayHeldKeys();
    // Where the caret goes once the compare after a typed key has shown the panes again; pane 0: nowhere.
    struct stTypedCaret {
        int pane = 0;
        unsigned char file = 0;
        int realLine = 0;
        int pos = 0;
    };
    stTypedCaret m_typedCaret;
    // The compare running now was started by a typed key: keys that come meanwhile are held for it.
    bool m_bTypingCompared = false;

private:
    struct stHeldKey {
        int pane = 0;
        ProcessKeyData key;
        wchar_t typed = 0; // a character; 0: the key-down `key`
    };
    // A held key goes to the line editor when one is open; false when none is.
    bool HandHeldKeyToEditor(const stHeldKey& held);
    vdSessionDetails* Record() const;

    // The view owns the component and the frame the view, so both outlive it.
    vdMDIChildFrame& m_frame;
    vdTextView& m_view;
    std::deque<stHeldKey> m_heldKeys;
};
