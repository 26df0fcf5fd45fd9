#include <gtest/gtest.h>

#include <vector>

#include "tape/tape_export.h"
#include "tape_test_support.h"

namespace cenke::tape {
namespace {

const char* const kTime = "2026-12-13T21:15:03+08:00";

TEST(TapeExport, TextIsThePrintedLinesBlankLinesIncluded) {
    const std::vector<TapeLine> lines = {
        {kTime, "＋", "＋", "12", "", printLine("", "12", "＋")},
        {kTime, "AC", "AC", "", "", printLine("", "", "AC")},
        {kTime, "AC", "", "", "", ""},
    };
    EXPECT_EQ(exportText(lines), lines[0].printed + "\n" + lines[1].printed + "\n\n");
    EXPECT_EQ(exportText({}), "");
}

TEST(TapeExport, CsvHasTheHeaderAndOneRecordPerPrintedLine) {
    const std::vector<TapeLine> lines = {
        {kTime, "＋", "＋", "12", "", "x"},
        {kTime, "＝", "✱", "", "60", "y"},
        {kTime, "AC", "", "", "", ""},
    };
    EXPECT_EQ(exportCsv(lines), "time,key,value,result\r\n" + std::string(kTime) + ",＋,12,\r\n" +
                                    kTime + ",＝,,60\r\n");
}

TEST(TapeExport, CsvQuotesFieldsWithCommasQuotesAndLineBreaks) {
    const std::vector<TapeLine> lines = {
        {kTime, "k,1", "", "say \"5\"", "a\nb", "x"},
        {kTime, "k", "", "cr\r", "plain", "y"},
    };
    EXPECT_EQ(exportCsv(lines), "time,key,value,result\r\n" + std::string(kTime) +
                                    ",\"k,1\",\"say \"\"5\"\"\",\"a\nb\"\r\n" + kTime +
                                    ",k,\"cr\r\",plain\r\n");
}

}  // namespace
}  // namespace cenke::tape

namespace cenke::tape {
namespace {

// The CSV names the selector keys as their buttons are named, not by the engine's texts.
TEST(TapeExport, CsvNamesTheSelectorKeysAsTheUserSeesThem) {
    testing::TapeDriver driver("5/4", "2");
    driver.press("2 ÷ 3 ＝ ... 5/4 1/x x/x");
    const std::string csv = exportCsv(driver.model().snapshot());
    EXPECT_NE(csv.find(",位数,,0.667\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",舍入,,\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",子,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find(",...,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find(",x/x,"), std::string::npos) << csv;
}

}  // namespace
}  // namespace cenke::tape

namespace cenke::tape {
namespace {

struct CsvCase {
    const char* keys;
    const char* decimals;
    const char* record;  // one CSV record after the time: key, value, result
};

class CsvValues : public ::testing::TestWithParam<CsvCase> {};

// The value and result columns hold the numbers as the tape prints them.
TEST_P(CsvValues, HoldTheNumbersAsPrinted) {
    const CsvCase& c = GetParam();
    testing::TapeDriver driver("5/4", c.decimals);
    driver.press(c.keys);
    const std::string csv = exportCsv(driver.model().snapshot());
    EXPECT_NE(csv.find(std::string(",") + c.record + "\r\n"), std::string::npos)
        << "keys: " << c.keys << "\n"
        << csv;
}

const CsvCase kCsvCases[] = {
    {"45.3 ＋ 0 ＝ M＋", "2", "M＋,45.30,45.30"},
    {"45.3 ＋ 0 ＝ M＋ MRC", "2", "MRC,,45.30"},
    {"45.3 ＋ 0 ＝ M＋ MRC MRC", "2", "MRC,45.30,"},
    {"45.3 ＋ 0 ＝ GT", "2", "GT,,45.30"},
    {"45.3 ＋ 0 ＝ GT GT", "2", "GT,45.30,"},
    {"5 M＋ 2 M－", "1", "M－,2.0,3.0"},
    {"1 ÷ 3 M＋", "2", "M＋,0.33,0.33"},
    {"1234 M＋", "Add2", "M＋,12.34,12.34"},
    {"45.3 M＋ MRC", "F", "MRC,,45.3"},
};

INSTANTIATE_TEST_SUITE_P(MemoryAndGrandTotal, CsvValues, ::testing::ValuesIn(kCsvCases));

// Every key that can print a line is named in the CSV as the user sees it: no selector or
// numerator key by the text the engine knows it by.
TEST(TapeExport, CsvNamesEveryPrintingKeyAsTheUserSeesIt) {
    testing::TapeDriver driver("5/4", "2");
    driver.press("2 ÷ 3 ＝ ... 5/4 1/x x/x 4 √ ％ M＋ M－ MRC MRC GT GT ＋ 1 EX EX × 2 ＝ CE AC");
    const std::string csv = exportCsv(driver.model().snapshot());
    for (const char* internal : {",...,", ",x/x,", ",5/4,"})
        EXPECT_EQ(csv.find(internal), std::string::npos) << internal << "\n" << csv;
    for (const char* shown : {",位数,", ",子,", ",舍入,", ",1/x,", ",√,", ",M＋,", ",M－,", ",MRC,",
                              ",GT,", ",EX,", ",CE,", ",AC,"})
        EXPECT_NE(csv.find(shown), std::string::npos) << shown << "\n" << csv;
}

}  // namespace
}  // namespace cenke::tape
