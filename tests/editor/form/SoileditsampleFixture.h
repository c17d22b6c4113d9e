// A delivered sample changed in a few elements of its text and opened in the real window as the
// command line opens it; the file it saves read back one element a line, to compare with the
// untouched save of the same file.
#pragma once

#include "Basicboringlogappsetting.h"
#include "Bedioreadfile.h"
#include "Bediowritefile.h"
#include "Shelldialogs.h"
#include "Soileditfrm.h"
#include "ZrAdvStringGrid.h"
#include "ZrKnownFolders.h"
#include "ZrMessage.h"
#include "ZrModalAnswer.h"
#include "ZrTempHome.h"
#include "ZrTestSupport.h"
#include "ZrTextCodec.h"
#include "ZrTypeText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The delivered samples under tests/data/boring-xml, 3.00 and 4.00, soil and rock.
inline constexpr const char16_t* kEditorSamples[] = {
    u"BOREHOLE_FUKUI_18000230751502402-BED0001.xml",      u"BOREHOLE_FUKUI_18000231551203996-BED0003.xml",
    u"BOREHOLE_FUKUI_18000231551801418-BED0002.xml",      u"BOREHOLE_FUKUI_18000234650901407-BED0001.xml",
    u"BOREHOLE_FUKUI_VER4_18000230752000021-BED0002.xml", u"BOREHOLE_K-NET_BED10118000010002.xml",
    u"BOREHOLE_K-NET_BED10125000010003.xml",              u"BOREHOLE_KIK-NET_BED10118000020002.xml",
    u"BOREHOLE_KIK-NET_BED10121000020005.xml",            u"BOREHOLE_SHIGA_VER4_201836404006-BED0005.xml"};

// Whether a grid row's data cells are all empty.
inline bool RowIsEmpty(const TAdvStringGrid* g, int row) {
  for (int c = g->FixedCols(); c < g->ColCount(); ++c)
    if (!g->Cells(c, row).isEmpty()) return false;
  return true;
}

// The item of the sheets' popup menu of that name.
inline QAction* PopupItem(TSoilEditForm& form, const char* name) {
  for (QAction* a : form.SheetPopupMenu->actions())
    if (a->objectName() == QString::fromLatin1(name)) return a;
  ADD_FAILURE() << "no popup item " << name;
  return nullptr;
}

// The pointer over the row header, then a press of the button (and its release): the hover
// sets the grid's row selection as a user's pointer does. A popup the press opened is closed.
inline void PressRowHeader(TSoilEditForm& form, int row, Qt::MouseButton button, Qt::KeyboardModifiers keys = {}) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  const QPoint header = g->CellRect(0, row).center();
  QTest::mouseMove(g->viewport(), header);
  QTest::mouseClick(g->viewport(), button, keys, header);
  QApplication::processEvents();
  if (form.SheetPopupMenu->isVisible()) form.SheetPopupMenu->hide();
}

// Rows first to last by their header: a click on the first, a Shift+click on the last.
inline void SelectRowsByHeader(TSoilEditForm& form, int first, int last) {
  PressRowHeader(form, first, Qt::LeftButton);
  if (last != first) PressRowHeader(form, last, Qt::LeftButton, Qt::ShiftModifier);
  TAdvStringGrid* g = form.RockSoilEditSheet;
  ASSERT_EQ(g->Selection(), (TGridRect{1, first, g->ColCount() - 1, last}));
}

// Types a text into a cell as the grid's editor hands it over.
inline bool Type(TSoilEditForm& form, TAdvStringGrid* grid, int col, int row, const QString& typed) {
  form.FGridCommon.CellText = grid->Cells(col, row);
  QString value = typed;
  bool valid = true;
  grid->OnCellValidate(grid, col, row, value, valid);
  if (valid) grid->SetCells(col, row, value);
  return valid;
}

// One element text of the sample and what takes its place; it must stand there exactly once.
struct TSampleEdit {
  QString From;
  QString To;
};

// The sample under tests/data/boring-xml with the edits made, written as `path` in the sample's
// own Shift_JIS; false (with the failure told) when an edit finds its text not exactly once.
inline bool WriteDerivedSample(const QString& sample, const QString& path, const std::vector<TSampleEdit>& edits) {
  QString text;
  if (!ZrDecodeText(ZrReadFileBytes(ZrTestDataPath(QStringLiteral("boring-xml/") + sample)), TZrTextEncoding::ShiftJis, text).Ok) {
    ADD_FAILURE() << "cannot decode " << sample.toStdString();
    return false;
  }
  for (const TSampleEdit& edit : edits) {
    if (text.count(edit.From) != 1) {
      ADD_FAILURE() << edit.From.toStdString() << " stands " << text.count(edit.From) << " times in "
                    << sample.toStdString();
      return false;
    }
    text.replace(edit.From, edit.To);
  }
  QByteArray bytes;
  if (!ZrEncodeText(text, TZrTextEncoding::ShiftJis, bytes).Ok || !ZrWriteFileBytes(path, bytes)) {
    ADD_FAILURE() << "cannot write " << path.toStdString();
    return false;
  }
  return true;
}

// A sample's 相対密度稠度 record ending at `depth` (as the file spells it, indented as the
// delivered samples are), for a TSampleEdit.
inline QString DensityRecord(const QString& depth, const QString& densityCode = QString(), const QString& density = QString(),
                             const QString& consistencyCode = QString(), const QString& consistency = QString()) {
  return QStringLiteral("\t\t<相対密度稠度>\r\n\t\t\t<相対密度稠度_下端深度>%1</相対密度稠度_下端深度>\r\n"
                        "\t\t\t<相対密度_コード>%2</相対密度_コード>\r\n\t\t\t<相対密度_状態>%3</相対密度_状態>\r\n"
                        "\t\t\t<相対稠度_コード>%4</相対稠度_コード>\r\n\t\t\t<相対稠度_状態>%5</相対稠度_状態>\r\n"
                        "\t\t</相対密度稠度>\r\n")
      .arg(depth, densityCode, density, consistencyCode, consistency);
}

// The document as the exchange writer spells it, one element a line, in its own version.
inline QStringList SampleBedLines(const TBoringLogData& data) {
  QString text;
  TBoringLogData copy = data;
  const TBoringVersion target = copy.Version;
  WriteBedText(text, copy, target);
  QStringList lines;
  for (QString line : text.split(u'\n')) {
    line = line.trimmed();
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

// The lines between the common head and tail of the two, for a readable failure.
inline std::string SampleLineDifference(const QStringList& want, const QStringList& got) {
  qsizetype head = 0;
  while (head < want.size() && head < got.size() && want[head] == got[head]) ++head;
  qsizetype a = want.size(), b = got.size();
  while (a > head && b > head && want[a - 1] == got[b - 1]) --a, --b;
  QString out;
  for (qsizetype k = head; k < a && k < head + 30; ++k) out += QStringLiteral("- ") + want[k] + u'\n';
  for (qsizetype k = head; k < b && k < head + 30; ++k) out += QStringLiteral("+ ") + got[k] + u'\n';
  return out.toStdString();
}

// A layer bottom moved from one depth to another in a file's lists: the layer, every record at
// the old bottom (the sub-lines at a layer's bottom are that bottom, the empty density records
// there too), every article end, range end and underline mark there follow it.
inline void FollowBottom(TBoringLogDataLists& l, const TDepth& from, const TDepth& to) {
  const auto follow = [&](auto& list) {
    for (auto& item : list) {
      if (item.Depth == from) item.Depth = to;
      if constexpr (std::is_base_of_v<TBasicRangeDepthDataObject, std::decay_t<decltype(item)>>)
        if (item.UpperDepth == from) item.UpperDepth = to;
    }
  };
  follow(l.RockSoils), follow(l.ObservationNotes), follow(l.ObservationLines), follow(l.GroundClassifications);
  follow(l.ColorTones), follow(l.WeatheringClasses), follow(l.AlterationClasses), follow(l.CrushingDegrees);
  follow(l.HardnessClasses), follow(l.CoreShapeClasses), follow(l.CrackClasses), follow(l.DensityConsistencies);
  follow(l.RockClasses);
}

// The articles of a file as the layer sheet reads them back after its layer bottom `i` (of the
// bottoms in depth order) was typed as `to`, the layers read in depth order. An end the fill
// shows as an empty cell (a start at the bottom above the article's layer, an end at its layer's
// bottom) is derived anew: a start from the bottom now above the layer, an end from the layer's
// bottom now; a start the fill wrote as a text at the old bottom, on a deeper layer's line,
// follows the typed bottom; an end derived past the article's other end stops there.
inline void ReadArticlesAfterTypedBottom(std::vector<TRangeDepthTextObject>& notes, const std::vector<TDepth>& bottoms,
                                         std::size_t i, const TDepth& to) {
  std::vector<TDepth> now = bottoms;
  now[i] = to;
  std::vector<std::size_t> order(now.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(), [&now](std::size_t a, std::size_t b) { return now[a] < now[b]; });
  std::vector<TDepth> above(now.size(), TDepth(0));
  for (std::size_t k = 1; k < order.size(); ++k) above[order[k]] = now[order[k - 1]];
  for (TRangeDepthTextObject& note : notes) {
    std::size_t k = 0;  // the layer the fill puts the article in
    while (k < bottoms.size() && bottoms[k] < note.Depth) ++k;
    if (k < bottoms.size() && bottoms[k] == note.UpperDepth) ++k;
    if (k >= bottoms.size()) continue;
    const bool startShownEmpty = note.UpperDepth == (k > 0 ? bottoms[k - 1] : TDepth(0));
    const bool endShownEmpty = note.Depth == bottoms[k];
    if (startShownEmpty) note.UpperDepth = above[k];
    else if (k > i && note.UpperDepth == bottoms[i]) note.UpperDepth = to;
    if (endShownEmpty) note.Depth = now[k];
    if (!(note.Depth < note.UpperDepth)) continue;
    if (endShownEmpty) note.Depth = note.UpperDepth;  // the derived end stops at the start
    else note.UpperDepth = note.Depth;                // the start that moved stops at the end
  }
}

inline TBoringLogData ReadSaved(const QString& path) {
  TBoringLogData data;
  EXPECT_TRUE(ReadBedFile(path, data, false)) << path.toStdString();
  return data;
}

// The window's tab that holds the control, and a click on a tab as the user gives it.
inline int TabHolding(TSoilEditForm& form, QWidget* control) {
  for (int i = 0; i < form.SheetPageControls->count(); ++i)
    if (form.SheetPageControls->widget(i)->isAncestorOf(control)) return i;
  return -1;
}
inline void ClickSheetTab(TSoilEditForm& form, int index) {
  QTabBar* bar = form.SheetPageControls->tabBar();
  ASSERT_TRUE(bar->isTabVisible(index));
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  ASSERT_EQ(form.SheetPageControls->currentIndex(), index);
}

// The layer grid's column showing the kind of value, -1 for none.
inline int LayerColumn(const TSoilEditForm& form, int kind) {
  const std::vector<int>& kinds = form.RockSoilColumnKinds;
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

// The layer grid's row whose 下端深度 shows the depth, -1 for none.
// A bottom typed past the next one: the layers read in depth order, the passed layer before the
// moved one. Where the file has no record at a layer's bottom, the grid shows on that layer's
// line the value of the record that runs on over it (the fill repeats it there). With the two
// layers swapped, such a piece ends its layer's stretch as a record of its own (the moved
// layer's at the typed depth, the passed layer's at its bottom, the layer's above them at its
// bottom), unless the record below it has the same value.
template <class Item, class Same>
inline void KeepShownPiece(std::vector<Item>& want, const std::vector<Item>& plain, const TDepth& shownAt,
                    const TDepth& placed, Same same) {
  const auto held = std::find_if(plain.begin(), plain.end(), [&](const Item& item) { return !(item.Depth < shownAt); });
  if (held == plain.end() || held->Depth == shownAt) return;
  Item piece = *held;
  piece.Depth = placed;
  std::stable_sort(want.begin(), want.end(), [](const Item& a, const Item& b) { return a.Depth < b.Depth; });
  const auto below = std::find_if(want.begin(), want.end(), [&](const Item& item) { return !(item.Depth < placed); });
  if (below != want.end() && (below->Depth == placed || same(*below, piece))) return;
  want.insert(below, piece);
}
inline void KeepSwappedPieces(TBoringLogData& want, const TBoringLogData& plain, const TSoilEditForm& form, const TDepth& above,
                       const TDepth& from, const TDepth& to, const TDepth& passed) {
  TBoringLogDataLists& w = want.DataLists;
  const TBoringLogDataLists& p = plain.DataLists;
  const auto pieces = [&](int kind, auto member, auto same) {
    if (LayerColumn(form, kind) < 0) return;
    KeepShownPiece(w.*member, p.*member, from, to, same);
    KeepShownPiece(w.*member, p.*member, passed, passed, same);
    if (!above.IsNoValue()) KeepShownPiece(w.*member, p.*member, above, above, same);
  };
  const auto text = [](const auto& a, const auto& b) { return a.Text == b.Text; };
  const auto code = [](const auto& a, const auto& b) { return a.Value == b.Value; };
  using L = TBoringLogDataLists;
  pieces(4, &L::GroundClassifications, text), pieces(5, &L::ColorTones, text);
  pieces(6, &L::WeatheringClasses, code), pieces(7, &L::AlterationClasses, code), pieces(9, &L::HardnessClasses, code);
  pieces(10, &L::CoreShapeClasses, code), pieces(11, &L::CrackClasses, code), pieces(14, &L::RockClasses, code);
}

inline int RowOfBottom(TSoilEditForm& form, const QString& depth) {
  TAdvStringGrid* grid = form.RockSoilEditSheet;
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
    if (grid->Cells(1, r) == depth) return r;
  return -1;
}

// A sample's file name without its ending, as a test name may hold it: letters and digits, the
// rest '_'.
inline std::string SampleCaseName(const QString& sample) {
  std::string name = sample.chopped(4).toStdString();
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// A key to the focused control, as the keyboard gives it.
inline void PressKeys(QKeyCombination key) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, key.key(), key.keyboardModifiers());
}

// A temporary home, the setting store the window reads, a folder for the files and the messages
// recorded (answered No). `TBase` is the test's base: a plain test or one with parameters.
template <class TBase = ::testing::Test>
class TSoilEditHomeTest : public TBase {
 protected:
  void SetUp() override {
    ZrSetProgramFolder(FHome.Root());
    FStore = std::make_unique<TBoringLogSetting>();
    ASSERT_TRUE(FDir.isValid());
  }
  void TearDown() override {
    FStore.reset();
    ZrSetProgramFolder(QString());
  }
  QString PathOf(const QString& name) const { return FDir.filePath(name); }
  // A writable copy of the sample under tests/data/boring-xml, named `name` in the folder.
  QString CopySample(const QString& sample, const QString& name) {
    const QString path = FDir.filePath(name);
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(ZrTestDataPath(QStringLiteral("boring-xml/") + sample), path)) << sample.toStdString();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
  }
  // The window on the arguments as the command line gives them, every tab shown, the window
  // active so that keys and shortcuts reach it.
  static std::unique_ptr<TSoilEditForm> ShowArguments(const QStringList& arguments) {
    TModalAnswer<TShowTabVisibleSelectDialog> tabs([](TShowTabVisibleSelectDialog& d) { d.SelAllButtonClick(); });
    auto form = std::make_unique<TSoilEditForm>(arguments);
    form->CloseHook = [] {};
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }

  TZrTempHome FHome;
  std::unique_ptr<TBoringLogSetting> FStore;
  QTemporaryDir FDir;
  TZrMessageRecorder Messages{ZrMsgNo};
};

// The home above with the sample's window; a save that would lose a whole kind shows its dialog,
// which is closed (the save stops), so a case fails instead of waiting.
template <class TBase = ::testing::Test>
class TSampleWindowFixture : public TSoilEditHomeTest<TBase> {
 protected:
  // The file opened as the command line opens it, every tab shown, the window active.
  static std::unique_ptr<TSoilEditForm> ShowFile(const QString& path) {
    return TSoilEditHomeTest<TBase>::ShowArguments(QStringList{path});
  }
  // The file saved untouched by a window of its own, one element a line.
  QStringList UntouchedSave(const QString& path, const QString& name) {
    auto form = ShowFile(path);
    const QString saved = this->PathOf(name);
    EXPECT_TRUE(form->SaveDocumentAs(saved));
    return SampleBedLines(ReadSaved(saved));
  }

  TModalAnswer<TDisappearanceDialog> FLostData{nullptr};
};
using TSampleWindowTest = TSampleWindowFixture<>;
