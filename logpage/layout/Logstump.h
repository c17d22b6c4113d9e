#pragma once
// The print stamps of a layout: short texts such as "速報" or "部外秘" that printing puts at the
// top right corner of each sheet. Stored in the layout file as the object "stump_list".

#include <QList>
#include <QString>

#include <cstdint>

class TZrJsonObject;

// One stamp. The two characters "\n" (a backslash and the letter n) inside Text mark its line
// breaks; the stored text holds no line feed.
class TLogStump {
 public:
  TLogStump() = default;
  TLogStump(const QString& text, std::int32_t color, bool flame, int point)
      : Text(text), Color(color), Flame(flame), Point(point) {}

  QString Text;
  std::int32_t Color = 0;  // TColor of the text and the frame
  bool Flame = false;      // a frame around the text
  int Point = 12;          // type size in points

  bool operator==(const TLogStump&) const = default;
};

class TLogStumpSetting {
 public:
  // Not in use, the three standard stamps, none selected.
  TLogStumpSetting();

  bool Use = false;
  QList<TLogStump> Stumps;
  // Index into Stumps, -1 for none. Not checked against the list: test it before use.
  int LastSelect = -1;

  // Without an object nothing changes and the result is true. Otherwise "use", then the stamps
  // of "stumps" replace the list (none when the array is absent), then "last_select". A member
  // of "stumps" that is no object ends the reading with false: "use" and the stamps before it
  // are taken, "last_select" keeps its value. A member of the wrong kind throws the JSON
  // model's exception and leaves the setting as it was.
  bool ReadJson(const TZrJsonObject* json);
  // "use", "stumps" (each "text", "color", "flame", "point") and "last_select"; false without
  // an object.
  bool WriteJson(TZrJsonObject* json) const;
  // Removes the stamp at the index (an index outside the list changes nothing); the selection
  // follows the selected stamp and is -1 when that one goes.
  void DeleteStump(int index);
  // Removes every stamp with an empty text; the selection follows as for DeleteStump.
  void RemoveEmptyStumps();

  bool operator==(const TLogStumpSetting&) const = default;
};
