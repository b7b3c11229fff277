#pragma once
// A fake of the dispatcher's tool calls: records each call and, like the real
// tool windows, clears the tool's pending flag when it takes the file.
#include <string>
#include <vector>

#include "main/intake.h"

namespace intaketest {

class FakeTools : public ostrevik::IntakeTools {
public:
    explicit FakeTools(ostrevik::OstrevikState& st) : st_(st) {}
    std::vector<std::string> calls;
    bool uploadRequested = false;

    void OpenCar(const std::string& report) override {
        calls.push_back("OpenCar(" + report + ")");
        // The report opener's Clear empties both report slots.
        st_.ScanFileName.clear();
        st_.ShownScanFileName.clear();
    }
    bool UploadRequested() override { return uploadRequested; }
    void Startupload() override {
        calls.push_back("Startupload");
        uploadRequested = false;
    }
    void OpenBatFile(const std::string& path) override {
        calls.push_back("OpenBatFile(" + path + ")");
        st_.BatHistPending = false;
    }
    void OpenCompareFile(const std::string& a, const std::string& b) override {
        calls.push_back("OpenCompareFile(" + a + "," + b + ")");
        st_.ComparePending = false;
    }
    void OpenSHFile(const std::string& path) override {
        calls.push_back("OpenSHFile(" + path + ")");
        st_.ServHistPending = false;
    }
    void OpenBCFile(const std::string& m, const std::string& g) override {
        calls.push_back("OpenBCFile(" + m + "," + g + ")");
        st_.HVBatPending = false;
    }
    void OpenNewBCFile(const std::string& m, const std::string& g) override {
        calls.push_back("OpenNewBCFile(" + m + "," + g + ")");
        st_.HVBatPending = false;
    }
    void OpenLampHexFile(const std::string& path) override {
        calls.push_back("OpenLampHexFile(" + path + ")");
        st_.LampHexPending = false;
    }

private:
    ostrevik::OstrevikState& st_;
};

}  // namespace intaketest
