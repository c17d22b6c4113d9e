// The element reader's lookups by name give the children the parent's own FindFirst and FindNext
// give, for parents of few children (scanned) and of many (indexed), whatever the order of the
// calls and of the children.
#include "Boriohelper.h"
#include "Zrxmldata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The reader's lookups written over the parent's own scans, as a reference.
class TScanningReader {
 public:
  explicit TScanningReader(TZrXmlNode* parent) : FParent(parent) { FParent->ResetIteration(); }
  TZrXmlNode* Next() {
    if (!FFound) {
      FFound = true;
      return FCurrent;
    }
    return FCurrent = FParent->NextChild();
  }
  bool Find(const QString& name) { return Take(FParent->FindFirst(name), name, true); }
  bool FindNext(const QString& name) {
    return Take((FRestart || name != FMatched) ? FParent->FindFirst(name) : FParent->FindNext(), name, false);
  }
  TZrXmlNode* Current() const { return FCurrent; }

 private:
  bool Take(TZrXmlNode* found, const QString& name, bool restart) {
    if (found != nullptr) {
      FCurrent = found;
      FMatched = name;
    }
    FFound = found != nullptr;
    FRestart = restart;
    return FFound;
  }
  TZrXmlNode* FParent;
  TZrXmlNode* FCurrent = nullptr;
  bool FFound = true;
  bool FRestart = true;
  QString FMatched;
};

}  // namespace

TEST(BorElementIndex, LookupsGiveTheChildrenTheParentsScansGive) {
  const QString names[] = {u"深度"_s, u"N値"_s, u"打撃回数"_s, u"貫入量"_s, u"備考"_s};
  std::mt19937 random(66);
  for (int round = 0; round < 400; ++round) {
    // Two equal parents: one read by the reader, one by the reference.
    TZrXmlNode document;
    TZrXmlNode* ours = document.AddChild(u"a"_s);
    TZrXmlNode* theirs = document.AddChild(u"b"_s);
    const int count = 1 + int(random() % 40);
    for (int i = 0; i < count; ++i) {
      const QString& name = names[random() % (round % 2 ? 2 : 5)];
      ours->AddChild(name)->Text = QString::number(i);
      theirs->AddChild(name)->Text = QString::number(i);
    }
    TBorElementReader reader(ours);
    TScanningReader reference(theirs);
    for (int step = 0; step < 60; ++step) {
      const QString name = random() % 8 == 0 ? u"無い名前"_s : names[random() % 5];
      bool a = true, b = true;
      switch (random() % 4) {
        case 0: a = reader.Find(name); b = reference.Find(name); break;
        case 1: reader.Next(); reference.Next(); break;
        default: a = reader.FindNext(name); b = reference.FindNext(name); break;
      }
      ASSERT_EQ(a, b) << "round " << round << " step " << step;
      const QString got = reader.Current() ? reader.Current()->Text : u"-"_s;
      const QString want = reference.Current() ? reference.Current()->Text : u"-"_s;
      ASSERT_EQ(got, want) << "round " << round << " step " << step;
      ASSERT_EQ(ours->IterationIndex(), theirs->IterationIndex()) << "round " << round << " step " << step;
    }
    // The parent's own iteration goes on from where the lookups left it.
    for (int i = 0; i < 3; ++i) {
      TZrXmlNode* x = ours->NextChild();
      TZrXmlNode* y = theirs->NextChild();
      ASSERT_EQ(x ? x->Text : u"-"_s, y ? y->Text : u"-"_s);
    }
  }
}

// Parents of hundreds of children, looked up through the reader's name index, with series of
// FindNext that run to the end of their name: every step must give the child and leave the
// parent's iteration where the reference reader over the parent's own scans does.
TEST(BorElementReader, LongSeriesOverManyChildrenMatchThePlainLookups) {
  const QString names[] = {u"下端深度"_s, u"打撃回数"_s, u"貫入量"_s, u"備考"_s, u"なし"_s};
  std::uint32_t seed = 12345u;
  auto random = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  auto text = [](const TZrXmlNode* node) { return node != nullptr ? node->Text : u"-"_s; };
  for (const int count : {5, 40, 300}) {
    TZrXmlNode document;
    TZrXmlNode* parent = document.AddChild(u"p"_s);
    TZrXmlNode* twin = document.AddChild(u"p"_s);
    for (int i = 0; i < count; ++i) {
      const QString& name = names[random(4)];
      parent->AddChild(name)->Text = QString::number(i);
      twin->AddChild(name)->Text = QString::number(i);
    }
    TBorElementReader reader(parent);
    TScanningReader plain(twin);
    std::uint32_t last = 0;
    for (int step = 0; step < 5000; ++step) {
      SCOPED_TRACE((QString::number(count) + u'/' + QString::number(step)).toStdString());
      // Mostly the name of the step before, so that series run to their ends.
      if (random(10) < 2) last = random(5);
      const QString& name = names[last];
      switch (random(6)) {
        case 0: ASSERT_EQ(reader.Find(name), plain.Find(name)); break;
        case 1: ASSERT_EQ(text(reader.Next()), text(plain.Next())); break;
        default: ASSERT_EQ(reader.FindNext(name), plain.FindNext(name)); break;
      }
      ASSERT_EQ(text(reader.Current()), text(plain.Current()));
      ASSERT_EQ(parent->IterationIndex(), twin->IterationIndex());
    }
  }
}

// The room a section reserves: the children from the current one on that bear its name, for a
// scanned and an indexed parent, wherever the current one stands.
TEST(BorElementIndex, CountsTheChildrenOfTheCurrentNameFromTheCurrentOneOn) {
  std::mt19937 random(73);
  for (const int count : {7, 60}) {
    SCOPED_TRACE(count);
    TZrXmlNode document;
    TZrXmlNode* parent = document.AddChild(u"p"_s);
    std::vector<int> kinds;
    for (int i = 0; i < count; ++i) {
      kinds.push_back(int(random() % 3));
      parent->AddChild(kinds.back() == 0 ? u"標準貫入試験"_s : kinds.back() == 1 ? u"色調"_s : u"備考"_s);
    }
    TBorElementReader reader(parent);
    EXPECT_EQ(reader.CountSameFromCurrent(), 0u);  // nothing chosen yet
    int seen = 0;
    const int total = int(std::count(kinds.begin(), kinds.end(), 0));
    while (reader.FindNext(u"標準貫入試験"_s)) {
      EXPECT_EQ(reader.CountSameFromCurrent(), std::size_t(total - seen));
      ++seen;
    }
    EXPECT_EQ(seen, total);
  }
}
