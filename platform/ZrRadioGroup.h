#pragma once
// A captioned group of radio buttons with an item index (-1: none checked), the stand-in of
// the radio group control: one button per item, top to bottom.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TZrRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TZrRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
  int ItemIndex() const;
  // Checks the item; an index without an item changes nothing.
  void SetItemIndex(int index);
  QStringList Items() const;
  QRadioButton* Button(int index) const;

 signals:
  // The user clicked the item.
  void Clicked(int index);

 private:
  QButtonGroup* FGroup;
};
