// Thumbnails, their lists and sorting, the preview bitmap and the editor's working data.
#include "Drawhachif.h"
#include "Hacheditordata.h"
#include "Hachimages.h"
#include "HachsmithTestSupport.h"
#include "ZrTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList NamesOf(const THachImageList& images) {
  QStringList names;
  for (const THachImagePtr& image : images) names << image->name;
  return names;
}

// A thumbnail's position is its entry's index in the source list and doesn't change when the
// thumbnails are sorted, so this shows which entry ended up in which slot.
std::vector<std::int32_t> PositionsOf(const THachImageList& images) {
  std::vector<std::int32_t> positions;
  for (const THachImagePtr& image : images) positions.push_back(image->position);
  return positions;
}

// The calls a thumbnail of the entry must make: the drawing order of the thumbnails, with the
// marks of the flag (none: no DrawMarks at all).
QStringList ExpectedThumbnailCalls(const TBoringHachData& set, const TBoringHachItem& entry, int markFlag) {
  // The expected side is built by hand on a recording facade of its own, then compared with
  // Render's output as call texts. Line width, scale, cell size and the order of the steps must
  // all match what Render does, so a change there has to be repeated here.
  TRecordingFacade facade;
  TDrawHachIF drawer;
  drawer.Setup(facade.Draw.get(), &set);
  facade.Draw->BeginDraw();
  facade.Draw->SetLineWidth(5);
  drawer.SetHachScale(10.0);
  drawer.DrawHach(entry, TZrRect{0, 0, 6000, 4000}, true, 0);
  if (markFlag >= 0) {
    // Just one flag of the first set is on. The second set stays all off, so any extra calls come
    // from that single mark.
    THachMarkFlags first;
    first[markFlag] = true;
    drawer.DrawMarks(first, THachMarkFlags(), TZrRect{0, 0, 6000, 4000});
  }
  facade.Draw->EndDraw();
  return facade.Recorder->CallTexts();
}

// Goes through THachImage::Render, which finds the entry by its code, so the set must already hold
// that code. The returned texts are the other half of the comparison with ExpectedThumbnailCalls.
QStringList RenderedCalls(TBoringHachData& set, std::int32_t code) {
  TRecordingFacade facade;
  TDrawHachIF drawer;
  drawer.Setup(facade.Draw.get(), &set);
  THachImage image(0, &set.rock, code);
  image.Render(drawer);
  return facade.Recorder->CallTexts();
}

TEST(HachImages, EmptyListGivesNoThumbnails) {
  TBoringHachData set;
  THachImageList images;
  BuildHachImages(images, set, hctRock);
  EXPECT_TRUE(images.IsEmpty());
}

TEST(HachImages, EntriesOfOneCodeShowTheFirstEntry) {
  TBoringHachData set;
  set.rock.push_back(Coloured(Entry(100, u"first"_s, {Crosses()}), 0x00FF00));
  // Both entries have code 100 but different names and patterns. The lookup by code stops at the
  // first match, so the second thumbnail takes the name and picture of the first entry, and only
  // its position, 1, tells them apart.
  set.rock.push_back(Entry(100, u"second"_s, {Drawn(0, 0, 100, {Command(hckHLine, 0)})}));
  THachImageList images;
  BuildHachImages(images, set, hctRock);
  ASSERT_EQ(images.Count(), 2);
  for (const THachImagePtr& image : images) {
    EXPECT_EQ(image->name, u"first"_s);
    EXPECT_EQ(FindHachItem(*image), &set.rock[0]);
  }
  EXPECT_EQ(PositionsOf(images), (std::vector<std::int32_t>{0, 1}));
  const QImage first = PictureOf(*images[0]->metafile);
  EXPECT_TRUE(HasInk(first));
  EXPECT_EQ(PictureOf(*images[1]->metafile), first);
}

TEST(HachImages, ThumbnailOfAMissingCodeIsAnEmptyCell) {
  TBoringHachData set;
  set.rock.push_back(Entry(100, u"sandstone"_s, {Crosses()}));
  THachImage image(3, &set.rock, 999);
  EXPECT_TRUE(image.name.isEmpty());
  // The cell already has its full size of 6000 x 4000 before any Render, even though code 999
  // matches no entry.
  EXPECT_EQ(image.metafile->MMWidth(), 6000);
  EXPECT_EQ(image.metafile->MMHeight(), 4000);
  EXPECT_EQ(FindHachItem(image), nullptr);

  TZrDrawIF draw;
  TDrawHachIF drawer;
  drawer.Setup(&draw, &set);
  image.Render(drawer);
  EXPECT_EQ(image.metafile->MMWidth(), 6000);
  EXPECT_FALSE(HasInk(PictureOf(*image.metafile)));

  // An entry that has gone from its list since the thumbnail was built.
  THachImage gone(0, &set.rock, 100);
  // Clearing destroys the entry but not the vector, so the thumbnail's list pointer stays valid.
  // FindHachItem must search that list again on each call; an entry pointer kept from construction
  // would dangle here.
  set.rock.clear();
  EXPECT_EQ(FindHachItem(gone), nullptr);
  gone.Render(drawer);
  EXPECT_FALSE(HasInk(PictureOf(*gone.metafile)));
}

TEST(HachImages, ThumbnailKeepsItsPictureWhenTheFacadeDrawsTheNext) {
  TBoringHachData set;
  set.rock.push_back(Entry(1, u"lines"_s, {Drawn(0, 0, 100, {Command(hckHLine, 0)})}));
  set.rock.push_back(Entry(2, u"blank"_s, {}));
  TZrDrawIF draw;
  draw.SetPageSize(6000, 4000);
  TDrawHachIF drawer;
  drawer.Setup(&draw, &set);
  THachImage lines(0, &set.rock, 1);
  lines.Render(drawer);
  // This copy is taken before the same facade draws the blank entry. If the thumbnail shared its
  // metafile with the facade, the second Render would wipe the lines and the later comparison
  // would fail.
  const QImage before = PictureOf(*lines.metafile);
  THachImage blank(1, &set.rock, 2);
  blank.Render(drawer);
  EXPECT_TRUE(HasInk(before));
  EXPECT_EQ(PictureOf(*lines.metafile), before);
  EXPECT_FALSE(HasInk(PictureOf(*blank.metafile)));
}

TEST(HachImages, ArrangeValueDrawsItsMarkFlagAndZeroDrawsNone) {
  TBoringHachData set;
  const struct {
    std::int32_t arrange;
    // Values 1 to 4 map to flag 5 - arrange, so 1 gives 4 and 4 gives 1. Value 5 breaks the
    // pattern and gives 10.
    int flag;  // -1: DrawMarks is not called
  } cases[] = {{0, -1}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 10}};
  for (const auto& c : cases) {
    set.rock = {Entry(100, u"clay"_s, {Crosses()})};
    set.rock[0].arrange = c.arrange;
    const QStringList calls = RenderedCalls(set, 100);
    EXPECT_EQ(calls, ExpectedThumbnailCalls(set, set.rock[0], c.flag)) << c.arrange;
    if (c.flag >= 0) {
      // Without this check the equality above would also hold for a mark that draws nothing on
      // either side.
      EXPECT_NE(calls, ExpectedThumbnailCalls(set, set.rock[0], -1)) << c.arrange << ": the mark draws something";
    }
  }
  // A value outside 1 to 5 asks for marks with every flag off, which draws nothing more.
  set.rock[0].arrange = 9;
  EXPECT_EQ(RenderedCalls(set, 100), ExpectedThumbnailCalls(set, set.rock[0], -1));
}

TEST(HachImages, WhiteEntryGetsNoFillAndAColouredOneDoes) {
  TBoringHachData set;
  set.rock.push_back(Coloured(Entry(1, u"white"_s, {Crosses()}), kHachNoColor));
  set.rock.push_back(Coloured(Entry(2, u"green"_s, {Crosses()}), 0x00FF00));
  EXPECT_TRUE(RenderedCalls(set, 1).filter(u"FillRect"_s).isEmpty());
  EXPECT_EQ(RenderedCalls(set, 2).filter(u"FillRect"_s).size(), 1);

  THachBitmapDrawer preview;
  preview.Setup(set, hctRock);
  // (2, 2) lies between the crosses.
  EXPECT_EQ(preview.Draw(set.rock[0]).pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(preview.Draw(set.rock[1]).pixelColor(2, 2), QColor(0, 255, 0));
}

TEST(HachImages, PreviewOfOneHLineShowsInkRowsEveryFiftyPixels) {
  TBoringHachData set;
  const TBoringHachItem entry = Entry(1, u"lines"_s, {Drawn(0, 0, 100, {Command(hckHLine, 0)})});
  THachBitmapDrawer preview;
  preview.Setup(set, hctRock);
  // This is a reference to the drawer's own bitmap, not a copy, so the row checks below must run
  // before the next Draw.
  const QImage& bitmap = preview.Draw(entry);
  ASSERT_EQ(bitmap.size(), QSize(300, 200));
  EXPECT_EQ(bitmap.depth(), 24);
  // Lines every 1000 units (100 x 10.0) are 50 pixels apart. The one at the top lies on the
  // cell's edge, which the drawer's clipper never draws.
  for (int y = 0; y < 200; ++y) {
    // Rounds y to the nearest multiple of 50: 74 gives 50, 75 gives 100. Rows 49 to 51 are
    // therefore left unchecked around the line at 50, while rows near 0 and 200 must stay blank
    // because those two multiples are excluded.
    const int nearest = ((y + 25) / 50) * 50;
    const bool nearLine = std::abs(y - nearest) <= 1 && nearest > 0 && nearest < 200;
    if (!nearLine) {
      EXPECT_FALSE(RowHasInk(bitmap, y)) << "row " << y;
    }
  }
  // A line may land on the row itself or on the one above, so a column counts as inked if either
  // pixel isn't white. All 300 columns must count, which rules out gaps.
  for (int line : {50, 100, 150}) {
    int inked = 0;
    for (int x = 0; x < 300; ++x)
      inked += bitmap.pixelColor(x, line) != QColor(Qt::white) || bitmap.pixelColor(x, line - 1) != QColor(Qt::white);
    EXPECT_EQ(inked, 300) << "line at " << line << " crosses the whole width";
  }

  // The next Draw overwrites the one bitmap.
  const TBoringHachItem blank = Entry(2, u"blank"_s, {});
  EXPECT_EQ(&preview.Draw(blank), &bitmap);
  EXPECT_FALSE(HasInk(bitmap));
}

TEST(HachImages, PreviewFollowsReferencesIntoTheSet) {
  TBoringHachData set;
  set.rock.push_back(Entry(7, u"lines"_s, {Drawn(0, 0, 100, {Command(hckHLine, 0)})}));
  // The edited entry isn't in the set. Only its reference to code 7 is looked up there, through
  // the set passed to Setup.
  const TBoringHachItem edited = Entry(8, u"copy"_s, {Refer(7)});
  THachBitmapDrawer preview;
  preview.Setup(set, hctRock);
  // The left side of || runs first, so Bitmap() returns the picture that Draw has just made.
  EXPECT_TRUE(RowHasInk(preview.Draw(edited), 100) || RowHasInk(preview.Bitmap(), 101));
}

TEST(HachImages, NameSortIsOrdinalAndPositionSortRestoresTheListOrder) {
  TBoringHachData set;
  for (const QString& name : {u"a"_s, u"B"_s, u"Ａ"_s, u"ab"_s, u"A"_s, u"b"_s})
    set.rock.push_back(Entry(static_cast<std::int32_t>(set.rock.size()) + 1, name, {}));
  THachImageList images;
  BuildHachImages(images, set, hctRock);
  images.Sort(THachImageList::smName);
  // Order by code unit: A (0x41), B (0x42), a (0x61), ab, b (0x62), then the full-width letter at
  // U+FF21. A locale-aware comparison would put a next to A.
  EXPECT_EQ(NamesOf(images), (QStringList{u"A"_s, u"B"_s, u"a"_s, u"ab"_s, u"b"_s, u"Ａ"_s}));
  images.Sort(THachImageList::smPosition);
  EXPECT_EQ(PositionsOf(images), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(NamesOf(images), (QStringList{u"a"_s, u"B"_s, u"Ａ"_s, u"ab"_s, u"A"_s, u"b"_s}));
}

TEST(HachImages, CodeSortIsUnsigned) {
  TBoringHachData set;
  // Read as unsigned, -5 is 4294967291, so it sorts after 2000000000.
  for (std::int32_t code : {2000000000, -5, 100, 2000, 0})
    set.rock.push_back(Entry(code, QString::number(code), {}));
  THachImageList images;
  BuildHachImages(images, set, hctRock);
  // Copies the pointer, because a reference to slot 0 would show whatever the sort puts there.
  // Code 2000000000 moves from slot 0 to slot 3.
  const THachImagePtr first = images[0];
  images.Sort(THachImageList::smCode);
  std::vector<std::int32_t> codes;
  for (const THachImagePtr& image : images) codes.push_back(image->code);
  EXPECT_EQ(codes, (std::vector<std::int32_t>{0, 100, 2000, 2000000000, -5}));
  EXPECT_EQ(images[3], first);  // the same thumbnail moved, not a new one
  images.Sort(7);              // not a sort mode: nothing moves
  EXPECT_EQ(images[3], first);
}

TEST(HachImages, BuildTakesTheListOfTheCodeTypeOnly) {
  TBoringHachData set;
  set.rock.push_back(Entry(1, u"rock"_s, {Crosses()}));
  set.form.push_back(Entry(2, u"form"_s, {Crosses()}, hctForm));
  set.mrock.push_back(Entry(3, u"mrock"_s, {Crosses()}, hctMRock));
  set.mform.push_back(Entry(4, u"mform"_s, {Crosses()}, hctMForm));
  const QStringList words{u"rock"_s, u"form"_s, u"mrock"_s, u"mform"_s};
  for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
    THachImageList images;
    BuildHachImages(images, set, type);
    ASSERT_EQ(images.Count(), 1) << type;
    EXPECT_EQ(images[0]->name, words[type - 1]);
    // Thumbnails point at the set's own list, so the set must outlive them.
    EXPECT_EQ(images[0]->list, set.GetList(type));
  }
  THachImageList kept;
  BuildHachImages(kept, set, hctRock);
  // For a type outside 1 to 4 the build leaves the list as it was, without emptying it first.
  for (std::int32_t type : {0, 5, -1}) {
    BuildHachImages(kept, set, type);
    ASSERT_EQ(kept.Count(), 1) << type;
    EXPECT_EQ(kept[0]->name, u"rock"_s);
  }
}

TEST(HachImages, StandardSetGivesAThumbnailWithInkForEveryEntry) {
  TBoringHachData set;
  ASSERT_TRUE(set.LoadFromFile(ZrTestBinDir() + u"/org/Drillsuite/default.vbhach"_s));
  // Indexed by type - 1, in the order rock, form, mrock, mform.
  const int expected[] = {84, 28, 8, 5};
  for (std::int32_t type = hctRock; type <= hctMForm; ++type) {
    THachImageList images;
    BuildHachImages(images, set, type);
    EXPECT_EQ(images.Count(), expected[type - 1]) << type;
    for (const THachImagePtr& image : images)
      EXPECT_TRUE(HasInk(PictureOf(*image->metafile))) << type << " " << image->code << " " << image->name.toStdString();
  }
}

TEST(HachEditorData, ClearWorkDataEmptiesTheSetAndThumbnailsButKeepsTheMakerId) {
  // The working set and its thumbnails are globals, so what one test leaves in them is visible to
  // the next in the same process.
  WorkHachData.maker_id = 4;
  WorkHachData.rock = {Entry(1, u"a"_s, {Crosses()})};
  WorkHachData.mform = {Entry(2, u"b"_s, {Crosses()}, hctMForm)};
  BuildHachImages(WorkHachImages[0], WorkHachData, hctRock);
  BuildHachImages(WorkHachImages[3], WorkHachData, hctMForm);
  // Type 4 belongs to index 3. Any caller passing an unchecked type must be ready for null, as
  // type 5 shows.
  EXPECT_EQ(WorkHachImagesOf(hctMForm), &WorkHachImages[3]);
  EXPECT_EQ(WorkHachImagesOf(5), nullptr);
  ClearWorkData();
  EXPECT_EQ(WorkHachData.maker_id, 4);
  EXPECT_TRUE(WorkHachData.rock.empty());
  EXPECT_TRUE(WorkHachData.mform.empty());
  for (const THachImageList& images : WorkHachImages) EXPECT_TRUE(images.IsEmpty());
}

}  // namespace
