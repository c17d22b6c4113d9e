#pragma once
// The window side of ShowPlatformMessage: a QMessageBox with no owner window.

// Installs the widget message box as the platform message handler. Call once after the
// QApplication exists.
void InstallWidgetMessageBox();
