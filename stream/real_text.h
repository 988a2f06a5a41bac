// The conversion of a real's text to a double, as glibc's "%lf" makes it, on
// every platform: the C runtimes of other systems read the forms differently
// and round some decimals to the neighbouring double.
#pragma once

/// Reads a double from the start of the zero-terminated `text` exactly as
/// glibc's sscanf with "%lf" does: blanks skipped, a sign, a decimal or
/// hexadecimal number correctly rounded (overflow to an infinity, underflow to
/// a subnormal or zero), "inf", "infinity" or "nan" in any case; the rest of
/// the text is ignored. False, with `value` untouched, where that conversion
/// reads nothing.
bool realFromText(const char* text, double& value);
