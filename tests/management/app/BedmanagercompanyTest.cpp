// Siteboard's company page on the real window: the cells and boxes against the record and a
// save that keeps it, engineer names trimmed, registered with the column's qualification and
// offered again, registration numbers filled from the engineer list and learned into it (and
// its enciphered file), the company list learning a telephone, one chief for the whole project,
// the engineer dialog rebuilding the lists, and failed list writes reported.
#include "BedmanagerpagesFixture.h"

#include "Companydata.h"
#include "EngineerListDlg.h"
#include "Engineerdata.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

class BedManagerCompanyTest : public BedManagerPagesTest {
 protected:
  void TearDown() override {
    TEngineerListDialog::ModalHook = nullptr;
    BedManagerPagesTest::TearDown();
  }
  // An engineer of the user's own list with a number for each of the three kinds.
  void AddEngineer(const QString& name, const QString& agent, const QString& boringChief = QString()) {
    TEngineerData entry;
    entry.name = name;
    entry.engineer_number = agent;
    entry.boring_chief_number = boringChief;
    Form->FEngineers.Items.push_back(entry);
  }
  const TEngineerData* Engineer(const QString& name) const {
    const int index = Form->FEngineers.IndexOfName(name);
    return index < 0 ? nullptr : &Form->FEngineers.Items[static_cast<std::size_t>(index)];
  }
  int Row(int i) const { return Form->CompanySheet->FixedRows() + i; }
};

TEST_F(BedManagerCompanyTest, CellsShowTheRecordAndASaveKeepsItWhole) {
  Open(Sample);
  TAdvStringGrid* grid = Form->CompanySheet;
  ASSERT_EQ(grid->RowCount() - grid->FixedRows(), 10);
  EXPECT_EQ(grid->Cells(2, 1), u"現場代理人"_s);
  EXPECT_EQ(grid->Cells(9, 0), u"地質情報管理士\r\n登録番号"_s);
  EXPECT_EQ(Form->CompanyCombo->currentText(), Read.CompanyName);
  EXPECT_EQ(Form->TelephoneEdit->text(), Read.CompanyTel);
  EXPECT_EQ(Form->ChiefCombo->currentText(), Read.Borings[0].chief_engineer);
  EXPECT_EQ(Form->ChiefNumEdit->text(), Read.Borings[0].chief_engineer_number);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const TBedManagerBoring& b = Read.Borings[i];
    const QString texts[] = {b.site_agent,        b.core_appraiser,        b.boring_manager,
                             b.delivery_manager,  b.site_agent_number,     b.core_appraiser_number,
                             b.boring_manager_number, b.delivery_manager_number};
    EXPECT_EQ(grid->Cells(1, Row(i)), b.name);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(grid->Cells(2 + k, Row(i)), texts[k]) << "column " << 2 + k;
  }
  EXPECT_EQ(ZrProjectDifferences(Collected(), Read), QStringList());
  EXPECT_EQ(SavedDifferences(), QStringList());
  EXPECT_FALSE(Form->IsModified());
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerCompanyTest, EngineerNamesAreRegisteredAndFillTheirNumbers) {
  Open(Sample);
  TAdvStringGrid* grid = Form->CompanySheet;
  AddEngineer(u"田中"_s, u"345"_s, u"678"_s);
  for (int i = 0; i < 4; ++i) grid->SetCells(7, Row(i), QString());

  // A name with blanks around it: trimmed, registered as core appraiser, offered in column 3.
  ASSERT_TRUE(Type(grid, 3, Row(0), u" 佐藤 "_s));
  EXPECT_EQ(grid->Cells(3, Row(0)), u"佐藤"_s);
  ASSERT_NE(Engineer(u"佐藤"_s), nullptr);
  EXPECT_TRUE(Engineer(u"佐藤"_s)->qualifications[kQualificationCoreAppraiser]);
  EXPECT_TRUE(Form->FCoreAppraiserItems.contains(u"佐藤"_s));
  EXPECT_FALSE(Form->FSiteAgentItems.contains(u"佐藤"_s));
  EXPECT_EQ(grid->Cells(7, Row(0)), QString());  // no number known

  // A known number fills an empty number cell; a typed one stays.
  ASSERT_TRUE(Type(grid, 3, Row(1), u"田中"_s));
  EXPECT_EQ(grid->Cells(7, Row(1)), u"345"_s);
  grid->SetCells(7, Row(2), u"999"_s);
  ASSERT_TRUE(Type(grid, 3, Row(2), u"田中"_s));
  EXPECT_EQ(grid->Cells(7, Row(2)), u"999"_s);
  ASSERT_TRUE(Type(grid, 4, Row(3), u"田中"_s));
  EXPECT_EQ(grid->Cells(8, Row(3)), u"678"_s);  // the boring manager's own number

  // A pick from the list registers and fills the same way.
  grid->SetCells(6, Row(3), QString());
  grid->OnComboChange(grid, 2, Row(3), 0, u"田中"_s);
  EXPECT_EQ(grid->Cells(6, Row(3)), u"345"_s);
  EXPECT_TRUE(Engineer(u"田中"_s)->qualifications[kQualificationSiteAgent]);

  // Merely selecting a cell that holds a name registers it.
  grid->SetCells(5, Row(4), u"鈴木"_s);
  grid->SetColRow(1, Row(4));
  grid->SetColRow(5, Row(4));
  ASSERT_NE(Engineer(u"鈴木"_s), nullptr);
  EXPECT_TRUE(Engineer(u"鈴木"_s)->qualifications[kQualificationDeliveryManager]);
  EXPECT_TRUE(Form->FDeliveryManagerItems.contains(u"鈴木"_s));

  // The chief's name fills his number box and the chief's combo offers him.
  Form->ChiefCombo->setEditText(u"田中"_s);
  Form->ChiefComboExit();
  EXPECT_EQ(Form->ChiefNumEdit->text(), u"345"_s);
  EXPECT_TRUE(Engineer(u"田中"_s)->qualifications[kQualificationChiefEngineer]);
  EXPECT_GE(Form->ChiefCombo->findText(u"田中"_s), 0);
  EXPECT_TRUE(Form->IsModified());
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerCompanyTest, TypedNumbersAreLearnedIntoTheEncipheredList) {
  Open(Sample);
  TAdvStringGrid* grid = Form->CompanySheet;
  AddEngineer(u"山田"_s, QString());
  ASSERT_TRUE(Type(grid, 2, Row(0), u"山田"_s));
  ASSERT_TRUE(Type(grid, 6, Row(0), u"0012"_s));
  ASSERT_TRUE(Type(grid, 7, Row(1), u"12a"_s));  // kept in the project, not learned
  const TBedManagerData collected = Collected();
  EXPECT_EQ(collected.Borings[0].site_agent_number, u"0012"_s);
  EXPECT_EQ(collected.Borings[1].core_appraiser_number, u"12a"_s);
  EXPECT_EQ(Engineer(u"山田"_s)->engineer_number, u"12"_s);
  Form->CompanyTabHide();
  TEngineers reread;
  ASSERT_TRUE(reread.LoadFromFile(false));
  const int index = reread.IndexOfName(u"山田"_s);
  ASSERT_GE(index, 0);
  EXPECT_EQ(reread.Items[static_cast<std::size_t>(index)].engineer_number, u"12"_s);
  EXPECT_TRUE(reread.Items[static_cast<std::size_t>(index)].qualifications[kQualificationSiteAgent]);
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerCompanyTest, CompanyListLearnsNamesAndTelephones) {
  Open(Sample);
  Form->CompanyCombo->setEditText(u"新しい地質"_s);
  Form->CompanyComboExit();
  Form->TelephoneEdit->setText(u"03-1234-5678"_s);
  Form->CompanyTopPanelExit();
  TCompanys reread;
  ASSERT_TRUE(reread.LoadFromFile(false));
  ASSERT_EQ(reread.Items.size(), 1u);
  EXPECT_EQ(reread.Items[0].name, u"新しい地質"_s);
  EXPECT_EQ(reread.Items[0].telephone, u"03-1234-5678"_s);
  EXPECT_GE(Form->CompanyCombo->findText(u"新しい地質"_s), 0);

  // A known company with a telephone gives it back when picked.
  Form->TelephoneEdit->clear();
  Form->CompanyCombo->setEditText(u"新しい地質"_s);
  Form->CompanyComboSelect();
  EXPECT_EQ(Form->TelephoneEdit->text(), u"03-1234-5678"_s);
  EXPECT_EQ(Collected().CompanyTel, u"03-1234-5678"_s);
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerCompanyTest, LeavingThePanelAndThePageWritesTheLists) {
  Open(Sample);
  Form->InfoPageControl->setCurrentWidget(Form->CompanyTab);
  Form->activateWindow();
  Form->CompanyCombo->setFocus();
  Form->CompanyCombo->setEditText(u"焦点の会社"_s);
  Form->TelephoneEdit->setFocus();
  Form->TelephoneEdit->setText(u"045"_s);
  EXPECT_FALSE(QFileInfo::exists(Personal(u"GEV_Company.dat"_s)));  // still inside the panel
  Form->ChiefNumEdit->setFocus();
  TCompanys companies;
  ASSERT_TRUE(companies.LoadFromFile(false));
  ASSERT_EQ(companies.Items.size(), 1u);
  EXPECT_EQ(companies.Items[0].telephone, u"045"_s);

  ASSERT_TRUE(Type(Form->CompanySheet, 4, Row(0), u"責任者"_s));
  EXPECT_FALSE(QFileInfo::exists(Personal(u"GEV_Engineers.dat"_s)));
  Form->InfoPageControl->setCurrentWidget(Form->MachineTab);  // the company page hides
  TEngineers engineers;
  ASSERT_TRUE(engineers.LoadFromFile(false));
  EXPECT_GE(engineers.IndexOfName(u"責任者"_s), 0);
  EXPECT_EQ(Collected().CompanyName, u"焦点の会社"_s);
  EXPECT_EQ(Messages.Count(), 0);
}

TEST_F(BedManagerCompanyTest, OneChiefForTheWholeProject) {
  Sample.Borings.resize(3);
  const QString chiefs[] = {u"主任甲"_s, u"主任乙"_s, u"主任丙"_s};
  for (int i = 0; i < 3; ++i) {
    Sample.Borings[i].chief_engineer = chiefs[i];
    Sample.Borings[i].chief_engineer_number = QString::number(100 + i);
  }
  Open(Sample);
  EXPECT_EQ(Form->ChiefCombo->currentText(), chiefs[0]);
  EXPECT_EQ(Form->ChiefNumEdit->text(), u"100"_s);
  // Untouched, each boring keeps the chief its file gave it.
  EXPECT_EQ(Collected().Borings[2].chief_engineer, chiefs[2]);
  ASSERT_TRUE(Type(Form->CompanySheet, 5, Row(1), u"納品者"_s));
  const TBedManagerData collected = Collected();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(collected.Borings[i].chief_engineer, chiefs[0]);
    EXPECT_EQ(collected.Borings[i].chief_engineer_number, u"100"_s);
  }
  EXPECT_EQ(collected.Borings[1].delivery_manager, u"納品者"_s);
}

TEST_F(BedManagerCompanyTest, AProjectWithoutBoringsShowsOneRowAndWritesNone) {
  TBedManagerData empty;
  empty.CompanyName = u"会社"_s;
  Open(empty);
  TAdvStringGrid* grid = Form->CompanySheet;
  EXPECT_EQ(grid->RowCount(), grid->FixedRows() + 1);
  EXPECT_EQ(grid->Cells(0, Row(0)), u"1"_s);
  Form->SetCompanyModified(true);
  const TBedManagerData collected = Collected();
  EXPECT_TRUE(collected.Borings.empty());
  EXPECT_EQ(collected.CompanyName, u"会社"_s);
}

TEST_F(BedManagerCompanyTest, EngineerDialogRebuildsTheFiveLists) {
  Open(Sample);
  TAdvStringGrid* grid = Form->CompanySheet;
  const QString typed = grid->Cells(2, Row(0));
  TEngineerListDialog::ModalHook = [](TEngineerListDialog& d) {
    TEngineerData entry;
    entry.name = u"高橋"_s;
    entry.qualifications[kQualificationChiefEngineer] = true;
    entry.qualifications[kQualificationBoringChief] = true;
    d.Engineers.Items = {entry};
    d.accept();
  };
  Form->FSiteAgentItems = QStringList{u"古い名"_s};
  Form->msEngineerListClick();
  EXPECT_EQ(Form->ChiefCombo->findText(u"高橋"_s), 0);
  EXPECT_EQ(Form->ChiefCombo->count(), 1);
  EXPECT_EQ(Form->FBoringManagerItems, QStringList{u"高橋"_s});
  EXPECT_TRUE(Form->FSiteAgentItems.isEmpty());
  EXPECT_TRUE(Form->FCoreAppraiserItems.isEmpty());
  EXPECT_TRUE(Form->FDeliveryManagerItems.isEmpty());
  EXPECT_EQ(grid->Cells(2, Row(0)), typed);
  EXPECT_EQ(Form->ChiefCombo->currentText(), Read.Borings[0].chief_engineer);
}

TEST_F(BedManagerCompanyTest, AFailedListWriteIsReportedAndTheListsStay) {
  Open(Sample);
  FailSaves();
  Form->CompanyCombo->setEditText(u"書けない会社"_s);
  Form->TelephoneEdit->setText(u"011"_s);
  Form->CompanyTopPanelExit();
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_EQ(Messages.Texts().value(0), u"データの保存に失敗しました\n"_s + Personal(u"GEV_Company.dat"_s));
  ASSERT_EQ(Form->FCompanys.Items.size(), 1u);
  EXPECT_TRUE(Form->FCompanys.Modified);

  Messages.Clear();
  ASSERT_TRUE(Type(Form->CompanySheet, 2, Row(0), u"書けない人"_s));
  Form->CompanyTabHide();
  ASSERT_EQ(Messages.Count(), 1);
  EXPECT_EQ(Messages.Texts().value(0), u"データの保存に失敗しました\n"_s + Personal(u"GEV_Engineers.dat"_s));
  EXPECT_NE(Engineer(u"書けない人"_s), nullptr);
  EXPECT_FALSE(QFileInfo::exists(Personal(u"GEV_Engineers.dat"_s)));

  // Once the file can be written, the next hide writes what was learned.
  SetSaveStepHook({});
  Messages.Clear();
  Form->CompanyTabHide();
  EXPECT_EQ(Messages.Count(), 0);
  TEngineers reread;
  ASSERT_TRUE(reread.LoadFromFile(false));
  EXPECT_GE(reread.IndexOfName(u"書けない人"_s), 0);
}

}  // namespace
