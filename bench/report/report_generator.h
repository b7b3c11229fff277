/*
 * Builds the text of a diagnostic report of a chosen size from arithmetic on a module counter.
 * WriteReport writes a fixed head, then appends the blocks Module returns for 1, 2, 3 and so on
 * until the size is reached. Nothing is random, so the same size gives the same bytes on each run.
 */
#pragma once
// A generated Fullsweep report for the benchmarks: many modules, each with its
// identification lines, a fault section of one to five faults with their code
// lines and freeze frames, so that every rule of the reader has work.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pascal_text.h"

namespace benchbase {

using ostrevik::IntToHex;

inline std::string Module(int n) {
    const std::string sep(77, '-');
    // Addresses wrap at 256, so module 257 repeats the address of module 1 while its name and J
    // number stay distinct.
    std::string addr = IntToHex(n % 256, 2);
    std::string t = sep + "\nAddress " + addr + ": Module " + std::to_string(n) + " (J" + std::to_string(n) +
                    ")       Labels: " + (n % 7 == 0 ? "None" : "1K0-907-530.clb") + (n % 11 == 0 ? " Redir Fail" : "") +
                    "\n   Part No SW: 1K0 907 530 AD    HW: 1K0 907 951\n"
                    "   Component: Gateway Unit H07 0121  \n"
                    "   Component: Sub Sensor K\xE4lte 0012  \n"
                    "   Coding: 0000073\n   Shop #: WSC 01357 011 00200\n"
                    "   ASAM Dataset: EV_Gateway_0121 001002\n   ROD: EV_Gateway_0121.rod\n"
                    "   PelornID: " + std::string(n % 3 == 0 ? "SFD" : "none") + "\n   VINID: 3A1B5C\n"
                    "   Supply Voltage: 12.2V/12.4V.\n\n";
    // Module 7 gets 1 + 7 % 5 = 3 faults.
    int faults = 1 + n % 5;
    t += std::to_string(faults) + (faults == 1 ? " Fault Found:\n" : " Faults Found:\n");
    for (int f = 0; f < faults; ++f) {
        // With at most five faults a module, n * 5 + f never repeats: module 7 has 100035 to
        // 100037, module 8 starts at 100040.
        t += std::to_string(100000 + n * 5 + f) + " - Fuel Pressure Regulation Valve\n";
        // The remainder keeps the P code at four digits, 1000 to 9999.
        t += "          P" + std::to_string(1000 + (n * 5 + f) % 9000) + " 00 [" + std::to_string(100 + f * 20) +
             "] - Open Circuit\n";
        t += "          Confirmed - Tested Since Memory Clear\n             Freeze Frame:\n";
        t += "                    Fault Status: 1010111" + std::to_string(f % 2) + "\n";
        t += "                    Fault Priority: 2\n                    Mileage: 123456km\n";
        t += "                    Date: 2022.03.14\n                    Time: 10:11:12\n";
    }
    t += "\n";
    return t;
}

inline void WriteReport(const std::filesystem::path& path, size_t bytes) {
    // Binary mode keeps each "\n" one byte, so the count in written matches the file.
    std::ofstream out(path, std::ios::binary);
    std::string head =
        "Monday,14,March,2022,10:11:12:13579\nPelorn Windows Based Diagnostic Software\n"
        "VIN: WVWZZZ1KZAW123456   License Plate: AB12345\nMileage: 123456km-76712miles\n\n";
    out << head;
    size_t written = head.size();
    // Only whole modules are written, so the file may pass bytes by part of one; a size within the
    // head gives the head alone.
    for (int n = 1; written < bytes; ++n) {
        std::string m = Module(n);
        out << m;
        written += m.size();
    }
}

}  // namespace benchbase
