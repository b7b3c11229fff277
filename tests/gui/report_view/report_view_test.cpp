// The report view: drops after fills, the fault-code list, the folder tree.
#include <gtest/gtest.h>

#include "gui/harness.h"
#include "main/main_window.h"
