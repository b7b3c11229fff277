#pragma once
// Drumelt's targets start wxBase once, as the program does.
#include <wx/init.h>
#include <wx/string.h>

#include "fuzz_util.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static wxInitializer wx;
    return wx.IsOk() ? 0 : 1;
}

namespace fuzz {

inline wxString Native(const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); }

}  // namespace fuzz
