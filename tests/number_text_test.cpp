// The conversions of reals from and to text against glibc's own, which define
// them: reading as sscanf's "%lf", printing as printf's "%.*f" and "%.*g". Hard
// tables (midpoints of neighbouring doubles, subnormals, the ends of the range,
// hexadecimal forms, ties at the last decimal) and a few million random values.
// Where CHECKER_NUMBER_TEXT_PROBE names the Windows build of the same
// conversions (under Wine), the same values go through it too.
#include "stream/real_text.h"
#include "verdict/number_text.h"

#include "oracle/run_process.h"
#include "oracle/temp_dir.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdarg>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char* format, ...) {
    char text[1200];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return std::string(text, static_cast<std::size_t>(length));
}

// glibc's reading: the bits, or "refused".
std::string glibcRead(const std::string& text) {
    double value = 0;
    if (std::sscanf(text.c_str(), "%lf", &value) != 1) return "refused";
    return printed("%016" PRIx64, bitsOf(value));
}

std::string ownRead(const std::string& text) {
    double value = 0;
    if (!realFromText(text.c_str(), value)) return "refused";
    return printed("%016" PRIx64, bitsOf(value));
}

// The exact decimal expansion of a long double, without trailing zeros.
std::string exactDecimal(long double value) {
    std::string text = printed("%.780Le", value);
    const std::size_t e = text.find('e');
    std::size_t last = e;
    while (text[last - 1] == '0') --last;
    if (text[last - 1] == '.') --last;
    return text.substr(0, last) + text.substr(e);
}

// Around each double: its shortest-enough form, the midpoint to its upper
// neighbour exactly and in 17, 25 and 40 digits, and the same in hexadecimal.
void addAround(std::vector<std::string>& texts, double value) {
    const double up = std::nextafter(value, HUGE_VAL);
    texts.push_back(printed("%.17g", value));
    texts.push_back(printed("%a", value));
    if (std::isinf(up)) return;
    const long double mid = (static_cast<long double>(value) + up) / 2;
    texts.push_back(exactDecimal(mid));
    for (int digits : {17, 25, 40}) texts.push_back(printed("%.*Le", digits - 1, mid));
    texts.push_back(printed("%La", mid));
    texts.push_back(printed("-%.24Le", mid));
}

std::vector<std::string> hardTexts() {
    std::vector<std::string> texts = {
        // The forms, each where glibc's reading of it is easy to get wrong.
        "1.5", "-2.25", "+2", ".5", "5.", "0012", "-0", "+0", "1,5", "1.5.5", "1.5x", "\v\f7", " 7", "\t\n\r-7",
        "1e3", "1E3", "1e+3", "1e-3", "1e", "1e+", "1e-", "1e+-3", "1ee3", "1e3.5", ".e1", ".", "-", "+", "e5", "-e5",
        "--1", "+-1", "-+1", "abc", "", "0x1p4", "0X1P4", "0x1.8p1", "0x.8p1", "0x8.p-3", "0x", "-0x", "0x.", "0x.p1",
        "0xp1", "0xg", "0x1p", "0x1p+", "0x1p-", "0x1P-1074", "0x1p-1075", "0x1.8p-1075", "0x1.0000000000001p-1075",
        "0x1p-1076", "0x0.0000000000001p-1022", "0x1.fffffffffffffp1023", "0x1.fffffffffffff8p1023",
        "0x1.fffffffffffff7ffffp1023", "0x1p1024", "0x1p99999999999999999999", "0x1p-99999999999999999999",
        "0x0p99999999999999999999", "0x1.00000000000008p0", "0x1.000000000000080000000001p0", "0x1.00000000000018p0",
        "0xffffffffffffffffffffp-80", "0x0000000000000000000001p0", "0x1e3", "0x1e+3", "-0x1.8p1x",
        "inf", "INF", "-Inf", "+inf", "infinity", "-Infinity", "INFINITYx", "infx", "infi", "infin", "infinit", "in",
        "i", "nan", "NaN", "-nan", "+nan", "nan(123)", "nan(abc_1)", "nan(", "nanx", "na", "n", "-n",
        "1e999", "-1e999", "1e-999", "-1e-999", "1e308", "1.7976931348623157e308", "1.7976931348623158e308",
        "1.7976931348623158079e308", "1.797693134862315807937e308", "1.7976931348623159e308", "2e308",
        "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308", "4.9406564584124654e-324",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "2.47032822920623272088e-324", "5e-324", "3e-324",
        "1e-320", "1e99999999999999999999999", "1e-99999999999999999999999", "0e99999999999999999999999",
        "0.000000000000000000000000000000000000000000000000000000000000000000000000001e-300",
        "100000000000000000000000000000000000000000000000000000000000000000000000000e300", "9007199254740993",
        "9007199254740992.5", "9007199254740993.0000000000000000000000001", "123456789012345678901234567890",
        "0.1", "0.2", "0.3", "1e23", "8.98846567431158e307", "-181660984.61241757869720458984375",
    };
    texts.push_back(std::string(800, '9'));
    texts.push_back("0." + std::string(400, '0') + "1e400");
    texts.push_back("1" + std::string(400, '0') + "e-400");
    texts.push_back("9007199254740992." + std::string(600, '0') + "1");
    for (double value : {DBL_TRUE_MIN, 2 * DBL_TRUE_MIN, 3 * DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN, DBL_MIN,
                         DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.0, 0.1, 1e23, 9007199254740992.0,
                         9007199254740991.0, 0.0}) {
        addAround(texts, value);
    }
    for (int exponent = -1074; exponent <= 1023; exponent += 7) addAround(texts, std::ldexp(1.0, exponent));
    for (int exponent = -323; exponent <= 308; exponent += 3) addAround(texts, std::strtod(printed("1e%d", exponent).c_str(), nullptr));
    std::mt19937_64 random(26);
    for (int i = 0; i < 3000; ++i) {
        const double value = std::fabs(fromBits(random()));
        if (std::isfinite(value)) addAround(texts, value);
    }
    // Subnormals at each length, as the pictures try them until one reads back.
    for (int i = 0; i < 300; ++i) {
        const double value = fromBits(random() >> (12 + i % 52));
        for (int digits = 1; digits <= 17; ++digits) texts.push_back(printed("%.*g", digits, value));
    }
    return texts;
}

// Decimals of random length, point and exponent, and the midpoints of random
// doubles in 25 digits: most are far from any tie, some are within a hair.
std::vector<std::string> randomTexts(std::size_t count) {
    std::vector<std::string> texts;
    texts.reserve(count);
    std::mt19937_64 random(2026);
    while (texts.size() < count) {
        const unsigned kind = random() % 4;
        if (kind == 0) {
            std::string text = random() % 2 ? "-" : "";
            const int digits = 1 + static_cast<int>(random() % 40);
            const int point = static_cast<int>(random() % (digits + 1));
            for (int i = 0; i < digits; ++i) {
                if (i == point) text += '.';
                text += static_cast<char>('0' + random() % 10);
            }
            text += printed("e%d", static_cast<int>(random() % 700) - 350);
            texts.push_back(text);
        } else {
            const double value = fromBits(random());
            if (!std::isfinite(value)) continue;
            const double up = std::nextafter(value, HUGE_VAL);
            const long double mid = (static_cast<long double>(value) + up) / 2;
            if (kind == 1) texts.push_back(printed("%.17g", value));
            if (kind == 2) texts.push_back(printed("%.24Le", mid));
            if (kind == 3) texts.push_back(random() % 2 ? printed("%La", mid) : printed("%.39Le", mid));
        }
    }
    return texts;
}

// Doubles whose printing is hard: ties at the tenth decimal (odd multiples of
// 2^-11), the ends of the range, 2^53 and its neighbours, 300 integer digits,
// subnormals.
std::vector<double> hardValues() {
    std::vector<double> values = {0.0, -0.0, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN, DBL_MAX, -DBL_MAX,
                                  9007199254740992.0, 9007199254740993.0, 9007199254740991.0, 1e300, -1e300,
                                  HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan(""), 0.5, 1.5, 2.5, 1e-10,
                                  5e-11, 1.5e-10, 2.5e-10, 0.00000000005, 0.99999999995, 0.99999999994999,
                                  -181660984.61241757869720458984375, 1e22, 1e23};
    for (int odd = 1; odd < 4000; odd += 2) {
        values.push_back(std::ldexp(odd, -11));
        values.push_back(-std::ldexp(odd, -11));
        values.push_back(1e6 + std::ldexp(odd, -11));
    }
    std::mt19937_64 random(300);
    for (int i = 0; i < 200; ++i) values.push_back(std::ldexp(1.0 + (random() >> 12) * 0x1p-52, 996 + i % 28));
    // Subnormals of every size, which the pictures print at each length until one reads back.
    for (int i = 0; i < 2000; ++i) values.push_back(fromBits(random() >> (12 + i % 52)));
    return values;
}

std::vector<double> randomValues(std::size_t count) {
    std::vector<double> values;
    values.reserve(count);
    std::mt19937_64 random(10);
    std::uniform_real_distribution<double> distance(-2e9, 2e9);
    for (std::size_t i = 0; i < count; ++i) {
        // Every exponent, and far more of the figures a distance takes.
        values.push_back(i % 4 == 0 ? fromBits(random()) : distance(random));
    }
    return values;
}

struct Conversion {
    std::string probeLine;
    std::string glibc;
    std::string own;
};

std::vector<Conversion> readings(const std::vector<std::string>& texts) {
    std::vector<Conversion> rows;
    rows.reserve(texts.size());
    for (const std::string& text : texts) {
        // In hexadecimal, as a text may hold a line feed.
        std::string line = "r ";
        for (unsigned char c : text) line += printed("%02x", c);
        rows.push_back({line, glibcRead(text), ownRead(text)});
    }
    return rows;
}

std::vector<Conversion> printings(const std::vector<double>& values) {
    std::vector<Conversion> rows;
    rows.reserve(values.size() * 4);
    for (double value : values) {
        const std::string bits = printed("%016" PRIx64, bitsOf(value));
        rows.push_back({"f 10 " + bits, printed("%0.10lf", value), fixedText(value, 10)});
        // The pictures' coordinates take fewer places, and a few take more.
        const int places = static_cast<int>(bitsOf(value) % 19);
        rows.push_back({printed("f %d ", places) + bits, printed("%.*f", places, value), fixedText(value, places)});
        rows.push_back({"g 17 " + bits, printed("%.17g", value), generalText(value, 17)});
        const int digits = 1 + static_cast<int>(bitsOf(value) % 17);
        rows.push_back({printed("g %d ", digits) + bits, printed("%.*g", digits, value), generalText(value, digits)});
    }
    return rows;
}

void expectAsGlibc(const std::vector<Conversion>& rows) {
    int shown = 0;
    std::size_t differ = 0;
    for (const Conversion& row : rows) {
        if (row.own == row.glibc) continue;
        ++differ;
        if (shown++ < 10) ADD_FAILURE() << row.probeLine << ": glibc " << row.glibc << ", own " << row.own;
    }
    EXPECT_EQ(differ, 0u) << "of " << rows.size();
}

const char* windowsProbe() { return std::getenv("CHECKER_NUMBER_TEXT_PROBE"); }

// Skipped before any value is made where there is no Windows build to run.
class NumberTextOnWindows : public testing::Test {
protected:
    void SetUp() override {
        if (windowsProbe() == nullptr || *windowsProbe() == '\0') {
            GTEST_SKIP() << "no Windows build of the conversions to run";
        }
    }
};

// The same lines through the Windows build: what it printed, line by line.
void expectProbeAsGlibc(const std::vector<Conversion>& rows) {
    const char* probe = windowsProbe();
    TempDir folder;
    std::string input;
    for (const Conversion& row : rows) input += row.probeLine + "\n";
    folder.write("lines", input);
    ProcessOptions options;
    options.workDir = folder.path();
    options.input = ProcessOptions::Input::file;
    options.inputText = "lines";
    const ProcessResult run = runProcess({probe}, options);
    ASSERT_TRUE(run.exited && run.exitStatus == 0) << run.err;
    std::vector<Conversion> fromProbe;
    std::size_t from = 0;
    for (const Conversion& row : rows) {
        const std::size_t to = run.out.find('\n', from);
        ASSERT_NE(to, std::string::npos) << "the probe stopped before " << row.probeLine;
        fromProbe.push_back({row.probeLine, row.glibc, run.out.substr(from, to - from)});
        from = to + 1;
    }
    EXPECT_EQ(from, run.out.size());
    expectAsGlibc(fromProbe);
}

TEST(RealText, ReadsTheHardTextsAsGlibc) { expectAsGlibc(readings(hardTexts())); }
TEST(RealText, ReadsRandomTextsAsGlibc) { expectAsGlibc(readings(randomTexts(2000000))); }
TEST(NumberText, PrintsTheHardValuesAsGlibc) { expectAsGlibc(printings(hardValues())); }
TEST(NumberText, PrintsRandomValuesAsGlibc) { expectAsGlibc(printings(randomValues(1000000))); }

TEST_F(NumberTextOnWindows, ReadsTheHardTextsAsGlibc) { expectProbeAsGlibc(readings(hardTexts())); }
TEST_F(NumberTextOnWindows, ReadsRandomTextsAsGlibc) { expectProbeAsGlibc(readings(randomTexts(2000000))); }
TEST_F(NumberTextOnWindows, PrintsTheHardValuesAsGlibc) { expectProbeAsGlibc(printings(hardValues())); }
TEST_F(NumberTextOnWindows, PrintsRandomValuesAsGlibc) { expectProbeAsGlibc(printings(randomValues(1000000))); }

}  // namespace
