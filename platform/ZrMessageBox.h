#pragma once
// The window side of ShowPlatformMessage: a QMessageBox with no owner window; a message too
// tall for its screen keeps its first paragraph in view and scrolls the rest.

// Installs the widget message box as the platform message handler. Call once after the
// QApplication exists.
void InstallWidgetMessageBox();
