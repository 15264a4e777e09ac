// The search window on the demo database: its load, searches in every
// outcome, the diagram list and preview of a figure, the notice of a
// reference, sorting, the copy keys and menus, printing read back from a
// PDF, Clear All, the component list and the element picker.

#include "SearchTestSupport.h"
#include "data/Database.h"
#include "diagram/curves/PreviewFrames.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StatusBar.h"
#include "platform/surface/PictureBox.h"
#include "platform/surface/PrinterObject.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CommonDialog.h"
#include "shell/MainWindow.h"
#include "shell/SearchWindowProvider.h"
#include "support/DatabaseFixture.h"
#include "support/LayoutFaults.h"
#include "support/MarkRuns.h"
#include "support/ModalWindows.h"
#include "support/PdfPrinter.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/search/ElementPicker.h"
#include "windows/search/ResultRows.h"
#include "windows/search/RowIcon.h"
#include "windows/search/SearchWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

using testsupport::prompts;

const QString kDemoDatabase = QStringLiteral(VEDUZ_APP_DIR "/VeduzCD_v3_3_Demo_Encrypted.mdb");

struct SearchWindow : testing::Test {
  static void SetUpTestSuite() { datatest::openCopyOf(kDemoDatabase); }
  static void TearDownTestSuite() { datatest::closeConnection(); }
  void SetUp() override {
    previousClipboard = ui::setClipboardService(&clipboard);
    previousDialogs = ui::setCommonDialogService(&dialogs);
    window = std::make_unique<frmSearch_CD>();
    window->show();
    testsupport::messages().clear();
  }
  void TearDown() override {
    window.reset();
    ui::setClipboardService(previousClipboard);
    ui::setCommonDialogService(previousDialogs);
  }

  QString indicator() const { return window->StatusBar1->Panels(QStringLiteral("Indicator")).Text(); }
  QStringList column(controls::ListView& list, int index) const {
    QStringList texts;
    for (int i = 1; i <= list.ItemCount(); ++i) texts << (index ? list.Item(i)->SubItems(index) : list.Item(i)->Text());
    return texts;
  }
  QStringList keys(controls::ListView& list) const {
    QStringList k;
    for (int i = 1; i <= list.ItemCount(); ++i) k << list.Item(i)->Key();
    return k;
  }
  int commentariesInDatabase() const {
    return Module_Main_CD::connection()
        .OpenRecordset(QStringLiteral("SELECT count(DISTINCT Commentary_ID) FROM Publish_Diagram_Commentary"))
        ->field(0)
        .toInt();
  }
  // Pixels of the preview in a colour (24-bit, blue in the high byte).
  int previewPixels(int32_t colour) const {
    const QImage image = window->picDiagramPreview->Image();
    const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
    return n;
  }
  int previewInk() const { return testsupport::inkPixels(window->picDiagramPreview->Image()); }
  void pressInResults(int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(window->ListView1, &press);
  }
  controls::ListItem* row(const QString& key) const { return window->ListView1->Item(key); }
  // An item of a pop-up menu, opened with a right click on the chosen row
  // of the results or on the preview.
  void chooseFromRowMenu(const QStringList& path) {
    controls::ListItem* item = window->ListView1->SelectedItem();
    ASSERT_NE(item, nullptr);
    const QPoint at = window->ListView1->visualItemRect(item).center();
    testsupport::sendMouse(window->ListView1->viewport(), QEvent::MouseButtonPress, at, Qt::RightButton);
    testsupport::chooseFromMenu(window->mnuSearchList, path);
  }
  void chooseFromPreviewMenu(const QStringList& path) {
    testsupport::sendMouse(window->picDiagramPreview, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    testsupport::chooseFromMenu(window->mnuView, path);
  }
  void choose(controls::ListItem* item) {
    window->ListView1->setCurrentItem(item);
    window->ListView1_ItemClick(item);
  }

  ui::RecordingClipboardService clipboard;
  ui::ClipboardService* previousClipboard = nullptr;
  ui::RecordingCommonDialogService dialogs;
  ui::CommonDialogService* previousDialogs = nullptr;
  std::unique_ptr<frmSearch_CD> window;
};

TEST_F(SearchWindow, LoadsItsListsAndColumns) {
  EXPECT_EQ(window->windowTitle(), "Commentaries and Diagrams Search ");
  EXPECT_EQ(window->cmbLanguage->currentText(), "All");
  EXPECT_EQ(window->cmbVolumeNo->currentText(), "All Volumes");
  EXPECT_EQ(window->cmbChemCompounds->currentText(), "--Choose a Component--");
  EXPECT_EQ(window->cmbVolumeNo->List(window->cmbVolumeNo->ListCount() - 1), "INFO");
  EXPECT_TRUE(window->optContain->isChecked());
  EXPECT_EQ(indicator(), "Ready");
  EXPECT_EQ(window->StatusBar1->PanelCount(), 3);
  EXPECT_FALSE(window->cmdView->isEnabled());
  EXPECT_FALSE(window->cmdViewPDF->isEnabled());
  EXPECT_FALSE(window->cmdDiagram->isEnabled());
  EXPECT_FALSE(window->mnuSearchList->menuAction()->isEnabled());

  QStringList captions;
  for (int i = 1; i <= window->ListView1->ColumnCount(); ++i) captions << window->ListView1->Column(i).Text;
  EXPECT_EQ(captions, (QStringList{"Veduz Vol.", "Fig. No.", "Chemical System", "Authors", "Pub Year"}));
  EXPECT_EQ(window->ListView1->Column(QStringLiteral("ChemSystem")).Width, window->ListView1->width() * 5 / 18);
  EXPECT_EQ(window->ListView2->Column(1).Text, "Diagram No.(s)");
  EXPECT_EQ(window->ListView2->ColumnCount(), 5);
  for (int hidden = 1; hidden < 5; ++hidden) EXPECT_TRUE(window->ListView2->isColumnHidden(hidden));

  QStringList bar;
  for (QAction* menu : window->menuBar->actions())
    if (menu->isVisible()) bar << menu->text();
  EXPECT_EQ(bar, (QStringList{"&File", "Search List", "&Window", "&Help"}));
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(SearchWindow, AFirstSearchListsEveryFigure) {
  window->cmdSearch_Click();
  const int figures = commentariesInDatabase();
  EXPECT_EQ(window->ListView1->ItemCount(), figures) << "each figure once";
  EXPECT_EQ(indicator(), QStringLiteral("Record(s): %1").arg(figures));
  EXPECT_TRUE(window->mnuSearchList->menuAction()->isEnabled());
  EXPECT_EQ(window->ListView1->Item(1)->Key(), "KEY_1001");
  EXPECT_EQ(column(*window->ListView1, 0).first(), "01");
  EXPECT_EQ(window->ListView1->Item(1)->SubItems(2), "Al2O3-SiO2");
  EXPECT_EQ(window->ListView1->SelectedItem(), window->ListView1->Item(1)) << "the first row is chosen";
  // ... and handled as a click: its diagram listed and drawn.
  EXPECT_EQ(column(*window->ListView2, 0), (QStringList{"00101-A"}));
  EXPECT_TRUE(window->cmdDiagram->isEnabled());
  EXPECT_TRUE(window->cmdView->isEnabled());
  EXPECT_FALSE(window->cmdViewPDF->isEnabled()) << "figure 00101 has no PDF document";
  EXPECT_GT(previewInk(), 500);
  EXPECT_EQ(window->getQORPenObject(), nullptr) << "the preview's diagram object lives only while it draws";
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(SearchWindow, TheDemoDatabaseAnswersEveryKindOfSearch) {
  const struct {
    const char* what;
    std::function<void(frmSearch_CD&)> fill;
    const char* expectedKey; // a row the search must list
  } cases[] = {
      {"equals", [](frmSearch_CD& w) { w.optEqual->setChecked(true), w.txtChemSystem->setText("SiO2-Al2O3"); }, "KEY_1001"},
      {"all and only", [](frmSearch_CD& w) { w.optContainAllandOnly->setChecked(true), w.txtChemSystem->setText("Si-Ge"); },
       "KEY_1212"},
      {"any but nothing else",
       [](frmSearch_CD& w) { w.optContainAnyandNoelse->setChecked(true), w.txtChemSystem->setText("Bi-Sb-Cd"); }, "KEY_1215"},
      {"containing", [](frmSearch_CD& w) { w.txtChemSystem->setText("Zn"); }, "KEY_1216"},
      {"excluding", [](frmSearch_CD& w) { w.txtChemSystem->setText("SiO2"), w.txtNotContaining->setText("CaO-Al2O3"); },
       "KEY_1003"},
      {"excluding alone", [](frmSearch_CD& w) { w.txtNotContaining->setText("O"); }, "KEY_1201"},
      {"year range", [](frmSearch_CD& w) { w.txtPubYearFrom->setText("1950"), w.txtPubYearTo->setText("1970"); }, "KEY_1002"},
      {"a to-year", [](frmSearch_CD& w) { w.txtPubYearTo->setText("2004"); }, "KEY_1212"},
      {"author at the end", [](frmSearch_CD& w) { w.txtAuthorLastName->setText("Roy"); }, "KEY_1001"},
      {"author in the middle", [](frmSearch_CD& w) { w.txtAuthorLastName->setText("Aramaki"); }, "KEY_1001"},
      {"footnote author", [](frmSearch_CD& w) { w.txtAuthorLastName->setText("Moreno"); }, "KEY_1214"},
      {"reference author at the start",
       [](frmSearch_CD& w) { w.txtAuthorLastName->setText("Kubaschewski"), w.chkIncludeInfo->setChecked(true); },
       "KEY_Info_INFO-06"},
      {"reference author at the end",
       [](frmSearch_CD& w) { w.txtAuthorLastName->setText("McMurdie"), w.chkIncludeInfo->setChecked(true); },
       "KEY_Info_INFO-01"},
      {"volume INFO", [](frmSearch_CD& w) { w.cmbVolumeNo->setCurrentText("INFO"); }, "KEY_Info_INFO-05"},
      {"figure number", [](frmSearch_CD& w) { w.txtFigNo->setText("304b"); }, "KEY_1204"},
  };
  for (const auto& c : cases) {
    window->cmdClearAll_Click();
    c.fill(*window);
    window->cmdSearch_Click();
    EXPECT_TRUE(window->ListView1->HasKey(QString::fromLatin1(c.expectedKey))) << c.what;
  }
  for (int language = 1; language < window->cmbLanguage->ListCount(); ++language) {
    window->cmdClearAll_Click();
    window->cmbLanguage->SetListIndex(language);
    window->cmdSearch_Click();
    EXPECT_GT(window->ListView1->ItemCount(), 0) << window->cmbLanguage->currentText().toStdString();
  }
  for (int volume = 1; volume < window->cmbVolumeNo->ListCount(); ++volume) {
    window->cmdClearAll_Click();
    window->cmbVolumeNo->SetListIndex(volume);
    window->cmdSearch_Click();
    EXPECT_GT(window->ListView1->ItemCount(), 0) << window->cmbVolumeNo->currentText().toStdString();
  }
  EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
}

TEST_F(SearchWindow, AFigureListsItsDiagrams) {
  window->cmdSearch_Click();
  choose(row(QStringLiteral("KEY_1002")));
  EXPECT_EQ(keys(*window->ListView2), (QStringList{"KEY_1", "KEY_2"}));
  EXPECT_EQ(column(*window->ListView2, 0), (QStringList{"00102-A", "00102-B"}));
  EXPECT_EQ(column(*window->ListView2, 1), (QStringList{"1002", "1002"}));
  EXPECT_EQ(column(*window->ListView2, 3), (QStringList{"A", "B"}));
  EXPECT_EQ(column(*window->ListView2, 4), (QStringList{"01", "01"}));
  EXPECT_EQ(window->ListView2->SelectedItem(), window->ListView2->Item(1));
  const int first = previewInk();
  window->ListView2_ItemClick(window->ListView2->Item(2));
  EXPECT_GT(previewInk(), 200);
  EXPECT_NE(previewInk(), first) << "the second diagram is drawn";
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(SearchWindow, AReferenceShowsANotice) {
  window->cmbVolumeNo->SetListIndex(window->cmbVolumeNo->ListCount() - 1); // INFO
  window->cmdSearch_Click();
  ASSERT_GT(window->ListView1->ItemCount(), 0);
  const QStringList found = keys(*window->ListView1);
  EXPECT_TRUE(found.contains("KEY_Info_INFO-01"));
  EXPECT_EQ(found.filter(QStringLiteral("KEY_Info_")).size(), found.size()) << "no figure of a volume INFO";
  choose(row(QStringLiteral("KEY_Info_INFO-01")));
  EXPECT_EQ(window->ListView2->ItemCount(), 0);
  EXPECT_FALSE(window->cmdDiagram->isEnabled());
  EXPECT_FALSE(window->cmdViewPDF->isEnabled());
  EXPECT_GT(previewPixels(0xFF0000), 100) << "the notice in blue";
  EXPECT_EQ(window->picDiagramPreview->FontSize(), 8.0) << "the font size is restored";
}

TEST_F(SearchWindow, NothingFound) {
  window->txtAuthorLastName->setText(QStringLiteral("Nobody"));
  window->cmdSearch_Click();
  EXPECT_EQ(indicator(), "No Record Found");
  EXPECT_EQ(prompts(), (QStringList{"No record was found!"}));
  EXPECT_EQ(testsupport::messages().calls[0].style, ui::vbInformation);
  EXPECT_FALSE(window->mnuSearchList->menuAction()->isEnabled());
}

// A second search asked for before the first has run its events starts
// once the first has ended, and the rows listed last are its own: the
// second click queued behind the first, or the button's key pressed while
// the first runs (the button shows pressed at once and clicks from its
// timer, here while the first tells in a box of the desktop that it found
// nothing). The steps: "start" as the button goes down, "rows" as the
// results are listed, "box" as a message shows, "end" after the click.
TEST_F(SearchWindow, ASecondSearchStartsAfterTheFirst) {
  const struct {
    const char* what;
    const char* author;
    std::function<void(QPushButton*)> askAgain;
    QStringList steps;
  } cases[] = {
      {"a second click", "", [](QPushButton* button) { testsupport::queueClick(button); },
       {"start", "rows", "end", "start", "rows", "end"}},
      {"the key of the button", "Nobody",
       [](QPushButton* button) { QMetaObject::invokeMethod(button, &QPushButton::animateClick, Qt::QueuedConnection); },
       {"start", "start", "box", "end", "box", "end"}},
  };
  testsupport::DesktopMessageBoxes boxes(std::chrono::milliseconds(300));
  QStringList steps;
  const QObject watching;
  boxes.showing = [&](const QString&) { steps << QStringLiteral("box"); };
  QObject::connect(window->cmdSearch, &QPushButton::pressed, &watching, [&] { steps << QStringLiteral("start"); });
  QObject::connect(window->cmdSearch, &QPushButton::clicked, &watching, [&] { steps << QStringLiteral("end"); });
  QObject::connect(window->ListView1->model(), &QAbstractItemModel::rowsInserted, &watching, [&] {
    if (steps.isEmpty() || steps.last() != QLatin1String("rows")) steps << QStringLiteral("rows");
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window->txtChemSystem->setText(QStringLiteral("Cu-Zn"));
    window->txtAuthorLastName->setText(QString::fromLatin1(c.author));
    steps.clear();
    testsupport::queueClick(window->cmdSearch);
    c.askAgain(window->cmdSearch);
    testsupport::processEventsUntil([&] { return steps.size() >= c.steps.size() && !window->cmdSearch->isDown(); }, 5000);
    testsupport::settle();
    EXPECT_EQ(steps, c.steps);
  }
  EXPECT_EQ(indicator(), "No Record Found");
  EXPECT_TRUE(testsupport::errorLogText().isEmpty()) << testsupport::errorLogText().toStdString();
}

TEST_F(SearchWindow, AnUnknownComponentIsToldOnce) {
  window->txtChemSystem->setText(QStringLiteral("CaO-Xx"));
  window->chkIncludeInfo->setChecked(true);
  window->cmdSearch_Click();
  EXPECT_EQ(prompts(), (QStringList{"Chemical component: \"Xx\" is not in the Database!"}));
  EXPECT_EQ(indicator(), "No Record Found");
  EXPECT_EQ(window->ListView1->ItemCount(), 0);
}

// A component typed many times counts once: some 1,200 components
// ("CaO-SiO2-CaO-SiO2-...") find what "CaO-SiO2" finds, in every match mode.
TEST_F(SearchWindow, ARepeatedComponentCountsOnce) {
  const QString repeated = QStringList(600, QStringLiteral("CaO-SiO2")).join(QLatin1Char('-'));
  for (QRadioButton* mode : {window->optEqual, window->optContainAllandOnly, window->optContainAnyandNoelse,
                             window->optContain}) {
    SCOPED_TRACE(mode->objectName().toStdString());
    mode->setChecked(true);
    window->txtChemSystem->setText(QStringLiteral("CaO-SiO2"));
    window->cmdSearch_Click();
    const QStringList once = keys(*window->ListView1);
    EXPECT_TRUE(once.contains(QStringLiteral("KEY_1002")));
    window->txtChemSystem->setText(repeated);
    window->cmdSearch_Click();
    EXPECT_EQ(keys(*window->ListView1), once);
  }
  EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
}

TEST_F(SearchWindow, RowFiltersDecideTheList) {
  window->txtChemSystem->setText(QStringLiteral("SiO2-CaO-Al2O3"));
  window->optContainAnyandNoelse->setChecked(true);
  window->txtNotContaining->setText(QStringLiteral("-Al2O3-"));
  window->cmdSearch_Click();
  EXPECT_EQ(window->txtNotContaining->text(), "Al2O3");
  EXPECT_EQ(window->SortedChemSystem, "CaO-Al2O3-SiO2");
  EXPECT_EQ(window->ChemMatchMode, search::MatchAnyAndNoElse);
  for (const QString& system : column(*window->ListView1, 2)) {
    EXPECT_FALSE(system.contains("Al2O3")) << system.toStdString();
    EXPECT_FALSE(system.contains("MgO")) << system.toStdString();
  }
  EXPECT_TRUE(column(*window->ListView1, 2).contains("CaO-SiO2"));
}

TEST_F(SearchWindow, FailuresAreToldByTheProcedureThatMetThem) {
  window->cmdSearch_Click();
  datatest::closeConnection();
  choose(row(QStringLiteral("KEY_1002")));
  ASSERT_EQ(prompts().size(), 3);
  EXPECT_TRUE(prompts()[0].startsWith("error in DB_GetWorkingNoandFigOrderFromFigNo() "));
  EXPECT_TRUE(prompts()[1].startsWith("error in ListView1_ItemClick() \r\nerr No.: 91")) << prompts()[1].toStdString();
  EXPECT_TRUE(prompts()[2].startsWith("error in DB_CommentaryPDFExists() ")) << "the PDF button's query";
  const QString log = QString::fromUtf8(testsupport::readFile(testsupport::appFolder() + "/Log/ErrorLog.txt"));
  EXPECT_TRUE(log.contains("error in frmSearch_CD.ListView1_ItemClick() "));

  // A search without the database says so once, and searches nothing.
  testsupport::messages().clear();
  window->ClearResultLists();
  window->cmdSearch_Click();
  ASSERT_EQ(prompts().size(), 1);
  EXPECT_TRUE(prompts()[0].startsWith("This needs the database, which could not be opened.")) << prompts()[0].toStdString();
  EXPECT_EQ(window->ListView1->ItemCount(), 0);
  datatest::openCopyOf(kDemoDatabase);
}

namespace {

struct PaintCount : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

} // namespace

// A database that another program holds for a moment is waited for, and
// the window goes on painting meanwhile; then the search lists its rows.
// The paint is asked for as the window system asks for it (the window
// uncovered), from outside the program's thread: the user's input and
// the timers wait while the search waits.
TEST_F(SearchWindow, ADatabaseHeldForAMomentIsWaitedForWithTheWindowPainted) {
  window->txtAuthorLastName->setText(QStringLiteral("Roy"));
  PaintCount count;
  window->installEventFilter(&count);
  int paintsBefore = -1;
  bool paintedWhileWaiting = false;
  const auto askForPaint = [&] {
    if (indicator() == QLatin1String("Search....")) paintsBefore = count.paints;
    window->update();
  };
  const auto look = [&] {
    if (paintsBefore >= 0 && count.paints > paintsBefore && indicator() == QLatin1String("Search...."))
      paintedWhileWaiting = true;
  };
  datatest::DatabaseHolder holder(std::chrono::milliseconds(1000));
  ASSERT_TRUE(holder.held());
  std::thread windowSystem([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QMetaObject::invokeMethod(window.get(), askForPaint, Qt::QueuedConnection);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    QMetaObject::invokeMethod(window.get(), look, Qt::QueuedConnection);
  });
  window->cmdSearch_Click();
  windowSystem.join();
  QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall); // none left for later
  EXPECT_TRUE(paintedWhileWaiting) << "the window painted while the search waited";
  EXPECT_TRUE(window->ListView1->HasKey(QStringLiteral("KEY_1001")));
  EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
}

// A database held for longer than the program waits: one message says that
// it is busy and to try again, nothing is claimed of what the database
// holds, and the next search, once it is free, finds as ever.
TEST_F(SearchWindow, ADatabaseHeldLongerIsToldBusyOnceAndNothingIsClaimed) {
  const datatest::BusyWaitLimit shortWait(std::chrono::milliseconds(200));
  const struct {
    const char* what;
    std::function<void(frmSearch_CD&)> fill;
  } cases[] = {
      {"author", [](frmSearch_CD& w) { w.txtAuthorLastName->setText(QStringLiteral("Roy")); }},
      {"author with references",
       [](frmSearch_CD& w) { w.txtAuthorLastName->setText(QStringLiteral("Levin")), w.chkIncludeInfo->setChecked(true); }},
      {"system", [](frmSearch_CD& w) { w.optEqual->setChecked(true), w.txtChemSystem->setText(QStringLiteral("SiO2-Al2O3")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window->cmdClearAll_Click();
    c.fill(*window);
    {
      datatest::DatabaseHolder holder(std::chrono::milliseconds(800));
      ASSERT_TRUE(holder.held());
      window->cmdSearch_Click();
    }
    const QStringList shown = prompts();
    ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown[0].startsWith(QLatin1String("The database is busy")) && shown[0].contains(QLatin1String("try again")))
        << shown[0].toStdString();
    EXPECT_NE(indicator(), QLatin1String("No Record Found"));
    EXPECT_EQ(window->ListView1->ItemCount(), 0);
    testsupport::messages().clear();
    window->cmdSearch_Click();
    EXPECT_GT(window->ListView1->ItemCount(), 0);
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
  }
}

TEST_F(SearchWindow, SortsByAColumn) {
  window->cmdSearch_Click();
  const controls::ColumnHeader& years = window->ListView1->Column(5);
  window->ListView1_ColumnClick(years);
  QStringList sorted = column(*window->ListView1, 4);
  EXPECT_EQ(sorted.first(), "1914");
  window->ListView1_ColumnClick(years);
  EXPECT_EQ(column(*window->ListView1, 4).last(), "1914") << "a second click reverses the order";
}

TEST_F(SearchWindow, TheListIsFilledInOnePiece) {
  int insertions = 0, changes = 0;
  QAbstractItemModel* model = window->ListView1->model();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, window.get(), [&] { ++insertions; });
  QObject::connect(model, &QAbstractItemModel::dataChanged, window.get(), [&] { ++changes; });
  window->cmdSearch_Click();
  EXPECT_GT(window->ListView1->ItemCount(), 10);
  EXPECT_EQ(insertions, 1) << "one insertion for the whole list";
  EXPECT_EQ(changes, 0) << "no cell changed after its row was listed";
}

TEST_F(SearchWindow, ASearchIntoASortedListKeepsTheSort) {
  window->cmdSearch_Click();
  window->ListView1_ColumnClick(window->ListView1->Column(5));
  window->cmdSearch_Click();
  const QStringList years = column(*window->ListView1, 4), listed = keys(*window->ListView1);
  ASSERT_GT(years.size(), 10);
  for (int i = 1; i < years.size(); ++i) {
    const int order = QString::compare(years[i - 1], years[i], Qt::CaseInsensitive);
    EXPECT_LE(order, 0) << "by year: " << listed[i].toStdString();
    if (order == 0) {
      EXPECT_LT(search::commentaryNumberOfKey(listed[i - 1]), search::commentaryNumberOfKey(listed[i]))
          << "one year's figures in the query's order: " << listed[i].toStdString();
    }
  }
}

TEST_F(SearchWindow, CopyKeys) {
  window->cmdSearch_Click();
  pressInResults(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.content, "01\t00101\tAl2O3-SiO2\tS. Aramaki, R. Roy\t1962");
  clipboard.content = QStringLiteral("kept");
  pressInResults(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard.content, "kept");
  pressInResults(Qt::Key_A, Qt::ControlModifier);
  const QStringList lines = clipboard.content.split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.size(), window->ListView1->ItemCount() + 1);
  EXPECT_EQ(lines.last(), "");

  window->ListView1->clearSelection();
  clipboard.content = QStringLiteral("kept");
  pressInResults(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard.content, "kept") << "no chosen row: nothing copied";
  window->cmdClearAll_Click();
  const int clears = clipboard.clears;
  pressInResults(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(clipboard.clears, clears + 1);
  EXPECT_EQ(clipboard.content, "");
}

TEST_F(SearchWindow, CopyMenus) {
  window->cmdSearch_Click();
  chooseFromRowMenu({"&Copy Search List to Clipboard", "Copy Selected Row"});
  QStringList lines = clipboard.content.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[0].startsWith("Veduz Vol."));
  EXPECT_TRUE(lines[2].startsWith("01" + QString(24, QLatin1Char(' ')) + "00101"));
  chooseFromRowMenu({"&Copy Search List to Clipboard", "Copy Whole List"});
  lines = clipboard.content.split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.size(), window->ListView1->ItemCount() + 3);
  window->ListView1->clearSelection(); // no row chosen: a right click would choose one
  window->mnuCopySelectedRow->trigger();
  EXPECT_EQ(clipboard.content.count(QStringLiteral("\r\n")), 2) << "header and rule only";
}

// A menu command that fails is reported and logged under its procedure, as
// every command of the program is; the failure never reaches the event loop.
TEST_F(SearchWindow, AFailingMenuCommandIsReportedUnderItsProcedure) {
  struct FailingClipboard : ui::RecordingClipboardService {
    void setText(const QString&) override { vb::Raise(521, QStringLiteral("Can't open Clipboard")); }
  } failing;
  window->cmdSearch_Click();
  testsupport::clearErrorLog();
  ui::setClipboardService(&failing);
  chooseFromRowMenu({"&Copy Search List to Clipboard", "Copy Whole List"});
  ui::setClipboardService(&clipboard);
  ASSERT_EQ(prompts().size(), 1);
  EXPECT_TRUE(prompts()[0].startsWith("error in mnuCopyWholeList_Click() \r\nerr No.: 521\r\n"))
      << prompts()[0].toStdString();
  EXPECT_TRUE(testsupport::errorLogText().contains("error in frmSearch_CD.mnuCopyWholeList_Click() \r\nerr No.: 521"))
      << testsupport::errorLogText().toStdString();
}

TEST_F(SearchWindow, PrintsTheListAsText) {
  const QString pdf = testsupport::appFolder() + QStringLiteral("/search-list.pdf");
  QFile::remove(pdf);
  surface::setPrinter(testsupport::pdfPrinter(pdf));
  window->cmdSearch_Click();
  dialogs.answers.push_back({});
  chooseFromRowMenu({"&Print Search List", "Print &Whole List"});
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, ui::DialogKind::Printer);
  EXPECT_EQ(dialogs.calls[0].settings.Flags, 1048580);
  EXPECT_EQ(surface::Printer()->Orientation(), surface::vbPRORPortrait) << "the orientation is restored";

  const QString info = testsupport::runProgram(QStringLiteral("pdfinfo"), {pdf});
  const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size: +([\\d.]+) x ([\\d.]+)")).match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";
  const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  const QStringList lines = text.split(QLatin1Char('\n'));
  const QStringList header = lines.filter(QStringLiteral("Veduz Vol."));
  ASSERT_EQ(header.size(), 1);
  EXPECT_TRUE(header[0].contains(QRegularExpression(QStringLiteral("Veduz Vol\\. +Fig\\. No\\. +Chemical System +Authors +Pub Year"))));
  EXPECT_TRUE(text.contains(QString(150, QLatin1Char('_'))));
  // The padded lines are wider than the page at the printer's size; the
  // list is printed smaller so that the last column is on the paper too.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("01 +00101 +Al2O3-SiO2 +S\\. Aramaki, R\\. Roy +1962"))));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("ZR +00404 +O-Zr +J\\.P\\. Abriata"))));
  // In a fixed-pitch face the columns line up.
  const int systemColumn = int(header[0].indexOf(QStringLiteral("Chemical System")));
  const QStringList first = lines.filter(QStringLiteral("S. Aramaki"));
  ASSERT_EQ(first.size(), 1);
  EXPECT_EQ(first[0].indexOf(QStringLiteral("Al2O3-SiO2")), systemColumn);
  EXPECT_TRUE(prompts().isEmpty());

  // Cancelling the printer dialog prints nothing and says nothing.
  QFile::remove(pdf);
  chooseFromRowMenu({"&Print Search List", "Print Selected Row"});
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(prompts().isEmpty());
  surface::setPrinter(nullptr);
}

TEST_F(SearchWindow, ManyPagesBreakByThemselves) {
  const QString pdf = testsupport::appFolder() + QStringLiteral("/long-list.pdf");
  surface::setPrinter(testsupport::pdfPrinter(pdf));
  window->cmdSearch_Click();
  const int rows = window->ListView1->ItemCount();
  // Enough copies of the list for several pages.
  for (int copy = 0; copy < 3; ++copy)
    for (int i = 1; i <= rows; ++i) {
      controls::ListItem* source = window->ListView1->Item(i);
      controls::ListItem* item = window->ListView1->AddItem(source->Key() + QString::number(copy), source->Text());
      for (int s = 1; s <= 4; ++s) item->SetSubItem(s, source->SubItems(s));
    }
  dialogs.answers.push_back({});
  window->PrintWholeList(true);
  const QString info = testsupport::runProgram(QStringLiteral("pdfinfo"), {pdf});
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(info);
  ASSERT_TRUE(pages.hasMatch());
  EXPECT_GE(pages.captured(1).toInt(), 2);
  const QString text = testsupport::runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_EQ(text.count(QStringLiteral("Aramaki")), 4) << "no line lost at a page break";
  surface::setPrinter(nullptr);
}

TEST_F(SearchWindow, ClearAllStartsAgain) {
  window->txtChemSystem->setText(QStringLiteral("CaO"));
  window->txtFigNo->setText(QStringLiteral("1"));
  window->optEqual->setChecked(true);
  window->chkIncludeInfo->setChecked(true);
  window->cmbLanguage->SetListIndex(1);
  window->cmdSearch_Click();
  window->cmdClearAll_Click();
  EXPECT_TRUE(window->optContain->isChecked());
  EXPECT_TRUE(window->txtChemSystem->text().isEmpty());
  EXPECT_TRUE(window->txtFigNo->text().isEmpty());
  EXPECT_EQ(window->cmbLanguage->ListIndex(), 0);
  EXPECT_TRUE(window->chkIncludeInfo->isChecked()) << "the tick stays";
  EXPECT_EQ(window->ListView1->ItemCount(), 0);
  EXPECT_EQ(indicator(), "Ready");
  EXPECT_FALSE(window->cmdDiagram->isEnabled());
  EXPECT_FALSE(window->mnuSearchList->menuAction()->isEnabled());
}

// View PDF is there exactly while the chosen figure has a PDF commentary:
// not after Clear All, not after a search that finds nothing.
TEST_F(SearchWindow, ViewPdfOnlyForAChosenFigureWithAPdf) {
  const auto searchFor = [this](const QString& system) {
    window->txtChemSystem->setText(system);
    window->cmdSearch_Click();
  };
  searchFor(QStringLiteral("C-Fe")); // figure 00304, stored as a PDF document too
  ASSERT_EQ(window->ListView1->SelectedItem(), row(QStringLiteral("KEY_1204")));
  EXPECT_TRUE(window->cmdViewPDF->isEnabled());
  window->cmdClearAll_Click();
  EXPECT_FALSE(window->cmdViewPDF->isEnabled()) << "after Clear All";

  searchFor(QStringLiteral("C-Fe"));
  EXPECT_TRUE(window->cmdViewPDF->isEnabled());
  window->txtAuthorLastName->setText(QStringLiteral("Nobody"));
  searchFor(QStringLiteral("C-Fe"));
  EXPECT_EQ(window->ListView1->ItemCount(), 0);
  EXPECT_FALSE(window->cmdViewPDF->isEnabled()) << "after a search that finds nothing";
}

TEST_F(SearchWindow, ComponentListAppends) {
  controls::ComboBox& list = *window->cmbChemCompounds;
  const auto chooseComponent = [&](const QString& component) {
    list.SetListIndex(list.findText(component));
    window->cmbChemCompounds_Click();
  };
  window->txtChemSystem->setText(QStringLiteral("--CaO-"));
  chooseComponent(QStringLiteral("SiO2"));
  EXPECT_EQ(window->txtChemSystem->text(), "CaO-SiO2");
  chooseComponent(QStringLiteral("SiO2"));
  EXPECT_EQ(window->txtChemSystem->text(), "CaO-SiO2");
  EXPECT_EQ(list.currentText(), "SiO2") << "the list stays on the chosen item";
  list.SetListIndex(0);
  window->cmbChemCompounds_Click();
  EXPECT_EQ(window->txtChemSystem->text(), "CaO-SiO2");
}

TEST_F(SearchWindow, ThePickerEditsTheSystem) {
  window->txtChemSystem->setText(QStringLiteral("Fe"));
  testsupport::whenShown<frmPeriodicTable_CD>([](frmPeriodicTable_CD& picker) {
    EXPECT_EQ(picker.txtChemSystem->text(), "Fe");
    picker.elementCom(8)->click();
    picker.cmdDone->click();
  });
  window->cmdPtable_Click();
  EXPECT_EQ(window->txtChemSystem->text(), "Fe-O");
}

QList<MainQORGUIFrm_CD*> diagramWindows() {
  QList<MainQORGUIFrm_CD*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* diagram = qobject_cast<MainQORGUIFrm_CD*>(w); diagram && diagram->isVisible()) windows << diagram;
  return windows;
}

TEST_F(SearchWindow, TheChosenDiagramOpensInTheDiagramWindow) {
  window->cmdSearch_Click();
  choose(row(QStringLiteral("KEY_1002")));
  window->ListView2->setCurrentItem(window->ListView2->Item(2));
  window->cmdDiagram_Click();
  QList<MainQORGUIFrm_CD*> opened = diagramWindows();
  ASSERT_EQ(opened.size(), 1);
  MainQORGUIFrm_CD* diagram = opened[0];
  EXPECT_EQ(diagram->windowTitle(), "Diagram(s) For Fig. No. 00102");
  EXPECT_EQ(diagram->VolNum, "01");
  EXPECT_EQ(diagram->FigNum, "00102");
  EXPECT_EQ(diagram->FigOrders, "A,B");
  EXPECT_EQ(diagram->SelectedFigOrder, "B");
  EXPECT_FALSE(diagram->ViewTORVE);

  // The menu and a double click hand over the same figure: its window comes forward.
  chooseFromPreviewMenu({"View Diagram"});
  window->ListView2_DblClick();
  EXPECT_EQ(diagramWindows().size(), 1);
  // Another figure opens a window of its own.
  choose(row(QStringLiteral("KEY_1201")));
  window->ListView2_DblClick();
  opened = diagramWindows();
  ASSERT_EQ(opened.size(), 2);
  EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
  qDeleteAll(opened);
}

// The one way to the check window of diagram files on disk.
TEST_F(SearchWindow, TheFileMenuOpensTheDiagramFileCheckWindow) {
  window->mnuCheckDiagramFiles->trigger();
  frmChkTORVEs_CD* check = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<frmChkTORVEs_CD*>(w); found && found->isVisible()) check = found;
  ASSERT_TRUE(check);
  EXPECT_EQ(check->windowTitle(), "Torve File Checking");
  check->close();
}

TEST_F(SearchWindow, TheDiagramButtonWantsAChosenDiagram) {
  window->cmdDiagram_Click();
  EXPECT_EQ(prompts(), (QStringList{"Please select a record."}));
}

// A resize redraws the chosen diagram for the box's new size; with none
// chosen the frames follow the box all the same, so that the next preview
// is drawn for the size the box has then.
TEST_F(SearchWindow, ResizingRedrawsThePreview) {
  window->cmdSearch_Click();
  const float before = diagram::PreviewFrames.previewFrameStd.endX;
  const QSize box = window->picDiagramPreview->size();
  window->resize(window->width() * 3 / 2, window->height() * 3 / 2);
  EXPECT_GT(window->picDiagramPreview->width(), box.width());
  EXPECT_GT(diagram::PreviewFrames.previewFrameStd.endX, before) << "the frames follow the box";
  EXPECT_GT(previewInk(), 500);
  EXPECT_EQ(window->StatusBar1->width(), window->width());

  window->cmdClearAll_Click();
  const float cleared = diagram::PreviewFrames.previewFrameStd.endX;
  window->resize(window->width() * 2 / 3, window->height() * 2 / 3);
  EXPECT_LT(diagram::PreviewFrames.previewFrameStd.endX, cleared) << "no chosen diagram: the frames follow the box";
  EXPECT_EQ(previewInk(), 0) << "and nothing is drawn";
}

// Tiled with other windows, the window is given a share of the frame's work
// area: a band as wide as the area and an nth of its height, or as high as
// the area and an nth of its width. A frame of its design size, 1024 by 768
// pixels, has a work area of about 1020 by 744, and a child's title bar and
// borders take about 10 by 30 of its share. At every share for 2 to 8
// windows, and at its design size, every control stays readable and apart:
// none covers another or is cut by an edge, none is lower than a line of its
// font, no caption is cut short. Where a share is too small for that, the
// window keeps the smallest size at which it holds.
TEST_F(SearchWindow, EveryControlStaysReadableAndApartAtTheSizesTilingGives) {
  const QSize design = window->size();
  EXPECT_EQ(testsupport::layoutFaults(*window), QStringList()) << "at its design size";
  const QSize area(1020, 744), decorations(10, 30);
  for (int n = 2; n <= 8; ++n)
    for (const QSize share : {QSize(area.width(), area.height() / n), QSize(area.width() / n, area.height())}) {
      const QSize asked = share - decorations;
      window->resize(asked);
      EXPECT_EQ(testsupport::layoutFaults(*window), QStringList())
          << n << " windows: asked for " << asked.width() << "x" << asked.height() << ", given " << window->width()
          << "x" << window->height();
    }
  window->resize(design);
  EXPECT_EQ(window->size(), design);
  EXPECT_EQ(testsupport::layoutFaults(*window), QStringList()) << "back at its design size";
}

TEST_F(SearchWindow, PopUpMenusOnlyOverRows) {
  const auto rightClick = [](QWidget* target) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  };
  rightClick(window->ListView1->viewport());
  rightClick(window->picDiagramPreview);
  EXPECT_FALSE(window->mnuSearchList->isVisible());
  EXPECT_FALSE(window->mnuView->isVisible());
  window->cmdSearch_Click();
  rightClick(window->picDiagramPreview);
  EXPECT_TRUE(window->mnuView->isVisible());
  window->mnuView->close();
  rightClick(window->ListView1->viewport());
  EXPECT_TRUE(window->mnuSearchList->isVisible());
  window->mnuSearchList->close();
}

TEST_F(SearchWindow, ARightClickChoosesTheRowUnderIt) {
  window->cmdSearch_Click();
  choose(row(QStringLiteral("KEY_1101")));
  const auto rightClickOn = [](controls::ListView* list, controls::ListItem* item) {
    const QPoint at = list->visualItemRect(item).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
  };
  controls::ListItem* other = row(QStringLiteral("KEY_1102"));
  rightClickOn(window->ListView1, other);
  window->mnuSearchList->close();
  EXPECT_EQ(window->ListView1->SelectedItem(), other);
  ASSERT_GT(window->ListView2->ItemCount(), 0);
  EXPECT_TRUE(window->ListView2->Item(1)->Text().startsWith(other->SubItems(1)))
      << "the diagram list is the clicked figure's, so every button acts on one figure";
}

// Rows chosen with the arrow keys, Home, End and the page keys are chosen as
// a click chooses them: the diagram list, the preview and View PDF follow,
// so that every button acts on the figure the list shows chosen.
TEST_F(SearchWindow, TheKeyboardChoosesARowAsAClickDoes) {
  window->cmdSearch_Click();
  const int rows = window->ListView1->ItemCount();
  ASSERT_GT(rows, 10);
  const auto hasPdf = [](const controls::ListItem* row) {
    return Module_Main_CD::connection()
               .OpenRecordset(QStringLiteral("SELECT count(*) FROM CommentaryPDF WHERE Commentary_ID = ?"),
                              {search::commentaryNumberOfKey(row->Key())})
               ->field(0)
               .toInt() > 0;
  };
  const struct {
    const char* what;
    QList<int> keys;
    int row; // chosen afterwards, from 1
  } cases[] = {
      {"seven Down keys", QList<int>(7, Qt::Key_Down), 8}, // figure 00201, stored as a PDF document too
      {"End", {Qt::Key_End}, rows},
      {"Up", {Qt::Key_Up}, rows - 1},
      {"Home", {Qt::Key_Home}, 1},
      {"Page Down", {Qt::Key_PageDown}, 0}, // where the page ends
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int key : c.keys) testsupport::pressKey(window->ListView1, key);
    controls::ListItem* chosen = window->ListView1->SelectedItem();
    ASSERT_NE(chosen, nullptr);
    if (c.row > 0) {
      EXPECT_EQ(chosen->Index(), c.row);
    }
    ASSERT_GT(window->ListView2->ItemCount(), 0);
    for (const QString& diagram : column(*window->ListView2, 2)) EXPECT_EQ(diagram, chosen->SubItems(1));
    EXPECT_EQ(window->ListView2->Item(1)->SubItems(1), chosen->Key().mid(4)) << "the commentary of the row";
    EXPECT_EQ(window->cmdViewPDF->isEnabled(), hasPdf(chosen)) << chosen->SubItems(1).toStdString();
  }
  EXPECT_TRUE(window->ListView1->Item(8)->SubItems(1) == "00201" && hasPdf(window->ListView1->Item(8)));

  // In the diagram list the next diagram is drawn.
  choose(row(QStringLiteral("KEY_1002")));
  const QImage first = window->picDiagramPreview->Image();
  testsupport::pressKey(window->ListView2, Qt::Key_Down);
  EXPECT_EQ(window->ListView2->SelectedItem(), window->ListView2->Item(2));
  EXPECT_TRUE(window->picDiagramPreview->Image() != first) << "diagram 00102-B drawn";
  EXPECT_TRUE(prompts().isEmpty()) << prompts().join(" | ").toStdString();
}

// The window as the user leaves it after a search: the picture of it is
// left in the build folder to look at.
TEST_F(SearchWindow, ASystemsFiguresListedAndOnePreviewed) {
  window->resize(window->size());
  window->txtChemSystem->setText(QStringLiteral("CaO-SiO2"));
  window->cmdSearch_Click();
  const QStringList systems = column(*window->ListView1, 2);
  ASSERT_FALSE(systems.isEmpty());
  for (const QString& system : systems)
    EXPECT_TRUE(system.split('-').contains("CaO") && system.split('-').contains("SiO2")) << system.toStdString();
  EXPECT_EQ(indicator(), QStringLiteral("Record(s): %1").arg(systems.size()));
  controls::ListItem* chosen = row(QStringLiteral("KEY_1101"));
  ASSERT_NE(chosen, nullptr);
  choose(chosen);
  ASSERT_GT(window->ListView2->ItemCount(), 0);
  for (const QString& diagram : column(*window->ListView2, 0))
    EXPECT_TRUE(diagram.startsWith(chosen->SubItems(1))) << diagram.toStdString();
  EXPECT_GT(previewInk(), 200) << "the chosen figure's diagram is drawn";
  EXPECT_TRUE(window->cmdDiagram->isEnabled());
  EXPECT_TRUE(prompts().isEmpty());
  QApplication::processEvents();
  QDir().mkpath(QStringLiteral(VEDUZ_SCREENSHOT_DIR));
  EXPECT_TRUE(window->grab().save(QStringLiteral(VEDUZ_SCREENSHOT_DIR "/search-window.png")));
}

// The database takes "R-1" and "r-1" for one citation: cited in both
// cases, by rows that arrive R-1, r-1, R-1, the reference is listed once.
TEST(SearchWindowReferences, ACitationInTwoLetterCasesIsOneReference) {
  searchtest::openSearchFixture(QStringLiteral(
      "INSERT INTO Publish_Diagram_Commentary VALUES "
      "(9, '02', '00209', 'A', 'Cu-Ni', 'A. Person', NULL, '1999', 1, 'r-1', NULL), "
      "(10, '02', '00210', 'A', 'Cu-Ni', 'B. Person', NULL, '1999', 1, 'R-1', NULL);"));
  testsupport::messages().clear();
  {
    frmSearch_CD window;
    window.cmbVolumeNo->setCurrentText(QStringLiteral("INFO"));
    window.cmdSearch_Click();
    QStringList keys;
    for (int i = 1; i <= window.ListView1->ItemCount(); ++i) keys << window.ListView1->Item(i)->Key();
    EXPECT_EQ(keys, (QStringList{"KEY_Info_R-1", "KEY_Info_R-2", "KEY_Info_R-3"}));
    EXPECT_EQ(window.StatusBar1->Panels(QStringLiteral("Indicator")).Text(), "Record(s): 3");
  }
  QStringList shown;
  for (const auto& call : testsupport::messages().calls) shown << call.prompt;
  EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
  datatest::closeConnection();
}

// Names holding a letter with a run of many thousand combining marks of two
// classes taking turns (acute, class 230; grave below, 220), as text
// pasted from a damaged file may hold: a name pasted into Author's Last
// Name finds the rows that hold the same letter, as pasted or composed,
// and not one with two marks fewer; a row whose name holds 500,000
// such marks is found by a name beside it, and only where the marks do not
// join the name. The result list shows the rows.
TEST(SearchWindowAuthors, ANameOfManyMarksIsOneLetterAsPastedAndAsStored) {
  constexpr int kPasted = 32000; // the field takes 32,767 characters
  const auto alternating = [](int marks) { return testsupport::letterWithMarks(QLatin1Char('a'), marks); };
  const QString composed = QChar(0xe1) + QString(kPasted / 2, QChar(0x316)) + QString(kPasted / 2 - 1, QChar(0x301));
  searchtest::openSearchFixture(
      QStringLiteral("INSERT INTO Publish_Diagram_Commentary VALUES "
                     "(40, '02', '00240', 'A', 'Cu-Ni', 'K. Doe, %1', NULL, '1999', 1, NULL, NULL), "
                     "(41, '02', '00241', 'A', 'Cu-Ni', '%2', NULL, '1999', 1, NULL, NULL), "
                     "(42, '02', '00242', 'A', 'Cu-Ni', '%3', NULL, '1999', 1, NULL, NULL), "
                     "(43, '02', '00243', 'A', 'Cu-Ni', '%4 Kracek', NULL, '1999', 1, NULL, NULL), "
                     "(44, '02', '00244', 'A', 'Cu-Ni', '%4Kracek', NULL, '1999', 1, NULL, NULL);")
          .arg(alternating(kPasted), composed, alternating(kPasted - 2), alternating(500000)));
  testsupport::messages().clear();
  {
    frmSearch_CD window;
    window.show();
    const auto search = [&](const QString& name) {
      QGuiApplication::clipboard()->setText(name);
      window.txtAuthorLastName->clear();
      testsupport::pressKey(window.txtAuthorLastName, Qt::Key_V, Qt::ControlModifier);
      EXPECT_TRUE(window.txtAuthorLastName->text() == name) << "the field holds the whole name";
      testsupport::clickButton(window.cmdSearch);
      QStringList keys;
      for (int i = 1; i <= window.ListView1->ItemCount(); ++i) keys << window.ListView1->Item(i)->Key();
      return keys;
    };
    EXPECT_EQ(search(alternating(kPasted)), (QStringList{"KEY_40", "KEY_41"}));
    testsupport::settle();
    QDir().mkpath(QStringLiteral(VEDUZ_SCREENSHOT_DIR));
    EXPECT_TRUE(window.grab().save(QStringLiteral(VEDUZ_SCREENSHOT_DIR "/search-window-many-marks.png")));
    EXPECT_EQ(search(composed), (QStringList{"KEY_40", "KEY_41"}));
    EXPECT_EQ(search(QStringLiteral("Kracek")), QStringList{"KEY_43"});
    EXPECT_EQ(search(QStringLiteral("Doe")), (QStringList{"KEY_1", "KEY_2", "KEY_40"}));
  }
  QStringList shown;
  for (const auto& call : testsupport::messages().calls) shown << call.prompt;
  EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
  datatest::closeConnection();
}

// More different components than the database's query can take: one
// message says so, and no query runs. As many as it takes, with every other
// criterion filled, search as any system does.
TEST(SearchWindowSystems, ASystemTooLargeToSearchIsToldOnce) {
  searchtest::openSearchFixture(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
      "INSERT INTO ChemComponent_Lookup SELECT 100 + i, 'X' || i, 'X' || i, 1, 100 + i, 0, 0 FROM n;"));
  const auto search = [](int components, QRadioButton* frmSearch_CD::*mode) {
    testsupport::messages().clear();
    frmSearch_CD window;
    QStringList system;
    for (int i = 1; i <= components; ++i) system << QStringLiteral("X%1").arg(i);
    (window.*mode)->setChecked(true);
    window.txtChemSystem->setText(system.join(QLatin1Char('-')));
    window.txtNotContaining->setText(QStringLiteral("Zr"));
    window.txtAuthorLastName->setText(QStringLiteral("Smith"));
    window.txtPubYearFrom->setText(QStringLiteral("1900"));
    window.txtPubYearTo->setText(QStringLiteral("2000"));
    window.cmbVolumeNo->SetListIndex(1);
    window.cmbLanguage->SetListIndex(1);
    window.chkIncludeInfo->setChecked(true);
    window.cmdSearch_Click();
    EXPECT_EQ(window.ListView1->ItemCount(), 0);
    EXPECT_EQ(window.StatusBar1->Panels(QStringLiteral("Indicator")).Text(), "No Record Found");
    QStringList shown;
    for (const auto& call : testsupport::messages().calls) shown << call.prompt;
    return shown;
  };
  for (QRadioButton* frmSearch_CD::*mode : {&frmSearch_CD::optContain, &frmSearch_CD::optContainAnyandNoelse}) {
    EXPECT_EQ(search(500, mode), QStringList{"No record was found!"});
    EXPECT_EQ(search(1200, mode),
              QStringList{"The chemical system has more different components than a search can take (at most 500)."});
  }
  datatest::closeConnection();
}

TEST(RowIcon, BuiltInWhenTheFileIsMissing) {
  QFile::remove(testsupport::appFolder() + QStringLiteral("/Notebook.bmp"));
  EXPECT_FALSE(search::rowIcon().isNull());
}

TEST(SearchWindowInFrame, TheFrameShowsTheOneSearchWindow) {
  datatest::openCopyOf(kDemoDatabase);
  search::registerSearchWindow();
  {
    frmMain_CD frame;
    frame.Show();
    auto* shown = qobject_cast<frmSearch_CD*>(frame.ActiveForm());
    ASSERT_NE(shown, nullptr);
    QStringList bar;
    for (QAction* menu : frame.menuBar()->actions())
      if (menu->isVisible()) bar << menu->text();
    EXPECT_EQ(bar, (QStringList{"&File", "Search List", "&Window", "&Help"})) << "its menus on the frame's bar";
    frame.mnuNewSearch->trigger();
    EXPECT_EQ(frame.mdiArea->subWindowList().size(), 1);
    shown->cmdDone->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.mdiArea->subWindowList().isEmpty()) << "Done closes it";
  }
  shell::registerSearchWindow(nullptr);
  datatest::closeConnection();
}

} // namespace
