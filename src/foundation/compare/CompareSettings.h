// What the text front, its line tables and its results read about the compare they hold: its mode and options,
// whether the session has its record, which of its files are set, and the flag the tables raise while they
// replace their rows.
#pragma once

#include <atomic>
#include <optional>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/LineCompareOptions.h"
#include "foundation/compare/TextIgnoreOptions.h"

namespace vd {

// A session answers these from its record at each read, since the user may change the options between two
// compares; a compare without a window gives them once, as FixedCompareSettings.
class CompareSettings {
public:
    virtual ~CompareSettings() = default;

    // Compare mode (1 folder ... 9 Git), or -1 while the session has no data.
    virtual int GetCompareMode() const = 0;
    // Whether the session has its record (its details) yet.
    virtual bool HasSessionDetails() const { return GetCompareMode() != -1; }
    // Light text mode: large files are not mapped whole.
    virtual bool TextLite() const { return false; }

    // Text compares. The session's ignore options, or null while the session has no details.
    virtual const stTMSIgnoreOptions* GetTMSIgnoreOptions() const { return nullptr; }
    // The 1-based line aligned by hand in pane 0 (left), 1 (central) or 2 (right); 0 or less when none.
    virtual int GetTextAligned(int /*pane*/) const { return 0; }
    // Column ranges: whether any are switched on, and whether they exclude a 0-based byte column.
    virtual int IsTextCompareIgnore() const { return 0; }
    virtual bool GetTextCompareIgnoreLite(int /*pos*/) const { return false; }
    // The same for every column at once, as a compare takes it.
    virtual stColumnsLeftOut GetColumnsLeftOut() const { return {}; }
    // The session's own pairing limit for changed blocks; negative when the session has none.
    virtual int GetDiffBlockSizeInFile() const { return -1; }
    // The configured part size, in characters, in which paired lines are measured; none where the session
    // reads no configuration (the engines then keep their own).
    virtual std::optional<int> GetDiffBlockSizeInLine() const { return std::nullopt; }
    // Changed lines are compared character by character at once instead of word by word first.
    virtual bool UseByteToByteForHighlighting() const { return false; }
    // Intra-line highlighting: 0 characters, 1 whole words, 2 none.
    virtual int GetHighlightingMode() const { return 1; }
    // Relation lines are shown (aligned rows are then drawn without placeholders).
    virtual bool RelationLinesMode() const { return false; }
    // Whether the session's file 1, 2 or 3 is set.
    virtual int IsFileNameSet(int /*file*/) const { return 0; }
    // Set while the session closes or swaps its results; line-table queries then answer nothing.
    virtual bool InCriticalSection() const { return false; }
    // Raised by line tables while they replace their rows or working copy; a flag, not a lock.
    virtual void SetCriticalSection(bool /*raised*/) {}
};

// Everything a line compare reads of its settings, read now; defaults without any.
stLineCompareOptions LineCompareOptionsOf(const CompareSettings* settings);

// The settings of a compare without a window, fixed when it is made: a text compare of files 1 and 2 by the
// given ignore options; lite keeps only what a verdict needs (no highlighting tables).
class FixedCompareSettings : public CompareSettings {
public:
    explicit FixedCompareSettings(const stTMSIgnoreOptions& ignore = {}, bool lite = false)
        : m_ignore(ignore), m_lite(lite)
    {
    }
    int GetCompareMode() const override { return VD_MODE_TEXT; }
    bool TextLite() const override { return m_lite; }
    const stTMSIgnoreOptions* GetTMSIgnoreOptions() const override { return &m_ignore; }
    int IsFileNameSet(int file) const override { return file == 1 || file == 2 ? 1 : 0; }
    bool InCriticalSection() const override { return m_critical.load(); }
    void SetCriticalSection(bool raised) override { m_critical = raised; }

private:
    stTMSIgnoreOptions m_ignore;
    bool m_lite;
    std::atomic<bool> m_critical{false};
};

} // namespace vd
