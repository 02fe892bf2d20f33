// CTextModes: what the session's compare job asks of the controller: the input files and the new lists.
#include "text/TextModes.h"

#include "foundation/files/TextFile.h"
#include "model/Result.h"

void CTextModes::SetInputFile(int input, const std::wstring& path)
{
    if (input < 1 || input > 3)
        return;
    std::unique_ptr<CTextFile>& file = FileOfPane(input);
    // A file already loaded for this path keeps the encoding found when it was loaded.
    if (file && !path.empty() && path == std::wstring(file->GetFilePath()))
        return;
    if (file)
        file->Close(false);
    file.reset();
    if (!path.empty() && !LoadFile_Lite(static_cast<unsigned char>(input), path, 0))
        file.reset();
}

void CTextModes::ExchangeResults(std::unique_ptr<CResult>& r12, std::unique_ptr<CResult>& r23)
{
    m_pResult12.swap(r12);
    m_pResult23.swap(r23);
}
