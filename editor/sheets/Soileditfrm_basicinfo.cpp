// The basic information page: its boxes, the set-up by target version and ministry, the code
// rules of the coded boxes, the load of the header into the boxes and the store back, the
// automatic total length and the write-back of the agency and engineer lists.

#include "Soileditfrm_basicinfo.h"

#include "AgencySelectDlg2.h"
#include "Boringcombolist.h"
#include "Cellvalidate.h"
#include "Masterlistedit.h"
#include "Soileditfrm.h"
#include "Soileditfrm_datedrillinginfosheet.h"
#include "Varenadvstringgridundo.h"
#include "Varennumutil.h"
#include "ZrImeMode.h"
#include "ZrMessage.h"
#include "ZrSelectDateDlg.h"
#include "ZrAdvStringGrid.h"
#include "ZrControlTag.h"
#include "Zrerror.h"
#include "Zrgengo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace soil_edit_form_basic_info;

// ---------------------------------------------------------------------------------------------
// the store and the code rules

void TBasicInfoData::Clear() { Info = TBoringLogInfo(); }

// A single store for the whole process, built on the first call. InitBasicInfoPage empties it,
// LoadBasicInfoPage copies a header into it, StoreBasicInfoPage overwrites that header from the
// boxes and CollectBasicInfo hands it out. It therefore holds one borehole at a time, and loading
// another replaces what was there.
TBasicInfoData& BasicInfoStore() {
  static TBasicInfoData store;
  return store;
}

namespace soil_edit_form_basic_info {

namespace {
constexpr int kMaff = kAgencyMoA;
bool IsMaff(int agency) { return agency == kMaff; }
}  // namespace

// Turns a stored purpose code into a row of the objectives list, with -1 for no selection. It
// needs the row count because "other" is the last row whatever the list's length. For the
// agriculture ministry from 2.00 the codes start at 51: 53 becomes 3 and then row 2.
int PurposeItem(const TaInt& code, int version, int agency, int count) {
  if (code.IsNoValue()) return -1;
  int c = code.GetValue();
  if (c == 99) return count - 1;
  if (IsMaff(agency)) {
    if (version >= 200) c -= 50;
    return c >= 0 && c < count ? c - 1 : -1;
  }
  // Below 4.00 the code 18 means "other", so it goes to the last row. From 4.00 the codes above 18
  // move down by one because no row stands for 18: code 19 becomes 18 and then row 17, the row
  // that PurposeCode turns back into 19.
  if (version < 400 && c == 18) return count - 1;
  if (version >= 400 && c > 18) --c;
  return c >= 1 && c <= count ? c - 1 : -1;
}

// The way back from row to code. With the 4.00 land ministry list, row 16 gives 17 and row 17
// gives 19, stepping over 18. The agriculture ministry's rows count from 51, so row 2 gives 53. No
// selection gives an unset value rather than a number.
TaInt PurposeCode(int item, int version, int agency, int count) {
  if (item < 0) return TaInt();
  // Below 4.00 the land ministry's "other" is 18: a public file reads 99 as the agriculture
  // ministry's, and the header check allows 99 only from 4.00.
  if (item == count - 1) return TaInt(!IsMaff(agency) && version < 400 ? 18 : 99);
  if (IsMaff(agency)) return TaInt(item + 51);
  return TaInt(version >= 400 && item >= 17 ? item + 2 : item + 1);
}

int TargetItem(const TaInt& code, int version, int count) {
  Q_UNUSED(version);
  if (code.IsNoValue()) return -1;
  int c = code.GetValue();
  // Both "other" codes, 21 and 99, land on the last row whatever the version. TargetCode can write
  // only one of them for a given version and agency, so StoreBasicInfoPage goes through
  // KeptOrStored to give back the one that was loaded.
  if (c == 21 || c == 99) return count - 1;
  // Codes above 21 close the gap left by 21: code 22 becomes 21 and then row 20, matching the item
  // + 2 in TargetCode.
  if (c > 21) --c;
  return c >= 1 && c <= count ? c - 1 : -1;
}

TaInt TargetCode(int item, int version, int agency, int count) {
  if (item < 0) return TaInt();
  // Below 4.00 the land ministry's "other" is 21, which the header check allows there.
  if (item == count - 1) return TaInt(!IsMaff(agency) && version < 400 ? 21 : 99);
  // From 4.00 the rows from 20 on skip code 21, so row 19 gives 20 and row 20 gives 22. Below 4.00
  // the code is the row plus one.
  return TaInt(version >= 400 && item >= 20 ? item + 2 : item + 1);
}

// Maps a geodetic code to its row. The agriculture ministry's 3.00 list is read as a single row
// that stands for code 1; elsewhere codes 0 to 2 are their own rows. clearText is raised only for
// a code outside 0 to 2 in the general case, and tells the caller to empty the box's text as well.
int GeodeticItem(int code, int version, int agency, bool& clearText) {
  clearText = false;
  if (IsMaff(agency) && version == 300) return code == 1 ? 0 : -1;
  if (code >= 0 && code <= 2) return code;
  clearText = true;
  return -1;
}

// Rows after the third become 99, a code that GeodeticItem has no row for. A loaded 99 therefore
// shows as no selection, and it survives a store through Untouched rather than through this
// function.
int GeodeticCode(int item, int version, int agency) {
  if (IsMaff(agency) && version == 300) return item == 0 ? 1 : -1;
  if (item < 0) return -1;
  return item <= 2 ? item : 99;
}

// Codes count from 1 and rows from 0, so code 2 is row 1. Code 9 is tied to the last row, wherever
// the list for the version ends. Codes that fit no row give -1.
int AcquisitionItem(int code, int count) {
  if (code == 9) return count - 1;
  if (code == -1) return -1;
  return code - 1 >= 0 && code - 1 < count ? code - 1 : -1;
}

// The last row is tested first, so in a list of three rows the third gives 9 and not 3. In a
// longer list rows 0 to 2 give 1 to 3, and later rows give 9.
int AcquisitionCode(int item, int count) {
  if (item < 0) return -1;
  if (item == count - 1) return 9;
  return item <= 2 ? item + 1 : 9;
}

int AccuracyItem(int code) { return code >= 0 && code <= 4 ? code : -1; }
// Row and code are the same number here. No selection passes through as -1, which
// LoadBasicInfoPage shows as no selection again.
int AccuracyCode(int item) { return item; }

int HammerDropItem(int code) { return code >= 1 && code <= 4 ? code - 1 : -1; }
// Both no selection and a typed text give 9. HammerDropItem has no row for 9, so a tool named by
// text is told apart by its text, which storeTool keeps beside the code.
int HammerDropCode(int item) { return item >= 0 && item <= 3 ? item + 1 : 9; }

int NValueRecorderItem(int code) { return code == 1 ? 0 : code == 2 ? 1 : -1; }
int NValueRecorderCode(int item) { return item == 0 ? 1 : item == 1 ? 2 : 9; }

int DrillingMethodItem(int code) { return code >= 1 && code <= 3 ? code - 1 : code == 9 ? 3 : -1; }
// No selection also gives 9, the same as the fourth row. A loaded code without a row, such as 0,
// would come back as 9 if StoreBasicInfoPage did not ask Untouched first.
int DrillingMethodCode(int item) { return item >= 0 && item <= 2 ? item + 1 : 9; }

int ScaffoldItem(int code) { return code >= 1 && code <= 4 ? code - 1 : code == 9 ? 4 : -1; }
int ScaffoldCode(int item, bool portAuthority) {
  // Without the port authority tick the result is -1 even when a row is selected. With it, rows 0
  // to 3 give 1 to 4 and the fifth row gives 9, the reverse of ScaffoldItem.
  if (!portAuthority || item < 0) return -1;
  return item <= 3 ? item + 1 : 9;
}

// Reads a box as a whole number without throwing. Outer spaces are dropped, and the rest must be
// digits with an optional minus: "12" gives 12, while "", "12a", "+12" and a number beyond 32 bits
// give kNoValueInt.
std::int32_t IntOfText(const QString& text) {
  const std::string s = text.trimmed().toStdString();
  std::int32_t value = 0;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, value);
  // from_chars stops at the first character it cannot use and still reports success, so ptr has to
  // have reached the end. This is what turns "12a" away instead of reading it as 12.
  if (s.empty() || ec != std::errc() || ptr != end || value == kNoValueInt) return kNoValueInt;
  return value;
}

namespace {
// Copies a number into a master-list entry of the same name. An empty or unreadable number returns
// early, so it never erases the stored one. The text is rebuilt from the value, so "00123" is
// stored as "123". changed is raised and never lowered, which lets one flag gather a whole loop of
// calls.
void UpdateNumber(QString& stored, const QString& entryName, const QString& name, const QString& number,
                  bool& changed) {
  if (entryName != name) return;
  const std::int32_t value = IntOfText(number);
  if (value == kNoValueInt) return;
  const QString text = QString::number(value);
  if (text == stored) return;
  stored = text;
  changed = true;
}
}  // namespace

void UpdateEngineerManagementNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed) {
  UpdateNumber(entry.engineer_number, entry.name, name, number, changed);
}
void UpdateEngineerFieldNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed) {
  UpdateNumber(entry.boring_chief_number, entry.name, name, number, changed);
}
void UpdateEngineerInfoManagerNumber(TEngineerData& entry, const QString& name, const QString& number, bool& changed) {
  UpdateNumber(entry.delivery_manager_number, entry.name, name, number, changed);
}

}  // namespace soil_edit_form_basic_info

// Adds the typed text to the box's own list so that it can be picked later. The return value tells
// whether a row was added. text receives the trimmed text even when the row already existed, and
// stays untouched when the object is not a combo box or its text is blank.
bool AddComboTextToItems(QObject* control, QString& text) {
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) return false;
  const QString trimmed = combo->currentText().trimmed();
  if (trimmed.isEmpty()) return false;
  bool added = false;
  if (combo->findText(trimmed, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
    // Adding a row to an empty QComboBox can select it, and setCurrentIndex rewrites the edit
    // text. Row and text are therefore saved first and put back in that order, text last, with
    // signals blocked so that listeners see no change.
    const QSignalBlocker block(combo);
    const QString shown = combo->currentText();
    const int index = combo->currentIndex();
    combo->addItem(trimmed);
    combo->setCurrentIndex(index);
    if (combo->isEditable()) combo->setEditText(shown);
    added = true;
  }
  text = trimmed;
  return added;
}

// ---------------------------------------------------------------------------------------------
// the page's own state between a load and a store

namespace {

// What the load left in a coded box. A code the lists cannot show (an empty code read as unset,
// a precision outside 0 to 4, a tool named by text) loads as no selection; while the box keeps
// that state, the store gives back the code (and text) it loaded rather than a substitute.
struct TLoadedChoice {
  // The row selected after the load, or -1 when the code or text had no row. Untouched applies
  // only to the -1 case, since otherwise the code can be worked out from the row.
  int Index = -1;
  QString Text;
  // The code as the header gave it, returned by the store when the box was left alone.
  int Code = -1;
  QString StoredText;
  TaInt Loaded;  // the header's code, where it may be unset
  // False until Remember runs. A freshly reset choice therefore counts neither as untouched nor as
  // kept.
  bool Set = false;
};

struct TBasicInfoPageState {
  // These boxes go through Untouched and give back Code. Purpose and Target go through
  // KeptOrStored and give back Loaded, because their header codes can be unset.
  TLoadedChoice DrillingMethod, HammerDrop, NValueRecorder, Accuracy, Acquisition, Geodetic, Scaffold;
  TLoadedChoice Purpose, Target;
};

// Shared by the load and the store, like BasicInfoStore. InitBasicInfoPage replaces it with a
// default state, so codes remembered for one borehole do not reach the next.
TBasicInfoPageState& PageState() {
  static TBasicInfoPageState state;
  return state;
}

// Has to be called after the box was set, because it reads the row and text from the box itself.
// Called before Select, it would remember the previous state, and the later comparison would mean
// nothing.
void Remember(TLoadedChoice& choice, const QComboBox* combo, int code, const QString& storedText = {}) {
  choice.Index = combo->currentIndex();
  choice.Text = combo->currentText();
  choice.Code = code;
  choice.StoredText = storedText;
  choice.Set = true;
}

// True when the load found no row and the box still shows none, with the same text. For example, a
// drilling method of 0 loads as row -1 with empty text; left alone, it is stored as 0 again, while
// DrillingMethodCode(-1) would have made it 9.
bool Untouched(const TLoadedChoice& choice, const QComboBox* combo) {
  return choice.Set && choice.Index == -1 && combo->currentIndex() == -1 && combo->currentText() == choice.Text;
}

// A list box still selecting the item the load selected (or still none) gives back the loaded
// code: several codes may share one item ("その他"), and the store's code of that item may differ
// from the file's.
TaInt KeptOrStored(const TLoadedChoice& choice, const QComboBox* combo, const TaInt& stored) {
  // This compares states, not events: picking another row and then going back to the first counts
  // as kept, and the loaded code returns.
  const bool kept = choice.Set && combo->currentIndex() == choice.Index && combo->currentText() == choice.Text;
  return kept ? choice.Loaded : stored;
}

// Replaces a combo box's items; the selection goes and the text stays.
void SetItems(QComboBox* combo, const QStringList& items) {
  // clear() also empties the edit text, so it is saved before and restored at the end. A box that
  // cannot be edited has no text of its own and ends up blank.
  const QSignalBlocker block(combo);
  const QString text = combo->currentText();
  combo->clear();
  combo->addItems(items);
  combo->setCurrentIndex(-1);
  if (combo->isEditable()) combo->setEditText(text);
}

// Selects an item (-1 for none) without running a handler.
void Select(QComboBox* combo, int index, bool clearText = false) {
  const QSignalBlocker block(combo);
  // A row beyond the list counts as no selection, so callers can pass a mapped row without
  // checking it against the list.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  // Setting -1 when the box already stands at -1 leaves typed text in place, so the text has to be
  // emptied separately. This happens when -1 was asked for, or when a row turned out not to exist
  // and clearText was given.
  if (combo->isEditable() && (clearText || index < 0) && combo->currentIndex() < 0) combo->setEditText(QString());
}

// Shows a free text with no row selected, even if some row has the same words. storeTool depends
// on this: it saves the typed text only when the row is -1. A box that cannot be edited selects
// the matching row instead, or none.
void SetComboText(QComboBox* combo, const QString& text) {
  const QSignalBlocker block(combo);
  if (combo->isEditable()) {
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  } else {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
  }
}

// The text of the shell's combo boxes whose text is the value (master data, units).
void SetMasterText(QComboBox* combo, const QString& text) {
  // Unlike SetComboText, this selects the matching row when there is one. The text is written last
  // because setCurrentIndex(-1) would empty it, so a name missing from the list still shows.
  const QSignalBlocker block(combo);
  const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(index);
  if (combo->isEditable()) combo->setEditText(text);
}

void SetTag(QWidget* box, int tag) { ZrSetControlTag(box, tag); }

// A stored date that cannot be read shows as an empty box. Otherwise 2024-04-01 is shown as
// 2024/04/01.
QString DateToBoxText(const QString& stored) {
  QDate date;
  return StrToDateWithEra(stored, date) ? date.toString(u"yyyy/MM/dd"_s) : QString();
}

// The box's slashes become dashes in the header: 2024/04/01 is stored as 2024-04-01. A text that
// StrToDateWithEra rejects leaves the stored date as it was.
void StoreDate(const QString& box, QString& stored) {
  QDate date;
  if (StrToDateWithEra(box, date)) stored = date.toString(u"yyyy-MM-dd"_s);
}

void LoadCoordinate(const TCoodinate& value, QComboBox* dir, QLineEdit* deg, QLineEdit* min, QLineEdit* sec) {
  Select(dir, 0);
  deg->clear();
  min->clear();
  sec->clear();
  if (value.IsNoValue()) return;
  int degrees = 0, minutes = 0;
  TFixFloat seconds(4);
  bool negative = false;
  value.GetDms(degrees, minutes, seconds, negative);
  // The sign comes from its own flag and not from the degrees, because zero degrees has no sign:
  // 30 minutes south of the equator shows as south, 0 and 30. The degree box gets the absolute
  // value, so the direction box alone carries the sign.
  Select(dir, negative ? 1 : 0);
  deg->setText(QString::number(std::abs(degrees)));
  min->setText(QString::number(minutes));
  sec->setText(seconds.FormatDecimals(4));
}

TCoodinate StoreCoordinate(const QComboBox* dir, const QLineEdit* deg, const QLineEdit* min, const QLineEdit* sec) {
  TCoodinate value;
  QString degrees = deg->text().trimmed();
  // Row 1 is south or west, as filled by the dms helper in BuildBasicInfoPage. "35" with row 1
  // goes in as "-35". The three texts are set before SetFromTexts is called on them.
  if (dir->currentIndex() == 1) degrees.prepend(u'-');
  value.SetDegreeText(degrees);
  value.SetMinuteText(min->text().trimmed());
  value.SetSecondText(sec->text().trimmed());
  value.SetFromTexts();
  return value;
}

// The page's reset to "公開する": a state of the blank page, not the user's click.
void SetPublicationWithoutHandler(QRadioButton* yes, QLineEdit* remark) {
  // Checking the radio would otherwise run PubliciationYesRadioClick, which marks the page as
  // changed. The other radio loses its check with a signal too, but its handler reacts only to
  // being switched on.
  const QSignalBlocker block(yes);
  yes->setChecked(true);
  // Set by hand because the blocked handler would have done it: the remark is not required while
  // the data is public.
  ZrSetControlTag(remark, 0);
}

// An unset height shows as an empty box, and a set one with two decimals.
QString MeterText(const TFixFloat& value) { return value.IsNoValue() ? QString() : value.FormatDecimals(2); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// the boxes

void TSoilEditForm::BuildBasicInfoPage() {
  // Builds the widgets once, at fixed places inside one content widget that the scroll area moves
  // as a whole. Nothing here depends on the target version: lists, labels and enabled states come
  // later from InitBasicInfoPage. The small helpers set object name, place and tag together, so
  // each box is described on one line.
  BasicInfoScrollBox = new QScrollArea(BasicInfoTab);
  BasicInfoScrollBox->setObjectName(u"BasicInfoScrollBox"_s);
  BasicInfoScrollBox->setWidgetResizable(false);
  BasicInfoTab->layout()->addWidget(BasicInfoScrollBox);
  auto* content = new QWidget();
  content->setObjectName(u"BasicInfoContent"_s);

  const auto place = [](QWidget* w, int x, int y, int width, int height = 22) { w->setGeometry(x, y, width, height); };
  const auto group = [&](const QString& name, const QString& title, int x, int y, int w, int h) {
    auto* box = new QGroupBox(title, content);
    box->setObjectName(name);
    place(box, x, y, w, h);
    return box;
  };
  const auto label = [&](QWidget* parent, const QString& text, int x, int y, int w = 88) {
    auto* l = new QLabel(text, parent);
    place(l, x, y, w);
    return l;
  };
  const auto edit = [&](QWidget* parent, const QString& name, int x, int y, int w, int tag = 0) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    place(e, x, y, w);
    SetTag(e, tag);
    return e;
  };
  const auto combo = [&](QWidget* parent, const QString& name, int x, int y, int w, bool editable, int tag = 0) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    place(c, x, y, w);
    SetTag(c, tag);
    return c;
  };

  // Left column: publication, survey, position.
  PubliciationPanel = new QWidget(content);
  PubliciationPanel->setObjectName(u"PubliciationPanel"_s);
  place(PubliciationPanel, 4, 4, 476, 26);
  PubliciationYesRadio = new QRadioButton(u"公開する"_s, PubliciationPanel);
  PubliciationYesRadio->setObjectName(u"PubliciationYesRadio"_s);
  place(PubliciationYesRadio, 4, 2, 86);
  PubliciationNoRadio = new QRadioButton(u"公開しない"_s, PubliciationPanel);
  PubliciationNoRadio->setObjectName(u"PubliciationNoRadio"_s);
  place(PubliciationNoRadio, 92, 2, 96);
  label(PubliciationPanel, u"備考"_s, 196, 2, 36);
  PubliciationRemarkEdit = edit(PubliciationPanel, u"PubliciationRemarkEdit"_s, 232, 2, 240);

  QGroupBox* survey = group(u"SurveyInfoGroup"_s, u"調査情報"_s, 4, 34, 476, 262);
  label(survey, u"調査名"_s, 8, 22);
  SurveyEdit = edit(survey, u"SurveyEdit"_s, 96, 22, 370, 1);
  SurveyEdit->setPlaceholderText(u"調査名[必須]"_s);
  label(survey, u"事業・工事名"_s, 8, 48);
  ProjectEdit = edit(survey, u"ProjectEdit"_s, 96, 48, 370);
  label(survey, u"調査目的"_s, 8, 74);
  ObjectivesCombo = combo(survey, u"ObjectivesCombo"_s, 96, 74, 370, false, 1);
  label(survey, u"調査対象"_s, 8, 100);
  TargetCombo = combo(survey, u"TargetCombo"_s, 96, 100, 370, false, 1);
  label(survey, u"ボーリング名"_s, 8, 126);
  BoringEdit = edit(survey, u"BoringEdit"_s, 96, 126, 370, 1);
  BoringEdit->setPlaceholderText(u"ボーリング名[必須]"_s);
  label(survey, u"連番"_s, 8, 152);
  BoringNumEdit = edit(survey, u"BoringNumEdit"_s, 96, 152, 80);
  label(survey, u"総数"_s, 200, 152, 40);
  TotBorEdit = edit(survey, u"TotBorEdit"_s, 244, 152, 80);
  label(survey, u"調査期間"_s, 8, 178);
  DateFromEdit = edit(survey, u"DateFromEdit"_s, 96, 178, 86, 1);
  const auto button = [&](QWidget* parent, const QString& name, const QString& text, int x, int y, int w) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    place(b, x, y, w);
    return b;
  };
  DateFromButton = button(survey, u"DateFromButton"_s, u"…"_s, 184, 178, 22);
  label(survey, u"～"_s, 210, 178, 16);
  DateToEdit = edit(survey, u"DateToEdit"_s, 228, 178, 86, 1);
  DateToButton = button(survey, u"DateToButton"_s, u"…"_s, 316, 178, 22);
  InsertDateFromDaysDrillingInfoButton =
      button(survey, u"InsertDateFromDaysDrillingInfoButton"_s, u"掘進情報から入力"_s, 344, 178, 122);
  label(survey, u"調査位置住所"_s, 8, 204);
  AddressEdit = edit(survey, u"AddressEdit"_s, 96, 204, 370, 1);
  AddressEdit->setPlaceholderText(u"調査位置住所[必須]"_s);
  label(survey, u"自社整理番号"_s, 8, 230);
  SelfNumberEdit = edit(survey, u"SelfNumberEdit"_s, 96, 230, 200);

  QGroupBox* position = group(u"PositionInfoGroup"_s, u"位置情報"_s, 4, 300, 476, 300);
  // Builds one coordinate row and returns the four widgets through references to the member
  // pointers. The prefix makes the object names, so "Latitude" gives LatitudeDegEdit. The positive
  // direction has to be added first, because LoadCoordinate and StoreCoordinate take row 1 as
  // negative.
  const auto dms = [&](int y, const QString& caption, const QString& n, const QString& s, QComboBox*& dir,
                       QLineEdit*& deg, QLineEdit*& min, QLineEdit*& sec, const QString& prefix) {
    label(position, caption, 8, y);
    dir = combo(position, prefix + u"DirCombo"_s, 96, y, 70, false);
    dir->addItems({n, s});
    deg = edit(position, prefix + u"DegEdit"_s, 172, y, 50, 1);
    label(position, u"度"_s, 224, y, 18);
    min = edit(position, prefix + u"MinEdit"_s, 244, y, 50, 1);
    label(position, u"分"_s, 296, y, 18);
    sec = edit(position, prefix + u"SecEdit"_s, 316, y, 90, 1);
    label(position, u"秒"_s, 408, y, 18);
  };
  dms(22, u"緯度"_s, u"北緯"_s, u"南緯"_s, LatitudeDirCombo, LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit,
      u"Latitude"_s);
  dms(48, u"経度"_s, u"東経"_s, u"西経"_s, LongitudeDirCombo, LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit,
      u"Longitude"_s);
  label(position, u"取得方法"_s, 8, 74);
  AcquisitionMethodCombo = combo(position, u"AcquisitionMethodCombo"_s, 96, 74, 180, false, 1);
  AcquisitionTextEdit = edit(position, u"AcquisitionTextEdit"_s, 282, 74, 184);
  label(position, u"読取精度"_s, 8, 100);
  AccuracyCombo = combo(position, u"AccuracyCombo"_s, 96, 100, 180, false, 1);
  label(position, u"測地系"_s, 8, 126);
  GeodeticSystemCombo = combo(position, u"GeodeticSystemCombo"_s, 96, 126, 180, false, 1);
  label(position, u"ローカル座標"_s, 8, 152);
  LocalCoodinateSheet = new TAdvStringGrid(position);
  LocalCoodinateSheet->setObjectName(u"LocalCoodinateSheet"_s);
  LocalCoodinateSheet->SetColCount(3);
  LocalCoodinateSheet->SetFixedRows(1);
  // One heading row and three rows for coordinates, the same minimum that InitBasicInfoPage and
  // LoadBasicInfoPage restore.
  LocalCoodinateSheet->SetRowCount(4);
  LocalCoodinateSheet->SetCells(1, 0, u"座標定義"_s);
  LocalCoodinateSheet->SetCells(2, 0, u"座標"_s);
  LocalCoodinateSheet->setColumnWidth(0, 20);
  LocalCoodinateSheet->setColumnWidth(1, 180);
  LocalCoodinateSheet->setColumnWidth(2, 150);
  place(LocalCoodinateSheet, 96, 152, 370, 138);

  // Right column: drilling geometry, agency and company, SPT, machines, scaffold.
  DrillingInfoGroup = group(u"DrillingInfoGroup"_s, u"孔口・掘進情報"_s, 488, 4, 476, 132);
  label(DrillingInfoGroup, u"孔口標高"_s, 8, 22, 60);
  ElevationEdit = edit(DrillingInfoGroup, u"ElevationEdit"_s, 70, 22, 80, 1);
  label(DrillingInfoGroup, u"高さ"_s, 160, 22, 40);
  HeightEdit = edit(DrillingInfoGroup, u"HeightEdit"_s, 200, 22, 80);
  label(DrillingInfoGroup, u"基準標高"_s, 290, 22, 60);
  HeightDiffEdit = edit(DrillingInfoGroup, u"HeightDiffEdit"_s, 352, 22, 80);
  label(DrillingInfoGroup, u"標高基準"_s, 8, 48, 60);
  HeightNameEdit = edit(DrillingInfoGroup, u"HeightNameEdit"_s, 70, 48, 210);
  LengthLabel = label(DrillingInfoGroup, u"総掘進長"_s, 8, 74, 60);
  LengthEdit = edit(DrillingInfoGroup, u"LengthEdit"_s, 70, 74, 80, 1);
  CalcLengthFromDaysDrillingInfoCheck = new QCheckBox(u"掘進長は掘進情報から計算"_s, DrillingInfoGroup);
  CalcLengthFromDaysDrillingInfoCheck->setObjectName(u"CalcLengthFromDaysDrillingInfoCheck"_s);
  place(CalcLengthFromDaysDrillingInfoCheck, 160, 74, 240);
  AngleLabel = label(DrillingInfoGroup, u"掘進角度"_s, 8, 100, 60);
  AngleEdit = edit(DrillingInfoGroup, u"AngleEdit"_s, 70, 100, 70, 1);
  DirLabel = label(DrillingInfoGroup, u"掘進方向"_s, 150, 100, 60);
  DirEdit = edit(DrillingInfoGroup, u"DirEdit"_s, 212, 100, 70, 1);
  label(DrillingInfoGroup, u"地盤勾配"_s, 292, 100, 60);
  SlopeEdit = edit(DrillingInfoGroup, u"SlopeEdit"_s, 354, 100, 70);

  AgencyGroup = group(u"AgencyGroup"_s, u"発注機関情報"_s, 488, 140, 476, 78);
  AgencyLabel = label(AgencyGroup, u"発注機関名称"_s, 8, 22, 130);
  AgencyCombo = combo(AgencyGroup, u"AgencyCombo"_s, 96, 22, 262, true, 1);
  SelAgencyButton = button(AgencyGroup, u"SelAgencyButton"_s, u"発注機関の選択"_s, 362, 22, 104);
  TecrisLabel = label(AgencyGroup, u"テクリスコード"_s, 8, 48);
  TecrisEdit = edit(AgencyGroup, u"TecrisEdit"_s, 96, 48, 120, 1);
  QGroupBox* people = group(u"CompanyInfoGroup"_s, u"調査業者情報"_s, 488, 222, 476, 184);
  label(people, u"調査会社"_s, 8, 22);
  CompanyCombo = combo(people, u"CompanyCombo"_s, 96, 22, 200, true, 1);
  label(people, u"電話"_s, 304, 22, 32);
  TelephoneEdit = edit(people, u"TelephoneEdit"_s, 336, 22, 130, 1);
  // The tag goes to the name box alone. The number box keeps tag 0, even for the engineers whose
  // name is required.
  const auto engineer = [&](int y, const QString& caption, const QString& prefix, QComboBox*& name, QLineEdit*& number,
                            int tag) {
    label(people, caption, 8, y, 104);
    name = combo(people, prefix + u"Combo"_s, 112, y, 184, true, tag);
    label(people, u"登録番号"_s, 304, y, 56);
    number = edit(people, prefix + u"NumEdit"_s, 362, y, 104);
  };
  engineer(48, u"主任技師"_s, u"Chief"_s, ChiefCombo, ChiefNumEdit, 1);
  engineer(74, u"現場代理人"_s, u"Agent"_s, AgentCombo, AgentNumEdit, 0);
  engineer(100, u"コア鑑定者"_s, u"CoreAppraiser"_s, CoreAppraiserCombo, CoreAppraiserNumEdit, 0);
  engineer(126, u"ボーリング責任者"_s, u"BoringMan"_s, BoringManCombo, BoringManNumEdit, 1);
  engineer(152, u"電子納品管理者"_s, u"InfoMan"_s, InfoManCombo, InfoManNumEdit, 0);

  SPTInfoGroup = group(u"SPTInfoGroup"_s, u"標準貫入試験"_s, 488, 410, 476, 60);
  label(SPTInfoGroup, u"ハンマー落下"_s, 8, 24, 80);
  // Editable, as is the recorder box below, because a tool outside the list is typed in and stored
  // as text with code 9.
  SPTMethodCombo = combo(SPTInfoGroup, u"SPTMethodCombo"_s, 88, 24, 140, true, 1);
  label(SPTInfoGroup, u"N値記録用具"_s, 240, 24, 80);
  SPTRecordCombo = combo(SPTInfoGroup, u"SPTRecordCombo"_s, 322, 24, 144, true, 1);

  QGroupBox* machines = group(u"MachineInfoGroup"_s, u"掘削機械情報"_s, 488, 474, 476, 110);
  label(machines, u"試錐機"_s, 8, 22, 60);
  MachineCombo = combo(machines, u"MachineCombo"_s, 70, 22, 180, true);
  label(machines, u"能力"_s, 258, 22, 32);
  MachineAbilityEdit = edit(machines, u"MachineAbilityEdit"_s, 290, 22, 60);
  label(machines, u"掘進方式"_s, 8, 48, 60);
  DrillingMethodCombo = combo(machines, u"DrillingMethodCombo"_s, 70, 48, 180, false);
  const auto power = [&](int y, const QString& caption, const QString& prefix, QComboBox*& name, QLineEdit*& value,
                         QComboBox*& unit) {
    label(machines, caption, 8, y, 60);
    name = combo(machines, prefix + u"Combo"_s, 70, y, 180, true);
    label(machines, u"出力"_s, 258, y, 32);
    value = edit(machines, prefix + u"PowerEdit"_s, 290, y, 60);
    unit = combo(machines, prefix + u"UnitCombo"_s, 356, y, 70, true);
    unit->addItems({u"ps"_s, u"kN"_s});
  };
  // Two rows share the space of one group row each: engine, then pump.
  machines->setFixedHeight(134);
  // The pump row ends at 100 + 22 = 122 inside the group, so it needs the greater height set just
  // above.
  power(74, u"エンジン"_s, u"Engine"_s, EngineCombo, EnginePowerEdit, EngineUnitCombo);
  power(100, u"ポンプ"_s, u"Pump"_s, PumpCombo, PumpPowerEdit, PumpUnitCombo);

  // Starts at 612 because the machine group reaches from 474 to 474 + 134 = 608. A taller machine
  // group would cover this one.
  OarInfoGroup = group(u"OarInfoGroup"_s, u"櫓"_s, 488, 612, 476, 56);
  PortAuthorityCheck = new QCheckBox(u"港湾局のデータです"_s, OarInfoGroup);
  PortAuthorityCheck->setObjectName(u"PortAuthorityCheck"_s);
  place(PortAuthorityCheck, 8, 24, 150);
  label(OarInfoGroup, u"櫓の種類"_s, 166, 24, 60);
  OarTypeCombo = combo(OarInfoGroup, u"OarTypeCombo"_s, 228, 24, 180, true);

  // The scroll area does not resize its content, so this size decides how far the page scrolls. It
  // covers the right column's edge at 488 + 476 = 964 and the last group's bottom at 612 + 56 =
  // 668. A group added below needs a greater height here.
  content->resize(972, 676);
  BasicInfoScrollBox->setWidget(content);
  // Comes last because the binding uses the pointers of the boxes made above.
  BindBasicInfoPage();
}

// ---------------------------------------------------------------------------------------------
// set-up

void TSoilEditForm::UpdateInputColors(QWidget* container) {
  // Walks the widget tree and recolours the input boxes at any depth. Combo boxes are tested first
  // and not entered, so the line edit inside an editable one is not coloured as a separate box.
  // Children that are not widgets, such as layouts, are passed over.
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget) continue;
    if (qobject_cast<QComboBox*>(widget)) {
      UpdateComboColor(widget);
    } else if (qobject_cast<QLineEdit*>(widget)) {
      UpdateEditColor(widget);
    } else if (!widget->children().isEmpty()) {
      UpdateInputColors(widget);
    }
  }
}

void TSoilEditForm::FillAgencyCombo() {
  QStringList names;
  for (const TAgencyData& agency : FAgencys.Items) names << agency.name;
  SetItems(AgencyCombo, names);
}

void TSoilEditForm::FillCompanyCombo() {
  QStringList names;
  for (const TCompanyData& company : FCompanys.Items) names << company.name;
  SetItems(CompanyCombo, names);
}

void TSoilEditForm::FillEngineerCombos() {
  // The order has to match the qualification indexes, because position i takes the engineers whose
  // flag i is set. An engineer with two flags is listed in both boxes, and one with none appears
  // in no list.
  QComboBox* combos[kQualificationCount] = {ChiefCombo, AgentCombo, CoreAppraiserCombo, BoringManCombo, InfoManCombo};
  QStringList names[kQualificationCount];
  for (const TEngineerData& engineer : FEngineers.Items)
    for (int i = 0; i < kQualificationCount; ++i)
      if (engineer.qualifications[static_cast<std::size_t>(i)]) names[i] << engineer.name;
  for (int i = 0; i < kQualificationCount; ++i) SetItems(combos[i], names[i]);
}

void TSoilEditForm::FillMachineCombos() {
  const auto names = [](const std::vector<TMachineData>& list) {
    QStringList out;
    for (const TMachineData& item : list) out << item.name;
    return out;
  };
  SetItems(MachineCombo, names(FMachines.Machines));
  SetItems(EngineCombo, names(FMachines.Engines));
  SetItems(PumpCombo, names(FMachines.Pumps));
}

// Puts the page into the blank state for the target version and agency. It runs in three stages:
// reset the store and the remembered codes, empty the boxes, then install the lists, labels, tags
// and enabled states. LoadBasicInfoPage relies on it having run, since the code mappings use the
// row counts set here.
void TSoilEditForm::InitBasicInfoPage() {
  const int version = FSetting.target_version;
  const int agency = FSetting.target_agency;
  const bool maff = agency == kAgencyMoA;
  TBasicInfoData& store = BasicInfoStore();
  store.ChangeListener = &FModifyMessenger;
  store.Clear();
  store.Modified = false;
  store.GridChanged = false;
  store.Info.LogStyle = FSetting.log_type;
  // Forgets the codes of the borehole shown before. Otherwise an empty box could match an old
  // remembered state and give back a code from another header.
  PageState() = TBasicInfoPageState();

  // Empty every box, in page order.
  SetPublicationWithoutHandler(PubliciationYesRadio, PubliciationRemarkEdit);
  // The boxes are emptied before their lists are installed further down, because SetItems keeps
  // the text of an editable box and would carry over the old one.
  PubliciationRemarkEdit->clear();
  SurveyEdit->clear();
  ProjectEdit->clear();
  Select(ObjectivesCombo, -1);
  Select(TargetCombo, -1);
  for (QLineEdit* box : {BoringEdit, BoringNumEdit, TotBorEdit, DateFromEdit, DateToEdit, AddressEdit}) box->clear();
  Select(LatitudeDirCombo, 0);
  Select(LongitudeDirCombo, 0);
  for (QLineEdit* box : {LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit, LongitudeDegEdit, LongitudeMinEdit,
                         LongitudeSecEdit})
    box->clear();
  Select(AcquisitionMethodCombo, -1);
  AcquisitionTextEdit->clear();
  Select(AccuracyCombo, -1);
  Select(GeodeticSystemCombo, -1);
  // Back to three rows below the heading, so rows added for an earlier, longer coordinate list are
  // gone before the rest is cleared.
  LocalCoodinateSheet->SetRowCount(LocalCoodinateSheet->FixedRows() + 3);
  LocalCoodinateSheet->ClearNormalCells();
  for (QLineEdit* box : {ElevationEdit, HeightEdit, HeightDiffEdit, HeightNameEdit, LengthEdit}) box->clear();
  // The check box is connected through clicked, which setChecked does not emit, so no length is
  // calculated here.
  CalcLengthFromDaysDrillingInfoCheck->setChecked(true);
  for (QLineEdit* box : {AngleEdit, DirEdit, SlopeEdit}) box->clear();
  SetComboText(AgencyCombo, QString());
  TecrisEdit->clear();
  SetComboText(CompanyCombo, QString());
  TelephoneEdit->clear();
  for (QComboBox* box : {ChiefCombo, AgentCombo, CoreAppraiserCombo, BoringManCombo, InfoManCombo})
    SetComboText(box, QString());
  for (QLineEdit* box : {ChiefNumEdit, AgentNumEdit, CoreAppraiserNumEdit, BoringManNumEdit, InfoManNumEdit})
    box->clear();
  Select(SPTMethodCombo, -1);
  Select(SPTRecordCombo, -1);
  SetComboText(MachineCombo, QString());
  MachineAbilityEdit->clear();
  Select(DrillingMethodCombo, -1);
  SetComboText(EngineCombo, QString());
  EnginePowerEdit->clear();
  SetComboText(EngineUnitCombo, QString());
  SetComboText(PumpCombo, QString());
  PumpPowerEdit->clear();
  SetComboText(PumpUnitCombo, QString());
  PortAuthorityCheck->setChecked(false);
  // Repeats part of what the tick's handler does, because the handler does not run when the tick
  // was already off.
  OarTypeCombo->setEnabled(false);
  Select(OarTypeCombo, -1);
  UpdateComboColor(OarTypeCombo);
  SelfNumberEdit->clear();

  // The same list variable is passed from filler to filler, and SetItems copies it into a box
  // before the next filler reuses it.
  QStringList items;
  SetObjectivesItems(version, agency, items);
  SetItems(ObjectivesCombo, items);
  SetTargetItems(version, agency, items);
  SetItems(TargetCombo, items);

  const bool from400 = version >= 400;
  for (QWidget* box : std::initializer_list<QWidget*>{PubliciationPanel, PubliciationYesRadio, PubliciationNoRadio,
                                                      PubliciationRemarkEdit})
    box->setEnabled(from400);
  UpdateEditColor(PubliciationRemarkEdit);
  SetPublicationWithoutHandler(PubliciationYesRadio, PubliciationRemarkEdit);
  // The registration numbers and the delivery manager can be entered from 4.00 on, and
  // LoadBasicInfoPage leaves them empty for lower versions. The list mixes edits and combos, so
  // both colour functions are called for each box.
  for (QWidget* box : std::initializer_list<QWidget*>{ChiefNumEdit, AgentNumEdit, CoreAppraiserNumEdit,
                                                      BoringManNumEdit, InfoManCombo, InfoManNumEdit}) {
    box->setEnabled(from400);
    UpdateEditColor(box);
    UpdateComboColor(box);
  }
  if (maff) {
    OarInfoGroup->setEnabled(from400);
    OarTypeCombo->setEnabled(from400);
    UpdateComboColor(OarTypeCombo);
  }

  // Up to 2.00 the project name and the ground slope are required. The hint and tag are set
  // together so that the text in the empty box and its marking agree, and the colours follow once
  // the tags are in place.
  const bool required = version <= 200;
  ProjectEdit->setPlaceholderText(required ? u"事業・工事名[必須]"_s : u"事業・工事名"_s);
  SlopeEdit->setPlaceholderText(required ? u"勾配[必須]"_s : u"勾配"_s);
  SetTag(ProjectEdit, required ? 1 : 0);
  SetTag(SlopeEdit, required ? 1 : 0);
  UpdateEditColor(ProjectEdit);
  UpdateEditColor(SlopeEdit);

  if (maff && version == 200) {
    AgencyLabel->setText(u"発注者機関事務所名"_s);
    AgencyCombo->lineEdit()->setPlaceholderText(u"発注者機関事務所名[必須]"_s);
    AgencyCombo->setGeometry(140, AgencyCombo->y(), 326, AgencyCombo->height());
  } else {
    AgencyLabel->setText(u"発注機関名称"_s);
    AgencyCombo->lineEdit()->setPlaceholderText(u"発注機関名称[必須]"_s);
    AgencyCombo->setGeometry(96, AgencyCombo->y(), 370, AgencyCombo->height());
  }
  FillAgencyCombo();

  SetAcquisitionMethodItems(version, agency, items);
  SetItems(AcquisitionMethodCombo, items);
  TecrisLabel->setText(u"テクリスコード"_s);
  TecrisEdit->setPlaceholderText(u"テクリスコード[必須]"_s);

  TAdvStringGrid* grid = LocalCoodinateSheet;
  // From 2.02 the coordinate grid may grow, by pasting or by moving down from its last row. Lower
  // versions keep exactly three rows, and their acquisition description box is switched off.
  if (version >= 202) {
    grid->OnMouseMove = [this](QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
      AdvStringGridMouseMove(sender, shift, x, y);
    };
    grid->Navigation.AllowClipboardRowGrow = true;
    grid->Navigation.AppendOnArrowDown = true;
    AcquisitionTextEdit->setEnabled(true);
    DrillingMethodCombo->setEnabled(true);
  } else {
    grid->SetRowCount(grid->FixedRows() + 3);
    grid->OnMouseMove = nullptr;
    grid->Navigation.AllowClipboardRowGrow = false;
    grid->Navigation.AppendOnArrowDown = false;
    AcquisitionTextEdit->setEnabled(false);
    // Below 2.02 the agriculture ministry has no drilling method to enter, and its code box takes
    // an agency code, so the label and the hint change with it.
    if (maff) {
      Select(DrillingMethodCombo, -1, true);
      DrillingMethodCombo->setEnabled(false);
      TecrisLabel->setText(u"発注機関コード"_s);
      TecrisEdit->setPlaceholderText(u"発注機関コード[必須]"_s);
    } else {
      DrillingMethodCombo->setEnabled(true);
    }
  }
  UpdateEditColor(AcquisitionTextEdit);
  UpdateComboColor(DrillingMethodCombo);

  SetAccuracyItems(items);
  SetItems(AccuracyCombo, items);
  SetGeodeticSystemItems(version, agency, items);
  SetItems(GeodeticSystemCombo, items);

  LengthLabel->setText(from400 ? u"総削孔長"_s : u"総掘進長"_s);
  LengthEdit->setPlaceholderText(from400 ? u"削孔長[必須]"_s : u"掘進長[必須]"_s);
  CalcLengthFromDaysDrillingInfoCheck->setText(from400 ? u"削孔長は掘進情報から計算"_s : u"掘進長は掘進情報から計算"_s);
  AngleLabel->setText(from400 ? u"削孔角度"_s : u"掘進角度"_s);
  DirLabel->setText(from400 ? u"削孔方向"_s : u"掘進方向"_s);

  SPTInfoGroup->setEnabled(true);
  // From 4.00 the two SPT boxes get tag -1 together with a hint that says they are not needed.
  // Below that they are required and get tag 1.
  SetTag(SPTMethodCombo, from400 ? -1 : 1);
  SetTag(SPTRecordCombo, from400 ? -1 : 1);
  SPTMethodCombo->lineEdit()->setPlaceholderText(from400 ? u"ハンマー落下方法[不要]"_s : u"ハンマー落下方法[必須]"_s);
  SPTRecordCombo->lineEdit()->setPlaceholderText(from400 ? u"N値記録用具[不要]"_s : u"N値記録用具[必須]"_s);
  UpdateComboColor(SPTMethodCombo);
  UpdateComboColor(SPTRecordCombo);

  SetSPTMethodItems(items);
  SetItems(SPTMethodCombo, items);
  SetSPTRecordItems(items);
  SetItems(SPTRecordCombo, items);
  SetDrillingMethodItems(items);
  SetItems(DrillingMethodCombo, items);
  SetOarTypeItems(items);
  SetItems(OarTypeCombo, items);

  // The master lists come from memory and go in through SetItems, so the boxes stay without a
  // selection until a header is loaded.
  FillCompanyCombo();
  FillEngineerCombos();
  FillMachineCombos();
  // Done last, when texts, tags and enabled states have their final values.
  UpdateInputColors(BasicInfoScrollBox);
}

// ---------------------------------------------------------------------------------------------
// load

bool TSoilEditForm::LoadBasicInfoPage(const TBoringLogInfo& info) {
  // The reset comes first because the row mappings below take the row counts of lists that it
  // installs, and because it clears the remembered codes that this load fills again.
  InitBasicInfoPage();
  TBasicInfoData& store = BasicInfoStore();
  // The whole header is kept, not just the shown fields. What the page has no box for stays in the
  // store and passes through the next StoreBasicInfoPage unchanged.
  store.Info = info;
  const TBoringLogInfo& h = store.Info;
  const int version = FSetting.target_version;
  const int agency = FSetting.target_agency;
  TBasicInfoPageState& state = PageState();

  if (version >= 400) {
    // Any code other than 1 is shown as not public. Switching that radio on runs its handler,
    // which makes the remark a required box.
    if (h.PublicFlagCode == 1) PubliciationYesRadio->setChecked(true);
    else PubliciationNoRadio->setChecked(true);
    PubliciationRemarkEdit->setText(h.PublicFlagRemark);
  }
  SurveyEdit->setText(h.SurveyName);
  ProjectEdit->setText(h.ProjectName);
  Select(ObjectivesCombo, PurposeItem(h.SurveyPurpose, version, agency, ObjectivesCombo->count()));
  // The code argument is not used for purpose and target. Their code goes into Loaded on the next
  // line, as it may be unset. The call has to follow Select so that the new row is the one
  // remembered.
  Remember(state.Purpose, ObjectivesCombo, -1);
  state.Purpose.Loaded = h.SurveyPurpose;
  Select(TargetCombo, TargetItem(h.SurveyTarget, version, TargetCombo->count()));
  Remember(state.Target, TargetCombo, -1);
  state.Target.Loaded = h.SurveyTarget;
  BoringEdit->setText(h.BoringName);
  BoringNumEdit->setText(IntToTextOrEmpty(h.BoringSerialNumber));
  TotBorEdit->setText(IntToTextOrEmpty(h.BoringTotalCount));
  DateFromEdit->setText(DateToBoxText(h.SurveyStart));
  DateToEdit->setText(DateToBoxText(h.SurveyEnd));
  AddressEdit->setText(h.SurveyAddress);

  // A header without a position entry shows a default entry.
  const TLongLatInfo position = h.LongLatInfos.empty() ? TLongLatInfo() : h.LongLatInfos.front();
  LoadCoordinate(position.Latitude, LatitudeDirCombo, LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit);
  LoadCoordinate(position.Longitude, LongitudeDirCombo, LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit);
  // An acquisition code without a row leaves the box empty, and the Remember call that follows
  // keeps the code, so storing the page unedited returns it.
  Select(AcquisitionMethodCombo, AcquisitionItem(position.AcquisitionMethod, AcquisitionMethodCombo->count()));
  Remember(state.Acquisition, AcquisitionMethodCombo, position.AcquisitionMethod);
  AcquisitionTextEdit->setText(position.AcquisitionMethodDescription);
  Select(AccuracyCombo, AccuracyItem(position.ReadingPrecision));
  Remember(state.Accuracy, AccuracyCombo, position.ReadingPrecision);
  bool clearText = false;
  Select(GeodeticSystemCombo, GeodeticItem(position.GeodeticSystem, version, agency, clearText), clearText);
  Remember(state.Geodetic, GeodeticSystemCombo, position.GeodeticSystem);

  const int pairs = static_cast<int>(h.LocalCoordinates.size());
  TAdvStringGrid* grid = LocalCoodinateSheet;
  // Three rows at least, and more when the header has more pairs: five pairs give five rows. The
  // loop also writes the rows without a pair, so they end up empty.
  grid->SetRowCount(grid->FixedRows() + std::max(3, pairs));
  for (int i = 0; i < grid->RowCount() - grid->FixedRows(); ++i) {
    const int row = grid->FixedRows() + i;
    const bool has = i < pairs;
    grid->SetCells(1, row, has ? h.LocalCoordinates[static_cast<std::size_t>(i)].Definition : QString());
    grid->SetCells(2, row, has ? h.LocalCoordinates[static_cast<std::size_t>(i)].Coordinate : QString());
  }

  ElevationEdit->setText(MeterText(h.CollarElevation));
  HeightEdit->setText(MeterText(h.Height));
  HeightDiffEdit->setText(MeterText(h.TPCorrection));
  HeightNameEdit->setText(h.HeightDatum);
  LengthEdit->setText(h.TotalLength.GetText());
  // Set without a calculation, since setChecked emits no clicked signal. The length box keeps the
  // header's value until the page is shown or stored.
  CalcLengthFromDaysDrillingInfoCheck->setChecked(h.AutoTotalLength);
  AngleEdit->setText(h.Angle.GetText());
  DirEdit->setText(h.Bearing.GetText());
  SlopeEdit->setText(h.GroundSlope.GetText());

  SetMasterText(AgencyCombo, h.AgencyName);
  TecrisEdit->setText(h.AgencyCode.FormatText(u"00000000"_s));
  SetMasterText(CompanyCombo, h.CompanyName);
  TelephoneEdit->setText(h.CompanyTel);
  SetMasterText(ChiefCombo, h.ChiefEngineerName);
  SetMasterText(AgentCombo, h.SiteAgentName);
  SetMasterText(CoreAppraiserCombo, h.CoreAppraiserName);
  SetMasterText(BoringManCombo, h.BoringManagerName);
  const bool from400 = version >= 400;
  // Below 4.00 this box and the number boxes stay empty. StoreBasicInfoPage reads them back
  // without asking for the version, so these header fields become empty there when the page is
  // stored.
  SetMasterText(InfoManCombo, from400 ? h.DeliveryManagerName : QString());
  ChiefNumEdit->setText(from400 ? h.ChiefEngineerNumber : QString());
  AgentNumEdit->setText(from400 ? h.SiteAgentNumber : QString());
  CoreAppraiserNumEdit->setText(from400 ? h.CoreAppraiserNumber : QString());
  BoringManNumEdit->setText(from400 ? h.BoringManagerNumber : QString());
  InfoManNumEdit->setText(from400 ? h.DeliveryManagerNumber : QString());

  // A tool named by text wins over its code. SetComboText leaves no row selected, so the Remember
  // call that follows can keep the code and the text together.
  if (!h.HammerDropToolName.isEmpty()) SetComboText(SPTMethodCombo, h.HammerDropToolName);
  else Select(SPTMethodCombo, HammerDropItem(h.HammerDropToolCode));
  Remember(state.HammerDrop, SPTMethodCombo, h.HammerDropToolCode, h.HammerDropToolName);
  if (!h.NValueRecorderName.isEmpty()) SetComboText(SPTRecordCombo, h.NValueRecorderName);
  else Select(SPTRecordCombo, NValueRecorderItem(h.NValueRecorderCode));
  Remember(state.NValueRecorder, SPTRecordCombo, h.NValueRecorderCode, h.NValueRecorderName);
  SetMasterText(MachineCombo, h.MachineName);
  MachineAbilityEdit->setText(h.MachineCapacity);
  Select(DrillingMethodCombo, DrillingMethodItem(h.DrillingMethod), true);
  Remember(state.DrillingMethod, DrillingMethodCombo, h.DrillingMethod);
  SetMasterText(EngineCombo, h.EngineName);
  // Zero, negative and unset powers are shown as an empty box. The store reads an empty box as
  // kNoValueInt, so a loaded 0 comes back as unset.
  EnginePowerEdit->setText(h.EnginePower > 0 && h.EnginePower != kNoValueInt ? QString::number(h.EnginePower) : QString());
  SetMasterText(EngineUnitCombo, h.EnginePowerUnit);
  SetMasterText(PumpCombo, h.PumpName);
  PumpPowerEdit->setText(h.PumpPower > 0 && h.PumpPower != kNoValueInt ? QString::number(h.PumpPower) : QString());
  SetMasterText(PumpUnitCombo, h.PumpPowerUnit);
  Select(OarTypeCombo, ScaffoldItem(h.ScaffoldTypeCode), true);
  Remember(state.Scaffold, OarTypeCombo, h.ScaffoldTypeCode);
  // The header has no field for the tick, so it is derived from the scaffold code. A code without
  // a row leaves the tick off, and StoreBasicInfoPage then returns that code as long as neither
  // the tick nor the box was touched.
  if (OarTypeCombo->currentIndex() >= 0) {
    PortAuthorityCheck->setChecked(true);
    OarTypeCombo->setEnabled(true);
  }
  SelfNumberEdit->setText(h.ReferenceNumber);

  UpdateInputColors(BasicInfoScrollBox);
  return true;
}

// ---------------------------------------------------------------------------------------------
// store

void TSoilEditForm::StoreBasicInfoPage() {
  // Writes the boxes over the stored header and then carries the agency code and the engineers'
  // numbers into the master lists, saving those files if something changed. It does not compare or
  // mark the page as changed; that is left to the boxes' exit handlers and the length update.
  TBasicInfoData& store = BasicInfoStore();
  TBoringLogInfo& h = store.Info;
  const int version = FSetting.target_version;
  const int agency = FSetting.target_agency;
  const bool from400 = version >= 400;
  const TBasicInfoPageState& state = PageState();

  // Below 4.00 there is no publication choice, so the header is stored as public without a remark,
  // whatever the disabled boxes show.
  h.PublicFlagCode = from400 ? (PubliciationYesRadio->isChecked() ? 1 : 0) : 1;
  h.PublicFlagRemark = from400 ? PubliciationRemarkEdit->text() : QString();
  h.SurveyName = SurveyEdit->text();
  h.ProjectName = ProjectEdit->text();
  h.SurveyPurpose = KeptOrStored(state.Purpose, ObjectivesCombo,
                                 PurposeCode(ObjectivesCombo->currentIndex(), version, agency, ObjectivesCombo->count()));
  h.SurveyTarget = KeptOrStored(state.Target, TargetCombo,
                                TargetCode(TargetCombo->currentIndex(), version, agency, TargetCombo->count()));
  h.BoringName = BoringEdit->text();
  h.BoringSerialNumber = IntOfText(BoringNumEdit->text());
  h.BoringTotalCount = IntOfText(TotBorEdit->text());
  StoreDate(DateFromEdit->text(), h.SurveyStart);
  StoreDate(DateToEdit->text(), h.SurveyEnd);
  h.SurveyAddress = AddressEdit->text();

  TBoringVersion target(version);
  // The agency is set before the number is read, so that GetNumber sees both.
  target.Agency = agency;
  TLongLatInfo position;
  position.VersionNumber = target.GetNumber();
  position.Latitude = StoreCoordinate(LatitudeDirCombo, LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit);
  position.Longitude = StoreCoordinate(LongitudeDirCombo, LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit);
  position.AcquisitionMethod = Untouched(state.Acquisition, AcquisitionMethodCombo)
                                   ? state.Acquisition.Code
                                   : AcquisitionCode(AcquisitionMethodCombo->currentIndex(), AcquisitionMethodCombo->count());
  position.AcquisitionMethodDescription = AcquisitionTextEdit->text();
  position.ReadingPrecision =
      Untouched(state.Accuracy, AccuracyCombo) ? state.Accuracy.Code : AccuracyCode(AccuracyCombo->currentIndex());
  position.GeodeticSystem = Untouched(state.Geodetic, GeodeticSystemCombo)
                                ? state.Geodetic.Code
                                : GeodeticCode(GeodeticSystemCombo->currentIndex(), version, agency);
  // Replaces the list with the one position the page shows; any further entries of the loaded
  // header go.
  h.LongLatInfos = {position};
  // Called after the new position is in place, so that it works from the values just entered.
  h.ComputeFromLongLat();

  // Up to 2.01 the rows are the axes in order: an empty row before a filled one stays, as an
  // empty pair, so that the axes keep their places.
  TAdvStringGrid* grid = LocalCoodinateSheet;
  h.LocalCoordinates.clear();
  int kept = 0;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    const QString definition = grid->Cells(1, row), coordinate = grid->Cells(2, row);
    // With version 2.01 and the rows empty, X, empty, three pairs are pushed and kept ends at 2,
    // the size just after X. From 2.02 the empty rows are skipped, and X is the single pair.
    if (definition.isEmpty() && coordinate.isEmpty()) {
      if (version <= 201) h.LocalCoordinates.push_back({});
      continue;
    }
    h.LocalCoordinates.push_back({definition, coordinate});
    kept = static_cast<int>(h.LocalCoordinates.size());
  }
  // Cuts the empty pairs after the last filled row. If no row was filled, kept is 0 and the list
  // becomes empty.
  if (version <= 201) h.LocalCoordinates.resize(static_cast<std::size_t>(kept));

  h.CollarElevation = ElevationEdit->text();
  h.Height = HeightEdit->text();
  h.TPCorrection = HeightDiffEdit->text();
  h.HeightDatum = HeightNameEdit->text();
  h.TotalLength = LengthEdit->text();
  h.AutoTotalLength = CalcLengthFromDaysDrillingInfoCheck->isChecked();
  h.Angle = AngleEdit->text();
  h.Bearing = DirEdit->text();
  h.GroundSlope = SlopeEdit->text();
  // Taken from the settings, as the page has no box for it.
  h.LogStyle = FSetting.log_type;
  h.AgencyName = AgencyCombo->currentText();
  h.AgencyCode = TecrisEdit->text();
  h.CompanyName = CompanyCombo->currentText();
  h.CompanyTel = TelephoneEdit->text();
  h.ChiefEngineerName = ChiefCombo->currentText();
  h.SiteAgentName = AgentCombo->currentText();
  h.CoreAppraiserName = CoreAppraiserCombo->currentText();
  h.BoringManagerName = BoringManCombo->currentText();
  h.DeliveryManagerName = InfoManCombo->currentText();
  h.ChiefEngineerNumber = ChiefNumEdit->text();
  h.SiteAgentNumber = AgentNumEdit->text();
  h.CoreAppraiserNumber = CoreAppraiserNumEdit->text();
  h.BoringManagerNumber = BoringManNumEdit->text();
  h.DeliveryManagerNumber = InfoManNumEdit->text();

  // A tool box still showing what the load left keeps the loaded code and text.
  const auto storeTool = [](const QComboBox* combo, const TLoadedChoice& loaded, int (*code)(int), std::int32_t& outCode,
                            QString& outText) {
    // Three outcomes are possible: an untouched box gives back the loaded code and text, a
    // selected row gives its code and no text, and a typed text gives 9 with the text. For a typed
    // "X" the row is -1, so HammerDropCode returns 9 and outText becomes "X".
    if (Untouched(loaded, combo)) {
      outCode = loaded.Code;
      outText = loaded.StoredText;
      return;
    }
    outText.clear();
    outCode = code(combo->currentIndex());
    if (combo->currentIndex() < 0) outText = combo->currentText();
  };
  storeTool(SPTMethodCombo, state.HammerDrop, HammerDropCode, h.HammerDropToolCode, h.HammerDropToolName);
  storeTool(SPTRecordCombo, state.NValueRecorder, NValueRecorderCode, h.NValueRecorderCode, h.NValueRecorderName);
  h.MachineName = MachineCombo->currentText();
  h.MachineCapacity = MachineAbilityEdit->text();
  h.DrillingMethod = Untouched(state.DrillingMethod, DrillingMethodCombo)
                         ? state.DrillingMethod.Code
                         : DrillingMethodCode(DrillingMethodCombo->currentIndex());
  h.EngineName = EngineCombo->currentText();
  h.EnginePower = IntOfText(EnginePowerEdit->text());
  h.EnginePowerUnit = EngineUnitCombo->currentText();
  h.PumpName = PumpCombo->currentText();
  h.PumpPower = IntOfText(PumpPowerEdit->text());
  h.PumpPowerUnit = PumpUnitCombo->currentText();
  // The loaded code survives only if the tick is off as well. Ticking the box without choosing a
  // row is a decision by the user and stores -1 instead.
  h.ScaffoldTypeCode = Untouched(state.Scaffold, OarTypeCombo) && !PortAuthorityCheck->isChecked()
                           ? state.Scaffold.Code
                           : ScaffoldCode(OarTypeCombo->currentIndex(), PortAuthorityCheck->isChecked());
  h.ReferenceNumber = SelfNumberEdit->text();

  // Agency write-back: the stored code into the first entry of that name.
  for (TAgencyData& entry : FAgencys.Items) {
    if (entry.name != h.AgencyName) continue;
    // Each break ends the search at the first entry of that name, even when nothing is written. An
    // unset code must not erase the list's code, and an equal one must not cause a file write.
    if (h.AgencyCode.IsNoValue()) break;
    // An entry holds one code for versions from 4.00 and another for those before, so storing for
    // one target leaves the other code alone.
    TaInt& code = from400 ? entry.code_400 : entry.code_300;
    if (!code.IsNoValue() && code.GetValue() == h.AgencyCode.GetValue()) break;
    code = h.AgencyCode;
    // The count of error records before the save is handed to the failure message as the place
    // where this save's own records begin.
    const int first = GetErrorCount();
    if (!FAgencys.SaveToFile(0)) ShowMasterSaveFailure(FAgencys.GetFileName(false), first);
    break;
  }

  // Engineer write-back: every entry of each name.
  bool changed = false;
  for (TEngineerData& entry : FEngineers.Items) {
    // The first three calls write the same field of an entry. If one person holds several of these
    // posts with different numbers, the last readable one in this order stays.
    UpdateEngineerManagementNumber(entry, h.ChiefEngineerName, h.ChiefEngineerNumber, changed);
    UpdateEngineerManagementNumber(entry, h.SiteAgentName, h.SiteAgentNumber, changed);
    UpdateEngineerManagementNumber(entry, h.CoreAppraiserName, h.CoreAppraiserNumber, changed);
    UpdateEngineerFieldNumber(entry, h.BoringManagerName, h.BoringManagerNumber, changed);
    UpdateEngineerInfoManagerNumber(entry, h.DeliveryManagerName, h.DeliveryManagerNumber, changed);
  }
  // One save after the loop, however many entries changed, and none when the numbers were already
  // there.
  if (changed) {
    const int first = GetErrorCount();
    if (!FEngineers.SaveToFile(0)) ShowMasterSaveFailure(FEngineers.GetFileName(false), first);
  }
  store.GridChanged = false;
}

bool TSoilEditForm::CollectBasicInfo(TBoringLogInfo& info, bool& changed) {
  // The order matters. The store fills AutoTotalLength and TotalLength, the length update then
  // reads and may replace them, and the copy to the caller comes last so that it carries the new
  // length.
  StoreBasicInfoPage();
  UpdateLengthFromDateDrillingInfo();
  const TBasicInfoData& store = BasicInfoStore();
  info = store.Info;
  // Raised but never lowered, so a change already found on another page is kept.
  if (store.Modified) changed = true;
  return true;
}

void TSoilEditForm::IsBasicInfoModified(bool& flag) {
  if (BasicInfoStore().Modified) flag = true;
}

void TSoilEditForm::SetBasicInfoModified(bool value) { BasicInfoStore().SetModified(value); }

// ---------------------------------------------------------------------------------------------
// the total length from the daily drilling records

void TSoilEditForm::BasicInfoTabShow() {
  // Brings the shown length up to date from the drilling grid while the automatic mode is on. It
  // reads the grid's texts directly and changes the box alone, neither the store nor the changed
  // mark; UpdateLengthFromDateDrillingInfo does that when the data is collected.
  if (!CalcLengthFromDaysDrillingInfoCheck->isChecked()) return;
  TAdvStringGrid* grid = DateDrillingInfoSheet;
  TDepth largest;
  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    const QString text = grid->Cells(2, row);
    if (text.isEmpty()) continue;
    const TDepth depth(text);
    if (depth.IsNoValue()) continue;
    // The unset test has to come first, so that the first readable depth is taken without a
    // comparison. Depths 3.00, 12.50 and 8.00 end with 12.50.
    if (largest.IsNoValue() || largest < depth) largest = depth;
  }
  const TDepth shown(LengthEdit->text());
  // If no row has a readable depth, largest is still unset, and a length shown until then is
  // replaced by the unset value's text.
  if (largest != shown) {
    LengthEdit->setText(largest.GetText());
    UpdateInputColors(DrillingInfoGroup);
  }
}

void TSoilEditForm::UpdateLengthFromDateDrillingInfo() {
  TBasicInfoData& store = BasicInfoStore();
  // Asks the stored flag rather than the check box, so StoreBasicInfoPage has to have run before.
  if (!store.Info.AutoTotalLength) return;
  TBoringLogDataLists lists;
  bool ignored = false;
  CollectDateDrillingInfo(lists, ignored);
  TDepth largest;
  for (const TDateDrillingInfo& item : lists.DateDrillingInfos) {
    if (item.DrilledDepth.IsNoValue()) continue;
    if (largest.IsNoValue() || largest < item.DrilledDepth) largest = item.DrilledDepth;
  }
  // With no depth in the records the entered length stays, and an equal length does not mark the
  // document as changed.
  if (largest.IsNoValue() || largest == store.Info.TotalLength) return;
  store.SetModified(true);
  store.Info.TotalLength = largest;
  LengthEdit->setText(largest.GetText());
  UpdateEditColor(LengthEdit);
}

// ---------------------------------------------------------------------------------------------
// entry: the boxes' focus, keys and checks, the master-data picks and registrations, the dates

namespace {

using TBoxHandler = void (TSoilEditForm::*)(QObject*);

// What a box of the page does: its exit handler (none for buttons and check boxes, which are
// watched for the groups only), whether it is a decimal box or accepts digits alone, and the
// group whose exit it takes part in.
enum class TKeyFilter { None, Decimal, Digits };
// Each value apart from None has its own branch in TBasicInfoEvents::Exit. A new group needs one
// there too, or leaving it does nothing.
enum class TBoxGroup { None, Agency, Company, Machine };
struct TBoxRole {
  TBoxHandler Exit = nullptr;
  TKeyFilter Keys = TKeyFilter::None;
  TBoxGroup Group = TBoxGroup::None;
};

// The page's event filter: focus in and out, Enter, the decimal and digit filters, and the
// exits of the three groups (the focus leaving the group's controls).
class TBasicInfoEvents : public QObject {
 public:
  // Bound at once to the window's edit undo, so an event that comes while the window is torn
  // down never reads the window.
  TBasicInfoEvents(TSoilEditForm* form, QObject* parent) : QObject(parent), FForm(form) {
    if (form->FEditUndoManager) {
      FAlive = form->FEditUndoManager;
      FBound = true;
    }
  }

  // Registers the box's role and then listens to it. A second call for the same box replaces the
  // role, because the hash keeps one entry per widget.
  void Watch(QWidget* box, const TBoxRole& role) {
    FRoles.insert(box, role);
    box->installEventFilter(this);
  }

  // The exit check of the box that holds `widget`, as leaving the box runs it; the group's own
  // exit is left to the focus leaving the group (or to the close, which runs all three).
  void CommitBox(QWidget* widget) {
    if (!FormAlive()) return;
    // The focus may sit on a part inside a watched box, such as the line edit of an editable
    // combo, so the search climbs through the parents. It stops at the nearest watched box, even
    // if that one has no exit handler.
    for (; widget; widget = widget->parentWidget()) {
      const auto found = FRoles.constFind(widget);
      if (found == FRoles.constEnd()) continue;
      if (found.value().Exit) (FForm->*found.value().Exit)(widget);
      return;
    }
  }

 protected:
  // Returning true swallows the event and false lets the box handle it as usual. Focus events are
  // only observed. Key events are swallowed when a handler already dealt with them or the
  // character is not allowed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto found = FRoles.constFind(watched);
    if (found == FRoles.constEnd() || !FormAlive()) return false;
    const TBoxRole role = found.value();
    switch (event->type()) {
      case QEvent::FocusIn:
        // Boxes without an exit handler, the buttons and check boxes, do not change the status
        // text on entry.
        if (role.Exit && IsMove(static_cast<QFocusEvent*>(event))) FForm->BasicInfoDataEnter(watched);
        return false;
      case QEvent::FocusOut:
        // Opening a combo's list or switching to another program also sends FocusOut. These are
        // ignored, so a half-finished entry is not checked or reverted at that moment.
        if (IsMove(static_cast<QFocusEvent*>(event))) Exit(watched, role);
        return false;
      case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting this event makes Qt deliver the combination as a plain key press. There,
        // Ctrl+C arrives as a control character, which BasicFloatBoxKeyPress turns into null, and
        // so it is dropped.
        if (role.Keys == TKeyFilter::Decimal && IsEditShortcut(*key)) {
          key->accept();  // no shortcut runs: the key comes as a key press, which is dropped
          return true;
        }
        return false;
      }
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The box's own undo and redo keys step its own history through the window, which marks
        // the page when the text changes (the change counts at once, not when the box is left).
        if (auto* edit = qobject_cast<QLineEdit*>(watched);
            edit && role.Keys != TKeyFilter::Decimal &&
            (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))) {
          FForm->StepOwnEditHistory(edit, key->matches(QKeySequence::Redo));
          return true;
        }
        if (FForm->BasicEditBoxKeyDown(watched, key->key())) return true;
        // Keys without text, such as the arrows, pass unfiltered, and so do Tab and Delete. Enter
        // does not get this far, because the call above has consumed it.
        if (role.Keys == TKeyFilter::None || key->text().isEmpty() || key->key() == Qt::Key_Tab ||
            key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
          return false;
        QChar c = key->text().front();
        // Drops printable characters other than 0 to 9, including a minus sign and full-width
        // digits. Control characters pass, so Backspace and pasting still work; pasted text is
        // checked when the box is left.
        if (role.Keys == TKeyFilter::Digits) return (c < u'0' || c > u'9') && c.isPrint();
        if (key->key() == Qt::Key_Backspace) c = QChar(8);
        FForm->BasicFloatBoxKeyPress(watched, c);
        // The handler sets the character to null to refuse it; any other result lets the original
        // key through.
        return c.isNull();
      }
      default: return false;
    }
  }

 private:
  // The window's members outlive no event: boxes losing the focus while the window is torn
  // down (its members already gone) run nothing. The edit undo manager, made once the window
  // is built, tells that the members are there.
  bool FormAlive() {
    // Until the undo manager exists, the events are let through without running a handler. Once it
    // has been seen, the weak pointer decides, so FForm is not read again after the manager is
    // gone.
    if (!FBound) {
      if (!FForm->FEditUndoManager) return false;
      FAlive = FForm->FEditUndoManager;
      FBound = true;
    }
    return !FAlive.expired();
  }
  // A focus change inside the window; not a popup opening or the window losing activation.
  static bool IsMove(const QFocusEvent* event) {
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
  }
  // The box's own edit keys; the window's other shortcuts still run.
  static bool IsEditShortcut(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey edit : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                                 QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
      if (key.matches(edit)) return true;
    return false;
  }
  // Takes the group of the nearest watched widget, counting from the given one upward. No focus
  // widget at all gives false, so the group counts as left.
  bool InGroup(const QWidget* widget, TBoxGroup group) const {
    for (; widget; widget = widget->parentWidget()) {
      const auto found = FRoles.constFind(widget);
      if (found != FRoles.constEnd()) return found.value().Group == group;
    }
    return false;
  }
  void Exit(QObject* box, const TBoxRole& role) {
    // The box's own check runs before the group's exit, because the group registers the texts that
    // the check may have corrected, such as a code padded to eight digits.
    if (role.Exit) (FForm->*role.Exit)(box);
    // Qt has already set the new focus widget when FocusOut arrives. Moving from the agency name
    // to its code therefore stays inside the group, and nothing is registered yet.
    if (role.Group == TBoxGroup::None || InGroup(QApplication::focusWidget(), role.Group)) return;
    switch (role.Group) {
      case TBoxGroup::Agency: FForm->AgencyGroupExit(FForm->AgencyGroup); break;
      case TBoxGroup::Company: FForm->CompanyInfoExit(box->parent()); break;
      case TBoxGroup::Machine: FForm->MachineInfoGroupExit(FForm->MachineCombo->parent()); break;
      case TBoxGroup::None: break;
    }
  }

  TSoilEditForm* FForm;
  bool FBound = false;
  // A weak pointer, so the filter watches the manager's lifetime without prolonging it.
  std::weak_ptr<TEditUndoManager> FAlive;
  QHash<const QObject*, TBoxRole> FRoles;
};

// Recording a box's change; a recorded change marks the page.
void RecordEdit(TSoilEditForm& form, QObject* box) {
  // RecordChange reports whether the text differed from the last recorded one, so leaving a box
  // without editing it does not mark the page.
  if (form.FEditUndoManager->RecordChange(box)) form.SetBasicInfoModified(true);
}
void RecordCombo(TSoilEditForm& form, QObject* box) {
  if (form.FComboUndoManager->RecordChange(box)) form.SetBasicInfoModified(true);
}
// A box written by the page itself, then recorded.
void WriteEdit(TSoilEditForm& form, QLineEdit* box, const QString& text) {
  // setText by itself would go unrecorded. Recording right after it lets an undo reach values
  // filled in by the page, and marks the page as it would for typing.
  box->setText(text);
  RecordEdit(form, box);
}
void WriteCombo(TSoilEditForm& form, QComboBox* box, const QString& text) {
  SetMasterText(box, text);
  RecordCombo(form, box);
}

// An optional sign, then decimal digits within the 32-bit range; the no-value mark counts as
// unreadable.
bool ReadWholeNumber(const QString& text, std::int32_t& value) {
  // Allows a leading plus, which from_chars refuses: "+5" gives 5, while "++5" and "5a" fail. On
  // failure value keeps what the caller put there.
  std::string s = text.trimmed().toStdString();
  if (!s.empty() && s.front() == '+') s.erase(0, 1);
  if (s.empty() || s.front() == '+') return false;
  std::int32_t read = 0;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, read);
  if (ec != std::errc() || ptr != end || read == kNoValueInt) return false;
  value = read;
  return true;
}

// The scaled value of a fixed-point text; false for an empty or unreadable text.
bool ReadFixed(const QString& text, unsigned short places, std::int32_t& value, QString* formatted = nullptr) {
  // places sets the scale of the result: "12.5" with 2 places gives 1250, and with 4 places
  // 125000. The conversion error is caught here, so callers see a plain false. formatted, when
  // given, receives the text with exactly that many decimals.
  TFixFloat number(places);
  try {
    number.SetText(text);
  } catch (const EZrConvertError&) {
    return false;
  }
  if (number.IsNoValue()) return false;
  value = number.GetValue();
  if (formatted) *formatted = number.FormatDecimals(places);
  return true;
}

// Metres of a box (5 places) as a wide integer; false without a number.
bool ReadMeters(const QLineEdit* box, std::int64_t& value) {
  // 12.34 m comes out as 1234000. The wide integer lets callers add or subtract two such values
  // without leaving its range.
  TMeter meter;
  try {
    meter.SetText(box->text());
  } catch (const EZrConvertError&) {
    return false;
  }
  if (meter.IsNoValue()) return false;
  value = meter.GetValue();
  return true;
}

// The two-decimal text of metres in 5 places; empty when it leaves the 32-bit store.
QString MetersText(std::int64_t value) {
  // The check comes before the narrowing to int. The greatest value, 2147483647, stands for
  // 21474.83647 m; beyond it the callers get an empty text and leave the other box as it is.
  if (value > INT32_MAX || value < INT32_MIN || value == kNoValueInt) return QString();
  return TMeter(static_cast<int>(value)).FormatDecimals(2);
}

// The range in hundredths of each decimal box.
struct TDecimalRange {
  // While this is false a box's number only has to be readable, and Low and High are not used.
  bool Bounded = false;
  std::int32_t Low = 0, High = 0;
};

QString DateText(const QDate& date) {
  // Pads with zeros, so 1 April 2024 gives 2024/04/01, the same form that DateToBoxText shows
  // after a load.
  return u"%1/%2/%3"_s.arg(date.year(), 4, 10, QChar(u'0')).arg(date.month(), 2, 10, QChar(u'0')).arg(date.day(), 2, 10,
                                                                                                        QChar(u'0'));
}

// The filter object carries this name so that CommitBasicInfoBox can find it again; no member
// points to it.
constexpr char16_t kBasicInfoEventsName[] = u"BasicInfoEvents";

}  // namespace

void TSoilEditForm::CommitBasicInfoBox(QWidget* focused) {
  // Nothing is checked before the page is built or while no widget has the focus.
  if (!BasicInfoScrollBox || !focused) return;
  if (QObject* events = BasicInfoScrollBox->findChild<QObject*>(QString::fromUtf16(kBasicInfoEventsName),
                                                                Qt::FindDirectChildrenOnly))
    static_cast<TBasicInfoEvents*>(events)->CommitBox(focused);
}

void TSoilEditForm::BindBasicInfoPage() {
  // Gives each box its role and connects picks, buttons, hints and grid events. It is meant to run
  // once, at the end of BuildBasicInfoPage: a second run would add another filter and connect the
  // handlers twice. The scroll area owns the filter, so both go together.
  auto* events = new TBasicInfoEvents(this, BasicInfoScrollBox);
  events->setObjectName(QString::fromUtf16(kBasicInfoEventsName));
  using F = TSoilEditForm;
  const auto watch = [&](std::initializer_list<QWidget*> boxes, TBoxHandler exit, TKeyFilter keys = TKeyFilter::None,
                         TBoxGroup group = TBoxGroup::None) {
    for (QWidget* box : boxes) events->Watch(box, {exit, keys, group});
  };
  // Text boxes and choice boxes: recorded as they are.
  watch({AddressEdit, AcquisitionTextEdit, SurveyEdit, ProjectEdit, BoringEdit, PubliciationRemarkEdit, HeightNameEdit,
         SelfNumberEdit},
        &F::BasicEditBoxExit);
  watch({AcquisitionMethodCombo, LatitudeDirCombo, LongitudeDirCombo, AccuracyCombo, GeodeticSystemCombo, ObjectivesCombo,
         TargetCombo, SPTMethodCombo, SPTRecordCombo, OarTypeCombo},
        &F::BasicComboExit);
  watch({BoringNumEdit, TotBorEdit}, &F::NumberBoxExit, TKeyFilter::Digits);
  watch({LatitudeDegEdit, LatitudeMinEdit, LongitudeDegEdit, LongitudeMinEdit}, &F::CoodinateIntEditExit,
        TKeyFilter::Digits);
  // No key filter here, since the seconds need a decimal point that the digit filter would drop.
  // The text is checked on leaving the box instead.
  watch({LatitudeSecEdit, LongitudeSecEdit}, &F::CoodinateFloatEditExit);
  watch({AngleEdit, DirEdit, SlopeEdit, LengthEdit}, &F::BasicFloatBoxExit, TKeyFilter::Decimal);
  watch({ElevationEdit}, &F::ElevationEditExit, TKeyFilter::Decimal);
  watch({HeightEdit}, &F::HeightEditExit, TKeyFilter::Decimal);
  watch({HeightDiffEdit}, &F::HeightDiffEditExit, TKeyFilter::Decimal);
  watch({DateFromEdit, DateToEdit}, &F::BasicDateExit);
  watch({DateFromButton, DateToButton, InsertDateFromDaysDrillingInfoButton, CalcLengthFromDaysDrillingInfoCheck,
         PortAuthorityCheck, PubliciationYesRadio, PubliciationNoRadio},
        nullptr);
  // The three groups.
  watch({AgencyCombo}, &F::AgencyComboExit, TKeyFilter::None, TBoxGroup::Agency);
  watch({TecrisEdit}, &F::TecrisEditExit, TKeyFilter::Digits, TBoxGroup::Agency);
  // Watched without a handler so that it belongs to the agency group: going from the name to this
  // button does not count as leaving the group.
  watch({SelAgencyButton}, nullptr, TKeyFilter::None, TBoxGroup::Agency);
  watch({CompanyCombo}, &F::CompanyComboExit, TKeyFilter::None, TBoxGroup::Company);
  watch({TelephoneEdit}, &F::BasicEditBoxExit, TKeyFilter::None, TBoxGroup::Company);
  watch({ChiefCombo, AgentCombo, CoreAppraiserCombo, BoringManCombo, InfoManCombo}, &F::EngineerComboExit,
        TKeyFilter::None, TBoxGroup::Company);
  watch({ChiefNumEdit, AgentNumEdit, CoreAppraiserNumEdit, BoringManNumEdit, InfoManNumEdit}, &F::BasicEditBoxExit,
        TKeyFilter::Digits, TBoxGroup::Company);
  watch({MachineCombo}, &F::MachineComboExit, TKeyFilter::None, TBoxGroup::Machine);
  watch({EngineCombo}, &F::EngineComboExit, TKeyFilter::None, TBoxGroup::Machine);
  watch({PumpCombo}, &F::PumpComboExit, TKeyFilter::None, TBoxGroup::Machine);
  watch({MachineAbilityEdit, EnginePowerEdit, PumpPowerEdit}, &F::BasicEditBoxExit, TKeyFilter::Digits,
        TBoxGroup::Machine);
  watch({DrillingMethodCombo, EngineUnitCombo, PumpUnitCombo}, &F::BasicComboExit, TKeyFilter::None,
        TBoxGroup::Machine);

  // Picks from the lists.
  const auto select = [this](QComboBox* combo, TBoxHandler handler) {
    // activated is sent for the user's picks and not for setCurrentIndex, so the page can select
    // rows during a load without starting these handlers.
    connect(combo, &QComboBox::activated, this, [this, combo, handler](int) { (this->*handler)(combo); });
  };
  select(AgencyCombo, &F::AgencyComboSelect);
  select(CompanyCombo, &F::CompanyComboSelect);
  for (QComboBox* combo : {ChiefCombo, AgentCombo, CoreAppraiserCombo, BoringManCombo, InfoManCombo})
    select(combo, &F::EngineerComboSelect);
  select(MachineCombo, &F::MachineComboSelect);
  select(EngineCombo, &F::EngineComboSelect);
  select(PumpCombo, &F::PumpComboSelect);
  // A choice is a change at once: the caption is marked while the box still has the focus.
  for (QComboBox* combo : {AcquisitionMethodCombo, LatitudeDirCombo, LongitudeDirCombo, AccuracyCombo,
                           GeodeticSystemCombo, ObjectivesCombo, TargetCombo, SPTMethodCombo, SPTRecordCombo,
                           OarTypeCombo, DrillingMethodCombo, EngineUnitCombo, PumpUnitCombo})
    select(combo, &F::BasicComboExit);

  // Buttons and switches; the switches also answer a change made in code.
  const auto click = [this](QAbstractButton* b, TBoxHandler handler) {
    connect(b, &QAbstractButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
  };
  click(SelAgencyButton, &F::SelAgencyButtonClick);
  click(DateFromButton, &F::DateFromButtonClick);
  click(DateToButton, &F::DateToButtonClick);
  click(InsertDateFromDaysDrillingInfoButton, &F::InsertDateFromDaysDrillingInfoButtonClick);
  // Uses clicked, unlike the switches below, so that setting the tick during a load does not
  // recalculate the length.
  click(CalcLengthFromDaysDrillingInfoCheck, &F::CalcLengthFromDaysDrillingInfoCheckClick);
  // A radio button also reports being switched off. The test keeps one change from running the
  // handlers of both radios.
  connect(PubliciationYesRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) PubliciationYesRadioClick(PubliciationYesRadio);
  });
  connect(PubliciationNoRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) PubliciationNoRadioClick(PubliciationNoRadio);
  });
  connect(PortAuthorityCheck, &QCheckBox::toggled, this, [this] { PortAuthorityCheckClick(PortAuthorityCheck); });

  // Lengths, the hints shown in empty boxes where the set-up gives none, and the status hints.
  for (QLineEdit* box : {LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit, LongitudeDegEdit, LongitudeMinEdit,
                         LongitudeSecEdit, TecrisEdit})
    box->setMaxLength(8);
  SelfNumberEdit->setMaxLength(11);
  // A null placeholder leaves the box's hint alone. A null status gives the tooltip loop below its
  // fallback case.
  struct THint {
    QWidget* Box;
    const char16_t* Placeholder;
    const char16_t* Status;
  };
  const QString engineerNumber = u"地質調査技士(現場技術・管理部門)の登録番号を入力してください。"_s;
  const THint hints[] = {
      {AddressEdit, nullptr, nullptr},
      {AcquisitionMethodCombo, u"取得方法[必須]", u"位置情報の取得方法を選択してください。"},
      {AcquisitionTextEdit, u"取得方法の説明", u"取得方法の説明を入力してください。"},
      {LatitudeDegEdit, u"00", u"緯度の度を入力してください(北緯+)。"},
      {LatitudeMinEdit, u"00", u"緯度の分を入力してください(0～59)。"},
      {LatitudeSecEdit, u"00.0000", u"緯度の秒を入力してください(0～59.9999)。"},
      {LongitudeDegEdit, u"000", u"経度の度を入力してください(東経+)。"},
      {LongitudeMinEdit, u"00", u"経度の分を入力してください(0～59)。"},
      {LongitudeSecEdit, u"00.0000", u"経度の秒を入力してください(0～59.9999)。"},
      {LatitudeDirCombo, nullptr, u"北緯・南緯を選択してください"},
      {LongitudeDirCombo, nullptr, u"東経・西経を選択してください"},
      {AccuracyCombo, u"読み取り精度[必須]", u"位置情報の精度を選択してください。"},
      {GeodeticSystemCombo, u"測地系[必須]", u"測地系を選択してください。"},
      {SurveyEdit, u"調査件名[必須]", u"調査名を省略せずに入力してください。"},
      {ProjectEdit, u"事業工事名", u"事業・工事名がある場合はそれを省略せずに入力してください。"},
      {ObjectivesCombo, u"調査目的[必須]", u"調査目的を選択してください[必須]"},
      {TargetCombo, u"調査対象[必須]", u"調査対象を選択してください[必須]"},
      {BoringEdit, u"ボーリング名[必須]", u"ボーリング名を入力してください。"},
      {BoringNumEdit, u"連番[必須]", u"調査におけるボーリングの一連の番号を入力してください。"},
      {TotBorEdit, u"本数[必須]", u"調査におけるボーリングの本数を入力してください。"},
      {DateFromEdit, u"作業開始日[必須]", u"地点の現場作業開始日を入力してください。"},
      {DateToEdit, u"作業完了日[必須]", u"地点の現場作業完了日を入力してください。"},
      {PubliciationRemarkEdit, u"非公開の場合必須", u"非公開の場合はその理由の記載が必須です。"},
      {AngleEdit, u"角度", u"削孔角度を入力してください。真下が0度、真上が180度です。"},
      {DirEdit, u"方位", u"削孔方位を入力してください。北が0度、東90度、南180度、西270度です。"},
      {SlopeEdit, u"勾配", u"地盤の勾配を入力してください(水平0度)。"},
      {ElevationEdit, u"標高[必須]", u"孔口標高(T.P.m)を入力してください。"},
      {LengthEdit, u"削孔長[必須]", u"削孔長(m)を入力してください。"},
      {HeightEdit, u"高さ[任意]", u"業務で用いる高さ(m)を入力してください。"},
      {HeightDiffEdit, u"基準高[任意]", u"基準標高(T.P.換算値)を入力してください"},
      {HeightNameEdit, u"記号[任意]", u"記号(A.P.、DL.等)を入力してください"},
      {SelfNumberEdit, u"整理番号[任意:11桁]", u"任意の整理番号[11桁]を入力できます"},
      {TelephoneEdit, u"電話番号[必須]", u"電話番号を入力してください。"},
      {ChiefNumEdit, u"地質調査技士登録番号", nullptr},
      {AgentNumEdit, u"地質調査技士登録番号", nullptr},
      {CoreAppraiserNumEdit, u"地質調査技士登録番号", nullptr},
      {BoringManNumEdit, u"地質調査技士登録番号", u"地質調査技士(現場調査部門)の登録番号を入力してください。"},
      {InfoManNumEdit, u"地質情報管理士登録番号", u"地質情報管理士の登録番号を入力してください。"},
      {TecrisEdit, u"テクリスコード[必須]", u"発注機関ごとに指定されたコードを入力して下さい。"},
      {PumpPowerEdit, u"000", u"ポンプ出力を入力してください。"},
      {EnginePowerEdit, u"000", u"エンジン出力を入力してください。"},
      {MachineAbilityEdit, u"000", u"○○m級の○○の部分を入力してください"},
      {PumpUnitCombo, u"出力単位", u"ポンプ出力の単位を入力してください"},
      {EngineUnitCombo, u"出力単位", u"エンジン出力の単位を入力してください"},
      {DrillingMethodCombo, u"掘削方法", u"掘削に用いた方法を選択してください"},
      {OarTypeCombo, u"櫓種類[港湾局のみ]", u"港湾関連の業務において櫓の種類を選択するか直接入力してください。"},
      {SPTMethodCombo, u"ハンマー落下方法[必須]", u"ハンマーの落下方法を選択するか直接入力してください。"},
      {SPTRecordCombo, u"N値記録用具[必須]", u"記録用具を選択するか入力してください。"},
      {AgencyCombo, u"発注機関名[必須]", u"発注機関を事務所名まで入力してください。"},
      {CompanyCombo, u"会社名[必須]", u"受注業者名を入力してください。"},
      {ChiefCombo, u"主任技術者名[必須]", u"主任技術者名を選択するか直接入力してください。"},
      {CoreAppraiserCombo, u"コア鑑定者名[必須]", u"コア鑑定者を選択するか直接入力してください。"},
      {AgentCombo, u"現場代理人名[必須]", u"現場代理人名を選択するか直接入力してください。"},
      {BoringManCombo, u"ボーリング責任者名[必須]", u"ボーリング責任者を選択するか直接入力してください。"},
      {InfoManCombo, u"電子納品管理者名", u"電子納品管理者を選択するか直接入力してください。"},
      {MachineCombo, u"試錐機名称[必須]", u"試錐機(ボーリングマシン)のメーカー名と名称(形式)を入力してください。"},
      {EngineCombo, u"エンジン名称[必須]", u"試錐機の動力エンジンのメーカー名と名称(形式)を入力してください。"},
      {PumpCombo, u"ポンプ名称[必須]", u"送水に用いたポンプのメーカー名と名称(形式)を入力してください。"},
  };
  for (const THint& hint : hints) {
    // The status hint is kept as the tooltip, and BasicInfoDataEnter shows it from there. A row
    // with a placeholder but no status gets the shared text on registration numbers; in this table
    // these are the chief, agent and core appraiser numbers.
    if (hint.Status) hint.Box->setToolTip(QString::fromUtf16(hint.Status));
    else if (hint.Placeholder && hint.Box != BoringManNumEdit && hint.Box != InfoManNumEdit && hint.Box != TecrisEdit)
      hint.Box->setToolTip(engineerNumber);
    if (!hint.Placeholder) continue;
    QLineEdit* line = qobject_cast<QLineEdit*>(hint.Box);
    // A combo that cannot be edited has no line edit, so line becomes null and its placeholder is
    // skipped.
    if (auto* combo = qobject_cast<QComboBox*>(hint.Box)) line = combo->lineEdit();
    // Hints given in BuildBasicInfoPage stay because their boxes are no longer empty of one.
    // InitBasicInfoPage later overwrites those that depend on the version.
    if (line && line->placeholderText().isEmpty()) line->setPlaceholderText(QString::fromUtf16(hint.Placeholder));
  }

  // The local coordinate grid: its own check and selection, the shared handlers for the rest.
  TAdvStringGrid* grid = LocalCoodinateSheet;
  grid->OnCellValidate = [this](QObject* s, int c, int r, QString& v, bool& ok) {
    LocalCoodinateSheetCellValidate(s, c, r, v, ok);
  };
  grid->OnSelectCell = [this](QObject* s, int c, int r, bool& can) { LocalCoodinateSheetSelectCell(s, c, r, can); };
  grid->OnAutoAddRow = [this](QObject* s, int n) { AdvStringGridAutoAddRow(s, n); };
  connect(grid, &QTableWidget::cellClicked, this, [this, grid] { AdvStringGridClick(grid); });
  grid->OnClipboardPasteDone = [this](QObject* s, const TGridRect& p) { AdvStringGridClipboardPasteDone(s, p); };
  grid->OnEnter = [this](QObject* s) { AdvStringGridEnter(s); };
  grid->OnExit = [this](QObject* s) { AdvStringGridExit(s); };
  // A starting value: InitBasicInfoPage sets this handler again from 2.02 on and removes it for
  // lower versions.
  grid->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers sh, int x, int y) { AdvStringGridMouseMove(s, sh, x, y); };
  grid->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers sh, int x, int y) {
    AdvStringGridMouseUp(s, b, sh, x, y);
  };
}

// --- the boxes ---

void TSoilEditForm::BasicInfoDataEnter(QObject* sender) {
  auto* widget = qobject_cast<QWidget*>(sender);
  // Shows the box's tooltip as the status text. Without one the old text is cleared, so a hint
  // never stays on for the wrong box.
  if (widget && !widget->toolTip().isEmpty()) SetStatusText(widget->toolTip());
  else ClearStatusText();
}

bool TSoilEditForm::BasicEditBoxKeyDown(QObject* sender, int key) {
  Q_UNUSED(sender);
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  // Enter behaves like Tab. Moving the focus also runs the exit check of the box being left.
  focusNextChild();
  return true;
}

// Decides on one typed character for a decimal box; setting key to null refuses it. Allowed are
// ASCII digits, Backspace, one decimal point and a minus at the very start. Whether the finished
// number is in range is checked on exit by CheckDecimalBox.
void TSoilEditForm::BasicFloatBoxKeyPress(QObject* sender, QChar& key) {
  auto* box = qobject_cast<QLineEdit*>(sender);
  if (!box) return;
  // isDigit is true for full-width digits as well, so the second test limits this to ASCII.
  if (key.isDigit() && key.unicode() < 0x80) return;
  if (key.unicode() == 8) return;
  if (key.unicode() == 13) {
    key = QChar(9);
    return;
  }
  if (key == u'.' && !box->text().contains(u'.')) return;
  // Typing replaces a selection, so its start counts as the place of the new character: with "12"
  // fully selected, a minus is accepted.
  const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
  if (key == u'-' && caret == 0) return;
  key = QChar();
}

void TSoilEditForm::BasicEditBoxExit(QObject* sender) { RecordEdit(*this, sender); }

void TSoilEditForm::BasicComboExit(QObject* sender) { RecordCombo(*this, sender); }

void TSoilEditForm::NumberBoxExit(QObject* sender) {
  auto* box = qobject_cast<QLineEdit*>(sender);
  if (!box) return;
  std::int32_t value = 0;
  // An empty box is a valid entry. Text that is not a whole number gives way to the last recorded
  // text, and an accepted one stays as typed, so "007" is not shortened.
  if (!box->text().isEmpty() && !ReadWholeNumber(box->text(), value)) {
    FEditUndoManager->RevertText(box);
    return;
  }
  RecordEdit(*this, box);
}

void TSoilEditForm::CoodinateIntEditExit(QObject* sender) {
  auto* box = qobject_cast<QLineEdit*>(sender);
  if (!box) return;
  if (box->text().isEmpty()) {
    RecordEdit(*this, box);
    return;
  }
  std::int32_t value = 0;
  // The range for minutes, replaced for the two degree boxes: latitude takes -90 to 90 and
  // longitude -179 to 180.
  int low = 0, high = 59;
  if (box == LatitudeDegEdit) low = -90, high = 90;
  else if (box == LongitudeDegEdit) low = -179, high = 180;
  if (!ReadWholeNumber(box->text(), value) || value < low || value > high) {
    FEditUndoManager->RevertText(box);
    return;
  }
  // Written back from the number, so "007" or "+7" becomes "7" before it is recorded.
  box->setText(QString::number(value));
  RecordEdit(*this, box);
}

void TSoilEditForm::CoodinateFloatEditExit(QObject* sender) {
  auto* box = qobject_cast<QLineEdit*>(sender);
  if (!box) return;
  if (box->text().isEmpty()) {
    RecordEdit(*this, box);
    return;
  }
  std::int32_t value = 0;
  QString text;
  // The value is in ten-thousandths, so 59.9999 is 599999 and passes, while 60 is 600000 and is
  // refused. An accepted text is shown with four decimals.
  if (!ReadFixed(box->text(), 4, value, &text) || value < 0 || value > 599999) {
    FEditUndoManager->RevertText(box);
    return;
  }
  box->setText(text);
  RecordEdit(*this, box);
}

namespace {
// The decimal check of a box: empty, or in its range and rewritten with 2 decimals (true);
// otherwise its last recorded text comes back (false). An accepted text is recorded.
bool CheckDecimalBox(TSoilEditForm& form, QLineEdit* box) {
  if (box->text().isEmpty()) {
    RecordEdit(form, box);
    return true;
  }
  TDecimalRange range;
  // The limits are hundredths: heights from -9999.99 to 9999.99, length up to 9999.99, angle up to
  // 180.00, direction up to 359.99 and slope up to 90.00. A direction of 360 is 36000 and is
  // turned away.
  if (box == form.ElevationEdit || box == form.HeightEdit || box == form.HeightDiffEdit) range = {true, -999999, 999999};
  else if (box == form.LengthEdit) range = {true, 0, 999999};
  else if (box == form.AngleEdit) range = {true, 0, 18000};
  else if (box == form.DirEdit) range = {true, 0, 35999};
  else if (box == form.SlopeEdit) range = {true, 0, 9000};
  std::int32_t value = 0;
  QString text;
  // The text is put back before returning false, so a caller such as ElevationEditExit must not go
  // on to calculate with the box.
  if (!ReadFixed(box->text(), 2, value, &text) || (range.Bounded && (value < range.Low || value > range.High))) {
    form.FEditUndoManager->RevertText(box);
    return false;
  }
  box->setText(text);
  RecordEdit(form, box);
  return true;
}
}  // namespace

void TSoilEditForm::BasicFloatBoxExit(QObject* sender) {
  if (auto* box = qobject_cast<QLineEdit*>(sender)) CheckDecimalBox(*this, box);
}

void TSoilEditForm::BasicDateExit(QObject* sender) {
  auto* box = qobject_cast<QLineEdit*>(sender);
  if (!box) return;
  QString text = box->text();
  if (!ValidateDateText(text, QString())) {
    FEditUndoManager->RevertText(box);
    return;
  }
  // ValidateDateText may rewrite the text, so the box gets it back before the change is recorded.
  box->setText(text);
  RecordEdit(*this, box);
}

void TSoilEditForm::TecrisEditExit(QObject* sender) {
  auto* box = qobject_cast<QLineEdit*>(sender);
  if (!box) return;
  std::int32_t value = -1;
  // -1 stands for "no code", so an empty box is refused here too, unlike the other number boxes,
  // and the last recorded code comes back.
  if (!ReadWholeNumber(box->text(), value)) value = -1;
  if (value == -1) {
    FEditUndoManager->RevertText(box);
    return;
  }
  const QString digits = QString::number(std::abs(static_cast<std::int64_t>(value)));
  // Pads to eight digits, as the load does: 1234 becomes 00001234.
  box->setText((value < 0 ? u"-"_s : QString()) + digits.rightJustified(8, u'0'));
  RecordEdit(*this, box);
}

// The three heights keep height = elevation - reference; a derived box is written only from
// values that their own box check accepted.
void TSoilEditForm::ElevationEditExit(QObject* sender) {
  Q_UNUSED(sender);
  // The check comes first because it may revert the box; going on would calculate from a refused
  // value. Without a reference height the other box is left alone.
  if (!CheckDecimalBox(*this, ElevationEdit) || HeightDiffEdit->text().isEmpty()) return;
  std::int64_t elevation = 0, reference = 0;
  if (!ReadMeters(ElevationEdit, elevation) || !ReadMeters(HeightDiffEdit, reference)) return;
  // An elevation of 12.50 and a reference of 2.00 give 1250000 - 200000 = 1050000, which is shown
  // as 10.50.
  const QString height = MetersText(elevation - reference);
  // Written in code, so no focus change takes place and HeightEditExit does not answer with a
  // calculation of its own.
  if (!height.isEmpty()) WriteEdit(*this, HeightEdit, height);
}

void TSoilEditForm::HeightEditExit(QObject* sender) {
  Q_UNUSED(sender);
  if (!CheckDecimalBox(*this, HeightEdit) || HeightDiffEdit->text().isEmpty()) return;
  std::int64_t height = 0, reference = 0;
  if (!ReadMeters(HeightEdit, height) || !ReadMeters(HeightDiffEdit, reference)) return;
  // The same rule solved for the elevation: a height of 10.50 with a reference of 2.00 gives
  // 12.50.
  const QString elevation = MetersText(height + reference);
  if (!elevation.isEmpty()) WriteEdit(*this, ElevationEdit, elevation);
}

void TSoilEditForm::HeightDiffEditExit(QObject* sender) {
  Q_UNUSED(sender);
  std::int64_t reference = 0;
  // An empty or unreadable reference is only checked: empty is recorded, bad text is reverted, and
  // neither of the other two heights moves.
  if (!ReadMeters(HeightDiffEdit, reference)) {
    CheckDecimalBox(*this, HeightDiffEdit);
    return;
  }
  // Read a second time because the check may have rewritten the box with two decimals, and the
  // calculation should use what the box shows.
  if (!CheckDecimalBox(*this, HeightDiffEdit) || !ReadMeters(HeightDiffEdit, reference)) return;
  std::int64_t height = 0, elevation = 0;
  // When both heights are filled, the height is kept and the elevation follows the new reference.
  // The height is calculated only if its box holds no number.
  if (ReadMeters(HeightEdit, height)) {
    const QString text = MetersText(height + reference);
    if (!text.isEmpty()) WriteEdit(*this, ElevationEdit, text);
  } else if (ReadMeters(ElevationEdit, elevation)) {
    const QString text = MetersText(elevation - reference);
    if (!text.isEmpty()) WriteEdit(*this, HeightEdit, text);
  }
}

void TSoilEditForm::PubliciationYesRadioClick(QObject* sender) {
  Q_UNUSED(sender);
  ZrSetControlTag(PubliciationRemarkEdit, 0);
  UpdateEditColor(PubliciationRemarkEdit);
  SetBasicInfoModified(true);
}

void TSoilEditForm::PubliciationNoRadioClick(QObject* sender) {
  Q_UNUSED(sender);
  // Without publication the remark has to give the reason, so its box becomes a required one. The
  // other radio sets the tag back to 0.
  ZrSetControlTag(PubliciationRemarkEdit, 1);
  UpdateEditColor(PubliciationRemarkEdit);
  SetBasicInfoModified(true);
}

void TSoilEditForm::PortAuthorityCheckClick(QObject* sender) {
  Q_UNUSED(sender);
  const bool on = PortAuthorityCheck->isChecked();
  OarTypeCombo->setEnabled(on);
  // Unticking drops the chosen scaffold type. ScaffoldCode would store -1 for it in any case, so
  // the box shows what is going to be saved.
  if (!on) Select(OarTypeCombo, -1, true);
  UpdateComboColor(OarTypeCombo);
}

// --- the master lists ---

namespace {
// A list written when marked; a failed write is shown with the records it left, and the list
// stays marked (and in memory) so that the next exit tries again.
template <class TList>
void SaveMasterList(TList& list) {
  // An unmarked list costs nothing, so the group exits can call this each time the focus leaves.
  if (!list.Modified) return;
  const int first = GetErrorCount();
  if (list.SaveToFile(kOwnerPersonal)) list.Modified = false;
  else ShowMasterSaveFailure(list.GetFileName(false), first);
}

// The agency kind of the code picker: 1 for both ministries, 2 land, 3 agriculture.
std::int32_t AgencyKind(int agency) { return agency == 2 || agency == 3 ? agency : 1; }
}  // namespace

void TSoilEditForm::AgencyComboSelect(QObject* sender) {
  Q_UNUSED(sender);
  QString code;
  // An empty code goes in, and whatever AddAgency leaves there is taken as the known code for that
  // name. If it is still empty, the code box keeps its text.
  FAgencys.AddAgency(AgencyCombo->currentText(), code, FSetting.target_version, kOwnerPersonal);
  if (!code.isEmpty()) WriteEdit(*this, TecrisEdit, code);
  RecordCombo(*this, AgencyCombo);
}

void TSoilEditForm::AgencyComboExit(QObject* sender) {
  QString text;
  // The typed name joins the box's list first. From then on, leaving the box is handled exactly
  // like picking the name from the list.
  AddComboTextToItems(sender, text);
  AgencyComboSelect(sender);
}

void TSoilEditForm::SelAgencyButtonClick(QObject* sender) {
  Q_UNUSED(sender);
  QString name;
  std::int32_t code = 0;
  // A cancelled picker changes neither box.
  if (!SelectAgencyCode(AgencyKind(FSetting.target_agency), FSetting.target_version, name, code)) return;
  SetComboText(AgencyCombo, name);
  // Padded like an entered code, so 123 becomes 00000123.
  WriteEdit(*this, TecrisEdit, QString::number(code).rightJustified(8, u'0'));
  QString text;
  AddComboTextToItems(AgencyCombo, text);
  AgencyComboSelect(AgencyCombo);
  // Called directly because the focus is still on a control of this group, so no group exit would
  // follow by itself and the pick would not be saved yet.
  AgencyGroupExit(AgencyGroup);
}

void TSoilEditForm::AgencyGroupExit(QObject* sender) {
  Q_UNUSED(sender);
  const QString name = AgencyCombo->currentText();
  if (name.trimmed().isEmpty()) return;
  // Here the code runs the other way: the box's code goes in with the name, so that the list can
  // take it over, and the list is then saved if it was marked. A blank name registers nothing.
  QString code = TecrisEdit->text();
  FAgencys.AddAgency(name, code, FSetting.target_version, kOwnerPersonal);
  SaveMasterList(FAgencys);
}

void TSoilEditForm::CompanyComboSelect(QObject* sender) {
  Q_UNUSED(sender);
  QString telephone;
  FCompanys.AddCompany(CompanyCombo->currentText(), telephone, kOwnerPersonal);
  if (!telephone.isEmpty()) WriteEdit(*this, TelephoneEdit, telephone);
  else if (!TelephoneEdit->text().isEmpty()) WriteEdit(*this, TelephoneEdit, QString());
  RecordCombo(*this, CompanyCombo);
}

void TSoilEditForm::CompanyComboExit(QObject* sender) {
  QString text;
  AddComboTextToItems(sender, text);
  CompanyComboSelect(sender);
}

namespace {
// Pairs each name box with its number box through pointers to members, so that one loop or lookup
// serves all five posts.
struct TEngineerRole {
  QComboBox* TSoilEditForm::*Combo;
  QLineEdit* TSoilEditForm::*Number;
};
// The position in this table is the role number passed to AddEngineer. It has to keep the order of
// the boxes in FillEngineerCombos, or names would be registered under another qualification.
const TEngineerRole kEngineerRoles[] = {
    {&TSoilEditForm::ChiefCombo, &TSoilEditForm::ChiefNumEdit},
    {&TSoilEditForm::AgentCombo, &TSoilEditForm::AgentNumEdit},
    {&TSoilEditForm::CoreAppraiserCombo, &TSoilEditForm::CoreAppraiserNumEdit},
    {&TSoilEditForm::BoringManCombo, &TSoilEditForm::BoringManNumEdit},
    {&TSoilEditForm::InfoManCombo, &TSoilEditForm::InfoManNumEdit},
};
}  // namespace

void TSoilEditForm::FillEngineerNumber(const QString& name, QLineEdit* numberBox, int role) {
  if (name.trimmed().isEmpty()) return;
  QString number;
  // An empty number goes in, and a known one comes back into the box. If none is known, the typed
  // number stays. RegisterEngineer makes the opposite trip, from the box to the list.
  FEngineers.AddEngineer(role, name, number, kOwnerPersonal);
  if (!number.isEmpty()) WriteEdit(*this, numberBox, number);
}

void TSoilEditForm::RegisterEngineer(int role, const QString& name, const QString& number) {
  if (name.trimmed().isEmpty()) return;
  // A copy, so that AddEngineer can write to its argument while the caller's text stays as it is.
  QString kept = number;
  FEngineers.AddEngineer(role, name, kept, kOwnerPersonal);
}

void TSoilEditForm::EngineerComboSelect(QObject* sender) {
  for (int role = 0; role < 5; ++role) {
    QComboBox* combo = this->*kEngineerRoles[role].Combo;
    // The role is found by comparing the sender with the table's boxes. A sender that is none of
    // them does nothing.
    if (combo != sender) continue;
    FillEngineerNumber(combo->currentText(), this->*kEngineerRoles[role].Number, role);
    RecordCombo(*this, combo);
    return;
  }
}

void TSoilEditForm::EngineerComboExit(QObject* sender) {
  QString text;
  AddComboTextToItems(sender, text);
  EngineerComboSelect(sender);
}

void TSoilEditForm::CompanyInfoExit(QObject* sender) {
  Q_UNUSED(sender);
  QString telephone = TelephoneEdit->text();
  // On leaving the group, the telephone and the five numbers go from the boxes into the lists,
  // after the box exits have filled in what was known. Each list is saved once, the engineers'
  // after the five roles are done.
  FCompanys.AddCompany(CompanyCombo->currentText(), telephone, kOwnerPersonal);
  SaveMasterList(FCompanys);
  for (int role = 0; role < 5; ++role)
    RegisterEngineer(role, (this->*kEngineerRoles[role].Combo)->currentText(), (this->*kEngineerRoles[role].Number)->text());
  SaveMasterList(FEngineers);
}

void TSoilEditForm::MachineComboSelect(QObject* sender) {
  Q_UNUSED(sender);
  QString ability;
  FMachines.AddMachine(MachineCombo->currentText(), ability, kOwnerPersonal);
  // A capacity known for the machine replaces the one shown. An unknown machine leaves the box
  // alone, and MachineInfoGroupExit later registers what it holds.
  if (!ability.isEmpty()) WriteEdit(*this, MachineAbilityEdit, ability);
  RecordCombo(*this, MachineCombo);
}

void TSoilEditForm::EngineComboSelect(QObject* sender) {
  Q_UNUSED(sender);
  QString power, unit;
  FMachines.AddEngine(EngineCombo->currentText(), power, unit, kOwnerPersonal);
  if (!power.isEmpty()) WriteEdit(*this, EnginePowerEdit, power);
  // The unit is a combo, so it goes through WriteCombo, which selects the matching row if there is
  // one and records the change with the combo undo manager.
  if (!unit.isEmpty()) WriteCombo(*this, EngineUnitCombo, unit);
  RecordCombo(*this, EngineCombo);
}

void TSoilEditForm::PumpComboSelect(QObject* sender) {
  Q_UNUSED(sender);
  QString power, unit;
  FMachines.AddPump(PumpCombo->currentText(), power, unit, kOwnerPersonal);
  // Power and unit are handled one by one, so a pump known with a unit but no power changes the
  // unit alone.
  if (!power.isEmpty()) WriteEdit(*this, PumpPowerEdit, power);
  if (!unit.isEmpty()) WriteCombo(*this, PumpUnitCombo, unit);
  RecordCombo(*this, PumpCombo);
}

void TSoilEditForm::MachineComboExit(QObject* sender) {
  QString text;
  AddComboTextToItems(sender, text);
  MachineComboSelect(sender);
}

void TSoilEditForm::EngineComboExit(QObject* sender) {
  QString text;
  AddComboTextToItems(sender, text);
  EngineComboSelect(sender);
}

void TSoilEditForm::PumpComboExit(QObject* sender) {
  QString text;
  AddComboTextToItems(sender, text);
  PumpComboSelect(sender);
}

void TSoilEditForm::MachineInfoGroupExit(QObject* sender) {
  Q_UNUSED(sender);
  QString ability = MachineAbilityEdit->text();
  FMachines.AddMachine(MachineCombo->currentText(), ability, kOwnerPersonal);
  QString power = EnginePowerEdit->text(), unit = EngineUnitCombo->currentText();
  FMachines.AddEngine(EngineCombo->currentText(), power, unit, kOwnerPersonal);
  // Both variables are filled again before AddPump, otherwise the engine's values would be
  // registered for the pump.
  power = PumpPowerEdit->text();
  unit = PumpUnitCombo->currentText();
  FMachines.AddPump(PumpCombo->currentText(), power, unit, kOwnerPersonal);
  SaveMasterList(FMachines);
}

// --- the survey period ---

namespace {
void PickDate(TSoilEditForm& form, QLineEdit* box) {
  // The calendar opens on the box's date. One-digit months and days are accepted too, so 2024/4/1
  // works, and a text that is no date in either form opens it on today.
  QDate date = QDate::fromString(box->text().trimmed(), u"yyyy/MM/dd"_s);
  if (!date.isValid()) date = QDate::fromString(box->text().trimmed(), u"yyyy/M/d"_s);
  if (!date.isValid()) date = CellValidateToday();
  // Cancelling leaves the box and its undo history alone.
  if (!SelectDateByCalendar(date)) return;
  WriteEdit(form, box, DateText(date));
}
}  // namespace

void TSoilEditForm::DateFromButtonClick(QObject* sender) {
  Q_UNUSED(sender);
  PickDate(*this, DateFromEdit);
}

void TSoilEditForm::DateToButtonClick(QObject* sender) {
  Q_UNUSED(sender);
  PickDate(*this, DateToEdit);
}

void TSoilEditForm::InsertDateFromDaysDrillingInfoButtonClick(QObject* sender) {
  Q_UNUSED(sender);
  if (ShowPlatformMessage(u"掘進情報から日付を更新します"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) != ZrMsgYes)
    return;
  TBoringLogDataLists lists;
  bool changed = false;
  CollectDateDrillingInfo(lists, changed);
  // The far future date lets the first readable date replace it, while latest stays invalid until
  // one is found. With 2024/04/03 and then 2024/04/01, earliest ends at 04/01 and latest at 04/03.
  QDate earliest(3000, 12, 31), latest;
  for (const TDateDrillingInfo& item : lists.DateDrillingInfos) {
    QDate date;
    if (!StrToDateWithEra(item.Date, date)) continue;
    if (date < earliest) earliest = date;
    if (!latest.isValid() || latest < date) latest = date;
  }
  // An invalid latest means that no record held a readable date; the boxes then stay as they are.
  if (!latest.isValid() || latest < earliest) {
    ShowPlatformMessage(u"掘進情報に日付がありません"_s);
    return;
  }
  // Both dates are recorded like typed ones, so each can be undone and the page is marked.
  WriteEdit(*this, DateFromEdit, DateText(earliest));
  WriteEdit(*this, DateToEdit, DateText(latest));
}

void TSoilEditForm::CalcLengthFromDaysDrillingInfoCheckClick(QObject* sender) {
  Q_UNUSED(sender);
  // Ticking recalculates the length at once. After unticking, BasicInfoTabShow returns straight
  // away and the last length stays for editing by hand.
  BasicInfoTabShow();
}

// --- the local coordinate grid ---

void TSoilEditForm::LocalCoodinateSheetCellValidate(QObject* sender, int col, int row, QString& value, bool& valid) {
  // Any text is accepted as a coordinate; this handler only records the change for undo.
  valid = true;
  auto* grid = qobject_cast<TAdvStringGrid*>(sender);
  TVarenAdvStringGridUndoManager* recorder = FLocalCoodinateUndoSet.Recorder();
  // The cell still holds its text before the edit: the same text again is no change.
  if (!grid || !recorder || grid->Cells(col, row) == value) return;
  // Called while the cell still holds the old text, so the recorder can take the old text from the
  // grid and the new one from value.
  if (recorder->RecordCellChange(grid, col, row, value)) SetBasicInfoModified(true);
}

void TSoilEditForm::LocalCoodinateSheetSelectCell(QObject* sender, int col, int row, bool& canSelect) {
  Q_UNUSED(sender);
  Q_UNUSED(col);
  Q_UNUSED(row);
  // Closes the input method on entering a cell, so that typing starts with direct input.
  SetFocusImeMode(static_cast<int>(TZrImeMode::Closed));
  canSelect = true;
}
