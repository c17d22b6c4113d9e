#pragma once
// How the title block at the head of a log page is filled: the elevation reference and its
// label, the captions of the responsible engineers, era dates and the title text. Stored in
// the layout file as the object "header"; the layout model's ReadHeaderSetting and
// WriteHeaderSetting call ReadJson and WriteJson.

#include <QString>

#include <cstdint>

class TZrJsonObject;

// Elevation reference kinds, stored as "t.p.", "user" and "other".
enum TElevationReferKind : std::int32_t {
  erkTP = 0,     // elevations above T.P.
  erkUser = 1,   // the elevation as set
  erkOther = 2,  // another datum, named by elevation_refer
};

// Captions of the responsible engineer ("chief", "supervisor") and the site agent ("agent",
// "engineer").
enum TChiefCaption : std::int32_t { chcChief = 0, chcSupervisor = 1 };
enum TAgentCaption : std::int32_t { agcAgent = 0, agcEngineer = 1 };

class TLogHeaderSetting {
 public:
  bool show_geodetic_system = true;
  bool show_only_old_japan = true;     // the datum only when it is the old Japanese one
  std::int32_t show_refer = erkUser;   // TElevationReferKind
  QString elevation_refer = QStringLiteral("T.P.");
  std::int32_t elevation_correct = 0;  // T.P. elevation of the datum, metres x 100000
  bool color_mode = true;
  bool gengo = true;                   // survey dates in the Japanese era form
  bool show_self_number = false;
  bool show_elv_equal = true;
  bool show_TP = true;
  std::int32_t chief_name = chcChief;  // TChiefCaption
  std::int32_t agent_name = agcAgent;  // TAgentCaption
  bool other_is_blank = true;
  bool dam_is_only_dam = false;
  bool user_title = false;
  QString title = QStringLiteral("柱状図");

  // Reads the members of "header" over the current values (an absent key keeps its value);
  // the three words are set on every read, an absent or unknown word giving the default.
  // False, changing nothing, without an object. A member of the wrong kind throws the JSON
  // model's exception and leaves the block as it was.
  bool ReadJson(const TZrJsonObject* json);
  // Adds all sixteen members in reading order; false without an object.
  bool WriteJson(TZrJsonObject* json) const;

  bool operator==(const TLogHeaderSetting&) const = default;
};
