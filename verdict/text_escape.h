// Renders the checker's bytes for judging systems that keep them as text: a
// strict UTF-8 decoder, a sanitiser of control characters, a page that shows
// only the first bytes. What such a system cannot hold is written as \xNN, and
// a backslash as \\, so that no byte of the text reads as an escape; a
// text is cut only between characters, and says how much it left out. The
// console and the report file never pass through here: they carry the bytes.
#pragma once

#include <cstddef>
#include <string>

enum class TextForm {
    /// Valid UTF-8 without control characters: every byte that is no part of a
    /// valid UTF-8 character, and every control character (U+0000 to U+001F,
    /// U+007F to U+009F), as \xNN, one escape per byte.
    utf8,
    /// Printable ASCII only: every byte outside 0x20 to 0x7E as \xNN.
    printableAscii,
};

// Both run once a run, on the final message: cold, as the verdict routine is.

/// The whole text in the form.
[[gnu::cold]] std::string escapeText(const std::string& text, TextForm form);

/// The text in the form, in at most `limit` bytes: when it does not fit, the
/// longest start of it, in whole characters and whole escapes, followed by
/// "… [N more bytes]" ("..." in printable ASCII), N counting the bytes of
/// `text` left out. `limit` leaves room for the mark (at least 40 bytes).
[[gnu::cold]] std::string boundedText(const std::string& text, std::size_t limit, TextForm form);
