#pragma once
// "組み合わせの設定": in which of three graph positions the N value, RQD and PS logging results
// are drawn, and in which order their headings stand. Works on three group settings only when
// the user confirms with "設定". The pictures of the positions and results are painted here.

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TBasicSLogGroupSetting;

namespace quicklog {

// One picture of the dialog: a position's empty graph frame, or one result's curve over it.
class TResultPicture : public QWidget {
  Q_OBJECT

 public:
  enum TKind { rpBase, rpNValue, rpRQD, rpPS };
  TResultPicture(TKind kind, QWidget* parent);
  TKind Kind() const { return FKind; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TKind FKind;
};

class TSetTestResultDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TSetTestResultDialog(QWidget* owner = nullptr);

  QWidget* CommandPanel;
  QPushButton* ApplyButton;
  QPushButton* CancelButton;
  QWidget* Panel1;
  QToolButton* Swap1and2Button;
  QToolButton* Swap2and3Button;
  QWidget* NValuePanel;
  QRadioButton* NValue1Radio;
  QRadioButton* NValue2Radio;
  QRadioButton* NValue3Radio;
  QWidget* RQDPanel;
  QRadioButton* RQD1Radio;
  QRadioButton* RQD2Radio;
  QRadioButton* RQD3Radio;
  QWidget* PSPanel;
  QRadioButton* PS1Radio;
  QRadioButton* PS2Radio;
  QRadioButton* PS3Radio;
  TResultPicture* BaseImage1;
  TResultPicture* BaseImage2;
  TResultPicture* BaseImage3;
  TResultPicture* SPTImage;
  TResultPicture* RQDImage;
  TResultPicture* PSImage;

  // The three groups in the order N value, RQD, PS logging.
  void LoadSetting(const TBasicSLogGroupSetting& nValue, const TBasicSLogGroupSetting& rqd,
                   const TBasicSLogGroupSetting& ps);
  void StoreSetting(TBasicSLogGroupSetting& nValue, TBasicSLogGroupSetting& rqd, TBasicSLogGroupSetting& ps) const;
  void Swap1and2ButtonClick();
  void Swap2and3ButtonClick();

  // Tests: instead of running modally, the execute shows the dialog and hands it to the hook.
  static std::function<void(TSetTestResultDialog& dialog)> ModalHook;

 private:
  struct TRow {
    QWidget* Panel;
    QRadioButton* Radios[3];
    TResultPicture* Picture;
  };
  void PlacePicture(TResultPicture* picture, int position);
  void SwapPanels(int topA, int topB);
  TRow FRows[3];
};

// Shows the dialog over the three groups; true, with `group` and `index` of each stored, on
// "設定".
bool ExecuteSetTestResultDialog(TBasicSLogGroupSetting& nValue, TBasicSLogGroupSetting& rqd,
                                TBasicSLogGroupSetting& ps, QWidget* owner = nullptr);

}  // namespace quicklog
