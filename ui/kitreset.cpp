#include "ui/internal.h"
#include "ui/kit.h"

// The printer goes while the application that made it still stands.
void KitReset() {
    UiSetIdleHook(nullptr);
    UiResetCommonDialogs();
    UiResetDialogs();
    UiResetGraphics();
    UiResetCharts();
    UiResetTextMeasures();
    UiResetHardcopy();
    UiResetPrinter();
    UiResetNumbers();
    UiResetTrace();
    UiResetFiles();
    UiResetDocuments();
    KitClose();
}
