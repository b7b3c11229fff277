#include "main/ostrevik_app.h"

wxIMPLEMENT_APP(ostrevik::OstrevikApp);
