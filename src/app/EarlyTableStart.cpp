// Starting the early table compare of a start-up command line.
#include "app/EarlyTableStart.h"

#include <memory>
#include <utility>

#include "app/CmdLineProcessor.h"
#include "config/Config.h"
#include "foundation/files/OpenForReading.h"
#include "session/EarlyTableCompare.h"
#include "session/SessionDetails.h"

bool StartEarlyTableCompare(const CCmdLineProcessor& processor, const vdConfig& config)
{
    const std::vector<wxString> files = processor.TableSessionFiles();
    if (files.size() != 2)
        return false;
    vd::TableCompareInputs in;
    for (std::size_t side = 0; side < 2; ++side) {
        in.paths[side] = files[side].ToStdWstring();
        // A side the session leaves empty, or converts first, is not compared here.
        if (in.paths[side].empty() || !korta_util::WhyUnreadable(files[side]).empty() ||
            vdSessionDetails::GetNonTXTType(in.paths[side]) != 0)
            return false;
    }
    // As a new table session sets itself up from the settings.
    in.ignore.m_bIgnoreCase = config.IgnoreCaseInTableCompare();
    in.ignore.m_sIgnoreColumns = config.IgnoreColumns();
    in.ignore.m_sIgnoreRows = config.IgnoreRows();
    in.ignore.m_sIgnoreCellsContaining = config.IgnoreCellsContaining();
    in.blockSizeInFile = config.DiffBlockSizeInFile();
    in.blockSizeInLine = config.DiffBlockSizeInLine();
    vd::OfferEarlyTableCompare(std::make_unique<vd::EarlyTableCompare>(std::move(in)));
    return true;
}
