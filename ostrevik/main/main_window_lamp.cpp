// The lamp configuration converter's entry on the main window: it has no
// window of its own, only the messages that tell the user how it went.
#include "lampconv/lamp_hex.h"
#include "app/app_state.h"
#include "main/main_window.h"
#include "platform/dialogs.h"

namespace ostrevik {

void MainWindow::OpenLampHexFile(const std::string& mapPath) {
    // One drop, one conversion: the timer keeps ticking under the message boxes.
    AppState().LampHexPending = false;
    LampHexOutcome outcome = ConvertLampHexFile(mapPath);
    if (outcome.mapOpened) {
        AppState().FileOpened = true;
        AppState().ShortFileName = outcome.mapFileName;
    }
    if (outcome.message.empty()) return;
    if (outcome.isError)
        Dialogs().ShowError(outcome.message);
    else
        Dialogs().ShowMessage(outcome.message);
}

}  // namespace ostrevik
