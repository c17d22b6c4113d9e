#pragma once
// The column painter: paints the soil and rock column of a log layer by layer. For every layer
// it finds the hatch entry of the layer's classification through the hatch corrections, fills
// the layer's cell (or its two half cells for alternating and mixed layers) and adds the
// admixture marks and weathering lines that the layer's codes and name call for.
//
// Coordinates are paper units of 0.01 mm in the column's own frame: x 0 is the column's left
// edge, y a depth value divided by the depth divisor (integer division). The caller places the
// column on the page through the facade's origin.
//
// The name analysis (admixtures written with 質 go to the first mark set, those written with
// 混/まじり to the second; weathering degree; pumice; tuffaceous) is part of this unit.

#include "Drawhachif.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

class TDepth;
class THachCorrection;
class TRockClassEntry;
class TRockSoil;
class TZrDrawIF;

class TBorHachIF {
 public:
  TBorHachIF();
  ~TBorHachIF();
  TBorHachIF(const TBorHachIF&) = delete;
  TBorHachIF& operator=(const TBorHachIF&) = delete;

  // The drawer gets the facade and the correction's hatch set; the correction is kept (not
  // owned). Must come before any drawing.
  void Setup(TZrDrawIF* draw, THachCorrection* correction);
  void SetHachScale(double scale);
  // A divisor of 0 or less is refused (the previous one stays).
  void SetDepthDivisor(std::int32_t divisor);
  void SetPercent(std::int32_t percent);
  void SetPriority(const std::vector<std::int32_t>& priority) { FPriority = priority; }
  void SetExpandDecoration(bool on) { FExpandDecoration = on; }
  void SetTuffeciousByTuffClay(bool on) { FTuffeciousByTuffClay = on; }
  void SetWeatherLineType(std::int32_t type);
  void SetHachColor(bool on) { FHachColor = on; }
  // Full cell 0..w, left half 0..w/2, right half w/2..w; tops and bottoms stay.
  void SetColumnWidth(std::int32_t width);

  void ClearRanges();
  void AddRange(std::int32_t kind, const TDepth& top, const TDepth& bottom);
  // The layer's cells from top to bottom; false when nothing or not everything was drawn (no
  // rock-class list, an unknown list kind, a list without the entries asked for, a depth
  // without a value, or no Setup).
  bool DrawLayer(const TRockSoil& layer, const TDepth& top, const TDepth& bottom, std::int32_t color);
  // One cell; the rectangle is one of FullRect, LeftHalf, RightHalf.
  bool DrawCell(const TRockClassEntry& entry, const QString& name, const TZrRect& rect, std::int32_t color);
  void DrawRanges();

  // --- name analysis ---
  // Both sets cleared, then filled from `arrange`, the rock code and (with expand_decoration)
  // the name.
  void AnalyzeAdmixtures(std::int32_t arrange, const TRockClassEntry& entry, const QString& name,
                         THachMarkFlags& first, THachMarkFlags& second) const;
  // 0 none, 1 weathered, 2 weak or light, 3 middle, 4 heavy or strong.
  void GetWeatheringKind(const TRockClassEntry& entry, const QString& name, std::int32_t& kind) const;
  void HasPumice(const TRockClassEntry& entry, const QString& name, bool& flag) const;
  void IsTuffaceous(const TRockClassEntry& entry, const QString& name, bool& flag) const;

  const TZrRect& FullRect() const { return FFullRect; }
  const TZrRect& LeftHalf() const { return FLeftHalf; }
  const TZrRect& RightHalf() const { return FRightHalf; }
  std::int32_t GetColumnWidth() const { return FColumnWidth; }
  std::int32_t GetDepthDivisor() const { return FDepthDivisor; }
  const std::vector<std::int32_t>& GetPriority() const { return FPriority; }
  TDrawHachIF& Drawer() const { return *FDrawer; }

 private:
  bool DrawFillSplit(const TRockClassEntry& entry, const QString& name, std::int32_t color);

  std::shared_ptr<TDrawHachIF> FDrawer;
  std::int32_t FColumnWidth = 600;
  TZrRect FFullRect;
  TZrRect FRightHalf;
  TZrRect FLeftHalf;
  std::int32_t FDepthDivisor = 100;
  bool FHachColor = false;
  std::vector<std::int32_t> FPriority{1, 3, 2, 4};
  bool FExpandDecoration = false;
  bool FTuffeciousByTuffClay = false;
  THachCorrection* FCorrection = nullptr;
  TZrDrawIF* FDraw = nullptr;
};

// The name's parts for the two halves of an alternating or mixed layer: split at any of
// "・･-,，、"; the first part is the text before the first separator (the whole name when
// there is none), the second the text up to the second separator or the end (empty without a
// separator).
void SplitHachLayerName(const QString& name, QString& firstPart, QString& secondPart);

// Sets flags[index] (indexes 0 to 8) when the text ends with the word, then marks the chain of
// admixture words written together in front of it, from the end backwards (砂礫: gravel, then
// sand). False when the text does not end with the word.
bool MarkTrailingWord(QStringView text, THachMarkFlags& flags, int index, QStringView word);
// MarkTrailingWord with the word, else (when it does not end the text) with the second word.
void MarkTrailingWordPair(QStringView text, THachMarkFlags& flags, int index, QStringView word,
                          QStringView secondWord);
