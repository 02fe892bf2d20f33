// The times the folder panes show, as the program formats them.
#include <gtest/gtest.h>

#include <vector>

#include "app/DateSizeOutput.h"
#include "app/FolderRowTextMaker.h"
#include "folders/FolderRowTexts.h"

// Made times are kept between paints: every time still reads as its own, asked in any order, many more of them
// than are kept at once, and with neighbours a second or a millisecond apart.
TEST(FolderRowTextMaker, EachRowShowsItsOwnTimeHoweverOftenTimesAreAsked)
{
    InstallFolderRowTextMaker(nullptr);
    const CDateSizeOutput dates;
    std::vector<directory_result_file_data> rows(3000);
    const wxDateTime from(29, wxDateTime::Dec, 2026, 10, 0, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].dwStatus = 1;
        const long step = i % 3 == 0 ? 1 : i % 3 == 1 ? 1000 : 60000;
        rows[i].file1_modified = from + wxTimeSpan::Milliseconds(wxLongLong(long(i) * step));
    }
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::size_t i = pass == 0 ? k : (k * 7919) % rows.size();
            ASSERT_EQ(vd::FolderSideText(&rows[i], 1, vd::FolderSideTextKind::Time),
                      dates.TimeText(rows[i].file1_modified))
                << "row " << i << " pass " << pass;
        }
    EXPECT_TRUE(vd::FolderSideText(&rows[0], 2, vd::FolderSideTextKind::Time).empty()) << "a missing side";
    vd::SetFolderSideTextFormats({});
    vd::SetFolderRowTextMaker({});
}
