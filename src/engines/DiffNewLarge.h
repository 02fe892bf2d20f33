// The line diff engine of large-file mode when even its per-line tables do not fit in memory.
#pragma once

#include <memory>

#include "engines/DiffNew.h"

// The large-file engine with the class number and ignore code of every line, and the position and class of
// every line that survives discarding, kept in disk-backed arrays instead of memory; while lines are hashed,
// where each class's first line lies is kept in an equivalence file of 28-byte records. Every step is the base engine's,
// so the blocks are the in-memory engine's; a value the disk would not keep ends the compare with
// vd::kEngineDiskFailure.
class CDiffNewLarge : public CDiffNew {
public:
    CDiffNewLarge(vd::SessionContext* pParentSession, const vd::stTextCompareRequest& request);
    ~CDiffNewLarge() override;

    int HashAllLines(stFileData* aFiledata) override;

private:
    class FileBackedLines;
    std::unique_ptr<FileBackedLines> m_lines;
};
