// A layer bottom typed anew on the layer sheet of a delivered sample, 0.01 m deeper, 0.01 m
// shallower or past the next bottom, and an article's text typed below it: the file changes only
// in what derives from the typed cells, and a second window filled from the file shows what the
// edited grid showed. The cases run on the real window, the undo and redo with its keys.

#include "SoileditsampleFixture.h"

#include "Soileditfrm_rocksoil_class.h"
#include "ZrAdvStringGrid.h"
#include "Zrconverterror.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kInverted = u"観察記事の範囲が逆転しています。保存を取りやめしますか?"_s;
const QString kOverlap = u"観察記事の範囲が重複しています。保存を取りやめしますか?"_s;
const QString kOutOfOrder = u"層情報の下端深度が深度順に並んでいません。保存を取りやめしますか?"_s;

// What the layer grid shows, a layer a text with its articles a line each: the article's ends as
// shown (the grey defaults included), its 下線 cell and its text joined over its lines. A line
// with article text continues the article above when it has no start, no depth and the article
// above has no end of its own. The layers by depth, as a fill lays them out. The article whose
// text begins with `typedText` takes its marks from the rules: its 下線 shows as "rules" where it
// is empty or "有り" (the mark the rules put at its end comes back as an explicit one).
std::vector<std::string> ShownLayers(TSoilEditForm& form, const QString& typedText = QString()) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  const int text = LayerColumn(form, 15), top = LayerColumn(form, 16), bottom = LayerColumn(form, 17),
            line = LayerColumn(form, 18), sub = LayerColumn(form, 3);
  std::vector<std::string> shown;
  int open = -1;  // the first line of the article that may go on
  QString joined;
  const auto close = [&] {
    if (open < 0) return;
    QString mark = line >= 0 ? g->Cells(line, open) : QString();
    if (!typedText.isEmpty() && joined.startsWith(typedText) && (mark.isEmpty() || mark == u"有り"_s)) mark = u"rules"_s;
    shown.push_back(("  " + form.GetArticleDefaultTop(open) + u'-' + form.GetArticleDefaultBottom(open) + u' ' +
                     mark + u' ' + joined)
                        .toStdString());
    open = -1;
  };
  for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
    const bool begins = !g->Cells(1, r).isEmpty() || !g->Cells(2, r).isEmpty();
    if (begins) {
      close();
      shown.push_back((g->Cells(1, r) + u' ' + g->Cells(2, r)).toStdString());
    }
    if (text < 0 || g->Cells(text, r).isEmpty()) continue;
    const bool continues = open >= 0 && !begins && g->Cells(top, r).isEmpty() && (sub < 0 || g->Cells(sub, r).isEmpty());
    if (continues) {
      joined += u'\n' + g->Cells(text, r);
    } else {
      close();
      open = r;
      joined = g->Cells(text, r);
    }
    if (!g->Cells(bottom, r).isEmpty()) close();
  }
  close();
  // One text a layer, in depth order.
  std::vector<std::pair<TDepth, std::string>> layers;
  for (const std::string& line : shown) {
    if (line.rfind("  ", 0) == 0 && !layers.empty()) {
      layers.back().second += "\n" + line;
      continue;
    }
    const QString text = QString::fromStdString(line);
    TDepth depth;
    try {
      if (!text.startsWith(u' ')) depth = TDepth(text.section(u' ', 0, 0));
    } catch (const EZrConvertError&) {
      depth = TDepth();
    }
    layers.emplace_back(depth, line);
  }
  std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> ordered;
  for (auto& layer : layers) ordered.push_back(std::move(layer.second));
  return ordered;
}

// The file as its lines, the layers in depth order and the articles by text, so that a list the
// sheet writes in another order compares by what it holds.
QStringList Ordered(TBoringLogData data) {
  TBoringLogDataLists& lists = data.DataLists;
  std::stable_sort(lists.RockSoils.begin(), lists.RockSoils.end(),
                   [](const TRockSoil& a, const TRockSoil& b) { return a.Depth < b.Depth; });
  std::stable_sort(lists.ObservationNotes.begin(), lists.ObservationNotes.end(),
                   [](const TRangeDepthTextObject& a, const TRangeDepthTextObject& b) {
                     return a.Text != b.Text ? a.Text < b.Text : a.UpperDepth < b.UpperDepth;
                   });
  return SampleBedLines(std::move(data));
}

// The plain read with a layer bottom moved (FollowBottom): every other record stays.
TBoringLogData Moved(TBoringLogData data, const TDepth& from, const TDepth& to) {
  FollowBottom(data.DataLists, from, to);
  return data;
}

enum class TStep { Deeper, Shallower, PastTheNext, ArticleBelow };

// The bottoms of a sample go in turn, one case every third of them (`Part`), so that a case stays
// short; the article is typed at one bottom a sample.
constexpr std::size_t kParts = 3;
struct TInvariantCase {
  QString Sample;
  TStep Step;
  std::size_t Part = 0;
};

std::string CaseName(const TInvariantCase& c) {
  std::string name = SampleCaseName(c.Sample);
  const char* steps[] = {"Deeper", "Shallower", "PastTheNext", "ArticleBelow"};
  name += std::string("_") + steps[static_cast<int>(c.Step)];
  return c.Step == TStep::ArticleBelow ? name : name + "_" + std::to_string(c.Part + 1) + "of" + std::to_string(kParts);
}
void PrintTo(const TInvariantCase& c, std::ostream* os) { *os << CaseName(c); }

class TypedBottomInvariantTest : public TSampleWindowFixture<::testing::TestWithParam<TInvariantCase>> {
 protected:
  // The edited window saved (every question answered いいえ after a first はい, which stops the
  // save and writes nothing), then the file checked against the plain read moved as `expected`
  // and a second window on it against the edited grid.
  // Past the next bottom the save asks once about the bottoms out of depth order (the articles
  // nobody typed come out inverted or overlapping), and the grid stands out of depth order, its
  // grey ends taken from the rows above them: there only the file is compared.
  // `typedText` is the typed article's cell text, if one was typed.
  void SaveAndCompare(TSoilEditForm& form, const TBoringLogData& expected, const QString& name, bool pastTheNext,
                      const std::function<void(TBoringLogData&, const TBoringLogData&)>& adjust = nullptr,
                      const QString& typedText = QString()) {
    const std::vector<std::string> edited = ShownLayers(form, typedText);
    const QString path = PathOf(name);
    QFile::remove(path);
    Messages.Clear();
    Messages.QueueAnswers({ZrMsgYes});
    const bool first = form.SaveDocumentAs(path);
    if (!Messages.Texts().isEmpty()) {
      EXPECT_TRUE(pastTheNext) << "asked: " << Messages.Texts().join(u'\n').toStdString();
      EXPECT_FALSE(first) << "はい stops the save";
      EXPECT_FALSE(QFile::exists(path));
      const QStringList asked = Messages.Texts();
      Messages.Clear();
      ASSERT_TRUE(form.SaveDocumentAs(path));
      EXPECT_EQ(Messages.Texts(), asked) << "the same question again";
      EXPECT_EQ(asked, QStringList{kOutOfOrder}) << asked.join(u'\n').toStdString();
    } else {
      ASSERT_TRUE(first);
    }
    TBoringLogData saved = ReadSaved(path);
    TBoringLogData want = expected;
    if (adjust) adjust(want, saved);
    const QStringList a = Ordered(want), b = Ordered(saved);
    EXPECT_TRUE(a == b) << SampleLineDifference(a, b);
    if (pastTheNext) return;
    auto reopened = ShowFile(path);
    EXPECT_EQ(ShownLayers(*reopened, typedText), edited);
  }
};

TEST_P(TypedBottomInvariantTest, TheFileChangesOnlyByTheTypedCellsAndFillsBackAsTheGridShowed) {
  const TInvariantCase& c = GetParam();
  const QString source = CopySample(c.Sample, u"sample.xml"_s);
  const TBoringLogData plain = ReadSaved(source);
  std::vector<TDepth> bottoms;
  for (const TRockSoil& layer : plain.DataLists.RockSoils) bottoms.push_back(layer.Depth);
  if (bottoms.size() < 2 || !std::is_sorted(bottoms.begin(), bottoms.end()) ||
      std::any_of(bottoms.begin(), bottoms.end(), [](const TDepth& d) { return d.IsNoValue(); }))
    GTEST_SKIP() << "no layers in depth order";
  // Depths no record holds yet, so that a moved one tells where it came from.
  std::set<std::int32_t> held;
  const auto hold = [&held](const auto& list) {
    for (const auto& item : list) held.insert(item.Depth.GetValue());
  };
  const TBoringLogDataLists& l = plain.DataLists;
  hold(l.RockSoils), hold(l.ColorTones), hold(l.GroundClassifications), hold(l.ObservationLines), hold(l.ObservationNotes);
  hold(l.DensityConsistencies), hold(l.CrushingDegrees), hold(l.WeatheringClasses), hold(l.HardnessClasses);
  for (const TRangeDepthTextObject& note : l.ObservationNotes) held.insert(note.UpperDepth.GetValue());
  for (const TRangeDepthIntObject& crush : l.CrushingDegrees) held.insert(crush.UpperDepth.GetValue());
  // The article is typed, where a sample has one, below a bottom at which an article starts that
  // runs on past the next bottom: the fill writes its start as a text on a deeper layer's line.
  std::size_t runsOn = bottoms.size();
  for (std::size_t i = 0; i + 1 < bottoms.size() && runsOn == bottoms.size(); ++i)
    for (const TRangeDepthTextObject& note : l.ObservationNotes)
      if (note.UpperDepth == bottoms[i] && bottoms[i + 1] < note.Depth) runsOn = i;
  int typed = 0;
  for (std::size_t i = 0; i + 1 < bottoms.size(); ++i) {
    if (c.Step != TStep::ArticleBelow && i % kParts != c.Part) continue;
    if (c.Step == TStep::ArticleBelow && runsOn < bottoms.size() && i != runsOn) continue;
    const TDepth from = bottoms[i];
    TDepth to;
    if (c.Step == TStep::PastTheNext) {
      to = TDepth(bottoms[i + 1].GetValue() + 1000);
      if (i + 2 < bottoms.size() && !(to < bottoms[i + 2])) continue;
    } else {
      to = TDepth(from.GetValue() + (c.Step == TStep::Shallower ? -1000 : 1000));
      if (!(to < bottoms[i + 1]) || (i > 0 && !(bottoms[i - 1] < to)) || to < TDepth(0)) continue;
    }
    if (held.count(to.GetValue()) > 0) continue;
    auto form = ShowFile(source);
    TAdvStringGrid* g = form->RockSoilEditSheet;
    ClickSheetTab(*form, TabHolding(*form, g));
    const int row = RowOfBottom(*form, from.GetText());
    ASSERT_GE(row, 0) << from.GetText().toStdString();
    // The article typed: the first article line of the layer below.
    int articleRow = -1;
    const int textCol = LayerColumn(*form, 15);
    if (c.Step == TStep::ArticleBelow && i == runsOn) {
      const int startCol = LayerColumn(*form, 16);
      for (int r = row + 1; r < g->RowCount() && articleRow < 0; ++r)
        if (g->Cells(startCol, r) == from.GetText() && !g->Cells(textCol, r).isEmpty()) articleRow = r;
    } else if (c.Step == TStep::ArticleBelow) {
      for (int r = row + 1; r < g->RowCount() && articleRow < 0; ++r) {
        if (r > row + 1 && (!g->Cells(1, r).isEmpty() || !g->Cells(2, r).isEmpty())) break;
        if (textCol >= 0 && !g->Cells(textCol, r).isEmpty()) articleRow = r;
      }
      if (articleRow < 0) continue;
    }
    SCOPED_TRACE(from.GetText().toStdString() + " typed as " + to.GetText().toStdString());
    ++typed;
    const std::vector<std::vector<QString>> loadedCells = [g] {
      std::vector<std::vector<QString>> cells;
      for (int r = 0; r < g->RowCount(); ++r) {
        cells.emplace_back();
        for (int col = 0; col < g->ColCount(); ++col) cells.back().push_back(g->Cells(col, r));
      }
      return cells;
    }();
    ASSERT_TRUE(Type(*form, g, 1, row, to.GetText()));
    TBoringLogData expected = Moved(plain, from, to);
    if (c.Step == TStep::PastTheNext)
      KeepSwappedPieces(expected, plain, *form, i > 0 ? bottoms[i - 1] : TDepth(), from, to, bottoms[i + 1]);
    if (c.Step != TStep::ArticleBelow) {
      // Past the next bottom the layers read in depth order: the articles' derived ends take
      // their layers' new neighbours.
      if (c.Step == TStep::PastTheNext) {
        expected.DataLists.ObservationNotes = plain.DataLists.ObservationNotes;
        ReadArticlesAfterTypedBottom(expected.DataLists.ObservationNotes, bottoms, i, to);
      }
      SaveAndCompare(*form, expected, u"saved.xml"_s, c.Step == TStep::PastTheNext);
      if (HasFailure()) return;
      continue;
    }
    // The article's text typed, each step undone and redone across a tab change.
    const QString shownText = g->Cells(textCol, articleRow);
    const QString shownTop = form->GetArticleDefaultTop(articleRow);
    const QString shownBottom = form->GetArticleDefaultBottom(articleRow);
    ASSERT_TRUE(Type(*form, g, textCol, articleRow, shownText + u"X"_s));
    const auto leaveAndComeBack = [&] {
      ClickSheetTab(*form, 0);  // the first tab, always in view
      ClickSheetTab(*form, TabHolding(*form, g));
      g->setFocus();
      QApplication::processEvents();
    };
    const std::vector<std::string> typedGrid = ShownLayers(*form);
    for (int step = 0; step < 2; ++step) {
      leaveAndComeBack();
      PressKeys(Qt::CTRL | Qt::Key_Z);
    }
    for (int r = 0; r < g->RowCount(); ++r)
      for (int col = 0; col < g->ColCount(); ++col)
        ASSERT_EQ(g->Cells(col, r), loadedCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)])
            << "undone: " << col << ',' << r;
    for (int step = 0; step < 2; ++step) {
      leaveAndComeBack();
      PressKeys(Qt::SHIFT | Qt::CTRL | Qt::Key_Z);
    }
    EXPECT_EQ(ShownLayers(*form), typedGrid);
    // The typed article takes the ends the grid shows and the marks the rules give inside it;
    // every other record is the moved plain read.
    const TDepth top(shownTop), bottom(shownBottom);
    const auto adjust = [&](TBoringLogData& want, const TBoringLogData& saved) {
      std::vector<TRangeDepthTextObject>& notes = want.DataLists.ObservationNotes;
      const auto it = std::find_if(notes.begin(), notes.end(), [&](const TRangeDepthTextObject& n) {
        TTempObservedData given;
        given.SetDocumentText(n.Text);
        return given.Text == shownText;
      });
      ASSERT_NE(it, notes.end()) << shownText.toStdString();
      TTempObservedData typedText;
      typedText.AppendLine(shownText + u"X"_s);
      it->UpperDepth = top;
      it->Depth = bottom;
      it->Text = typedText.GetDocumentText();
      const auto inside = [&](const TBasicDepthDataObject& m) { return !(m.Depth < top) && !(bottom < m.Depth); };
      std::vector<TBasicDepthDataObject>& marks = want.DataLists.ObservationLines;
      marks.erase(std::remove_if(marks.begin(), marks.end(), inside), marks.end());
      for (const TBasicDepthDataObject& mark : saved.DataLists.ObservationLines)
        if (inside(mark)) marks.push_back(mark);
      std::stable_sort(marks.begin(), marks.end());
    };
    SaveAndCompare(*form, expected, u"saved.xml"_s, false, adjust, shownText + u"X"_s);
    return;  // one bottom a sample
  }
  if (typed == 0) GTEST_SKIP() << "no layer to type in this part";
}

// A layer bottom typed through the window's keys where the article below starts at it on a
// deeper layer's line (the fill wrote the start as a text), then that article's text typed: the
// start shows the typed depth at once, and the file holds the article from there, with no 0.01 m
// left over and no question about an overlap nobody typed; the rules give the typed article its
// marks at its ends.
struct TKeyedBottomCase {
  const char* Name;
  QString Typed;
};
class TypedBottomKeysTest : public TSampleWindowFixture<::testing::TestWithParam<TKeyedBottomCase>> {};

TEST_P(TypedBottomKeysTest, TheArticleBelowStartsAtTheTypedBottomAfterItsTextIsTyped) {
  const QString typed = GetParam().Typed;
  const QString source = CopySample(u"BOREHOLE_K-NET_BED10118000010002.xml"_s, u"sample.xml"_s);
  auto form = ShowFile(source);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  ClickSheetTab(*form, TabHolding(*form, g));
  const int textCol = LayerColumn(*form, 15), startCol = LayerColumn(*form, 16);
  ASSERT_GE(textCol, 0);
  const int row = RowOfBottom(*form, u"3.60"_s);
  ASSERT_GE(row, 0);
  int articleRow = -1;  // the article line that shows the start 3.60 as a text
  for (int r = row + 1; r < g->RowCount() && articleRow < 0; ++r)
    if (g->Cells(startCol, r) == u"3.60"_s && !g->Cells(textCol, r).isEmpty()) articleRow = r;
  ASSERT_GE(articleRow, 0);
  const QString firstLine = g->Cells(textCol, articleRow);
  g->setFocus();
  g->SetColRow(1, row);
  QTest::keyClick(g, Qt::Key_F2);
  auto* depthEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(depthEditor, nullptr);
  depthEditor->selectAll();
  QTest::keyClicks(depthEditor, typed);
  QTest::keyClick(depthEditor, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(g->Cells(1, row), typed);
  EXPECT_EQ(g->Cells(startCol, articleRow), typed) << "the start the fill wrote follows the bottom";
  // Where asked, the layer sheet with the typed bottom and the start that followed it.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    g->SetColRow(startCol, articleRow);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(QDir(shots).filePath(u"layer-typed-bottom-%1.png"_s.arg(GetParam().Name))));
  }
  g->setFocus();
  g->SetColRow(textCol, articleRow);
  QTest::keyClick(g, Qt::Key_F2);
  QWidget* textEditor = QApplication::focusWidget();
  ASSERT_NE(textEditor, nullptr);
  ASSERT_NE(textEditor, g);
  QTest::keyClick(textEditor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(textEditor, u"X"_s);
  QTest::keyClick(textEditor, Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_EQ(g->Cells(textCol, articleRow), firstLine + u"X"_s);
  const QString path = PathOf(u"saved.xml"_s);
  Messages.Clear();
  ASSERT_TRUE(form->SaveDocumentAs(path));
  EXPECT_EQ(Messages.Texts(), QStringList()) << "no question about an overlap nobody typed";
  const TBoringLogData saved = ReadSaved(path);
  std::vector<std::string> articles, marks;
  for (const TRangeDepthTextObject& note : saved.DataLists.ObservationNotes)
    articles.push_back((note.UpperDepth.GetText() + u'-' + note.Depth.GetText()).toStdString());
  for (const TBasicDepthDataObject& mark : saved.DataLists.ObservationLines) marks.push_back(mark.Depth.GetText().toStdString());
  const std::string t = typed.toStdString();
  EXPECT_EQ(articles, (std::vector<std::string>{"0.00-3.20", "3.20-" + t, t + "-11.00", "11.80-14.50"}));
  EXPECT_EQ(marks, (std::vector<std::string>{"3.20", t, "11.00", "11.80", "14.50"}));
}

INSTANTIATE_TEST_SUITE_P(KNet, TypedBottomKeysTest,
                         ::testing::Values(TKeyedBottomCase{"Shallower", u"3.59"_s}, TKeyedBottomCase{"Deeper", u"3.61"_s}),
                         [](const ::testing::TestParamInfo<TKeyedBottomCase>& info) { return std::string(info.param.Name); });

std::vector<TInvariantCase> InvariantCases() {
  std::vector<TInvariantCase> cases;
  for (const char16_t* sample : kEditorSamples)
    for (const TStep step : {TStep::Deeper, TStep::Shallower, TStep::PastTheNext, TStep::ArticleBelow})
      for (std::size_t part = 0; part < (step == TStep::ArticleBelow ? 1 : kParts); ++part)
        cases.push_back({QString::fromUtf16(sample), step, part});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Samples, TypedBottomInvariantTest, ::testing::ValuesIn(InvariantCases()),
                         [](const ::testing::TestParamInfo<TInvariantCase>& info) { return CaseName(info.param); });


// --- rows added and taken away before a bottom is set ---

// The row commands and keys of the layer grid, on the grid with the focus.
void FocusCell(TSoilEditForm& form, int col, int row) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  g->setFocus();
  g->SetColRow(col, row);
  g->SetSelection({col, row, col, row});
  g->HideInplaceEdit();
  QApplication::processEvents();
}
void InsertRowAbove(TSoilEditForm& form, int row) {
  FocusCell(form, 1, row);
  form.SheetEditInsertRowExecute();
  QApplication::processEvents();
}
void DeleteRowAt(TSoilEditForm& form, int row) {
  FocusCell(form, 1, row);
  form.SheetEditDeleteRowExecute();
  QApplication::processEvents();
}
void UndoOnGrid(TSoilEditForm& form, int steps) {
  form.RockSoilEditSheet->setFocus();
  for (int i = 0; i < steps; ++i) PressKeys(Qt::CTRL | Qt::Key_Z);
  QApplication::processEvents();
}
// A new layer typed in the spare last row and entered with Down, which adds the next spare row.
// Three steps of the undo: the depth, the name, the row.
void EnterNewLayer(TSoilEditForm& form, const QString& depth, const QString& name) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  const int last = g->RowCount() - 1;
  ASSERT_TRUE(Type(form, g, 1, last, depth));
  ASSERT_TRUE(Type(form, g, 2, last, name));
  FocusCell(form, 2, last);
  PressKeys(Qt::Key_Down);
  QApplication::processEvents();
  ASSERT_EQ(g->RowCount(), last + 2) << "Down on the last row adds a row";
}
// A layer bottom given by typing or by a paste of the text into its cell alone.
enum class TSetBy { Typing, Paste };
void SetBottom(TSoilEditForm& form, int row, const QString& text, TSetBy by) {
  TAdvStringGrid* g = form.RockSoilEditSheet;
  if (by == TSetBy::Typing) {
    ASSERT_TRUE(Type(form, g, 1, row, text));
    return;
  }
  QApplication::clipboard()->setText(text);
  FocusCell(form, 1, row);
  PressKeys(Qt::CTRL | Qt::Key_V);
  QApplication::processEvents();
  ASSERT_EQ(g->Cells(1, row), text);
}

// The depths of a saved file's articles and marks as texts.
std::vector<std::string> ArticleRanges(const TBoringLogData& data) {
  std::vector<std::string> ranges;
  for (const TRangeDepthTextObject& note : data.DataLists.ObservationNotes)
    ranges.push_back((note.UpperDepth.GetText() + u'-' + note.Depth.GetText()).toStdString());
  return ranges;
}
std::vector<std::string> MarkDepths(const TBoringLogData& data) {
  std::vector<std::string> marks;
  for (const TBasicDepthDataObject& mark : data.DataLists.ObservationLines) marks.push_back(mark.Depth.GetText().toStdString());
  return marks;
}
std::vector<std::string> LayerDepths(const TBoringLogData& data) {
  std::vector<std::string> layers;
  for (const TRockSoil& layer : data.DataLists.RockSoils) layers.push_back(layer.Depth.GetText().toStdString());
  return layers;
}

enum class TPrefix { None, Inserted, NewLayer, Deleted, InsertedUndone, NewLayerUndone, DeletedUndone };
const char* PrefixName(TPrefix p) {
  const char* names[] = {"None", "Inserted", "NewLayer", "Deleted", "InsertedUndone", "NewLayerUndone", "DeletedUndone"};
  return names[static_cast<int>(p)];
}
bool IsUndone(TPrefix p) { return p == TPrefix::InsertedUndone || p == TPrefix::NewLayerUndone || p == TPrefix::DeletedUndone; }
TPrefix Base(TPrefix p) {
  switch (p) {
    case TPrefix::InsertedUndone: return TPrefix::Inserted;
    case TPrefix::NewLayerUndone: return TPrefix::NewLayer;
    case TPrefix::DeletedUndone: return TPrefix::Deleted;
    default: return p;
  }
}

struct TPrefixCase {
  QString Sample;
  TPrefix Prefix;
};
std::string PrefixCaseName(const TPrefixCase& c) {
  std::string name = SampleCaseName(c.Sample);
  return name + "_" + PrefixName(c.Prefix);
}
void PrintTo(const TPrefixCase& c, std::ostream* os) { *os << PrefixCaseName(c); }

// Every list item at a depth, in the lists of the kinds the grid shows.
void RemoveShownAt(TBoringLogData& data, const TSoilEditForm& form, const TDepth& depth) {
  const auto shown = [&form](int kind) { return LayerColumn(form, kind) >= 0; };
  TBoringLogDataLists& l = data.DataLists;
  const auto drop = [&depth](auto& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [&depth](const auto& item) { return item.Depth == depth; }), list.end());
  };
  drop(l.RockSoils);
  if (shown(4)) drop(l.GroundClassifications);
  if (shown(5)) drop(l.ColorTones);
  if (shown(6)) drop(l.WeatheringClasses);
  if (shown(7)) drop(l.AlterationClasses);
  if (shown(8)) drop(l.CrushingDegrees);
  if (shown(9)) drop(l.HardnessClasses);
  if (shown(10)) drop(l.CoreShapeClasses);
  if (shown(11)) drop(l.CrackClasses);
  if (shown(12) || shown(13)) drop(l.DensityConsistencies);
  if (shown(14)) drop(l.RockClasses);
  if (shown(18)) drop(l.ObservationLines);
}

// One bottom a sample typed 0.01 m shallower after a structural edit of the grid (a row inserted
// above it, a new layer entered in the spare last row, a loaded one-line layer away from it
// deleted, or one of these undone), by typing and by a paste: the file is the plain read with the
// bottom moved and what the structural edit itself changed (the deleted layer with its records,
// its bottom's mark and the empty density record there; the new layer and its mark), and a
// second window on the file shows what the edited grid showed.
class TypedBottomAfterRowsTest : public TSampleWindowFixture<::testing::TestWithParam<TPrefixCase>> {};

TEST_P(TypedBottomAfterRowsTest, TheFileChangesOnlyByTheRowsAndTheTypedBottom) {
  const TPrefixCase& c = GetParam();
  const QString source = CopySample(c.Sample, u"sample.xml"_s);
  const TBoringLogData plain = ReadSaved(source);
  const TBoringLogDataLists& l = plain.DataLists;
  std::vector<TDepth> bottoms;
  for (const TRockSoil& layer : l.RockSoils) bottoms.push_back(layer.Depth);
  if (bottoms.size() < 2 || !std::is_sorted(bottoms.begin(), bottoms.end()) ||
      std::any_of(bottoms.begin(), bottoms.end(), [](const TDepth& d) { return d.IsNoValue(); }))
    GTEST_SKIP() << "no layers in depth order";
  std::set<std::int32_t> held;
  const auto hold = [&held](const auto& list) {
    for (const auto& item : list) held.insert(item.Depth.GetValue());
  };
  hold(l.RockSoils), hold(l.ColorTones), hold(l.GroundClassifications), hold(l.ObservationLines), hold(l.ObservationNotes);
  hold(l.DensityConsistencies), hold(l.CrushingDegrees), hold(l.WeatheringClasses), hold(l.HardnessClasses);
  for (const TRangeDepthTextObject& note : l.ObservationNotes) held.insert(note.UpperDepth.GetValue());
  for (const TRangeDepthIntObject& crush : l.CrushingDegrees) held.insert(crush.UpperDepth.GetValue());
  // The bottom: where an article starts at it and runs on past the next one, else the first that
  // can go 0.01 m up to a depth no record holds.
  const auto fits = [&](std::size_t i) {
    const TDepth to(bottoms[i].GetValue() - 1000);
    return i + 1 < bottoms.size() && !(to < TDepth(0)) && (i == 0 || bottoms[i - 1] < to) && held.count(to.GetValue()) == 0;
  };
  // The layer deleted: one of one line, whose bottom no article or range meets and no other
  // layer shares; the bottom typed is neither it nor its neighbour.
  std::size_t deletedAt = bottoms.size();
  if (Base(c.Prefix) == TPrefix::Deleted) {
    auto probe = ShowFile(source);
    TAdvStringGrid* g = probe->RockSoilEditSheet;
    const int textCol = LayerColumn(*probe, 15), topCol = LayerColumn(*probe, 16), endCol = LayerColumn(*probe, 17);
    for (std::size_t k = 0; k < bottoms.size() && deletedAt == bottoms.size(); ++k) {
      const TDepth d = bottoms[k];
      if (std::count_if(bottoms.begin(), bottoms.end(), [&d](const TDepth& b) { return b == d; }) != 1) continue;
      if (std::any_of(l.ObservationNotes.begin(), l.ObservationNotes.end(),
                      [&d](const TRangeDepthTextObject& n) { return n.UpperDepth == d || n.Depth == d; }) ||
          std::any_of(l.CrushingDegrees.begin(), l.CrushingDegrees.end(),
                      [&d](const TRangeDepthIntObject& r) { return r.UpperDepth == d || r.Depth == d; }))
        continue;
      const int r = RowOfBottom(*probe, d.GetText());
      if (r < 0) continue;
      bool oneLine = r + 1 >= g->RowCount() || !g->Cells(1, r + 1).isEmpty() || !g->Cells(2, r + 1).isEmpty();
      if (!oneLine) {
        oneLine = true;
        for (int col = 1; col < g->ColCount(); ++col) oneLine = oneLine && g->Cells(col, r + 1).isEmpty();
      }
      const auto empty = [&](int col) { return col < 0 || g->Cells(col, r).isEmpty(); };
      if (oneLine && empty(textCol) && empty(topCol) && empty(endCol)) deletedAt = k;
    }
    if (deletedAt == bottoms.size()) GTEST_SKIP() << "no one-line layer to delete";
  }
  const auto away = [&](std::size_t i) { return deletedAt == bottoms.size() || i + 1 < deletedAt || i > deletedAt + 1; };
  std::size_t typedAt = bottoms.size();
  for (std::size_t i = 0; i + 1 < bottoms.size() && typedAt == bottoms.size(); ++i)
    for (const TRangeDepthTextObject& note : l.ObservationNotes)
      if (fits(i) && away(i) && note.UpperDepth == bottoms[i] && bottoms[i + 1] < note.Depth) typedAt = i;
  for (std::size_t i = 0; i + 1 < bottoms.size() && typedAt == bottoms.size(); ++i)
    if (fits(i) && away(i)) typedAt = i;
  if (typedAt == bottoms.size()) GTEST_SKIP() << "no bottom to type";
  const TDepth from = bottoms[typedAt];
  const TDepth to(from.GetValue() - 1000);
  const TDepth newDepth(bottoms.back().GetValue() + 100000);  // 1.00 m below the last layer
  const QString newName = u"泥岩"_s;
  const TDepth deleted = deletedAt < bottoms.size() ? bottoms[deletedAt] : TDepth();

  for (const TSetBy by : {TSetBy::Typing, TSetBy::Paste}) {
    SCOPED_TRACE(std::string(by == TSetBy::Typing ? "typed " : "pasted ") + from.GetText().toStdString() + " as " +
                 to.GetText().toStdString());
    auto form = ShowFile(source);
    TAdvStringGrid* g = form->RockSoilEditSheet;
    ClickSheetTab(*form, TabHolding(*form, g));
    switch (Base(c.Prefix)) {
      case TPrefix::Inserted: InsertRowAbove(*form, RowOfBottom(*form, from.GetText())); break;
      case TPrefix::NewLayer: EnterNewLayer(*form, newDepth.GetText(), newName); break;
      case TPrefix::Deleted: {
        const int row = RowOfBottom(*form, deleted.GetText());
        ASSERT_GE(row, 0);
        DeleteRowAt(*form, row);
        break;
      }
      default: break;
    }
    if (IsUndone(c.Prefix)) UndoOnGrid(*form, Base(c.Prefix) == TPrefix::NewLayer ? 3 : 1);
    const int row = RowOfBottom(*form, from.GetText());
    ASSERT_GE(row, 0);
    SetBottom(*form, row, to.GetText(), by);
    if (HasFailure()) return;
    const std::vector<std::string> edited = ShownLayers(*form);
    const QString path = PathOf(u"saved.xml"_s);
    QFile::remove(path);
    Messages.Clear();
    ASSERT_TRUE(form->SaveDocumentAs(path));
    EXPECT_EQ(Messages.Texts(), QStringList()) << "no question about what nobody typed";
    const TBoringLogData saved = ReadSaved(path);
    TBoringLogData want = Moved(plain, from, to);
    if (!IsUndone(c.Prefix) && Base(c.Prefix) == TPrefix::Deleted) RemoveShownAt(want, *form, deleted);
    if (!IsUndone(c.Prefix) && Base(c.Prefix) == TPrefix::NewLayer) {
      // The new layer as the store makes it from its name, and the mark the rules give its bottom.
      const auto& layers = saved.DataLists.RockSoils;
      const auto added = std::find_if(layers.begin(), layers.end(), [&](const TRockSoil& r) { return r.Depth == newDepth; });
      ASSERT_NE(added, layers.end());
      EXPECT_EQ(added->Name, newName);
      want.DataLists.RockSoils.push_back(*added);
      if (form->AutoLineEdgeCheck->isChecked()) {
        TBasicDepthDataObject mark;
        mark.Depth = newDepth;
        want.DataLists.ObservationLines.push_back(mark);
      }
    }
    const QStringList a = Ordered(want), b = Ordered(saved);
    EXPECT_TRUE(a == b) << SampleLineDifference(a, b);
    auto reopened = ShowFile(path);
    EXPECT_EQ(ShownLayers(*reopened), edited);
    if (HasFailure()) return;
  }
}

std::vector<TPrefixCase> PrefixCases() {
  std::vector<TPrefixCase> cases;
  for (const char16_t* sample : kEditorSamples)
    for (const TPrefix prefix : {TPrefix::None, TPrefix::Inserted, TPrefix::NewLayer, TPrefix::Deleted,
                                 TPrefix::InsertedUndone, TPrefix::NewLayerUndone, TPrefix::DeletedUndone})
      cases.push_back({QString::fromUtf16(sample), prefix});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Samples, TypedBottomAfterRowsTest, ::testing::ValuesIn(PrefixCases()),
                         [](const ::testing::TestParamInfo<TPrefixCase>& info) { return PrefixCaseName(info.param); });

// The K-NET sample's 3.60 set as 3.59 after a row inserted above 14.50, after a new layer entered
// below the last, or pasted: the article below starts at 3.59 at once, and with a character
// typed into it the file holds it from there, with the marks the rules give the typed article.
struct TKeyedRowsCase {
  const char* Name;
  TPrefix Prefix;
  TSetBy By;
};
void PrintTo(const TKeyedRowsCase& c, std::ostream* os) { *os << c.Name; }
class TypedBottomKeysAfterRowsTest : public TSampleWindowFixture<::testing::TestWithParam<TKeyedRowsCase>> {};

TEST_P(TypedBottomKeysAfterRowsTest, TheArticleBelowStartsAtTheNewBottom) {
  const TKeyedRowsCase& c = GetParam();
  const QString source = CopySample(u"BOREHOLE_K-NET_BED10118000010002.xml"_s, u"sample.xml"_s);
  auto form = ShowFile(source);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  ClickSheetTab(*form, TabHolding(*form, g));
  const int textCol = LayerColumn(*form, 15), startCol = LayerColumn(*form, 16);
  ASSERT_GE(textCol, 0);
  if (c.Prefix == TPrefix::Inserted) InsertRowAbove(*form, RowOfBottom(*form, u"14.50"_s));
  if (c.Prefix == TPrefix::NewLayer) EnterNewLayer(*form, u"16.00"_s, u"泥岩"_s);
  ASSERT_FALSE(HasFailure());
  const int row = RowOfBottom(*form, u"3.60"_s);
  ASSERT_GE(row, 0);
  int articleRow = -1;
  for (int r = row + 1; r < g->RowCount() && articleRow < 0; ++r)
    if (g->Cells(startCol, r) == u"3.60"_s && !g->Cells(textCol, r).isEmpty()) articleRow = r;
  ASSERT_GE(articleRow, 0);
  SetBottom(*form, row, u"3.59"_s, c.By);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(g->Cells(startCol, articleRow), u"3.59"_s) << "the start the fill wrote follows the bottom";
  // Where asked, the layer sheet with the bottom set and the start that followed it.
  if (const QString shots = qEnvironmentVariable("ZR_SCREENSHOT_DIR"); !shots.isEmpty()) {
    FocusCell(*form, startCol, articleRow);
    EXPECT_TRUE(form->grab().save(QDir(shots).filePath(u"layer-rows-bottom-%1.png"_s.arg(QString::fromUtf8(c.Name)))));
  }
  if (c.By == TSetBy::Paste) {
    // The paste and the start are one step.
    UndoOnGrid(*form, 1);
    EXPECT_EQ(g->Cells(1, row), u"3.60"_s);
    EXPECT_EQ(g->Cells(startCol, articleRow), u"3.60"_s);
    g->setFocus();
    PressKeys(Qt::SHIFT | Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(g->Cells(1, row), u"3.59"_s);
    EXPECT_EQ(g->Cells(startCol, articleRow), u"3.59"_s);
  }
  const QString firstLine = g->Cells(textCol, articleRow);
  ASSERT_TRUE(Type(*form, g, textCol, articleRow, firstLine + u"X"_s));
  const QString path = PathOf(u"saved.xml"_s);
  Messages.Clear();
  ASSERT_TRUE(form->SaveDocumentAs(path));
  EXPECT_EQ(Messages.Texts(), QStringList()) << "no question about an overlap nobody typed";
  const TBoringLogData saved = ReadSaved(path);
  EXPECT_EQ(ArticleRanges(saved), (std::vector<std::string>{"0.00-3.20", "3.20-3.59", "3.59-11.00", "11.80-14.50"}));
  std::vector<std::string> marks{"3.20", "3.59", "11.00", "11.80", "14.50"};
  if (c.Prefix == TPrefix::NewLayer && form->AutoLineEdgeCheck->isChecked()) marks.push_back("16.00");
  EXPECT_EQ(MarkDepths(saved), marks);
}

INSTANTIATE_TEST_SUITE_P(KNet, TypedBottomKeysAfterRowsTest,
                         ::testing::Values(TKeyedRowsCase{"AfterAnInsert", TPrefix::Inserted, TSetBy::Typing},
                                           TKeyedRowsCase{"AfterANewLayer", TPrefix::NewLayer, TSetBy::Typing},
                                           TKeyedRowsCase{"Pasted", TPrefix::None, TSetBy::Paste},
                                           TKeyedRowsCase{"PastedAfterAnInsert", TPrefix::Inserted, TSetBy::Paste}),
                         [](const ::testing::TestParamInfo<TKeyedRowsCase>& info) { return std::string(info.param.Name); });

// A loaded layer deleted with nothing typed leaves no boundary: neither its bottom's mark nor the
// empty density record that ended there.
struct TDeletedLayerCase {
  const char* Name;
  QString Bottom;
  std::vector<std::string> Layers;
  std::vector<std::string> Marks;
};
void PrintTo(const TDeletedLayerCase& c, std::ostream* os) { *os << c.Name; }
class DeletedLoadedLayerTest : public TSampleWindowFixture<::testing::TestWithParam<TDeletedLayerCase>> {};

TEST_P(DeletedLoadedLayerTest, LeavesNoMarkAndNoEmptyDensityRecordAtItsBottom) {
  const TDeletedLayerCase& c = GetParam();
  const QString source = CopySample(u"BOREHOLE_K-NET_BED10118000010002.xml"_s, u"sample.xml"_s);
  auto form = ShowFile(source);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  ClickSheetTab(*form, TabHolding(*form, g));
  const int row = RowOfBottom(*form, c.Bottom);
  ASSERT_GE(row, 0);
  DeleteRowAt(*form, row);
  ASSERT_EQ(RowOfBottom(*form, c.Bottom), -1);
  const QString path = PathOf(u"saved.xml"_s);
  Messages.Clear();
  ASSERT_TRUE(form->SaveDocumentAs(path));
  EXPECT_EQ(Messages.Texts(), QStringList());
  const TBoringLogData saved = ReadSaved(path);
  EXPECT_EQ(LayerDepths(saved), c.Layers);
  EXPECT_EQ(MarkDepths(saved), c.Marks);
  const TDepth bottom(c.Bottom);
  for (const TDensityConsistency& item : saved.DataLists.DensityConsistencies)
    EXPECT_FALSE(item.Depth == bottom) << "a density record at " << c.Bottom.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    KNet, DeletedLoadedLayerTest,
    ::testing::Values(TDeletedLayerCase{"Middle", u"7.10"_s, {"3.20", "3.60", "11.80", "14.50"}, {"3.20", "3.60", "11.80", "14.50"}},
                      TDeletedLayerCase{"Last", u"14.50"_s, {"3.20", "3.60", "7.10", "11.80"}, {"3.20", "3.60", "7.10", "11.80"}}),
    [](const ::testing::TestParamInfo<TDeletedLayerCase>& info) { return std::string(info.param.Name); });

// A bottom typed past the next one, then the article above it typed: the layers read in depth
// order, so the article, whose ends the grid leaves empty, starts at the bottom it passed and
// ends at the typed one; the rules give it its marks at both ends (the sample without its own
// mark at 7.10), and no other mark changes.
class TypedPastBottomTest : public TSampleWindowTest {};

TEST_F(TypedPastBottomTest, TheTypedArticleStartsAtTheBottomPassedWithTheMarksOfItsEnds) {
  const QString source = PathOf(u"sample.xml"_s);
  ASSERT_TRUE(WriteDerivedSample(u"BOREHOLE_K-NET_BED10118000010002.xml"_s, source,
                                 {{u"\t\t<観察記事枠線>\r\n\t\t\t<観察記事枠線_下端深度>7.1</観察記事枠線_下端深度>\r\n\t\t</観察記事枠線>\r\n"_s,
                                   QString()}}));
  auto form = ShowFile(source);
  TAdvStringGrid* g = form->RockSoilEditSheet;
  ClickSheetTab(*form, TabHolding(*form, g));
  const int textCol = LayerColumn(*form, 15);
  const int row = RowOfBottom(*form, u"3.60"_s);
  ASSERT_GE(row, 0);
  ASSERT_GE(textCol, 0);
  ASSERT_FALSE(g->Cells(textCol, row).isEmpty());
  ASSERT_TRUE(Type(*form, g, 1, row, u"7.11"_s));
  ASSERT_TRUE(Type(*form, g, textCol, row, g->Cells(textCol, row) + u"X"_s));
  const QString path = PathOf(u"saved.xml"_s);
  Messages.Clear();  // every question answered いいえ: the save goes on
  ASSERT_TRUE(form->SaveDocumentAs(path));
  const TBoringLogData saved = ReadSaved(path);
  EXPECT_EQ(ArticleRanges(saved), (std::vector<std::string>{"0.00-3.20", "7.10-7.11", "7.11-11.00", "11.80-14.50"}));
  EXPECT_EQ(MarkDepths(saved), (std::vector<std::string>{"3.20", "7.10", "7.11", "11.80", "14.50"}));
}

}  // namespace
