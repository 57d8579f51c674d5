#include "intake/UnicodeNumericType.h"

#include <unicode/uchar.h>

// ICU's character database, the one Qt Core itself is built on, so it follows each Unicode version.
bool hasUnicodeNumericType(char32_t codePoint) {
    return u_getIntPropertyValue(UChar32(codePoint), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}
