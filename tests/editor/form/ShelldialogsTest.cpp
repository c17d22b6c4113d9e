/*
 * Opens the shell's modal dialogs without a user and checks what their Execute functions return
 * and write back. A test first creates a TModalRun for the dialog's class, then calls the Execute
 * function; the hook receives the open dialog, checks its state and presses its buttons, and the
 * test compares the result and the out parameters afterwards. File dialogs are answered by
 * TFileAnswers and message boxes by TZrMessageRecorder, so nothing waits for input. The hooks are
 * shared state outside the test objects, so these helpers must be alive before the dialog opens
 * and until the Execute function has returned.
 */
#include "Shelldialogs.h"
#include "ZrFileDialogs.h"
#include "ZrMessage.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the hook as the dialog's modal run for the life of the object; the dialog must be
// closed by the time the hook returns.
template <class D>
struct TModalRun {
  // ModalHook belongs to the dialog class, so one run per class can be active at a time: a second
  // one replaces the first. The stored lambda holds this object's address, so the object has to
  // stay where it was built.
  explicit TModalRun(std::function<void(D&)> hook) {
    D::ModalHook = [hook = std::move(hook), this](D& dialog) {
      Ran = true;
      hook(dialog);
      // Read before the forced close below, so a test can tell a dialog its hook closed from one
      // that was left open. The forced close ends the run as a rejection, which the Execute
      // function then reports like a cancel.
      StillOpen = dialog.isVisible();
      if (StillOpen) dialog.done(QDialog::Rejected);
    };
  }
  // Without this reset, the next dialog of the class would call a lambda that points to a
  // destroyed object.
  ~TModalRun() { D::ModalHook = nullptr; }
  // Stays false when the Execute function returns without opening the dialog, which is how a test
  // tells the two cases apart.
  bool Ran = false;
  bool StillOpen = false;
};

// While alive, the open dialog answers with the queued paths (an empty one cancels).
class TFileAnswers {
 public:
  TFileAnswers() {
    FPrevious = SetFileDialogHook([this](const TZrFileDialogRequest& request, QString& fileName) {
      // Recorded before the answer is chosen, so cancelled requests count too. An exhausted queue
      // cancels just as an empty path does, and fileName is written only when a path is given.
      Requests.push_back(request);
      if (Files.isEmpty()) return false;
      const QString next = Files.takeFirst();
      if (next.isEmpty()) return false;
      fileName = next;
      return true;
    });
  }
  // Puts back the hook found at construction, so nested objects must end in reverse order of
  // creation.
  ~TFileAnswers() { SetFileDialogHook(FPrevious); }
  // The installed lambda points to this object, and a copy would put the previous hook back a
  // second time.
  TFileAnswers(const TFileAnswers&) = delete;
  TFileAnswers& operator=(const TFileAnswers&) = delete;

  QStringList Files;
  std::vector<TZrFileDialogRequest> Requests;

 private:
  TZrFileDialogHook FPrevious;
};

// Presses Enter on the control that holds the focus when the dialog opens.
void PressEnterAtOnce(QDialog& dialog) {
  QWidget* focus = dialog.focusWidget();
  // A failed ASSERT leaves only this helper, not the calling test. The dialog then stays open, and
  // TModalRun closes it and sets StillOpen.
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Return);
}

// With ZR_SCREENSHOT_DIR set, keeps a picture of the dialog there and holds it on the screen.
void KeepScreenshot(QWidget& dialog, const QString& name) {
  const QString folder = qEnvironmentVariable("ZR_SCREENSHOT_DIR");
  // Without the variable the screenshot tests still open, check and close their dialogs; they only
  // write no picture.
  if (folder.isEmpty()) return;
  // Lets pending layout and paint events run, so the picture shows the finished dialog. The folder
  // must already exist, as saving does not create it.
  QApplication::processEvents();
  dialog.grab().save(QDir(folder).filePath(name + u".png"_s));
  // An unset or non-numeric variable reads as 0, so there is no hold by default.
  QTest::qWait(qEnvironmentVariableIntValue("ZR_SCREENSHOT_HOLD_MS"));
}

// --- the first-select dialog ---

TEST(FirstSelectDialog, EmptyHistoryDisablesRecentFilesButTheOtherChoicesWork) {
  // This window is not passed to the Execute function. The parent check in the hook shows that the
  // dialog finds it by itself, so it must exist before the first run.
  QMainWindow main;
  TFileAnswers files;
  // One answer serves all three cases because only "open" asks for a file. The check for exactly
  // one request after the loop also proves that "new" and "close" ask for none.
  files.Files << u"/data/site/BV-1.xml"_s;
  struct TCase {
    const char* Name;
    std::function<void(TFirstSelectDialog&)> Press;
    bool Result;
    QString FileName;
  };
  const TCase cases[] = {
      {"new", [](TFirstSelectDialog& d) { d.NewButton->click(); }, true, QString()},
      {"open", [](TFirstSelectDialog& d) { d.OpenButton->click(); }, true, u"/data/site/BV-1.xml"_s},
      {"close", [](TFirstSelectDialog& d) { d.CloseButton->click(); }, false, u"前の名前"_s},
  };
  for (const TCase& c : cases) {
    TModalRun<TFirstSelectDialog> run([&](TFirstSelectDialog& d) {
      EXPECT_EQ(d.parentWidget(), &main);
      EXPECT_FALSE(d.OpenHistGroup->isEnabled());
      EXPECT_FALSE(d.HistoryList->isEnabled());
      EXPECT_FALSE(d.OpenHistBurron->isEnabled());
      EXPECT_EQ(d.HistoryList->count(), 0);
      c.Press(d);
    });
    // Starts non-empty in each case, so "new", which must clear the name, differs visibly from
    // "close", which must leave it alone.
    QString name = u"前の名前"_s;
    EXPECT_EQ(ExecuteFirstSelectDialog(name, {}), c.Result) << c.Name;
    EXPECT_EQ(name, c.FileName) << c.Name;
    EXPECT_FALSE(run.StillOpen) << c.Name;
  }
  ASSERT_EQ(files.Requests.size(), 1u);
  EXPECT_FALSE(files.Requests[0].Save);
  EXPECT_TRUE(files.Requests[0].DefaultExt == u".xml"_s || files.Requests[0].DefaultExt == u"xml"_s);
  EXPECT_EQ(files.Requests[0].Filter,
            u"ボーリングデータファイル(*.bdf;*.xml)|*.bdf;*.xml|ボーリング日報ファイル(*.srd)|*.srd|すべてのファイル(*.*)|*.*"_s);
}

TEST(FirstSelectDialog, CloseButtonAndCloseBoxReturnFalseAndKeepTheName) {
  QTemporaryDir dir;
  const QString recent = dir.filePath(u"BV-2.xml"_s);
  // Opening for writing creates the file. It has to exist for the Enter case: if Enter reached the
  // history button, an existing file would be chosen and the result would be true, not false.
  QFile(recent).open(QIODevice::WriteOnly);
  const std::function<void(TFirstSelectDialog&)> closings[] = {
      [](TFirstSelectDialog& d) { d.CloseButton->click(); },
      [](TFirstSelectDialog& d) { d.close(); },
      [](TFirstSelectDialog& d) { PressEnterAtOnce(d); },
  };
  for (const auto& closing : closings) {
    TModalRun<TFirstSelectDialog> run(closing);
    QString name = u"/keep/this.xml"_s;
    EXPECT_FALSE(ExecuteFirstSelectDialog(name, {recent}));
    EXPECT_EQ(name, u"/keep/this.xml"_s);
    // A function that returned false without showing the dialog would pass the other checks.
    EXPECT_TRUE(run.Ran);
    EXPECT_FALSE(run.StillOpen);
  }
}

TEST(FirstSelectDialog, OpensAsAToolWindowOnTopWithTheFocusOnClose) {
  TModalRun<TFirstSelectDialog> run([](TFirstSelectDialog& d) {
    EXPECT_EQ(d.focusWidget(), d.CloseButton);
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt's window types share bits, so the type is compared whole and not tested as a single flag.
    EXPECT_EQ(d.windowType(), Qt::Tool);
    EXPECT_EQ(d.windowTitle(), u"作業の選択"_s);
    EXPECT_EQ(d.size(), QSize(635, 405));
    EXPECT_EQ(d.font().pixelSize(), 15);
    EXPECT_EQ(d.HistoryList->currentRow(), 0);
    d.CloseButton->click();
  });
  QString name;
  ExecuteFirstSelectDialog(name, {u"/a.xml"_s, u"/b.xml"_s});
  EXPECT_TRUE(run.Ran);
}

TEST(FirstSelectDialog, CancelledOpenDialogKeepsTheDialogOpen) {
  TFileAnswers files;
  // The empty path makes the open dialog cancel. The hook then presses New to show that the dialog
  // still works, so the final result is true with "old.xml" replaced by an empty name.
  files.Files << QString();
  TModalRun<TFirstSelectDialog> run([&](TFirstSelectDialog& d) {
    d.OpenButton->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.Chosen);
    EXPECT_TRUE(d.FileName.isEmpty());
    d.NewButton->click();
  });
  QString name = u"old.xml"_s;
  EXPECT_TRUE(ExecuteFirstSelectDialog(name, {}));
  EXPECT_EQ(name, QString());
  EXPECT_EQ(files.Requests.size(), 1u);
}

TEST(FirstSelectDialog, MissingRecentFileIsReportedAndAnotherCanBePicked) {
  QTemporaryDir dir;
  const QString missing = dir.filePath(u"消えた.xml"_s);
  const QString present = dir.filePath(u"BV-3.bdf"_s);
  QFile(present).open(QIODevice::WriteOnly);
  TZrMessageRecorder messages(ZrMsgOk);
  TModalRun<TFirstSelectDialog> run([&](TFirstSelectDialog& d) {
    ASSERT_EQ(d.HistoryList->count(), 2);
    EXPECT_EQ(d.HistoryList->item(0)->text(), missing);
    EXPECT_EQ(d.HistoryList->item(1)->text(), present);
    // Row 0, the missing file, is current when the dialog opens, so this click tries that file
    // without selecting it first.
    d.OpenHistBurron->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.Texts(), QStringList{missing + u"が見つかりません"_s});
    EXPECT_FALSE(d.Chosen);
    d.HistoryList->setCurrentRow(1);
    QListWidgetItem* item = d.HistoryList->item(1);
    // Emitting the signal directly tests the double-click path without depending on where the item
    // is drawn.
    emit d.HistoryList->itemDoubleClicked(item);
  });
  QString name;
  EXPECT_TRUE(ExecuteFirstSelectDialog(name, {missing, present}));
  EXPECT_EQ(name, present);
  EXPECT_FALSE(run.StillOpen);
}

TEST(FirstSelectDialog, EditWithoutASelectionAsksForOne) {
  TZrMessageRecorder messages(ZrMsgOk);
  TModalRun<TFirstSelectDialog> run([&](TFirstSelectDialog& d) {
    // Clears the selection but leaves the current row set, so the expected message shows that the
    // button goes by the selection.
    d.HistoryList->clearSelection();
    d.OpenHistBurron->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(messages.Texts(), QStringList{u"ファイルが選択されていません"_s});
  });
  QString name = u"kept"_s;
  EXPECT_FALSE(ExecuteFirstSelectDialog(name, {u"/nowhere/a.xml"_s}));
  EXPECT_EQ(name, u"kept"_s);
  // The hook leaves the dialog open on purpose; the forced rejection by TModalRun is what gives
  // the false result above.
  EXPECT_TRUE(run.StillOpen);
}

// --- the close query ---

TEST(FormCloseQueryDialog, EachWayOfClosingGivesItsCode) {
  struct TCase {
    const char* Name;
    std::function<void(TFormCloseQueryDialog&)> Press;
    std::int32_t Code;
  };
  // Codes 0, 1 and 2 each need their own button. Enter at once, Escape and the close box must all
  // give 3, the cancel code, so a stray key neither saves nor discards.
  const TCase cases[] = {
      {"save", [](TFormCloseQueryDialog& d) { d.SaveAndCloseButton->click(); }, 0},
      {"save as", [](TFormCloseQueryDialog& d) { d.SaveAsAndCloseButton->click(); }, 1},
      {"discard", [](TFormCloseQueryDialog& d) { d.CloseButton->click(); }, 2},
      {"cancel", [](TFormCloseQueryDialog& d) { d.CancelButton->click(); }, 3},
      {"enter at once", [](TFormCloseQueryDialog& d) { PressEnterAtOnce(d); }, 3},
      {"close box", [](TFormCloseQueryDialog& d) { d.close(); }, 3},
      {"escape", [](TFormCloseQueryDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 3},
  };
  QWidget owner;
  for (const TCase& c : cases) {
    TModalRun<TFormCloseQueryDialog> run([&](TFormCloseQueryDialog& d) {
      EXPECT_EQ(d.parentWidget(), &owner);
      EXPECT_EQ(d.focusWidget(), d.CancelButton) << c.Name;
      c.Press(d);
    });
    EXPECT_EQ(ExecuteFormCloseQueryDialog(&owner), c.Code) << c.Name;
    EXPECT_FALSE(run.StillOpen) << c.Name;
  }
}

// --- the data-loss dialog ---

const QStringList kLostKinds{u"孔内水位: 3 → 0"_s, u"試料採取: 5 → 0"_s};

TEST(DisappearanceDialog, IsNotShownForNoLines) {
  // The empty hook is a detector: if the dialog did open, it would set Ran and close the dialog
  // rather than leave the test waiting.
  TModalRun<TDisappearanceDialog> run([](TDisappearanceDialog&) {});
  // Trying both start values catches a function that writes a fixed value when there is nothing to
  // show.
  for (const bool preset : {false, true}) {
    bool doNotSave = preset;
    EXPECT_FALSE(ExecuteDisappearanceDialog(nullptr, {}, doNotSave));
    EXPECT_EQ(doNotSave, preset);
  }
  EXPECT_FALSE(run.Ran);
}

TEST(DisappearanceDialog, SavesOnlyAfterYesToTheConfirmation) {
  TZrMessageRecorder messages;
  // The first click gets No and must leave the dialog open with one message recorded; the second
  // gets Yes and closes it, making two.
  messages.QueueAnswers({ZrMsgNo, ZrMsgYes});
  TModalRun<TDisappearanceDialog> run([&](TDisappearanceDialog& d) {
    EXPECT_EQ(d.focusWidget(), d.ForceSaveButton);
    d.ForceSaveButton->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.ErrList->toPlainText(), kLostKinds.join(u'\n'));
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Messages()[0].Text, u"保存しても宜しいですか?"_s);
    EXPECT_EQ(messages.Messages()[0].Buttons, TZrMsgButtons::YesNo);
    d.ForceSaveButton->click();
  });
  // Starts as the opposite of the expected value, so the dialog has to write it.
  bool doNotSave = true;
  EXPECT_TRUE(ExecuteDisappearanceDialog(nullptr, kLostKinds, doNotSave));
  EXPECT_FALSE(doNotSave);
  EXPECT_FALSE(run.StillOpen);
  EXPECT_EQ(messages.Count(), 2);
}

TEST(DisappearanceDialog, DoNotSaveAndTheCloseBoxBothMeanDoNotSave) {
  const std::function<void(TDisappearanceDialog&)> closings[] = {
      [](TDisappearanceDialog& d) { d.CancelButton->click(); },
      [](TDisappearanceDialog& d) { d.close(); },
  };
  for (const auto& closing : closings) {
    TModalRun<TDisappearanceDialog> run(closing);
    bool doNotSave = false;
    // The return value only says that the dialog was shown; the user's decision comes back in
    // doNotSave.
    EXPECT_TRUE(ExecuteDisappearanceDialog(nullptr, kLostKinds, doNotSave));
    EXPECT_TRUE(doNotSave);
    EXPECT_FALSE(run.StillOpen);
  }
}

TEST(DisappearanceDialog, CopyButtonPutsTheWholeListOnTheClipboard) {
  // Known other text, so content left from earlier cannot pass for the copied list.
  QApplication::clipboard()->setText(u"前の内容"_s);
  TModalRun<TDisappearanceDialog> run([](TDisappearanceDialog& d) {
    d.CopyButton->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.ErrList->textCursor().hasSelection());
    EXPECT_TRUE(d.ErrList->isReadOnly());
  });
  bool doNotSave = false;
  ExecuteDisappearanceDialog(nullptr, kLostKinds, doNotSave);
  EXPECT_EQ(QApplication::clipboard()->text(), kLostKinds.join(u'\n'));
}

TEST(DisappearanceDialog, ShowsTheSupportAddressAndTheEightRecommendedSteps) {
  TModalRun<TDisappearanceDialog> run([](TDisappearanceDialog& d) {
    EXPECT_EQ(d.AddrLabel->text(), u"メールアドレス: "_s + QString::fromUtf16(SupportMailAddress));
    const QStringList steps = d.RecommendMemo->toPlainText().split(u'\n');
    // Guards the indexing below. Index 1 is a continuation line indented with a full-width space,
    // which is why index 7 holds step 7 and not step 8.
    ASSERT_EQ(steps.size(), 8);
    EXPECT_EQ(steps[1], u"\u3000これで基礎情報等は保存されます。"_s);
    EXPECT_EQ(steps[7], u"7.「名前をつけて保存」で新しいファイル名で保存します。"_s);
    EXPECT_EQ(d.RecommendMemo->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(d.size(), QSize(453, 489));
  });
  bool doNotSave = false;
  ExecuteDisappearanceDialog(nullptr, kLostKinds, doNotSave);
  EXPECT_TRUE(run.Ran);
}

// --- the tab dialog ---

TEST(ShowTabVisibleSelectDialog, EachAnswerSetsTheFlags) {
  struct TCase {
    const char* Name;
    std::function<void(TShowTabVisibleSelectDialog&)> Press;
    bool UseStyle, StyleAndData, CurrentAndData;
  };
  // "all" sets the two data flags and leaves the style flag false. The close box must give the
  // same three values as "keep".
  const TCase cases[] = {
      {"keep", [](TShowTabVisibleSelectDialog& d) { d.LeaveItAsItIsButton->click(); }, false, false, false},
      {"style", [](TShowTabVisibleSelectDialog& d) { d.SelStandardButton->click(); }, true, false, false},
      {"all", [](TShowTabVisibleSelectDialog& d) { d.SelAllButton->click(); }, false, true, true},
      {"close box", [](TShowTabVisibleSelectDialog& d) { d.close(); }, false, false, false},
  };
  for (const TCase& c : cases) {
    TModalRun<TShowTabVisibleSelectDialog> run([&](TShowTabVisibleSelectDialog& d) {
      EXPECT_TRUE(d.LeaveItAsItIsButton->isVisible());
      EXPECT_TRUE(d.SelStandardButton->isVisible());
      c.Press(d);
    });
    // All start true, so each expected false must really be written, even on the close box.
    bool useStyle = true, styleAndData = true, currentAndData = true;
    ExecuteShowTabVisibleSelectDialog(nullptr, useStyle, styleAndData, currentAndData, true);
    EXPECT_EQ(useStyle, c.UseStyle) << c.Name;
    EXPECT_EQ(styleAndData, c.StyleAndData) << c.Name;
    EXPECT_EQ(currentAndData, c.CurrentAndData) << c.Name;
    EXPECT_FALSE(run.StillOpen) << c.Name;
  }
}

TEST(ShowTabVisibleSelectDialog, WithoutKeepAndStyleOnlyShowAllIsOffered) {
  TModalRun<TShowTabVisibleSelectDialog> run([](TShowTabVisibleSelectDialog& d) {
    EXPECT_FALSE(d.LeaveItAsItIsButton->isVisible());
    EXPECT_FALSE(d.SelStandardButton->isVisible());
    EXPECT_TRUE(d.SelAllButton->isVisible());
    d.close();
  });
  // With the last argument false, the keep and style buttons are hidden, yet closing the box must
  // still turn both true flags to false.
  bool useStyle = false, styleAndData = true, currentAndData = true;
  ExecuteShowTabVisibleSelectDialog(nullptr, useStyle, styleAndData, currentAndData, false);
  EXPECT_FALSE(useStyle);
  EXPECT_FALSE(styleAndData);
  EXPECT_FALSE(currentAndData);
}

// --- pictures of the four dialogs ---

TEST(ShellDialogShots, FirstSelectDialogIsShownOnTheScreen) {
  TModalRun<TFirstSelectDialog> run([](TFirstSelectDialog& d) {
    KeepScreenshot(d, u"first-select-dialog"_s);
    d.CloseButton->click();
  });
  QString name;
  // These paths need not exist: a file is looked for when it is opened, not when it is listed.
  ExecuteFirstSelectDialog(name, {u"/home/user/調査/A地区/BV-1.xml"_s, u"/home/user/調査/A地区/BV-2.xml"_s,
                                  u"/home/user/調査/B地区/No.3.bdf"_s});
  EXPECT_TRUE(run.Ran);
}

TEST(ShellDialogShots, CloseQueryDialogIsShownOnTheScreen) {
  TModalRun<TFormCloseQueryDialog> run([](TFormCloseQueryDialog& d) {
    KeepScreenshot(d, u"close-query-dialog"_s);
    d.CancelButton->click();
  });
  EXPECT_EQ(ExecuteFormCloseQueryDialog(nullptr), 3);
}

TEST(ShellDialogShots, DisappearanceDialogIsShownOnTheScreen) {
  TModalRun<TDisappearanceDialog> run([](TDisappearanceDialog& d) {
    KeepScreenshot(d, u"disappearance-dialog"_s);
    d.CancelButton->click();
  });
  bool doNotSave = false;
  ExecuteDisappearanceDialog(nullptr, kLostKinds, doNotSave);
  EXPECT_TRUE(doNotSave);
}

TEST(ShellDialogShots, TabSelectDialogIsShownOnTheScreen) {
  TModalRun<TShowTabVisibleSelectDialog> run([](TShowTabVisibleSelectDialog& d) {
    KeepScreenshot(d, u"tab-select-dialog"_s);
    d.SelAllButton->click();
  });
  bool useStyle = true, styleAndData = false, currentAndData = true;
  ExecuteShowTabVisibleSelectDialog(nullptr, useStyle, styleAndData, currentAndData, true);
  EXPECT_FALSE(useStyle);
}

}  // namespace
