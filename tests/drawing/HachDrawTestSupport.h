/*
 * Records the calls a hatch drawer makes and builds its input in single expressions. Drawing goes
 * through the facade in TRecordedDraw into the recorder, whose calls a test then reads back as
 * texts or counts. Commands go into a pattern, patterns into an entry, and rock-class entries into
 * a layer. The builders return fresh values and share no state; fields they do not set keep the
 * defaults of their types.
 */
#pragma once
// Small builders for the hatch drawer tests: a facade over the recording back end, patterns,
// commands, entries and layers.

#include "Boringhachdata.h"
#include "Rocksoil.h"
#include "ZrDrawIF.h"
#include "ZrDrawRecorder.h"

#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

// A facade whose back end records every call.
struct TRecordedDraw {
  TRecordedDraw() {
    auto recorder = std::make_unique<TZrDrawRecorder>();
    // The plain pointer is taken before the move, which leaves recorder empty.
    Recorder = recorder.get();
    Draw = std::make_unique<TZrDrawIF>(std::move(recorder), 1);
  }
  QStringList Texts(const QStringList& only = {}) const { return Recorder->CallTexts(only); }
  int Count(const QString& name) const {
    int count = 0;
    for (const TZrDrawCall& call : Recorder->Calls()) count += call.Name == name ? 1 : 0;
    return count;
  }
  // Not owned: the recorder was handed over to the facade in Draw, so use this pointer only while
  // Draw lives.
  TZrDrawRecorder* Recorder = nullptr;
  std::unique_ptr<TZrDrawIF> Draw;
};

inline THachCommand HMove(int x, int y) {
  THachCommand c(hckMove);
  c.SetX(x);
  c.SetY(y);
  return c;
}
inline THachCommand HLineTo(int x, int y) {
  THachCommand c(hckLine);
  c.SetX(x);
  c.SetY(y);
  return c;
}
inline THachCommand HCircle(int x, int y, int radius, bool fill = false) {
  THachCommand c(hckCircle);
  c.SetX(x);
  c.SetY(y);
  // The radius travels in the size field.
  c.SetSize(radius);
  c.SetFill(fill);
  return c;
}
inline THachCommand HShape(std::int32_t kind, int x, int y, int width, int height, bool fill = false) {
  THachCommand c(kind);
  c.SetX(x);
  c.SetY(y);
  c.SetWidth(width);
  c.SetHeight(height);
  c.SetFill(fill);
  return c;
}
inline THachCommand HInset(std::int32_t kind, int d) {
  THachCommand c(kind);
  c.SetD(d);
  return c;
}
inline THachCommand HSLine(int dx, int dy, int slant) {
  THachCommand c(hckSLine);
  c.SetDx(dx);
  c.SetDy(dy);
  c.SetSlant(slant);
  return c;
}

inline THachPattern HPattern(int offsetX, int offsetY, int moveX, int moveY, int slide,
                             std::initializer_list<THachCommand> commands) {
  THachPattern p;
  p.offsetX = offsetX;
  p.offsetY = offsetY;
  p.moveX = moveX;
  p.moveY = moveY;
  p.slide = slide;
  for (const THachCommand& c : commands) p.AddCommand(c);
  return p;
}

// A reference carries the code of another entry in place of commands of its own.
inline THachPattern HRefer(std::int32_t code) {
  THachPattern p;
  p.isRefer = true;
  p.refer = code;
  return p;
}

// No colour is set, so a test that needs one fills in hasColor and color itself.
inline TBoringHachItem HEntry(std::int32_t codeType, std::int32_t code, std::initializer_list<THachPattern> patterns = {},
                              const QString& name = QString()) {
  TBoringHachItem item;
  item.code_type = codeType;
  item.code = code;
  item.name = name;
  for (const THachPattern& p : patterns) item.patterns.push_back(p);
  return item;
}

// A rock-class entry with the given codes (0x80000008 = unset).
inline TRockClassEntry HClass(std::int32_t rock, std::int32_t form = static_cast<std::int32_t>(0x80000008),
                              std::int32_t mrock = static_cast<std::int32_t>(0x80000008),
                              std::int32_t mform = static_cast<std::int32_t>(0x80000008)) {
  TRockClassEntry entry;
  entry.Rock = rock;
  entry.RockForm = form;
  entry.MetamorphicRock = mrock;
  entry.MetamorphicRockForm = mform;
  return entry;
}

// The value does not fit a signed 32-bit integer, so the cast wraps it to -2147483640. HClass
// above spells it out because this constant is declared after it.
inline constexpr std::int32_t kUnset = static_cast<std::int32_t>(0x80000008);

// A layer with one rock-class list of the kind and entries.
inline TRockSoil HLayer(const QString& name, int kind, std::initializer_list<TRockClassEntry> entries) {
  // The layer gets its list even when there are no entries, unlike a plain TRockSoil, which has
  // none.
  TRockSoil layer;
  layer.Name = name;
  TRockClassList list;
  list.Kind = kind;
  for (const TRockClassEntry& entry : entries) list.AddEntry(entry);
  layer.AddRockClassList(list);
  return layer;
}
