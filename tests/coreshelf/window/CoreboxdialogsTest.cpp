// The core box dialogs on their real widgets, offscreen: the exit checks of the depth fields
// with their undo, the start depth cut to whole metres, the apply rules with their questions,
// the entries read through Applied, and the exclude dialog's zoom and taking out.
#include "CoreBoxInfoDlg.h"
#include "Multicoreboxdlg.h"
#include "Rejectcoreimagedlg.h"

#include "ZrAdvStringGrid.h"
#include "ZrCorePhotoFixture.h"
#include "ZrMessage.h"
#include "ZrMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The field holds `before` as its settled text, then the user replaces it by typing `typed`,
// so the field's undo brings `before` back.
void Type(QLineEdit* edit, const QString& before, const QString& typed) {
  edit->setText(before);
  edit->selectAll();
  if (typed.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
  else QTest::keyClicks(edit, typed);
  ASSERT_EQ(edit->text(), typed);
}

TDepth Depth(const char* text) { return TDepth(QString::fromUtf8(text)); }

TCoreImageData Photo(const QString& name) {
  TCoreImageData photo;
  photo.FileName = name;
  photo.LoadFromStream(std::make_shared<QByteArray>(CorePhotoJpeg(80, 60)));
  return photo;
}

// Every platform message that `action` shows appears as the real widget box, which takes the
// window's focus as it does for a user; once it is the active window, `seen` is called and the
// box is closed with its default button. The texts of the boxes, in the order they were closed.
QStringList RealBoxTextsOf(const std::function<void()>& action,
                           const std::function<void(QMessageBox&)>& seen = nullptr) {
  const TZrMessageHandler hook = SetPlatformMessageHook(nullptr);
  const TZrMessageHandler handler = SetPlatformMessageHandler(nullptr);
  InstallWidgetMessageBox();
  QStringList texts;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (QApplication::activeWindow() != box) {
      box->activateWindow();  // a box shown over another box gets the focus back when that closes
      return;
    }
    if (box->property("zrClosing").toBool()) return;
    box->setProperty("zrClosing", true);
    if (seen) seen(*box);
    texts << box->text();
    if (QPushButton* button = box->defaultButton()) button->click();
  });
  poll.start();
  action();
  poll.stop();
  SetPlatformMessageHandler(handler);
  SetPlatformMessageHook(hook);
  return texts;
}

}  // namespace

TEST(CoreBoxDialogs, RangeFieldsAreCheckedWhenLeft) {
  struct Case {
    const char* what;
    QString from, to;  // as typed over "1.00" and "9.00"
    bool leaveFrom;    // else the bottom field is left
    QStringList messages;
    QString fromAfter, toAfter;
  } cases[] = {
      {"a top that is no number", u"abc"_s, u"5.00"_s, true, {u"abcは数値でありません"_s}, u"1.00"_s, u"5.00"_s},
      {"a top while the bottom holds none", u"2"_s, u""_s, true, {u"下端深度より小さい深度を与えてください"_s},
       u"1.00"_s, u""_s},
      {"equal depths left at the top", u"5.00"_s, u"5.00"_s, true, {u"下端深度より小さい深度を与えてください"_s},
       u"1.00"_s, u"5.00"_s},
      {"equal depths left at the bottom", u"5.00"_s, u"5.00"_s, false, {u"上端深度より大きい深度を与えてください"_s},
       u"5.00"_s, u"9.00"_s},
      {"a whole top", u"2"_s, u"5.00"_s, true, {}, u"2.00"_s, u"5.00"_s},
      {"a top of one more decimal", u"2.349"_s, u"5.00"_s, true, {}, u"2.34"_s, u"5.00"_s},
      {"an emptied bottom", u"1.00"_s, u""_s, false, {u"は数値でありません"_s}, u"1.00"_s, u"9.00"_s},
      {"a bottom while the top holds none", u""_s, u"3"_s, false, {}, u""_s, u"3.00"_s},
  };
  TMultiCoreBoxDialog bulk;
  TCoreBoxInfoDialog info;
  for (const Case& c : cases) {
    for (auto [from, to, name] : {std::tuple{bulk.DepthRangeFromEdit, bulk.DepthRangeToEdit, "bulk"},
                                  std::tuple{info.DepthRangeFromEdit, info.DepthRangeToEdit, "box"}}) {
      TZrMessageRecorder messages;
      Type(from, u"1.00"_s, c.from);
      Type(to, u"9.00"_s, c.to);
      if (c.leaveFrom) CheckRangeFromExit(from, to);
      else CheckRangeToExit(from, to);
      EXPECT_EQ(messages.Texts(), c.messages) << c.what << " / " << name;
      EXPECT_EQ(from->text(), c.fromAfter) << c.what << " / " << name;
      EXPECT_EQ(to->text(), c.toAfter) << c.what << " / " << name;
    }
  }
}

TEST(CoreBoxDialogs, FocusLeavingAFieldRunsItsCheck) {
  TMultiCoreBoxDialog bulk;
  TCoreBoxInfoDialog info;
  for (QLineEdit* edit : {bulk.DepthRangeFromEdit, bulk.DepthRangeToEdit, info.DepthRangeFromEdit,
                          info.DepthRangeToEdit, info.CoreBoxStDepthEdit}) {
    Type(edit, u"3.00"_s, u"x"_s);
    TZrMessageRecorder messages;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
    EXPECT_EQ(messages.Texts(), QStringList{u"xは数値でありません"_s});
    EXPECT_EQ(edit->text(), u"3.00"_s);
  }
}

// A user clicks from the top depth into the still empty bottom depth, then leaves that too: each
// exit is checked once, on the real message boxes that take the dialog's focus while shown.
TEST(CoreBoxDialogs, EachRealExitIsCheckedOnceWhileItsMessageBoxTakesTheFocus) {
  const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  const auto screenshot = [&shots](QWidget& dialog, const QString& name) {
    return [&dialog, &shots, name](QMessageBox& box) {
      if (shots.isEmpty()) return;
      QDir().mkpath(shots);
      // Under a real display the screen shows the dialog with its box over it.
      if (QGuiApplication::platformName() == u"offscreen"_s) box.grab().save(QDir(shots).filePath(name));
      else dialog.screen()->grabWindow(0).save(QDir(shots).filePath(name));
    };
  };
  TMultiCoreBoxDialog bulk;
  TCoreBoxInfoDialog info;
  struct Case {
    QDialog* dialog;
    QLineEdit* from;
    QLineEdit* to;
    QString name;
  };
  for (const Case& c : {Case{&bulk, bulk.DepthRangeFromEdit, bulk.DepthRangeToEdit, u"bulk"_s},
                        Case{&info, info.DepthRangeFromEdit, info.DepthRangeToEdit, u"box"_s}}) {
    QDialog* const dialog = c.dialog;
    QLineEdit* const from = c.from;
    QLineEdit* const to = c.to;
    const QString& name = c.name;
    SCOPED_TRACE(name.toStdString());
    from->setText(u"2.00"_s);
    to->setText(QString());
    dialog->show();
    dialog->activateWindow();  // under a display with no window manager nothing else does
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    from->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return from->hasFocus(); }));
    EXPECT_EQ(RealBoxTextsOf([&] { QTest::mouseClick(to, Qt::LeftButton); },
                             screenshot(*dialog, u"coreshelf-"_s + name + u"-top-left.png"_s)),
              QStringList{u"下端深度より小さい深度を与えてください"_s});
    dialog->activateWindow();  // as the window manager gives the focus back when the box closes
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return to->hasFocus(); })) << "the focus comes back to the bottom depth";
    EXPECT_EQ(RealBoxTextsOf([&] { QTest::mouseClick(from, Qt::LeftButton); },
                             screenshot(*dialog, u"coreshelf-"_s + name + u"-bottom-left-empty.png"_s)),
              QStringList{u"は数値でありません"_s});
    dialog->activateWindow();  // as the window manager gives the focus back when the box closes
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }));
    if (!shots.isEmpty()) dialog->grab().save(QDir(shots).filePath(u"coreshelf-"_s + name + u"-after.png"_s));
    EXPECT_EQ(from->text(), u"2.00"_s);
    EXPECT_EQ(to->text(), QString());
    dialog->hide();
  }
}

TEST(CoreBoxDialogs, BulkApplyRefusesWhatTheChecksRefuse) {
  struct Case {
    QString from, to;
    QString message;  // empty: applied
  } cases[] = {
      {u""_s, u"5.00"_s, u"上端深度が不正です"_s},
      {u"abc"_s, u"5.00"_s, u"上端深度が不正です"_s},
      {u"0.00"_s, u""_s, u"下端深度が不正です"_s},
      {u"5.00"_s, u"5.00"_s, u"下端深度が不正です"_s},
      {u"2"_s, u"13.5"_s, u""_s},
  };
  for (const Case& c : cases) {
    TMultiCoreBoxDialog dialog;
    TZrMessageRecorder messages;
    dialog.DepthRangeFromEdit->setText(c.from);
    dialog.DepthRangeToEdit->setText(c.to);
    dialog.ApplyButtonClick();
    EXPECT_EQ(dialog.Accepted, c.message.isEmpty()) << c.from.toStdString();
    EXPECT_EQ(messages.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.from.toStdString();
  }
}

TEST(CoreBoxDialogs, BulkEntryReturnsTheTypedValuesOnlyWhenApplied) {
  TDepth from = Depth("5.00"), to = Depth("10.00");
  std::int32_t meters = 5;
  TMultiCoreBoxDialog::ModalHook = [](TMultiCoreBoxDialog& dialog) {
    EXPECT_EQ(dialog.DepthRangeFromEdit->text(), u"5.00"_s);
    EXPECT_EQ(dialog.DepthRangeToEdit->text(), u"10.00"_s);
    dialog.DepthRangeToEdit->setText(u"20.125"_s);
    dialog.NumCoresUpDown->setValue(3);
    dialog.CancelButton->click();
  };
  EXPECT_FALSE(RunMultiCoreBoxDialog(from, to, meters));
  EXPECT_EQ(to, Depth("10.00"));
  EXPECT_EQ(meters, 5);
  TMultiCoreBoxDialog::ModalHook = [](TMultiCoreBoxDialog& dialog) {
    dialog.DepthRangeToEdit->setText(u"20.125"_s);
    dialog.NumCoresUpDown->setValue(3);
    dialog.ApplyButton->click();
  };
  EXPECT_TRUE(RunMultiCoreBoxDialog(from, to, meters));
  EXPECT_EQ(to, Depth("20.125"));  // as typed, not rounded
  EXPECT_EQ(meters, 3);
  TMultiCoreBoxDialog::ModalHook = nullptr;
}

TEST(CoreBoxDialogs, StartDepthIsCutToWholeMetres) {
  struct Case {
    QString typed;
    QStringList messages;
    QString after;
  } cases[] = {
      {u"7.45"_s, {u"小数点以下は切り捨てられます"_s}, u"7.00"_s},
      {u"-2.5"_s, {u"小数点以下は切り捨てられます"_s}, u"-2.00"_s},
      {u"12"_s, {}, u"12.00"_s},
      {u"x1"_s, {u"x1は数値でありません"_s}, u"3.00"_s},
  };
  TCoreBoxInfoDialog dialog;
  for (const Case& c : cases) {
    TZrMessageRecorder messages;
    Type(dialog.CoreBoxStDepthEdit, u"3.00"_s, c.typed);
    dialog.CoreBoxStDepthEditExit();
    EXPECT_EQ(messages.Texts(), c.messages) << c.typed.toStdString();
    EXPECT_EQ(dialog.CoreBoxStDepthEdit->text(), c.after) << c.typed.toStdString();
  }
}

TEST(CoreBoxDialogs, BoxApplyAsksForTheMissingDepth) {
  struct Case {
    const char* what;
    QString start, top, bottom;
    std::vector<int> answers;
    QStringList messages;
    bool applied;
    QString startAfter, topAfter;
  } cases[] = {
      {"empty top, start 3.00, Yes, bottom above", u"3.00"_s, u""_s, u"2.00"_s, {ZrMsgOk, ZrMsgYes},
       {u"上端深度が不正です"_s, u"上端深度をコア箱の開始深度で設定しますか?"_s, u"下端深度が不正です"_s}, false,
       u"3.00"_s, u"3.00"_s},
      {"empty top, start 3.00, Yes, bottom below", u"3.00"_s, u""_s, u"8.00"_s, {ZrMsgOk, ZrMsgYes},
       {u"上端深度が不正です"_s, u"上端深度をコア箱の開始深度で設定しますか?"_s}, true, u"3.00"_s, u"3.00"_s},
      {"empty top, No", u"3.00"_s, u""_s, u"8.00"_s, {ZrMsgOk, ZrMsgNo},
       {u"上端深度が不正です"_s, u"上端深度をコア箱の開始深度で設定しますか?"_s, u"上端深度が不正です"_s}, false,
       u"3.00"_s, u""_s},
      {"no start and no top", u""_s, u""_s, u"8.00"_s, {},
       {u"コア箱の開始深度及びコアの上端深度が不正です"_s}, false, u""_s, u""_s},
      {"no start, Yes: whole metres of the top", u""_s, u"4.50"_s, u"8.00"_s, {ZrMsgYes},
       {u"コア箱の開始深度を上端深度のmに設定しますか?"_s}, true, u"4.00"_s, u"4.50"_s},
      {"no start, No", u""_s, u"4.50"_s, u"8.00"_s, {ZrMsgNo},
       {u"コア箱の開始深度を上端深度のmに設定しますか?"_s, u"コア箱の開始深度が不正です"_s}, false, u""_s,
       u"4.50"_s},
      {"a start that is no number", u"abc"_s, u"4.50"_s, u"8.00"_s, {ZrMsgNo},
       {u"コア箱の開始深度を上端深度のmに設定しますか?"_s, u"コア箱の開始深度が不正です"_s}, false, u"abc"_s,
       u"4.50"_s},
      {"no bottom", u"3.00"_s, u"3.00"_s, u""_s, {}, {u"下端深度が不正です"_s}, false, u"3.00"_s, u"3.00"_s},
  };
  for (const Case& c : cases) {
    TCoreBoxInfoDialog dialog;
    TZrMessageRecorder messages;
    messages.QueueAnswers(c.answers);
    dialog.CoreBoxStDepthEdit->setText(c.start);
    dialog.DepthRangeFromEdit->setText(c.top);
    dialog.DepthRangeToEdit->setText(c.bottom);
    dialog.ApplyButtonClick();
    EXPECT_EQ(messages.Texts(), c.messages) << c.what;
    EXPECT_EQ(dialog.Applied, c.applied) << c.what;
    EXPECT_EQ(dialog.CoreBoxStDepthEdit->text(), c.startAfter) << c.what;
    EXPECT_EQ(dialog.DepthRangeFromEdit->text(), c.topAfter) << c.what;
  }
}

TEST(CoreBoxDialogs, BoxEntryReadsAppliedNotTheModalResult) {
  TDepth start = Depth("5.00"), top = Depth("5.20"), bottom = Depth("9.80");
  std::int32_t meters = 5;
  int result = -1;
  TCoreBoxInfoDialog::ModalHook = [&result](TCoreBoxInfoDialog& dialog) {
    EXPECT_EQ(dialog.DepthRangeFromEdit->text(), u"5.20"_s);
    dialog.DepthRangeToEdit->setText(u"10.00"_s);
    dialog.NumCoresUpDown->setValue(4);
    dialog.ApplyButton->click();
    result = dialog.result();
  };
  EXPECT_TRUE(RunCoreBoxInfoDialog(start, top, bottom, meters));
  EXPECT_EQ(result, QDialog::Rejected);  // closed, not accepted
  EXPECT_EQ(bottom, Depth("10.00"));
  EXPECT_EQ(meters, 4);
  TCoreBoxInfoDialog::ModalHook = [](TCoreBoxInfoDialog& dialog) {
    dialog.DepthRangeToEdit->setText(u"12.00"_s);
    dialog.CancelButton->click();
  };
  EXPECT_FALSE(ShowCoreBoxInfoDialog(start, top, bottom, meters));
  EXPECT_EQ(bottom, Depth("10.00"));
  TCoreBoxInfoDialog::ModalHook = nullptr;
}

TEST(CoreBoxDialogs, DepthRangeDialogApplies) {
  struct Case {
    QString top, bottom, message;
  } cases[] = {{u""_s, u"5.00"_s, u"上端深度が不正です"_s},
               {u"1.00"_s, u""_s, u"下端深度が不正です"_s},
               {u"5.00"_s, u"5.00"_s, u"下端深度が不正です"_s},
               {u"1.00"_s, u"5.00"_s, u""_s}};
  for (const Case& c : cases) {
    TCoreBoxDepthDialog dialog;
    TZrMessageRecorder messages;
    dialog.DepthRangeFromEdit->setText(c.top);
    dialog.DepthRangeToEdit->setText(c.bottom);
    dialog.ApplyButtonClick();
    EXPECT_EQ(dialog.Applied, c.message.isEmpty());
    EXPECT_EQ(messages.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
}

TEST(RejectCoreImageDialog, TakesTheCheckedPhotographsInOrder) {
  struct Case {
    std::vector<int> checked;
    QStringList taken, left;
  } cases[] = {
      {{}, {}, {u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}},
      {{0, 2}, {u"a.jpg"_s, u"c.jpg"_s}, {u"b.jpg"_s}},
  };
  for (const Case& c : cases) {
    TCoreImageDepthData box;
    box.Images = {Photo(u"a.jpg"_s), Photo(u"b.jpg"_s), Photo(u"c.jpg"_s)};
    TRejectCoreImageDialog::ModalHook = [&c](TRejectCoreImageDialog& dialog) {
      EXPECT_EQ(dialog.CoreImageList->ColCount(), 3);
      // Ticked as the user does: the first box by a click on its cell, any later by moving
      // there with the arrow keys and pressing Space.
      TAdvStringGrid* grid = dialog.CoreImageList;
      for (size_t k = 0; k < c.checked.size(); ++k) {
        const int i = c.checked[k];
        if (k == 0) {
          static_cast<QAbstractItemView*>(grid)->scrollTo(grid->model()->index(0, i));
          const QRect cell = grid->visualRect(grid->model()->index(0, i));
          QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(12, 12));
        } else {
          while (grid->Col() < i) QTest::keyClick(grid, Qt::Key_Right);
          QTest::keyClick(grid, Qt::Key_Space);
        }
        bool state = false;
        EXPECT_TRUE(grid->GetCheckBoxState(i, 0, state) && state) << i;
      }
      TZrMessageRecorder messages(ZrMsgYes);
      dialog.ApplyButton->click();
      EXPECT_EQ(messages.Texts(), QStringList{u"選択したコア写真を除外します"_s});
    };
    std::vector<TCoreImageData> taken;
    EXPECT_TRUE(RunRejectCoreImageDialog(box, taken));
    QStringList takenNames, leftNames;
    for (const auto& p : taken) takenNames << p.FileName;
    for (const auto& p : box.Images) leftNames << p.FileName;
    EXPECT_EQ(takenNames, c.taken);
    EXPECT_EQ(leftNames, c.left);
  }
  // Declining the question or cancelling changes nothing.
  TCoreImageDepthData box;
  box.Images = {Photo(u"a.jpg"_s)};
  TRejectCoreImageDialog::ModalHook = [](TRejectCoreImageDialog& dialog) {
    QTest::mouseClick(dialog.CoreImageList->viewport(), Qt::LeftButton, {}, QPoint(12, 12));
    TZrMessageRecorder messages(ZrMsgNo);
    dialog.ApplyButton->click();
    EXPECT_TRUE(dialog.isVisible());
    dialog.CancelButton->click();
  };
  std::vector<TCoreImageData> taken;
  EXPECT_FALSE(RunRejectCoreImageDialog(box, taken));
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(box.Images.size(), 1u);
  TRejectCoreImageDialog::ModalHook = nullptr;
}

TEST(RejectCoreImageDialog, ZoomStepsStayBetween200And1000) {
  TCoreImageDepthData box;
  box.Images = {Photo(u"a.jpg"_s)};
  TRejectCoreImageDialog dialog(box);
  dialog.FillCoreImageList();
  EXPECT_EQ(dialog.CellSize(), 200);
  for (int i = 0; i < 8; ++i) dialog.ZoomUpButton->click();
  EXPECT_EQ(dialog.CellSize(), 1000);
  dialog.ZoomUpButton->click();
  EXPECT_EQ(dialog.CellSize(), 1000);
  EXPECT_EQ(dialog.CoreImageList->columnWidth(0), 1000);
  EXPECT_EQ(dialog.CoreImageList->rowHeight(0), 1000);
  for (int i = 0; i < 12; ++i) dialog.ZoomDownButton->click();
  EXPECT_EQ(dialog.CellSize(), 200);
  EXPECT_EQ(dialog.CoreImageList->rowHeight(0), 200);
}
