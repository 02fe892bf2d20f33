// Copy in a folder session while a path box has the focus: the command is offered, as Cut and Paste are, and puts
// the box's selected text on the clipboard.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "FolderSessionPageFixture.h"
#include "commands/CommandIds.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class FolderPathBoxCopy : public FolderSessionPage {};

TEST_F(FolderPathBoxCopy, CopyIsOfferedAndCopiesTheFocusedBoxsSelection)
{
    vdMDIChildFrame* f =
        OpenTrees({"-d", Tree("left", {{"a.txt", "a\n"}}), Tree("right", {{"a.txt", "b\n"}})});
    ASSERT_NE(f, nullptr);
    vdxComboBox* box = f->View<vdFolderView>().PathBox(2);
    box->SetFocus();
    ASSERT_TRUE(PumpUntil([f] { return f->PathBoxes().IsComboFocused(nullptr); }));
    box->ChangeValue("/some/where/name");
    box->SetSelection(12, 16);
    for (int id : {ID_EDIT_CUT, ID_EDIT_PASTE})
        ASSERT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_EDIT_COPY)) << "the box takes the copy as it takes a cut";

    Command(ID_EDIT_COPY);
    wxString copied;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            copied = data.GetText();
        wxTheClipboard->Close();
    }
    EXPECT_EQ(copied, "name");
}

} // namespace
} // namespace vdtest
