#pragma once

// Whether a code point has a Unicode numeric type (Numeric_Type other than None): digits of any
// script, numerals such as 三 or Ⅻ, fractions.
bool hasUnicodeNumericType(char32_t codePoint);
