// A two-way text session over the text front, in memory or in large-file mode, for tests that hold the
// two kinds of table side by side.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "engines/DiffNotation.h"
#include "engines/LineCompareEngines.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextResultWrapperNew.h"
#include "support/TableRows.h"
#include "support/TempFolderSession.h"

namespace vdtest {

// A two-way text session in memory or in large-file mode, its temporary files in a test folder.
class FrontSession : public TempFolderSession {
public:
    FrontSession(const std::filesystem::path& folder, bool large)
        : TempFolderSession(folder), m_large(large), front(this, vd::MakeTextCompareEngines())
    {
        created = 0;
        front.CreateWrapper(0, large ? 1 : 0);
        front.SetFST(1, 1, 0);
    }
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override { return &options; }
    int ConvertMergedLineEndings() const override { return convertMerged; }
    int IsFileNameSet(int file) const override { return file == 1 || file == 2; }
    CTextResultWrapper* GetTextResultWrapper() const override
    {
        unsigned char table = 0;
        return front.GetTextData(table, false, false);
    }

    int Load(unsigned char table, const std::string& bytes, int blockSize = 0)
    {
        MemoryByteSource source(bytes.data(), bytes.size(), static_cast<std::size_t>(blockSize));
        stSourceEncoding utf8;
        if (m_large)
            return Large().LoadWorkingCopy(table, source, utf8, false, nullptr);
        return static_cast<CText3ModeResultWrapper*>(GetTextResultWrapper())
            ->LoadWorkingCopy(table, source, utf8, false, nullptr);
    }
    CTextResultWrapperNew& Large() { return *static_cast<CTextResultWrapperNew*>(GetTextResultWrapper()); }

    // The blocks of a compare in normal notation, or "error <code>".
    std::string Compare()
    {
        CResult result(this);
        int error = 0;
        const int ok = front.Compare(0, 1, &result, &error, noMemoryForLarge, nullptr, false, 0);
        std::string out;
        for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next()) {
            const std::string n = FormatNormalBlock(p);
            out += (out.empty() ? "" : " ") +
                   (!n.empty() ? n : std::string(1, p->Chr()) + ":" + std::to_string(p->From0()) + "," +
                                         std::to_string(p->From1()));
        }
        if (!ok)
            out = "error " + std::to_string(error) + (out.empty() ? "" : " with blocks " + out);
        return out;
    }

    // The aligned rows of both tables after a compare, with their types, real lines, texts and map answers,
    // one text per row; "init failed" when the rows cannot be built.
    std::string Rows()
    {
        CResult result(this);
        int error = 0;
        if (!front.Compare(0, 1, &result, &error, noMemoryForLarge, nullptr, false, 0))
            return "compare failed";
        if (front.Init(&result, nullptr, nullptr, nullptr, nullptr, false, false) != 1)
            return "init failed";
        return TableRows(front, {0, 1});
    }

    // The text of real line r of a table as the tables hand it out.
    std::string LineText(unsigned char table, unsigned r)
    {
        CTextResultWrapper* w = GetTextResultWrapper();
        LineTableItem* item = m_large ? w->GetLineDataUsingIndex(table, r, 0)
                                      : w->GetLineDataOnly(table, static_cast<int>(r), 1, 0, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr);
        if (!item)
            return "<none>";
        if (!item->psLine)
            return "<no text>";
        return std::string(item->psLine, item->dwLineLength);
    }

    stTMSIgnoreOptions options;
    // The session's choice for inserted lines' terminators: the file's (1) or their own (0).
    int convertMerged = 0;
    // The compare is told that even the large-file tables do not fit: the file-backed choice.
    int noMemoryForLarge = 0;

private:
    bool m_large;

public:
    CMainTextWrapper front;
};

} // namespace vdtest
