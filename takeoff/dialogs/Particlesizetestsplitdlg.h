#pragma once
// "粒度試験振り分け": per particle-size test of the current boring's samples, whether its
// sedimentation part (沈降) and its sieve part (フルイ) are counted as items of their own. One
// row per test whose particle-size type is set, in sampling order and within a sampling in
// test order; a box per part. Either every row keeps the distinction or none does: OK refuses
// a mixture. The record changes only after OK, the type of each test becoming
// 1 + sedimentation + 2 × sieve (1: counted as one test, 2: sedimentation, 3: sieve, 4: both).

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class TAccumulateData;
class TAdvStringGrid;

class TParticleSizeTestSplitDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TParticleSizeTestSplitDialog(QWidget* owner = nullptr);
  ~TParticleSizeTestSplitDialog() override;

  // One listed test.
  struct TRow {
    QString DepthText;  // upper "～" lower
    QString Id;
    QString Name;
    bool Sedimentation = false;
    bool Sieve = false;
  };

  TAdvStringGrid* Sheet;
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* CheckAllSedimentationButton;    // "全ての沈降を☑"
  QPushButton* UncheckAllSedimentationButton;  // "全ての沈降を□"
  QPushButton* CheckAllSieveButton;            // "全てのフルイを☑"
  QPushButton* UncheckAllSieveButton;          // "全てのフルイを□"
  QLabel* NoteLabel;

  // The rows from the record's particle-size tests.
  void Fill(const TAccumulateData& data);
  // The boxes into the tests' types; true when a type changed.
  bool ApplyChoices(TAccumulateData& data) const;

  void OkButtonClick();
  void CheckAllSedimentationButtonClick();
  void UncheckAllSedimentationButtonClick();
  void CheckAllSieveButtonClick();
  void UncheckAllSieveButtonClick();

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TParticleSizeTestSplitDialog& dialog)> ModalHook;

 private:
  void SetColumn(int col, bool state);
  bool Ticked(int col, int row) const;
  std::vector<TRow> FRows;
};

// Lets the user split the record's particle-size tests; true when a test's type changed.
bool ShowParticleSizeTestSplitDialog(TAccumulateData& data);
