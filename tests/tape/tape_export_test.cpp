#include <gtest/gtest.h>

#include <vector>

#include "tape/tape_export.h"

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
