#include "hvbattery/channel_map.h"

#include <gtest/gtest.h>

#include "platform/pascal_text.h"

using namespace ostrevik;

TEST(ChannelMap, FieldExtraction) {
    struct Case {
        const char* line;
        const char* f1;
        const char* f2;
        const char* f3;
        const char* rest;
    } cases[] = {
        {"IDE08217-MAS02985,Cell voltage, 3.912 ,V", "IDE08217-MAS02985", "Cell voltage", " 3.912 ", " 3.912 "},
        {"IDE1,text,value", "IDE1", "text", "", "value"},
        {"IDE1,value", "IDE1", "value", "", "value"},
        {"IDE1", "IDE1", "", "", "IDE1"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Field(c.line, 1), c.f1) << c.line;
        EXPECT_EQ(Field(c.line, 2), c.f2) << c.line;
        EXPECT_EQ(Field3(c.line), c.f3) << c.line;
        EXPECT_EQ(Field3OrRest(c.line), c.rest) << c.line;
    }
}

TEST(ChannelMap, HeaderLinesNamesAndValues) {
    EXPECT_TRUE(IsDateLine(";Monday,14,March,2022,10:22:33,abcdef"));
    EXPECT_FALSE(IsDateLine(";Monday,14,March,2019,10:22:33,abcdef"));
    EXPECT_EQ(VariantName(";EV_BCMMQB,001,x"), "EV_BCMMQB");
    EXPECT_EQ(VariantName("EV_BCMMQB,001"), "");
    EXPECT_TRUE(LineHasChannel("MAS16744-IDE01839,x,1,", "IDE01839"));
    EXPECT_TRUE(MapNameHas("/logs/BLOCKMAP-8C-WVW.csv", "blockmap-8c"));
    EXPECT_FALSE(MapNameHas("/blockmap-8c/x.csv", "blockmap-8c")) << "the folder does not count";
    EXPECT_EQ(MapKindOf("adpmap-09-WVW.csv"), ChannelMapKind::Adaptation);
    EXPECT_EQ(MapValueToInt(" 3.912 "), 3912);
    EXPECT_THROW(MapValueToInt("3,9"), EConvertError);
    EXPECT_THROW(MapValueToInt(""), EConvertError);
}

TEST(ChannelMap, ValueWithBlanksRemoved) {
    EXPECT_EQ(MapValue("IDE05417,Battery type, LG Chem ,x"), "LGChem");
    EXPECT_EQ(MapValue("IDE00010,Serial,SN 1"), "") << "field 3 needs its closing comma";
    EXPECT_EQ(MapRestValue("IDE00010,Serial,SN 1"), "SN1") << "the rest of the line instead";
    EXPECT_EQ(MapRestValue("IDE00010, SN 2"), "SN2");
}
