// A second, independent reading of a jury's answer file, written from the
// file format alone, so the oracle can tell a fault of the jury's file from a
// fault of the contestant's output without trusting the checker's own reader.
#pragma once

#include <string>

struct AnswerModel {
    enum Shape { impossible, wellFormed, malformed };
    Shape shape = malformed;
    std::string firstLine;
};

/// The first line as the checker's line reader returns it, for any bytes.
std::string firstLineOf(const std::string& bytes);

AnswerModel modelAnswer(const std::string& bytes);
