// Files compared by a windowless text session, as the command line compares them, for the report writers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "app/WindowlessSession.h"
#include "foundation/compare/CompareMode.h"
#include "session/CompareJob.h"
#include "table/TableMode.h"
#include "support/ConfigHome.h"

namespace vdtest {

class ComparedFiles : public ConfigHome {
protected:
    // Writes the texts as files of the given names (first.txt, second.txt, third.txt by default) and compares
    // them; false when the compare did not finish.
    bool Compare(const std::vector<std::string>& texts, std::vector<std::string> names = {}, int mode = 0)
    {
        const char* defaults[] = {"first.txt", "second.txt", "third.txt"};
        for (std::size_t i = names.size(); i < texts.size(); ++i)
            names.push_back(defaults[i]);
        session_ = std::make_unique<vdWindowlessSession>(mode ? mode
                                                              : texts.size() == 3 ? VD_MODE_TEXT_3WAY
                                                                                  : VD_MODE_TEXT);
        vdSessionDetails& d = *session_->GetSessionDetails();
        d.m_bRelationLinesMode = relation_;
        for (std::size_t i = 0; i < texts.size(); ++i)
            // As the program takes a name: its bytes that are no UTF-8 kept by the file-name converter.
            d.SetFileName(static_cast<int>(i + 1),
                          wxString(home_.write(names[i], texts[i]).c_str(), *wxConvFileName).ToStdWstring());
        if (prepare_)
            prepare_(d);
        session_->CompareHere(kNoUserInterface, 0);
        if (mode == VD_MODE_TABLE)
            return TableMode() && TableMode()->m_TableWrapper.IsInited() && session_->Missing().empty();
        if (korta_util::IsBSModes(mode))
            return d.GetBinaryResultWrapper() != nullptr;
        return session_->GetTextMode() && session_->Missing().empty();
    }
    // Two tables (first.csv and second.csv) compared as a table session.
    bool CompareTables(const std::string& first, const std::string& second)
    {
        return Compare({first, second}, {"first.csv", "second.csv"}, VD_MODE_TABLE);
    }
    CTableMode* TableMode() const { return session_ ? session_->GetSessionDetails()->GetTableMode() : nullptr; }
    std::string Path(const std::string& name) const { return (home_ / name).string(); }

    std::unique_ptr<vdWindowlessSession> session_;
    // Whether each side's rows are its own lines only (the default) or aligned with fillers between.
    bool relation_ = true;
    // Settings of the next compare's session, made before it compares.
    std::function<void(vdSessionDetails&)> prepare_;
};

} // namespace vdtest
