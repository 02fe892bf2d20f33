// Fuzzes the word-processing readers on a parsed part: any bytes give lines, each ended by a line end, or a refusal.
#include "FuzzSupport.h"

#include "table/OODocumentProcessor.h"
#include "table/ZipXml.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vdfuzz::InitToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const vd::doc::XmlDocPtr doc = vd::doc::ParseXmlBytes(reinterpret_cast<const char*>(data), size);
    if (!doc)
        return 0;
    std::string text;
    VDFUZZ_CHECK(COODocumentProcessor::DocxLines(doc.get(), text));
    VDFUZZ_CHECK(!text.empty() && text.back() == '\n');
    if (COODocumentProcessor::OdtLines(doc.get(), text))
        VDFUZZ_CHECK(!text.empty() && text.back() == '\n');
    return 0;
}
