#include "Switchermainfrm.h"

#include "Switchersetting.h"
#include "Zrexeca.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace toolhop {

namespace {

const QString kTagwrightKey = u"\\SOFTWARE\\VarenSoftware\\Tagwright"_s;
const QString kTagwrightCommandKey = u"\\Software\\Classes\\VarenTagwrightFile\\shell\\open\\command"_s;
// The open command ends in the placeholder of the opened file (` "%1"`), which is dropped.
constexpr qsizetype kCommandTailLength = 5;

void ShowStartFailure(const QString& text) { ShowPlatformMessage(text); }

// Starts the file at path as a program without arguments; `name` is what the messages call it.
bool StartProgramFile(const QString& path, const QString& name) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) {
    ShowStartFailure(name + u"が見つかりません"_s);
    return false;
  }
  // A document is never handed to the desktop from here: only a program is started.
  if (!ZrIsStartableProgram(info.absoluteFilePath())) {
    ShowStartFailure(name + u"はプログラムではないため起動できません"_s);
    return false;
  }
  if (!ShellExecuteFile(info.absoluteFilePath(), false, nullptr, nullptr)) {
    ShowStartFailure(name + u"を起動できませんでした"_s);
    return false;
  }
  return true;
}

// The class command of one store: true when the command key is there (it hides the same key
// of a store read after it, as the merged file classes do), with its unnamed value.
bool ReadClassCommand(TZrRootKey root, QString& command) {
  TZrRegistry registry(root, true);
  if (!registry.OpenKeyReadOnly(kTagwrightCommandKey)) return false;
  if (!registry.ReadString(QString(), command)) command.clear();
  registry.CloseKey();
  return true;
}

}  // namespace

bool StartSuiteProgram(const QString& name) {
  const QString path = QDir(ZrProgramFolder()).filePath(name.toLower());
  return StartProgramFile(path, name);
}

QString LookUpTagwrightCommand() {
  {
    TZrRegistry machine(TZrRootKey::LocalMachine, true);
    QString exec;
    if (machine.KeyExists(kTagwrightKey) && machine.OpenKeyReadOnly(kTagwrightKey) &&
        machine.ReadString(u"exec"_s, exec) && !exec.isEmpty())
      return exec;
  }
  QString command;
  if (!ReadClassCommand(TZrRootKey::CurrentUser, command) && !ReadClassCommand(TZrRootKey::LocalMachine, command))
    return QString();
  if (command.size() <= kCommandTailLength) return QString();
  return command.left(command.size() - kCommandTailLength);
}

QString TagwrightProgramPath(const QString& command) {
  const QString text = command.trimmed();
  if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) return text.mid(1, text.size() - 2);
  return text;
}

bool StartTagwrightCommand(const QString& command) {
  const QString path = TagwrightProgramPath(command);
  // A bare program name is looked up on the search path, as the system's start of a registered
  // command does; a path is used as it stands.
  QString file = path;
  if (!path.isEmpty() && !path.contains(u'/')) file = QStandardPaths::findExecutable(path);
  return StartProgramFile(file, path);
}

}  // namespace toolhop

namespace {

// The picture at the left of a program button: a rounded square of the program's colour
// (0xRRGGBB) with its mark in white.
QIcon ProgramPicture(const QString& mark, quint32 colour) {
  constexpr int kSide = 32;
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(colour));
  painter.drawRoundedRect(QRectF(1, 1, kSide - 2, kSide - 2), 6, 6);
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(20);
  face.setBold(true);
  painter.setFont(face);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, mark);
  painter.end();
  return QIcon(picture);
}

QFont FormFont() {
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(13);
  return face;
}

}  // namespace

TSwitcherMainForm::TSwitcherMainForm(TSwitcherSetting& setting, QWidget* parent)
    : QMainWindow(parent), FSetting(setting) {
  setObjectName(u"SwitcherMainForm"_s);
  setWindowTitle(u"ZVボーリング柱状図作成支援ツール"_s);
  setFont(FormFont());
  auto* client = new QWidget(this);
  setCentralWidget(client);

  DirIvazavButton = MakeProgramButton(8, 8, u"　柱状図データ編集"_s, u"編"_s, 0x2F6FB5,
                                      &TSwitcherMainForm::DirIvazavButtonClick);
  BedManButton = MakeProgramButton(190, 8, u"　ボーリング管理"_s, u"管"_s, 0x3C8C46,
                                   &TSwitcherMainForm::BedManButtonClick);
  LogViewerButton = MakeProgramButton(8, 63, u"　柱状図表示・印刷"_s, u"印"_s, 0x1F8A8A,
                                      &TSwitcherMainForm::LogViewerButtonClick);
  BedAccumulateButton = MakeProgramButton(190, 63, u"　数量計算ツール"_s, u"計"_s, 0xD07A1E,
                                          &TSwitcherMainForm::BedAccumulateButtonClick);
  SBorLogEditorButton = MakeProgramButton(8, 118, u"　電子簡略柱状図"_s, u"簡"_s, 0x7A4FA8,
                                          &TSwitcherMainForm::SBorLogEditorButtonClick);
  HachEditorButton = MakeProgramButton(190, 118, u"　ハッチエディター"_s, u"ハ"_s, 0x8A6A3A,
                                       &TSwitcherMainForm::HachEditorButtonClick);
  GroundWaterButton = MakeProgramButton(8, 173, u"　水位観測図"_s, u"水"_s, 0x2A8FD0,
                                        &TSwitcherMainForm::GroundWaterButtonClick);
  ShareManButton = MakeProgramButton(190, 173, u"　共有管理"_s, u"共"_s, 0x5A6B7A,
                                     &TSwitcherMainForm::ShareManButtonClick);
  CoreImageManButton = MakeProgramButton(8, 228, u"　コア写真整理"_s, u"写"_s, 0xA8423A,
                                         &TSwitcherMainForm::CoreImageManButtonClick);
  ImageTransButton = MakeProgramButton(190, 228, u"　コア写真補正"_s, u"補"_s, 0x2E7D6B,
                                       &TSwitcherMainForm::ImageTransButtonClick);
  TagwrightButton = MakeProgramButton(8, 284, u"　標本瓶ラベル作成"_s, u"瓶"_s, 0x7D7A2A,
                                      &TSwitcherMainForm::TagwrightButtonClick);
  TagwrightButton->setObjectName(u"TagwrightButton"_s);
  TagwrightButton->hide();

  CloseButton = new QPushButton(u"終了"_s, client);
  CloseButton->setObjectName(u"CloseButton"_s);
  CloseButton->setGeometry(134, 347, 90, 33);
  CloseButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  connect(CloseButton, &QPushButton::clicked, this, &TSwitcherMainForm::CloseButtonClick);

  DirIvazavButton->setObjectName(u"DirIvazavButton"_s);
  BedManButton->setObjectName(u"BedManButton"_s);
  LogViewerButton->setObjectName(u"LogViewerButton"_s);
  BedAccumulateButton->setObjectName(u"BedAccumulateButton"_s);
  SBorLogEditorButton->setObjectName(u"SBorLogEditorButton"_s);
  HachEditorButton->setObjectName(u"HachEditorButton"_s);
  GroundWaterButton->setObjectName(u"GroundWaterButton"_s);
  ShareManButton->setObjectName(u"ShareManButton"_s);
  CoreImageManButton->setObjectName(u"CoreImageManButton"_s);
  ImageTransButton->setObjectName(u"ImageTransButton"_s);

  // A dialog border: the client area is fixed, the window cannot be resized or maximised.
  setFixedSize(369, 388);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

QPushButton* TSwitcherMainForm::MakeProgramButton(int left, int top, const QString& caption, const QString& mark,
                                                  quint32 colour, void (TSwitcherMainForm::*handler)()) {
  auto* button = new QPushButton(caption, centralWidget());
  button->setGeometry(left, top, 170, 49);
  button->setIcon(ProgramPicture(mark, colour));
  button->setIconSize(QSize(32, 32));
  // The picture sits at the left edge (margin 5) with the caption beside it.
  button->setStyleSheet(u"QPushButton { text-align: left; padding-left: 5px; }"_s);
  connect(button, &QPushButton::clicked, this, handler);
  return button;
}

void TSwitcherMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TSwitcherMainForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  event->setAccepted(canClose);
}

void TSwitcherMainForm::FormShow() {
  FSetting.Load();
  FTagwrightCommand = toolhop::LookUpTagwrightCommand();
  if (!FTagwrightCommand.isEmpty()) TagwrightButton->setVisible(true);
}

void TSwitcherMainForm::FormCloseQuery(bool& canClose) {
  FSetting.Save();
  canClose = true;
}

void TSwitcherMainForm::CloseButtonClick() { close(); }

void TSwitcherMainForm::DirIvazavButtonClick() { toolhop::StartSuiteProgram(u"Stratedit"_s); }
void TSwitcherMainForm::BedManButtonClick() { toolhop::StartSuiteProgram(u"Siteboard"_s); }
void TSwitcherMainForm::LogViewerButtonClick() { toolhop::StartSuiteProgram(u"Stratview"_s); }
void TSwitcherMainForm::BedAccumulateButtonClick() { toolhop::StartSuiteProgram(u"Stratsum"_s); }
void TSwitcherMainForm::SBorLogEditorButtonClick() { toolhop::StartSuiteProgram(u"Quicklog"_s); }
void TSwitcherMainForm::HachEditorButtonClick() { toolhop::StartSuiteProgram(u"Hatchsmith"_s); }
void TSwitcherMainForm::GroundWaterButtonClick() { toolhop::StartSuiteProgram(u"Wellgauge"_s); }
void TSwitcherMainForm::ShareManButtonClick() { toolhop::StartSuiteProgram(u"Sharedesk"_s); }
void TSwitcherMainForm::CoreImageManButtonClick() { toolhop::StartSuiteProgram(u"Coreshelf"_s); }
void TSwitcherMainForm::ImageTransButtonClick() { toolhop::StartSuiteProgram(u"Photowarp"_s); }

void TSwitcherMainForm::TagwrightButtonClick() { toolhop::StartTagwrightCommand(FTagwrightCommand); }
