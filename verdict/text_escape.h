// The one text layer for what leaves the program for a reader: what is
// printable in each form, the \xNN escape, the XML escape, and the one cutter.
// What a form cannot hold is written as \xNN, and a backslash as \\, so that
// no byte of the text reads as an escape; a text is cut only between
// characters, and says how much it left out. The console and the plain report
// file never pass through here: they carry the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class TextForm {
    /// Valid UTF-8 without control characters: every byte that is no part of a
    /// valid UTF-8 character, every control character (U+0000 to U+001F,
    /// U+007F to U+009F) and every direction override (U+202A to U+202E,
    /// U+2066 to U+2069), as \xNN, one escape per byte.
    utf8,
    /// Printable ASCII only: every byte outside 0x20 to 0x7E as \xNN.
    printableAscii,
    /// What a picture shows: the UTF-8 form, and U+FFFE and U+FFFF, which
    /// XML 1.0 has no room for, as \xNN too.
    picture,
    /// The bytes as they are, for a text escaped when it is written: only cut,
    /// between UTF-8 characters (a byte that starts none counts alone).
    asRead,
};

// All of it runs once a run, on the final message or a picture's caption:
// cold, as the verdict routine is.

/// The whole text in the form.
[[gnu::cold]] std::string escapeText(const std::string& text, TextForm form);

/// What a cut keeps of a text: its start in the form, in whole characters and
/// whole escapes, and how many bytes of the text that start took.
struct TextCut {
    std::string shown;
    std::size_t taken = 0;
    double weight = 0;  // of what is shown
    bool whole = true;  // nothing was left out
};

/// What a piece of a text weighs against a cut's limit: `of(piece, scale)`.
/// A plain function and its one number rather than a std::function, whose
/// header would weigh on every single file, DMOJ's among them, which DMOJ
/// compiles for every submission.
struct PieceWeight {
    double (*of)(const std::string& piece, double scale);
    double scale;
};

/// The one cutter: the text in the form, one character or one escape at a
/// time, each piece weighed by `weight`. All of it when its weight is at most
/// `limit` and `length` (the bytes of the text `text` starts) is no more than
/// it holds; otherwise the longest start that leaves `markRoom` for the mark.
[[gnu::cold]] TextCut cutText(const std::string& text, std::uint64_t length, TextForm form, double limit,
                              double markRoom, const PieceWeight& weight);

/// The text in the form, in at most `limit` bytes: when it does not fit, the
/// longest start of it, in whole characters and whole escapes, followed by
/// "… [N more bytes]" ("..." in printable ASCII), N counting the bytes of
/// the text left out. `limit` leaves room for the mark (at least 40 bytes).
/// `length`, when given, is the length of a text whose first bytes `text`
/// holds, at least `limit` of them.
[[gnu::cold]] std::string boundedText(const std::string& text, std::size_t limit, TextForm form);
[[gnu::cold]] std::string boundedText(const std::string& text, std::uint64_t length, std::size_t limit, TextForm form);
