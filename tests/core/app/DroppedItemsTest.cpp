// The compare that items dropped together on the main window open: folders, text or binary, and whether the user
// is told that a file is not text.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CmdLineFixture.h"
#include "app/DroppedItems.h"
#include "app/FileExtensions.h"
#include "foundation/compare/CompareMode.h"
#include "support/ConfigHome.h"

namespace {

// Checks the compare mode and the not-text flag that CompareModeOfDroppedItems gives for items
// dropped together. The fixture turns names in a CmdLineTree into full paths, and one table of
// rows covers text, binaries, documents, folders, archives and no items at all.
class DroppedItems : public vdtest::ConfigHome {
protected:
    // Names are joined to the tree without looking at the disk, so a row can name a file that is
    // gone. The order of the names is kept.
    std::vector<wxString> At(const vdtest::CmdLineTree& tree, const std::vector<std::string>& names)
    {
        std::vector<wxString> paths;
        for (const std::string& n : names)
            paths.push_back(wxString::FromUTF8(tree / n));
        return paths;
    }
};

TEST_F(DroppedItems, TheListThenTheBytesDecideAndAFileThatIsNotTextMakesABinaryCompare)
{
    const vdtest::CmdLineTree tree;
    // Read once for all rows; the pointer owns the list, and rows only borrow it through get().
    const std::unique_ptr<CFileExtensions> list = ReadUserFileExtensions();
    struct Row {
        const char* name;
        std::vector<std::string> items;
        bool useList, forceText;
        int mode;
        bool told;
    } rows[] = {
        {"two text files", {"text.txt", "text2.txt"}, true, false, VD_MODE_TEXT, false},
        {"three text files", {"text.txt", "text2.txt", "text3.txt"}, true, false, VD_MODE_TEXT_3WAY, false},
        {"a binary beside text", {"text.txt", "binary.bin"}, true, false, VD_MODE_BINARY_FAST, true},
        {"a binary third of three", {"text.txt", "text2.txt", "binary.bin"}, true, false, VD_MODE_BINARY_FAST, true},
        {"documents listed as text", {"report.docx", "paper.pdf"}, true, false, VD_MODE_TEXT, false},
        {"documents without a list", {"report.docx", "text.txt"}, false, false, VD_MODE_BINARY_FAST, true},
        {"a listed binary extension holding text", {"setup.exe", "text.txt"}, true, false, VD_MODE_BINARY_FAST, true},
        {"an unlisted extension holding text", {"notes.xyz", "text.txt"}, true, false, VD_MODE_TEXT, false},
        {"a name that is gone", {"text.txt", "missing.txt"}, true, false, VD_MODE_TEXT, false},
        {"forced to text", {"text.txt", "binary.bin"}, true, true, VD_MODE_TEXT, false},
        {"a folder beside a binary", {"folder", "binary.bin"}, true, false, VD_MODE_FOLDER, false},
        {"three folders", {"folder", "folder2", "folder3"}, true, false, VD_MODE_FOLDER_3WAY, false},
        {"archives", {"pack.zip", "pack2.zip"}, true, false, VD_MODE_FOLDER, false},
        {"nothing", {}, true, false, 0, false},
    };
    // For example, "setup.exe" holds text but is listed as binary, so the list wins and the mode
    // is VD_MODE_BINARY_FAST; "notes.xyz" is not listed, so its bytes decide and the mode is
    // VD_MODE_TEXT.
    for (const Row& r : rows) {
        const stDroppedItemsMode got =
            CompareModeOfDroppedItems(At(tree, r.items), r.useList ? list.get() : nullptr, r.forceText);
        EXPECT_EQ(got.iMode, r.mode) << r.name;
        // The flag is expected in exactly the rows that end in a binary compare; forcing text or a
        // folder among the items leaves it false.
        EXPECT_EQ(got.bNullCharFound, r.told) << r.name;
    }
}

} // namespace
