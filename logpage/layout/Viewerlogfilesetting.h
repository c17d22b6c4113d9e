#pragma once
// The borehole files a layout was used with and, per file, a copy of its groundwater readings
// in which the user chose the readings to draw. Stored in the layout file as the object
// "log_files", read last, with the layout file's folder: a file that is no longer at its
// stored path is looked for by its name beside the layout.

#include "Dailyrecorddata.h"

#include <QString>
#include <QStringList>

#include <vector>

class TZrJsonObject;

using TDateWaterInfoList = std::vector<TDateWaterInfo>;

// The stored readings of one document, sorted by date text.
class TWaterLevelCopyList {
 public:
  QString name;                    // the document's name; set by Merge, never stored
  TDateWaterInfoList water_levels;

  // Takes the document's current readings: a stored reading with a partner in them (same
  // date, same state code and, for state 9, the same state text; each partner taken once)
  // takes its depth, code and code text and keeps its draw flag; a stored reading without
  // one is dropped; a current reading left over is appended to be drawn. Then sorted by date
  // text, readings of one date in their order.
  void Merge(const QString& name, const TDateWaterInfoList& current);

  bool operator==(const TWaterLevelCopyList&) const;
};

class TViewerLogFileSetting {
 public:
  QStringList files;                                  // full paths of the layout's data files
  std::vector<TWaterLevelCopyList> water_level_copies;  // entry i belongs to file i; may be shorter
  bool selected_water_level = false;                  // draw only the readings chosen
  TWaterLevelCopyList current;                        // the document without a file entry; never stored

  // The files of "files" with their stored lists: an empty "file_name" is skipped with its
  // list, a path that is no file is replaced by the file of its name in layoutFolder, a file
  // found in neither place is dropped with its list. "selected_water_level" over the current
  // value; "current" is not touched. False, changing nothing, without an object, without a
  // "files" array or with a member of "files" that is no object. A member of the wrong kind
  // throws the JSON model's exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json, const QString& layoutFolder);
  // "files", "water_level_copies" (arrays, also when empty), "selected_water_level"; the
  // list names and "current" are not written. False without an object.
  bool WriteJson(TZrJsonObject* json) const;
  // Appends a data file.
  void AddFile(const QString& path);
  // Merges a document's readings into the stored list of file index (-1: into "current"),
  // appending empty lists up to that index; an index outside -1 .. files-1 does nothing.
  void SetWaterLevels(int index, const QString& name, const TDateWaterInfoList& waterLevels);

  bool operator==(const TViewerLogFileSetting&) const = default;
};

// The "water_level_copies" array of a layout or setting file: one list per object member (a
// member of another kind is skipped, its readings each from an object of "water_levels"); none
// without the array. A member of the wrong kind throws the JSON model's exception.
std::vector<TWaterLevelCopyList> ReadWaterLevelCopies(const TZrJsonObject& json);
// Adds the array "water_level_copies" (also when empty): one object per list with its array
// "water_levels"; the list names are not written.
void WriteWaterLevelCopies(TZrJsonObject& json, const std::vector<TWaterLevelCopyList>& copies);

// The file-name part of a stored path, after its last "/" or "\" (layouts written on Windows
// hold "C:\調査\BOR-1.xml").
QString LogFileNamePart(const QString& path);
