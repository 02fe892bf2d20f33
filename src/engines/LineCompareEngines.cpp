// Runs the line diff engine for the text data front.
#include "engines/LineCompareEngines.h"

#include "engines/BinaryComparator.h"
#include "engines/CompareDovrelText.h"
#include "engines/CompareDovrelTextNew.h"
#include "engines/Diff.h"
#include "engines/DiffNew.h"
#include "engines/DiffNewLarge.h"
#include "model/HighlightResult.h"

namespace vd {
namespace {

class LineIntraLineCompare : public IntraLineCompare {
public:
    LineIntraLineCompare(SessionContext* session, const stTextCompareRequest& request)
        : m_diff(session, request), m_binary(session, request.options, false)
    {
    }
    ~LineIntraLineCompare() override
    {
        delete m_pText;
        delete m_pTextNew;
    }

    int CompareWords(const std::string& utf8L, const std::string& utf8R, unsigned char ucFileNumL,
                     unsigned char ucFileNumR, stHLWords& wordsL, stHLWords& wordsR, CResult& result) override
    {
        return m_diff.TestLines(utf8L.c_str(), utf8R.c_str(), static_cast<int>(utf8L.size()),
                                static_cast<int>(utf8R.size()), 0, 0, ucFileNumL, ucFileNumR, &wordsL, &wordsR,
                                &result);
    }
    bool CompareCharsA(const char* l, int lenL, const char* r, int lenR, CHighlightResult& result,
                       bool bUseBallast) override
    {
        return m_binary.CompareLinesA(reinterpret_cast<const unsigned char*>(l), static_cast<std::uint64_t>(lenL),
                                      reinterpret_cast<const unsigned char*>(r), static_cast<std::uint64_t>(lenR),
                                      &result, 0, m_pText, m_pTextNew, bUseBallast);
    }
    bool CompareCharsW(const wchar_t* l, int lenL, const wchar_t* r, int lenR, CHighlightResult& result,
                       bool bUseBallast) override
    {
        return m_binary.CompareLinesW2(l, static_cast<std::uint64_t>(lenL), r, static_cast<std::uint64_t>(lenR),
                                       &result, 0, m_pText, m_pTextNew, bUseBallast);
    }

private:
    CDiff m_diff;
    CBinaryComparator m_binary;
    CCompareDovrelText* m_pText = nullptr;
    CCompareDovrelTextNew* m_pTextNew = nullptr;
};

class LineCompareEngines : public TextCompareEngines {
public:
    int CompareTables(const stLineCompareJob& job) override
    {
        if (job.bLargeFile) {
            // Where even the large-file tables were judged too big, the per-line numbers go to disk too.
            std::unique_ptr<CDiffNew> diff = job.bNoMemoryForLarge
                ? std::make_unique<CDiffNewLarge>(job.session, job.request)
                : std::make_unique<CDiffNew>(job.session, job.request);
            diff->SetGitCompareMode(job.iGitBaseCompare);
            diff->SetAddDefaultGitData(job.bAddDefaultGitData);
            diff->m_pResultRow = job.pResultRow;
            return diff->TestFiles(job.btLeftFile, job.btRightFile, job.pUpdate);
        }
        CDiff diff(job.session, job.request);
        diff.SetGitCompareMode(job.iGitBaseCompare);
        diff.SetAddDefaultGitData(job.bAddDefaultGitData);
        diff.m_pResultRow = job.pResultRow;
        diff.m_pLineTable0 = job.pFirstLineLeft;
        diff.m_pLineTable1 = job.pFirstLineRight;
        return diff.TestFiles(job.btLeftFile, job.btRightFile, job.pUpdate);
    }
    std::unique_ptr<IntraLineCompare> StartIntraLine(SessionContext* session,
                                                     const stTextCompareRequest& request) override
    {
        return std::make_unique<LineIntraLineCompare>(session, request);
    }
};

} // namespace

std::unique_ptr<TextCompareEngines> MakeTextCompareEngines()
{
    return std::make_unique<LineCompareEngines>();
}

} // namespace vd
