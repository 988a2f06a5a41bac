// The answer validator's rules of layout, told through its contract: the
// canonical layout (answer/canonical_layout.h), checked in a reading of its
// own before the answer is read again from its start exactly as the checker
// reads it; and a point answer's first line, when the call names it.
#pragma once

#include "answer/answer_contract.h"

#include <string>

/// Scans the answer bound to ans for the canonical layout; a fault makes the
/// answer invalid, with the claim when the first line told it. Then rebinds
/// ans to the same bytes from where they started: a file is read again, and
/// standard input that cannot seek (a pipe) is copied into a temporary file
/// (under TMPDIR, else /tmp) as the scan reads it. An answer that cannot be
/// read twice, or copied, is a bad call that says why.
void requireCanonicalLayout(AnswerContract& contract, const std::string* pointLine);

/// Makes the answer invalid when its first line is neither `pointLine` nor
/// `Impossible`.
void requirePointLine(AnswerContract& contract, const FirstLine& firstLine, const std::string& pointLine);
