// The times the folder panes show, as the program formats them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/DateSizeOutput.h"
#include "app/FolderDateText.h"
#include "app/FolderRowTextMaker.h"
#include "folders/FolderRecords.h"
#include "folders/FolderRowTexts.h"
#include "model/FolderDateFormat.h"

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

// The rows show a time as the options preview renders the same format, for formats a user may type or a settings
// file may hold, and a changed format reaches times made before it.
TEST(FolderRowTextMaker, RowsShowTheirTimesAsTheOptionsPreviewRendersTheFormat)
{
    InstallFolderRowTextMaker(nullptr);
    // Elements, runs that are none, spaces and non-ASCII letters, cut at 10,000 characters.
    wxString tenThousand;
    while (tenThousand.length() < 10000)
        tenThousand += wxString::FromUTF8("dddd d MMMM yyyy HH:mm:ss tt yyy hhh DD www ~ \xC3\x84 \xE6\x97\xA5 ");
    tenThousand.Truncate(10000);
    const struct {
        const char* what;
        wxString format;
    } cases[] = {
        {"the stored default", "M/d/yyyy h:mm:ss tt"},
        {"every element", "h hh H HH m mm s ss t tt d dd ddd dddd M MM MMM MMMM yy yyyy D DDD w ww ~~"},
        {"runs that are no element", "hhh y yyy DD MMMMM ddddd www ttt"},
        {"literals only", wxString::FromUTF8("[#] 1-2 / \xC3\x84\xC3\x96 \xE6\x97\xA5\xE4\xBB\x98 !")},
        {"letters of names rendered are not read again", "MMMM dddd MMM ddd"},
        {"10,000 characters", tenThousand},
    };
    const wxDateTime times[] = {
        wxDateTime(5, wxDateTime::Mar, 2024, 14, 7, 9), wxDateTime(1, wxDateTime::Jan, 2021, 0, 30, 0),
        wxDateTime(30, wxDateTime::Dec, 2024, 12, 30, 59), wxDateTime(9, wxDateTime::Sep, 2026, 23, 59, 1)};
    std::vector<directory_result_file_data> rows(std::size(times));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].dwStatus = 1;
        rows[i].file1_modified = times[i];
    }
    for (const auto& c : cases) {
        vd::SetFolderDateFormat(c.format);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            wxString preview = c.format;
            korta_util::RenderFolderDateFormat(preview, times[i]);
            const wxString shown = vd::FolderSideText(&rows[i], 1, vd::FolderSideTextKind::Time);
            EXPECT_EQ(shown, preview) << c.what << ", time " << i;
            // A rendering grows by no more than its longest name per letter: the 10,000 stay bounded.
            EXPECT_LE(shown.length(), c.format.length() * 3) << c.what;
        }
    }
    // An empty field stands for what the preview shows for it.
    vd::SetFolderDateFormat("");
    wxString preview = "M/d/yyyy h:mm:ss tt";
    korta_util::RenderFolderDateFormat(preview, times[0]);
    EXPECT_EQ(vd::FolderSideText(&rows[0], 1, vd::FolderSideTextKind::Time), preview);
    vd::SetFolderDateFormat("M/d/yyyy h:mm:ss tt");
    vd::SetFolderSideTextFormats({});
    vd::SetFolderRowTextMaker({});
}

// A row whose sides the compare told apart by time within one second shows those times to the millisecond, where
// the format shows seconds; a row of times a second or more apart, or that the compare took for one moment, shows
// whole seconds.
TEST(FolderRowTextMaker, TimesToldApartWithinASecondShowTheirMilliseconds)
{
    InstallFolderRowTextMaker(nullptr);
    vd::SetFolderDateFormat("yyyy-MM-dd HH:mm:ss");
    const wxDateTime base(29, wxDateTime::Dec, 2026, 10, 0, 5);
    const auto at = [&base](long ms) { return base + wxTimeSpan::Milliseconds(wxLongLong(ms)); };
    const std::uint64_t newer1 = std::uint64_t(1) << vd::folderstatus::kNewer,
                        older2 = std::uint64_t(1) << (vd::folderstatus::kOlder + 1);
    const struct {
        const char* what;
        long ms1, ms2;
        std::uint64_t bits;
        const char* shown1;
        const char* shown2;
    } cases[] = {
        {"newer within the second", 870, 120, newer1 | older2, "2026-12-29 10:00:05.870", "2026-12-29 10:00:05.120"},
        {"newer by a second and more", 1870, 120, newer1 | older2, "2026-12-29 10:00:06", "2026-12-29 10:00:05"},
        {"one moment to the compare", 120, 0, 0, "2026-12-29 10:00:05", "2026-12-29 10:00:05"},
    };
    for (const auto& c : cases) {
        directory_result_file_data row;
        row.dwStatus = 3 | c.bits;
        row.file1_modified = at(c.ms1);
        row.file2_modified = at(c.ms2);
        EXPECT_EQ(vd::FolderSideText(&row, 1, vd::FolderSideTextKind::Time), c.shown1) << c.what;
        EXPECT_EQ(vd::FolderSideText(&row, 2, vd::FolderSideTextKind::Time), c.shown2) << c.what;
    }
    vd::SetFolderDateFormat("M/d/yyyy h:mm:ss tt");
    vd::SetFolderSideTextFormats({});
    vd::SetFolderRowTextMaker({});
}
