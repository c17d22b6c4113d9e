#pragma once
// The frame both edition choices of a delivery share: a message line, a group box of radio
// items, and a centred "設定" that confirms; the close box cancels (there is no cancel
// button). Each dialog keeps its controls under its own names.

#include <QSize>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

struct TEditionChoiceControls {
  QLabel* MsgLabel = nullptr;
  QGroupBox* Radios = nullptr;
  QButtonGroup* Group = nullptr;
  QWidget* CommandPanel = nullptr;
  QPushButton* OkButton = nullptr;
};

// Builds the frame on the dialog: its title, the modal dialogs' font, a fixed size, the
// message and the group box with its caption.
TEditionChoiceControls BuildEditionChoice(QDialog& dialog, const QString& title, QSize size, const QString& message,
                                          const QString& groupTitle);
// Replaces the radio items by the items, numbered from 0 in their order, and checks the last.
void FillEditionChoice(QGroupBox* radios, QButtonGroup* group, const QStringList& items);
