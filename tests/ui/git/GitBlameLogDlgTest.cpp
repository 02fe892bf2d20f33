// The blame log dialog on a real window: its title, one row per blame line in parsed order, columns as
// wide as their texts, and OK ending it with the program's answer code.
#include <gtest/gtest.h>

#include <wx/listctrl.h>

#include "git/ui/GitBlameLogDlg.h"
#include "support/ModalClicks.h"

namespace {

const CStringListW kLines{
    L"1a2b3c4d 1 (Ann Example 2021-03-04 10:11:12 +0100 1) int main()",
    L"1a2b3c4d 2 (Ann Example 2021-03-04 10:11:12 +0100 2) ",  // an empty source line: no row
    L"^9f8e7d6 7 (J\u00f8rn       2020-01-01 00:00:00 +0000 3) {  return \u00e9; } // a long line of text",
    L"not a blame line",
};

std::wstring Cell(wxListCtrl* list, long row, int column)
{
    return list->GetItemText(row, column).ToStdWstring();
}

TEST(GitBlameLogDlg, RowsTitleAndColumnWidths)
{
    const wxString file = L"/src/app/main.c";
    CVDGitBlameLogDlg dialog(&kLines, &file, nullptr, CVDGitBlameLogDlg::kDialogId, L"Git Blame log");
    EXPECT_EQ(dialog.GetTitle(), L"Git Blame log : main.c");
    wxListCtrl* list = dialog.GetList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetColumnCount(), 5);
    ASSERT_EQ(list->GetItemCount(), 2);
    const std::vector<std::wstring> first{Cell(list, 0, 0), Cell(list, 0, 1), Cell(list, 0, 2), Cell(list, 0, 3),
                                          Cell(list, 0, 4)};
    EXPECT_EQ(first, (std::vector<std::wstring>{L"1", L"1a2b3c4d", L"Ann Example 2021-03-04 10:11:12 +0100", L"1",
                                                 L"int main()"}));
    EXPECT_EQ(Cell(list, 1, 0), L"3"); // the final line number; the gap is the empty line
    EXPECT_EQ(Cell(list, 1, 1), L"^9f8e7d6");
    EXPECT_EQ(Cell(list, 1, 3), L"7");
    EXPECT_EQ(Cell(list, 1, 2).rfind(L"J\u00f8rn", 0), 0u);
    // The text column is wider than the short hash column: widths follow the texts.
    EXPECT_GT(list->GetColumnWidth(4), list->GetColumnWidth(1));
    EXPECT_GT(list->GetColumnWidth(0), 0);

    const CStringListW garbage{L"garbage"};
    dialog.LoadBlameLog(&garbage); // nothing parses: the table is empty
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST(GitBlameLogDlg, FolderPathKeepsTheTitleAndOkAnswersFour)
{
    const wxString folder = L"/src/app/";
    CVDGitBlameLogDlg dialog(nullptr, &folder, nullptr, CVDGitBlameLogDlg::kDialogId, L"Git Blame log");
    EXPECT_EQ(dialog.GetTitle(), L"Git Blame log");
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
    vdtest::ModalClicks ok(CVDGitBlameLogDlg::kOkId);
    EXPECT_EQ(dialog.ShowModal(), CVDGitBlameLogDlg::kResultOk);
    EXPECT_EQ(ok.shown, 1);
}

} // namespace
