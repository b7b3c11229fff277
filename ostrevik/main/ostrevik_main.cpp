#include "main/ostrevik_app.h"
#include "platform/start_heap.h"

namespace {
// Before the toolkit's start, which is the first to fill the heap.
const bool startHeapReserved = ostrevik::ReserveStartHeap();
}  // namespace

wxIMPLEMENT_APP(ostrevik::OstrevikApp);
