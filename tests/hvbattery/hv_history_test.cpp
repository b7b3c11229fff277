// "HVBatData.txt": header once, one record per save, never truncated; and the
// security-access code setting of the stored-energy hint.
#include <gtest/gtest.h>

#include "hvbattery/hv_history.h"
#include "platform/cp1252.h"
#include "platform/ini_file.h"
#include "test_util.h"

using namespace ostrevik;

namespace {
const std::string kHeader =
    "Date,Time,Battery type,Serial#1,Part no,HV bat netto kwh,HV bat max content,HV bat energy information,"
    "HV bat SOC,12V bat SOC %,12V bat SOC V,No. bat cells,HV bat voltage,Sum of HV cells,Cell# min V,Min mV,"
    "Cell# max V,Max mV,Cell# min charge level,Min %,Cell# max charge level,Max %,Mean calc cell mV,"
    "Max cell diff mV,Max cell diff %,Max charge diff %,HV bat intake air\xB0" "C,HV bat exhaust air\xB0" "C,"
    "HV bat temp\xB0" "C,HV min temp #,HV min temp\xB0" "C,HV max temp #,HV max temp\xB0" "C,HV temp diff\xB0" "C,"
    "HV coolpump speed %,HV PTC heater A,HV bat use A,HV hist charge Ah,HV hist discharge Ah,HV hist charge kWh,"
    "Charger output: max charging capacity W,DC charge/min kWh,Total charged kWh,Stored DC energy kWh,"
    "Share of DC energy %,Total charge/discharge loss %,HV battery mode,Serial#2,Serial#3,Serial#4,Serial#5,"
    "Serial#6,Serial#7,Serial#8,Serial#9,Serial#10,Serial#11,Serial#12,";
const std::string kEmptyRecord = std::string(58, ',') + " ";
}  // namespace

TEST(HVBatHistory, HeaderOnceThenOneRecordPerSave) {
    testutil::TempDir dir;
    EXPECT_EQ(HVBatHeaderLine(), kHeader);
    HVBatView view;
    view.Set(HVField::L_Date, "Tuesday 14 March 2023");
    view.Set(HVField::E_BatSerial, "SN1");
    view.Set(HVField::E_TempDiff, "6");
    view.Set(HVField::E_IDE06948, "Drive");
    view.Set(HVField::E_IDE11799, "270");           // shown, not exported
    view.Set(HVField::E_PilotLine_IDE06404, "Closed");
    std::array<std::string, 12> serials{"S1", "S2", "", "", "", "", "", "", "", "", "", "S12"};
    const std::string record = HVBatRecord(view, serials);
    EXPECT_EQ(record,
              "Tuesday 14 March 2023,,,SN1," + std::string(29, ',') + "6," + std::string(12, ',') +
                  "Drive,S2,,,,,,,,,,S12, ");

    std::string error;
    ASSERT_TRUE(SaveHVBat(dir.path(), view, serials, error)) << error;
    EXPECT_EQ(testutil::ReadBytes(dir / "HVBatData.txt"), kHeader + "\r\n" + record + "\r\n");
    ASSERT_TRUE(SaveHVBat(dir.path(), HVBatView(), {}, error));
    EXPECT_EQ(testutil::ReadBytes(dir / "HVBatData.txt"),
              kHeader + "\r\n" + record + "\r\n" + kEmptyRecord + "\r\n")
        << "the second save appends a record and no header";
}

TEST(HVBatHistory, ExistingFileIsNeverTruncatedAndEmptyFileGetsTheHeader) {
    testutil::TempDir dir;
    dir.Write("HVBatData.txt", "earlier records\r\n");
    std::string error;
    ASSERT_TRUE(SaveHVBat(dir.path(), HVBatView(), {}, error));
    EXPECT_EQ(testutil::ReadBytes(dir / "HVBatData.txt"), "earlier records\r\n" + kEmptyRecord + "\r\n");

    dir.Write("HVBatData.txt", "");
    ASSERT_TRUE(SaveHVBat(dir.path(), HVBatView(), {}, error));
    EXPECT_EQ(testutil::ReadBytes(dir / "HVBatData.txt"), kHeader + "\r\n" + kEmptyRecord + "\r\n");

    // A last line without its line end (edited by hand): the record starts a
    // line of its own instead of joining it.
    for (const char* last : {"my note", "my note\r"}) {
        dir.Write("HVBatData.txt", std::string("earlier records\r\n") + last);
        ASSERT_TRUE(SaveHVBat(dir.path(), HVBatView(), {}, error));
        EXPECT_EQ(testutil::ReadBytes(dir / "HVBatData.txt"),
                  "earlier records\r\n" + std::string(last) + "\r\n" + kEmptyRecord + "\r\n")
            << last;
    }
    dir.Write("HVBatData.txt", "only a line end\n");
    ASSERT_TRUE(SaveHVBat(dir.path(), HVBatView(), {}, error));
    EXPECT_EQ(testutil::ReadBytes(dir / "HVBatData.txt"), "only a line end\n" + kEmptyRecord + "\r\n");
}

TEST(HVBatHistory, FailedWriteIsReported) {
    testutil::TempDir dir;
    std::string error;
    EXPECT_FALSE(SaveHVBat(dir / "no such folder", HVBatView(), {}, error));
    EXPECT_NE(error.find("Could not write the battery data to "), std::string::npos) << error;
    EXPECT_NE(error.find("HVBatData.txt"), std::string::npos);
}

TEST(HVBatHistory, SecurityAccessCodeIsASetting) {
    testutil::TempDir dir;
    EXPECT_EQ(ReadSecurityAccessCode(dir.path()), "") << "no ini file";
    EXPECT_EQ(StoredDcEnergyHint(""),
              "Remember to read [8C] Battery Energy Control Module\nwith its five-digit Security Access code, "
              "unless SFD is used");
    IniFile ini(dir / "ostrevik.ini");
    ini.WriteString("Software", "HVBatSecurityCode", "12345");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadSecurityAccessCode(dir.path()), "12345");
    EXPECT_EQ(StoredDcEnergyHint("12345"),
              "Remember to read [8C] Battery Energy Control Module\nwith Security Access 12345, unless SFD is used");
}
