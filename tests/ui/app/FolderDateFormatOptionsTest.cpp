// The date format typed on the options' Date & Time Format page reaches an open folder compare: its rows show a
// file's date as the page's preview shows it, for the formats a user may type.
#include <gtest/gtest.h>

#include <ctime>

#include <wx/textctrl.h>

#include "app/ui/MainFrameSettings.h"
#include "DefaultsOnlyAnswer.h"
#include "FolderSessionPageFixture.h"
#include "app/FolderDateText.h"
#include "dialogs/ui/Configuration.h"
#include "folders/FolderColumns.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "support/ControlInput.h"

namespace vdtest {
namespace {

class FolderDateFormatOptions : public FolderSessionPage {
protected:
    ~FolderDateFormatOptions() override { vd::SetFolderDateFormat(wxString()); }
    // The date cell of the row named `name` in the first pane.
    static wxString DateCell(vdMDIChildFrame& f, const std::string& name)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(1);
        const stDirTreeColumnData* column = tree->Columns().Find(kColDate);
        if (!column || column->iNum < 0)
            return "<no date column>";
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemText(item) == wxString::FromUTF8(name))
                return tree->GetItemText(item, column->iNum);
        return "<no row>";
    }
    DefaultsOnlyAnswer defaultsOnly_;
};

TEST_F(FolderDateFormatOptions, AnOpenFolderCompareShowsDatesAsThePreviewShowsThem)
{
    const std::string left = Tree("left", {{"f.txt", "one\n"}}), right = Tree("right", {{"f.txt", "two\n"}});
    // Dated now: the preview renders the present moment, and only elements of the day are typed below.
    SameTimes(left, std::time(nullptr));
    SameTimes(right, std::time(nullptr));
    vdMDIChildFrame* f = Open({"-d", left, right});
    ASSERT_NE(f, nullptr);

    wxString tenThousand;
    while (tenThousand.length() < 10000)
        tenThousand += wxString::FromUTF8("dddd d MMMM yyyy yyy DD ~ \xC3\x84 ");
    tenThousand.Truncate(10000);
    const struct {
        const char* what;
        wxString format;
    } cases[] = {
        {"names and numbers of the day", "dddd, d MMMM yyyy (ddd MMM dd/MM/yy) D DDD w ww"},
        {"runs that are no element stand as typed", "yyy y DD MMMMM ddddd www"},
        {"literals and letters beyond ASCII", wxString::FromUTF8("[\xC3\x84\xC3\x96] \xE6\x97\xA5\xE4\xBB\x98 yyyy")},
        {"10,000 characters", tenThousand},
    };
    for (const auto& c : cases) {
        frame_->Settings().ShowConfigurations(Configuration::kPageDateTimeFormat);
        Pump();
        Configuration* d = frame_->Settings().GetPreferencesDialog();
        ASSERT_NE(d, nullptr);
        d->m_sDateTimeFormat->SetValue(c.format);
        const wxString preview = d->m_sResultString->GetValue();
        EXPECT_FALSE(preview.empty()) << c.what;
        ClickButton(d, wxID_OK);
        Pump();
        ASSERT_FALSE(d->IsShown()) << c.what;
        wxString shown = DateCell(*f, "f.txt");
        // The preview shows the text without the blanks at its ends.
        EXPECT_EQ(shown.Trim(true).Trim(false), preview) << c.what;
    }
}

// A date column at its own width fits the widest date a row can show in the user's format, to the millisecond as
// a time told apart from another side's within its second shows, the longest names of a day and a month among it.
TEST_F(FolderDateFormatOptions, TheDateColumnFitsTheWidestDateToTheMillisecond)
{
    const std::string left = Tree("left", {{"f.txt", "one\n"}}), right = Tree("right", {{"f.txt", "two\n"}});
    vdMDIChildFrame* f = Open({"-d", left, right});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    const stDirTreeColumnData* column = tree->Columns().Find(kColDate);
    ASSERT_TRUE(column && column->iNum >= 0);
    const auto extent = [tree](const wxString& text) {
        int w = 0, h = 0;
        tree->GetTextExtent(text, &w, &h);
        return w;
    };
    constexpr int kCellMargins = 14;
    for (const char* format : {"MM/dd/yyyy hh:mm:ss tt", "dddd, d MMMM yyyy HH:mm:ss"}) {
        vd::SetFolderDateFormat(format);
        tree->FMSSetColumnWidthForAll(-1);
        const wxString widest = vd::FolderDateText(wxDateTime(30, wxDateTime::Sep, 2026, 23, 59, 59, 999), true);
        ASSERT_TRUE(widest.Contains("59.999")) << format << ": " << widest;
        EXPECT_GE(tree->GetColumnWidth(column->iNum), extent(widest) + kCellMargins) << format << ": " << widest;
    }
}

} // namespace
} // namespace vdtest
