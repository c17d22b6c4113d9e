#pragma once
// The boxed title block at the head of every log page: the form (rules, labels, log title),
// the header values in their boxes, the reference-number box, blanking of personal and project
// fields, and the place of the log area below it. The items are built once, from the tables in
// Titleblock.cpp, and moved to the page width of each page as it is drawn.

#include "ZrDrawBase.h"

#include <QString>

class TBoringLogData;
class TDrawLog;
class TZrDrawIF;

struct TZrPoint {
  int x = 0;
  int y = 0;
};

// No class here has a virtual destructor: the items live for the whole run and are never
// deleted through a base pointer.
class TZrBasicHeaderData {
 public:
  TZrBasicHeaderData(TZrPoint pos1, TZrPoint pos2, int kindMask)
      : Pos1(pos1), Pos2(pos2), KindFilter(kindMask != 0), KindMask(kindMask) {}
  // Moves the item to page size 1 (210 mm) or 2 (297 mm).
  virtual void SelectPageSize(int pageSize) = 0;
  // Whether the item belongs to the log kind (one bit of the layout's log_type).
  bool IsShown(int kind) const { return !KindFilter || (KindMask & kind) != 0; }

  TZrPoint Pos1;
  TZrPoint Pos2;
  TZrPoint Pos;
  bool KindFilter;
  int KindMask;

 protected:
  TZrBasicHeaderData(const TZrBasicHeaderData&) = default;
  ~TZrBasicHeaderData() = default;
};

// A value box.
class TZrTextData : public TZrBasicHeaderData {
 public:
  TZrTextData(int kindMask, TZrPoint pos1, int width1, TZrPoint pos2, int width2, int align)
      : TZrBasicHeaderData(pos1, pos2, kindMask), Width1(width1), Width2(width2), Align(align) {}
  // Page size 1 or 2 sets Pos and Width; any other size sets Pos to (0, 0) only.
  void SelectPageSize(int pageSize) override;

  int Width1;
  int Width2;
  int Align;
  int Width = 0;
};

// A fixed label; Text, when not empty, replaces the table text of TextId.
class TZrLabelData : public TZrTextData {
 public:
  TZrLabelData(int textId, int kindMask, TZrPoint pos1, int width1, TZrPoint pos2, int width2,
               int align)
      : TZrTextData(kindMask, pos1, width1, pos2, width2, align), TextId(textId) {}

  int TextId;
  QString Text;
};

// A straight line from Pos to End.
class TZrLineData : public TZrBasicHeaderData {
 public:
  TZrLineData(int kindMask, TZrPoint pos1, TZrPoint end1, TZrPoint pos2, TZrPoint end2)
      : TZrBasicHeaderData(pos1, pos2, kindMask), End1(end1), End2(end2) {}
  // Page size 1 or 2 sets Pos and End; any other size sets both to (0, 0).
  void SelectPageSize(int pageSize) override;

  TZrPoint End1;
  TZrPoint End2;
  TZrPoint End;
};

class TZrVLineData : public TZrLineData {
 public:
  using TZrLineData::TZrLineData;
};
class TZrHLineData : public TZrLineData {
 public:
  using TZrLineData::TZrLineData;
};

// The items, built at program start: H0..H9, V0..V26, L0..L59, T0..T31.
TZrHLineData& TitleHLine(int i);
TZrVLineData& TitleVLine(int i);
TZrLabelData& TitleLabel(int i);
TZrTextData& TitleValue(int i);

// False, moving nothing, unless the page size is 1 or 2.
bool SelectLinesAndLabels(int pageSize);
bool SelectValueItems(int pageSize);

void DrawLineItem(TZrDrawIF& facade, const TZrLineData& item, int kind);
// Nothing for an item not shown or an empty text. A hidden value is drawn in hide mode 0,
// blacked out in mode 2 and left out otherwise.
void DrawTextItem(TZrDrawIF& facade, const QString& text, const TZrTextData& item, int kind,
                  int hideMode, bool hidden, int fontPt);
// The black bar over the area a value of fontPt points takes.
void FillTextArea(TZrDrawIF& facade, const TZrTextData& item, int fontPt);
// A group of labels; the main group (from L5) shows the one-line chief label in Japanese with
// the default wording and the two-line pair otherwise.
void DrawLabelItems(TZrDrawIF& facade, const TZrLabelData* items, int count, int kind);

// The form and the gauge outlines; false, drawing nothing, unless the page size is 1 or 2.
bool DrawTitleFrame(TZrDrawIF& facade, int pageSize, int kind, const TBoringLogData* doc,
                    bool userTitle, const QString& title);
// The whole title block of one page; the facade origin is left at the title block's origin.
void DrawTitleBlock(TDrawLog& log, const TBoringLogData* doc);

// The purpose and target names of their codes; 99 gives "other" unless otherIsBlank.
QString PurposeText(int code, bool otherIsBlank);
QString TargetText(int code, bool otherIsBlank);
// The survey period: era dates or "yyyy年m月d日" joined by "～" in Japanese output, the stored
// texts joined by "  -  " otherwise. An empty date stays empty; one that is no date is written
// as stored.
QString PeriodText(const QString& start, const QString& end, bool useEra);
