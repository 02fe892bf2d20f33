// Progress and stop bookkeeping of one long operation of a compare session.
#pragma once

#include <cstdint>

#include <wx/string.h>

// Turns positions into a few status-bar messages for the session on top, and answers whether the
// user has stopped the session, cheaply from snapshots of the abort states. Used by one thread.
class progressData {
public:
    progressData(int iSessionId, int bSessionAbortState);
    virtual ~progressData();

    // Starts a phase with a known total.
    void SetInitData(const std::uint64_t& ui64Total, const wxString& sCaption, const int& bShowProgress,
                     bool bForbidAnyProgresses);
    // The same with a text id written in decimal as the caption; marks the session's progress as
    // temporary even when no progress is shown.
    void SetInitData(const std::uint64_t& ui64Total, const unsigned int& nTextID, const int& bShowProgress,
                     bool bForbidAnyProgresses);
    // Starts a phase without a total (a nested or text-only step); the total and steps stay.
    void SetInitDataReqursive(const wxString& sCaption, int& bShowProgress, int iCompareMode, int bSessionAbortState,
                              bool bForbidAnyProgresses);
    void SetInitDataReqursive(const unsigned int& nTextID, int& bShowProgress, int iCompareMode,
                              int bSessionAbortState, bool bForbidAnyProgresses);
    // Kept for callers that record a total of their own; nothing reads it back.
    void setProgressTotal(std::uint64_t set);
    // Sets up the display steps for the total and shows 0 %; btPercent has no effect.
    void InitPercentage(int bSessionAbortState, unsigned char btPercent, bool bSize);
    // Sets the position; false once the session has been stopped (the caller then reports 5).
    bool setIncrement(const std::uint64_t& set, int iSessionAbortState, bool bTextBlockCreation,
                      const wxString* pwsAddtionalMessage);
    // True while the operation may go on. A negative state stands for the snapshot.
    bool TestAborted(int iSessionAbortState);
    // The final report: 2 Complete, 3 Failure, 4 Incomplete, 5 Aborted.
    void SetComplete(unsigned int status);
    void SetAborted(unsigned int status) { SetComplete(status); }
    bool displayProgress(bool bTextBlockCreation, const wxString& wsAddtionalMessage);
    bool displayProgressComplete(unsigned int status);

    bool m_bForceHideControl = false;
    bool bForFMS = false;
    bool textOnly_ = true;
    std::uint64_t total_ = 0;
    std::uint64_t increment_ = 0;
    std::uint64_t previousPercent_ = UINT64_MAX;
    wxString statusText_;
    int sessionId_ = -1;
    std::uint64_t m_dwPercentCounter = 1;
    std::uint64_t m_dwOnePercent = 0;
    int m_bShowProgress = 0;
    int m_bAppAbortState = 0;
    int m_bAppSizeState = 0;
    int m_bSessionAbortState = 0;
    wxString m_wsPrevAdditionalMessage;
    std::uint64_t m_dwTotal = 0;

private:
    // Whether this progress's session is on top; fills its compare mode when it is.
    bool SessionOnTop(int* compareMode = nullptr) const;
    void StartPhase(const std::uint64_t& ui64Total, const wxString& sCaption, int bShowProgress,
                    bool bForbidAnyProgresses, bool bAlwaysMarkTemp);
};
