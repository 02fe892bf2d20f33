// A table session of two CSV files made by the test, opened from the command line and compared, with the
// helpers that drive its grids and headers by events and read the tables back.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include <wx/headerctrl.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "session/SessionDetails.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "table/TableData.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableHeaderCtrl.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {

inline std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TableSessionFixture : public SessionPageTest {
protected:
    vdMDIChildFrame* Tables(const std::string& left, const std::string& right, const std::string& ext = "csv",
                            const std::string& stem = "")
    {
        leftPath_ = Write(stem + "left." + ext, left);
        rightPath_ = Write(stem + "right." + ext, right);
        return TablesAt(leftPath_, rightPath_);
    }
    // The same for two files already on disk.
    vdMDIChildFrame* TablesAt(const std::string& left, const std::string& right)
    {
        leftPath_ = left;
        rightPath_ = right;
        StartFrame();
        // Merges are confirmed by the prompt below, not by a remembered answer.
        vdConfig::Instance()->SetPromptOnMerge(1);
        if (!RunCommandLine({"-tb", leftPath_, rightPath_}))
            return nullptr;
        VeldaneXApp::StartStartupSession(frame_);
        vdSessionPage* page = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1);
        vdMDIChildFrame* f = page ? page->GetSessionFrame() : nullptr;
        if (!f || !PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); }))
            return nullptr;
        Pump();
        return f;
    }
    static CTableMode& Mode(vdMDIChildFrame* f) { return *f->GetSessionDetails()->GetTableMode(); }
    // The text of a cell of side 1 or 2 as the session holds it now, by its row of the file from 0 (the grid
    // row, where neither side has rows of its own).
    static std::string Cell(vdMDIChildFrame* f, int side, int row, int column)
    {
        std::string text;
        const korta::TableData* t = Mode(f).m_TableWrapper.GetTableData(side - 1);
        return t && t->GetCellTextA(row + 1, column, text) ? text : std::string("<none>");
    }
    static int Rows(vdMDIChildFrame* f, int side)
    {
        return static_cast<int>(Mode(f).m_TableWrapper.GetRealRowCount(side - 1));
    }
    static CTableCtrl& Grid(vdMDIChildFrame* f, int side)
    {
        return side == 1 ? *f->View<vdTableView>().m_pTable1 : *f->View<vdTableView>().m_pTable2;
    }
    static void Press(CTableCtrl& grid, const wxPoint& at, bool shift = false)
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.m_x = at.x;
        press.m_y = at.y;
        press.m_leftDown = true;
        press.m_shiftDown = shift;
        press.SetEventObject(&grid);
        grid.GetEventHandler()->ProcessEvent(press);
        Pump();
    }
    // A press on the row number of grid row `item`; with shift the rows up to it from the first picked.
    static void PickRow(vdMDIChildFrame* f, int side, int item, bool shift = false)
    {
        const wxRect cell = Grid(f, side).CellRect(item, 0);
        Press(Grid(f, side), wxPoint(2, cell.y + cell.height / 2), shift);
    }
    static void PickCell(vdMDIChildFrame* f, int side, int item, int column)
    {
        Press(Grid(f, side), Grid(f, side).CellRect(item, column).GetPosition() + wxPoint(4, 4));
    }
    // A cell merge takes one side's active cell into the other's: the same cell picked on both sides, `side`
    // last (the active one).
    static void PickCellOnBoth(vdMDIChildFrame* f, int side, int item, int column)
    {
        PickCell(f, 3 - side, item, column);
        PickCell(f, side, item, column);
    }
    static void PickColumn(vdMDIChildFrame* f, int side, int column)
    {
        CTableHeaderCtrl* header = Grid(f, side).GetHeaderT();
        wxHeaderCtrlEvent click(wxEVT_HEADER_CLICK, header->GetId());
        click.SetColumn(column);
        click.SetEventObject(header);
        header->GetEventHandler()->ProcessEvent(click);
        Pump();
    }
    static void MenuItem(vdMDIChildFrame* f, int side, int id)
    {
        wxCommandEvent item(wxEVT_MENU, id);
        item.SetEventObject(&Grid(f, side));
        Grid(f, side).GetEventHandler()->ProcessEvent(item);
        Pump();
    }
    // Whether the main frame offers the command now, as its menus and tools ask.
    bool Offered(int id)
    {
        wxUpdateUIEvent update(id);
        frame_->GetEventHandler()->ProcessEvent(update);
        return update.GetEnabled();
    }
    // The save command with the "Save files" dialog confirmed as it comes; the number of dialogs shown.
    int Save()
    {
        ModalAnswers ok(wxID_OK);
        Command(ID_FILE_SAVE_CHANGES);
        return ok.shown;
    }

    std::string leftPath_, rightPath_;
    RecordingPrompt yes_{wxID_YES};
};

// Row 2 changes its name, row 3 its amount.
inline const char* const kLeft = "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,7\n";
inline const char* const kRight = "id,name,qty\n1,apple,3\n2,plum,5\n3,kiwi,9\n";


} // namespace vdtest
