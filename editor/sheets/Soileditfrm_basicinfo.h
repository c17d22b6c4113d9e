#pragma once
// The basic information page ("基本情報"): the borehole's header in edit and combo boxes, set up
// for the target version and ministry, loaded from a copy of the header and stored back into it.

#include "Basictabstoredata.h"
#include "Boringloginfo.h"
#include "Engineerdata.h"

#include <QString>

class QComboBox;
class QObject;

namespace soil_edit_form_basic_info {

// The page's store: a whole copy of the header, so fields the page does not show pass through.
class TBasicInfoData : public TBasicTabStoreData {
 public:
  void Clear() override;
  TBoringLogInfo Info;
};

// --- the code rules: the item a stored code selects and the code an item stores ---
// `item` is the selected index (-1 for none), `count` the number of items the set-up put into
// the box, `version` the target version times 100, `agency` 2, 3 or -1.
int PurposeItem(const TaInt& code, int version, int agency, int count);
// Any agency but MAFF counts by the land ministry's rule over the list shown.
TaInt PurposeCode(int item, int version, int agency, int count);
int TargetItem(const TaInt& code, int version, int count);
TaInt TargetCode(int item, int version, int agency, int count);
// -1 for none; `clearText` tells that the box text is emptied as well.
int GeodeticItem(int code, int version, int agency, bool& clearText);
int GeodeticCode(int item, int version, int agency);
int AcquisitionItem(int code, int count);
int AcquisitionCode(int item, int count);
int AccuracyItem(int code);
int AccuracyCode(int item);
int HammerDropItem(int code);
int HammerDropCode(int item);
int NValueRecorderItem(int code);
int NValueRecorderCode(int item);
int DrillingMethodItem(int code);
int DrillingMethodCode(int item);
int ScaffoldItem(int code);
int ScaffoldCode(int item, bool portAuthority);

// The integer of a box text: its decimal integer, the unset mark for an empty or bad text.
std::int32_t IntOfText(const QString& text);

// Write-back of one registration number into an engineer entry with that name: the management
// number (chief engineer, site agent, core appraiser), the field number (boring chief) and the
// geological information manager's number. `changed` is raised when the entry changed.
void UpdateEngineerManagementNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed);
void UpdateEngineerFieldNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed);
void UpdateEngineerInfoManagerNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed);

}  // namespace soil_edit_form_basic_info

// The program-wide store of the page.
soil_edit_form_basic_info::TBasicInfoData& BasicInfoStore();

// A combo box's trimmed text added to its items when no item equals it; `text` gets the
// trimmed text. False for a control that is no combo box, an empty text (then `text` is left
// alone) or a text an item already holds.
bool AddComboTextToItems(QObject* control, QString& text);
