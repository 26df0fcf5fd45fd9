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
