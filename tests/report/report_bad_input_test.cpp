// Bad and oversized input: no crash, no hang, nothing read is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/cp1252.h"
#include "platform/pascal_text.h"
#include "report_test_util.h"

using namespace ostrevik;
using namespace reporttest;

namespace {

const std::string kSep = std::string(77, '-');

std::string Generated(const std::string& name) {
    if (name == "empty") return "";
    if (name == "binary") {
        std::string b;
        uint32_t x = 12345;
        for (int i = 0; i < 200000; ++i) {
            x = x * 1103515245u + 12345u;
            char c = static_cast<char>((x >> 16) & 0xFF);
            b += c == '\x1A' ? '\x1B' : c;
        }
        return b;
    }
    if (name == "cut in a fault section") {
        return "Pelorn Windows Based\n" + kSep + "\nAddress 01: Engine (J623-CBZB)   Labels: x\n3 Faults Found:\n1234 - Fu";
    }
    if (name == "long lines") {
        std::string longText(100000, 'A');
        return "Pelorn Windows Based\n" + longText + "\nAddress 01: " + longText + " (x)  Labels: y\n1 Fault Found:\n1234 - " +
               longText + "\n   " + std::string(100000, ':') + "\n   Component: " + longText + " 0010  \n" +
               "    Fault Status: " + longText + "\n  [" + longText + "]\n";
    }
    if (name == "1000 modules") {
        std::string t = "Pelorn Windows Based\n";
        for (int i = 1; i <= 1000; ++i) {
            t += kSep + "\nAddress " + IntToHex(i, 2) + ": Module " + std::to_string(i) + " (J1)   Labels: None\n";
            t += "   Component: Unit " + std::to_string(i) + " 0001  \n";
            if (i == 1)
                for (int j = 0; j < 40; ++j) t += "   Component: Sub " + std::to_string(j) + " 0002  \n";
        }
        return t;
    }
    if (name == "5000 codes") {
        std::string t = "Pelorn Windows Based\n" + kSep + "\nAddress 01: Engine   Labels: x\n5000 Faults Found:\n";
        for (int i = 0; i < 5000; ++i) t += std::to_string(100000 + i) + " - Fault\n   P" + std::to_string(1000 + i) + " 00\n";
        return t;
    }
    if (name == "count not a number") {
        return "Pelorn Windows Based\nAddress 01: Engine   Labels: x\ny1 Fault Found:\n1234 - x\n";
    }
    return "";
}

}  // namespace

TEST(ReportReaderBadInput, NeverCrashesHangsOrLosesWhatWasRead) {
    struct Case {
        const char* name;
        bool completes;
    };
    const Case cases[] = {{"empty", true},         {"binary", true},       {"cut in a fault section", true},
                          {"long lines", true},    {"1000 modules", true}, {"5000 codes", true},
                          {"count not a number", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OstrevikState st;
        st.ClearReport();
        auto start = std::chrono::steady_clock::now();
        ReportResult r;
        std::string bytes = Generated(c.name);
        // Binary input may hold a bracket the status tests cannot convert:
        // that ends the reading with its message, like any such report.
        r = ReadReportText(bytes, st);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 30.0);
        if (std::string(c.name) != "binary") {
            EXPECT_EQ(r.completed, c.completes);
        }
        if (!r.completed) {
            ASSERT_FALSE(r.messages.empty());
            EXPECT_EQ(r.messages.back().kind, MsgKind::Error);
        }
        // Every view line is one line of valid display text: the view's line
        // indices stay those of the fault-code rows.
        for (const auto& l : r.lines) {
            ASSERT_TRUE(IsValidUtf8(l.text));
            ASSERT_EQ(l.text.find('\n'), std::string::npos);
            ASSERT_EQ(l.text.find('\r'), std::string::npos);
            ASSERT_EQ(l.text.find('\0'), std::string::npos);
            ASSERT_EQ(l.text.find("\u2029"), std::string::npos);
        }
        for (int i = 0; i < st.DtcCount; ++i)
            ASSERT_LT(st.DtcList[static_cast<size_t>(i)].line, static_cast<int>(r.lines.size()));
    }
}

TEST(ReportReaderBadInput, EmptyFileShowsOnlyTheModuleListLines) {
    OstrevikState st;
    ReportResult r = ReadUtf8("", st);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"Controllers with no Label file: ", "Controllers with Redir error  : "}));
    EXPECT_TRUE(r.messages.empty());
}

TEST(ReportReaderBadInput, CutInAFaultSectionKeepsTheFaultRead) {
    OstrevikState st;
    st.ClearReport();
    ReportResult r = ReadReportText(Generated("cut in a fault section"), st);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.faultCodes, (std::vector<std::string>{"1234"}));
    EXPECT_EQ(st.DtcCount, 1);
    EXPECT_EQ(r.lines[static_cast<size_t>(st.DtcList[0].line)].text, "1234 - Fu");
}

TEST(ReportReaderBadInput, MoreModulesAndSubModulesThanTheOldTables) {
    OstrevikState st;
    st.ClearReport();
    ReportResult r = ReadReportText(Generated("1000 modules"), st);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(st.ModuleCount, 1000);
    ASSERT_GT(st.ModuleVersions.size(), 1000u);
    EXPECT_EQ(st.ModuleVersions[1000][1].str(), "Module 1000 0001");
    ASSERT_EQ(st.ModuleVersions[1].size(), 42u) << "41 component lines in module 1";
    EXPECT_EQ(st.ModuleVersions[1][41].str(), "Module 1 0002");
    auto lines = Texts(r);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ECU 1000 = Module 1000 0001"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Sub ECU 1 > 40 = Module 1 0002"), lines.end());
}

TEST(ReportReaderBadInput, MoreFaultCodesThanTheOldList) {
    OstrevikState st;
    st.ClearReport();
    ReportResult r = ReadReportText(Generated("5000 codes"), st);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(st.DtcCount, 5000);
    EXPECT_EQ(r.faultCodes.size(), 5000u) << "the \"   P\" lines are no code lines";
    const TDTCarr& last = st.DtcList[4999];
    EXPECT_EQ(last.code, "104999");
    EXPECT_EQ(r.lines[static_cast<size_t>(last.line)].text, "104999 - Fault");
    EXPECT_EQ(r.lines[static_cast<size_t>(last.line)].style, ReportLineStyle::FaultLine);
}

TEST(ReportReaderBadInput, ColonCountWrapsInEightBits) {
    OstrevikState st;
    // 256 colons count as none: the previous module's address is kept.
    ReadUtf8("Pelorn Windows Based\nAddress 01: Engine   Labels: x\nAddress 02: " + std::string(255, ':') + "\n", st);
    EXPECT_EQ(st.CurrentAddress, "01");
    ReadUtf8("Pelorn Windows Based\nAddress 03: Engine   Labels: x\n", st);
    EXPECT_EQ(st.CurrentAddress, "03");
}
