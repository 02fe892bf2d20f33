// The functions of ICU's charset detector the program calls, loaded from ICU's i18n library at their first call.
//
// The detector is the program's only use of that library: it guesses the encoding of a text without a mark, and a
// session that reads no such text never calls it. Linked, the library was loaded and relocated at every start all
// the same, some 1.1 MB of each process. These definitions stand in for the library's own (the ICU headers give
// them their versioned names); the first call of each looks its function up in the library, loaded then.
#include <unicode/ucsdet.h>
#include <unicode/uvernum.h>

#include "foundation/system/LibraryOnFirstUse.h"

// Named: the area's files may be compiled together.
namespace charset_detector_on_first_use {

// The version of the library the headers describe, as the loader took it when the program linked it.
constexpr const char* kI18nLibrary = "libicui18n.so." U_ICU_VERSION_SHORT;

vd::LibraryOnFirstUse& Library()
{
    static vd::LibraryOnFirstUse library(kI18nLibrary);
    return library;
}

// A function's versioned name, as the library exports it: the headers rename every call.
#define VD_ICU_NAME_TEXT(name) #name
#define VD_ICU_NAME(name) VD_ICU_NAME_TEXT(name)

} // namespace charset_detector_on_first_use

using charset_detector_on_first_use::Library;

UCharsetDetector* ucsdet_open(UErrorCode* status)
{
    static const auto real = Library().Real<decltype(&ucsdet_open)>(VD_ICU_NAME(ucsdet_open));
    return real(status);
}

void ucsdet_close(UCharsetDetector* ucsd)
{
    static const auto real = Library().Real<decltype(&ucsdet_close)>(VD_ICU_NAME(ucsdet_close));
    real(ucsd);
}

void ucsdet_setText(UCharsetDetector* ucsd, const char* textIn, int32_t len, UErrorCode* status)
{
    static const auto real = Library().Real<decltype(&ucsdet_setText)>(VD_ICU_NAME(ucsdet_setText));
    real(ucsd, textIn, len, status);
}

const UCharsetMatch** ucsdet_detectAll(UCharsetDetector* ucsd, int32_t* matchesFound, UErrorCode* status)
{
    static const auto real = Library().Real<decltype(&ucsdet_detectAll)>(VD_ICU_NAME(ucsdet_detectAll));
    return real(ucsd, matchesFound, status);
}

const char* ucsdet_getName(const UCharsetMatch* ucsm, UErrorCode* status)
{
    static const auto real = Library().Real<decltype(&ucsdet_getName)>(VD_ICU_NAME(ucsdet_getName));
    return real(ucsm, status);
}

int32_t ucsdet_getConfidence(const UCharsetMatch* ucsm, UErrorCode* status)
{
    static const auto real = Library().Real<decltype(&ucsdet_getConfidence)>(VD_ICU_NAME(ucsdet_getConfidence));
    return real(ucsm, status);
}

#undef VD_ICU_NAME
#undef VD_ICU_NAME_TEXT
