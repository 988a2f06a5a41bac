// The first lines that the validator warns of: the first byte that a
// program's output would hardly repeat, and blanks at the end only of a line
// known whole.
#include "answer/unrepeated_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UnrepeatedBytes, FirstSuchByteAndWhatItIs) {
    const struct {
        std::string line;
        bool whole;
        std::int64_t byte;  // 0: none
        const char* what;
    } rows[] = {
        {"Point", true, 0, ""},
        {"", true, 0, ""},
        {"a point, here", true, 0, ""},
        {" Point", true, 0, ""},
        {"Point ", true, 6, "ends in a blank"},
        {"Point   ", true, 6, "ends in blanks"},
        {"Point   ", false, 0, ""},
        {"   ", true, 1, "is only blanks"},
        {" \t ", true, 1, "is only blanks"},
        {"Po\tint", true, 3, "holds a tab"},
        {"Point\t", true, 6, "holds a tab"},
        {"Point\x1b[0m ", true, 6, "holds the control byte 0x1B"},
        {"Point\x7f", false, 6, "holds the control byte 0x7F"},
        {"P\x01oint\t", true, 2, "holds the control byte 0x01"},
        // Beyond ASCII is no control byte.
        {"Point \xc3\xa9", true, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const std::optional<UnrepeatedBytes> found = findUnrepeatedBytes(row.line, row.whole);
        ASSERT_EQ(found.has_value(), row.byte != 0);
        if (!found) continue;
        EXPECT_EQ(found->byte, row.byte);
        EXPECT_EQ(found->what, row.what);
    }
}

}  // namespace
