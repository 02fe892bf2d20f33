/*
 * Maps an encoding id to the command of its family, and that command to a short tip. The Unicode
 * ids are decided by number, the rest by the wording of their catalogue description.
 */
#include "foundation/encoding/EncodingTool.h"

namespace vd {

int EncodingToolCommand(vdFileEncoding encoding)
{
    switch (encoding) {
    case ENC_UTF8:
    case ENC_UTF8_MARKED: return kEncodingToolUtf8;
    case ENC_UTF16LE:
    case ENC_UTF16BE:
    case ENC_UTF32LE:
    case ENC_UTF32BE: return kEncodingToolUnicode;
    default: break;
    }
    // Upper-casing makes the tests ignore case. EBCDIC may stand anywhere in the text and is tried
    // before the OEM and MAC prefixes.
    const wxString description = GetEncodingDescription(encoding).Upper();
    if (description.Contains("EBCDIC"))
        return kEncodingToolEbcdic;
    if (description.StartsWith("OEM"))
        return kEncodingToolOem;
    if (description.StartsWith("MAC"))
        return kEncodingToolMac;
    return kEncodingToolAnsi;
}

const wchar_t* EncodingToolTip(int commandId)
{
    switch (commandId) {
    case kEncodingToolEbcdic: return L"EBCDIC";
    case kEncodingToolMac: return L"Mac";
    case kEncodingToolUtf8: return L"UTF-8";
    case kEncodingToolUtf8Mac: return L"UTF-8 Mac";
    case kEncodingToolUnicodeMac: return L"Unicode Mac";
    case kEncodingToolOem: return L"OEM";
    case kEncodingToolUnicode: return L"Unicode";
    default: return L"ANSI";
    }
}

} // namespace vd
