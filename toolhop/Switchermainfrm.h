#pragma once
// Toolhop's window "ZVボーリング柱状図作成支援ツール": a button for each program of the suite,
// which starts that program from Toolhop's own folder, and a button for the specimen-jar label
// program, shown when the registry names its command.

#include <QMainWindow>
#include <QString>

class QCloseEvent;
class QPushButton;
class QShowEvent;
class TSwitcherSetting;

namespace toolhop {

// Starts the suite program `name` ("Stratedit", ...): the file of its lower-case name in the
// program folder, as a program only, with no arguments, not waited for. A missing file gives
// the message name + "が見つかりません"; a file that is no program, or a start the system
// refuses, a message naming the program. True when the program was started.
bool StartSuiteProgram(const QString& name);

// The label program's command: the machine-wide "exec" of "SOFTWARE\VarenSoftware\Tagwright"
// when it is not empty, else the open command of the file class "VarenTagwrightFile" (the
// per-user class before the machine-wide one) less its last five characters; empty when
// neither is registered.
QString LookUpTagwrightCommand();

// The program path of a label command: the text with one surrounding pair of double quotes
// removed. It is never split into arguments.
QString TagwrightProgramPath(const QString& command);

// Starts the label program of a command (TagwrightProgramPath; a bare name is looked up on the
// search path) as StartSuiteProgram starts a suite program, the messages naming its path.
bool StartTagwrightCommand(const QString& command);

}  // namespace toolhop

class TSwitcherMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSwitcherMainForm(TSwitcherSetting& setting, QWidget* parent = nullptr);

  QPushButton* DirIvazavButton = nullptr;
  QPushButton* BedManButton = nullptr;
  QPushButton* LogViewerButton = nullptr;
  QPushButton* BedAccumulateButton = nullptr;
  QPushButton* SBorLogEditorButton = nullptr;
  QPushButton* HachEditorButton = nullptr;
  QPushButton* GroundWaterButton = nullptr;
  QPushButton* ShareManButton = nullptr;
  QPushButton* CoreImageManButton = nullptr;
  QPushButton* ImageTransButton = nullptr;
  QPushButton* TagwrightButton = nullptr;
  QPushButton* CloseButton = nullptr;

  // The label program's command found at the last show (empty: none).
  QString TagwrightCommand() const { return FTagwrightCommand; }

  void FormShow();
  void FormCloseQuery(bool& canClose);
  void CloseButtonClick();
  void DirIvazavButtonClick();
  void BedManButtonClick();
  void LogViewerButtonClick();
  void BedAccumulateButtonClick();
  void SBorLogEditorButtonClick();
  void HachEditorButtonClick();
  void GroundWaterButtonClick();
  void ShareManButtonClick();
  void CoreImageManButtonClick();
  void ImageTransButtonClick();
  void TagwrightButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* MakeProgramButton(int left, int top, const QString& caption, const QString& mark, quint32 colour,
                                 void (TSwitcherMainForm::*handler)());

  TSwitcherSetting& FSetting;
  QString FTagwrightCommand;
};
