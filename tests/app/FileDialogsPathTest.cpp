// Every file dialog the program shows, as a user meets it on a desktop: the
// program's own Qt dialogs, shown by the command that asks for them and
// answered with real keys and clicks through the X server (xdotool). A name
// typed over an entry of the folder, the completer's list open meanwhile,
// is taken whole; Escape, Cancel and the close box end the dialog as it
// shows and with the list open (where the list, as on any desktop, takes
// the first); a combo box's list and a context menu in the dialog take the
// user's choice; a save over a file that is there asks, and Yes replaces
// it. Runs on an X display only (scripts/on-x-display.sh).

#include "ScreenInput.h"
#include "UserPath.h"
#include "WindowManagerFrames.h"

#include "platform/richtext/TXTextControl.h"
#include "platform/surface/PrinterChoice.h"
#include "shell/ChildWindows.h"
#include "support/TestSupport.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/frmChkTORVEs_CD.h"
#include "windows/search/SearchWindow.h"
#include "windows/search/frmCommentary_CD.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QWindow>
#include <functional>

namespace apptest {
namespace {

class FileDialogsPath : public UserPath {
protected:
  void SetUp() override {
    UserPath::SetUp();
    if (!canMakeScreenInput()) GTEST_SKIP() << "needs an X display and xdotool (scripts/on-x-display.sh)";
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed: no PDF file is offered";
    ui::setCommonDialogService(&qtDialogs);
    // The folder the user saves in: entries a typed name runs over.
    ASSERT_TRUE(QDir(files.path()).mkpath(QStringLiteral("Diagrams")));
    testsupport::writeFile(file(QStringLiteral("Diagrams/volume-file.txt")), "a file to open");
  }

  void user(const QStringList& chain) { makeScreenInputAndReadIt(chain); }
  static QStringList clickOn(const QWidget& widget) { return clickAt(middleOf(widget)); }
  // xdotool types all that follows "type": it ends a chain.
  static QStringList typed(const QString& text) { return {"type", "--delay", "40", text}; }
  static QStringList key(const QString& name) { return {"key", name}; }

  // The close box of a window's frame, which the window manager draws.
  static QStringList clickCloseBox(const QWidget& window) { return clickAt(closeBoxOn(titleBarOf(window))); }

  // The name typed into the dialog's name box, which gets the keyboard
  // with a click, after what it held.
  void typeName(QLineEdit* box, const QString& name) { user(clickOn(*box) + key("ctrl+a") + typed(name)); }
  // Return pressed once the name is typed: the completer's list, when it
  // has opened over the name (it opens once the folder is read), closes
  // with Escape first, as it would take the key itself.
  void pressReturn() {
    testsupport::processEventsUntil([] { return QApplication::activePopupWidget(); }, 1000);
    if (QApplication::activePopupWidget()) user(key("Escape"));
    user(key("Return"));
  }

  // Runs `act` on the dialog once it shows, as the user sees it, inside the
  // loop of the command that shows it; `ask` asks for the dialog, as the
  // user does, and returns once that command has ended. A dialog that
  // still shows after `act` is a failure, and is closed.
  void withDialog(const std::function<void()>& ask, const std::function<void(QDialog&)>& act) {
    bool shown = false;
    auto watch = testsupport::whenShownImpl(
        []() -> QWidget* {
          auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          return dialog && (qobject_cast<QFileDialog*>(dialog) || qobject_cast<QPrintDialog*>(dialog)) &&
                         dialog->isActiveWindow() && dialog->windowHandle()->isExposed()
                     ? dialog
                     : nullptr;
        },
        [&](QWidget* window) {
          shown = true;
          auto& dialog = *static_cast<QDialog*>(window);
          act(dialog);
          if (!testsupport::processEventsUntil([&] { return !dialog.isVisible(); }, 10000)) {
            ADD_FAILURE() << "the dialog still shows";
            step(QStringLiteral("dialog-left-open"));
            if (QWidget* list = QApplication::activePopupWidget()) list->close();
            dialog.reject();
          }
        },
        "the file dialog");
    ask();
    delete watch; // when it never showed
    EXPECT_TRUE(shown);
  }

  // A file dialog of the program: how the user asks for it, its name box,
  // and what it does with a name.
  struct Dialog {
    const char* what;
    std::function<void(FileDialogsPath&)> ask;
    QLineEdit* (*nameBox)(QDialog&);
    QString extension; // of the file it writes; empty: it opens a file
  };
  static QLineEdit* fileName(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
  static QLineEdit* outputFile(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("filename")); }
  static QAbstractButton* cancel(QDialog& d) { return d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel); }

  static std::vector<Dialog> dialogs() {
    return {
        {"the commentary's Save As",
         [](FileDialogsPath& t) { t.chooseIn(t.commentary(), {"&File", "&Save As..."}); }, fileName,
         QStringLiteral("rtf")},
        {"the printer dialog's output file",
         [](FileDialogsPath& t) { t.chooseIn(t.commentary(), {"&File", "&Print..."}); }, outputFile,
         QStringLiteral("pdf")},
        {"the diagram's Save as WMF",
         [](FileDialogsPath& t) { t.chooseIn(t.diagram(), {"&File", "Save as &WMF "}); }, fileName,
         QStringLiteral("wmf")},
        {"the diagram's Save as Bitmap",
         [](FileDialogsPath& t) { t.chooseIn(t.diagram(), {"&File", "Save as &Bitmap"}); }, fileName,
         QStringLiteral("bmp")},
        {"the check window's Browse",
         [](FileDialogsPath& t) {
           t.activate(t.checkWindow());
           testsupport::clickButton(t.checkWindow()->cmdPull);
         },
         fileName, QString()},
    };
  }

  // The windows whose dialogs are tried, each opened once.
  frmCommentary_CD* commentary() {
    if (!commentary_)
      commentary_ = openCommentary(QStringLiteral("C-Fe"), QStringLiteral("00304"));
    return commentary_;
  }
  MainQORGUIFrm_CD* diagram() {
    if (!diagram_)
      diagram_ = openDiagram(QStringLiteral("Pb-Sn"), QStringLiteral("00302"));
    return diagram_;
  }
  frmChkTORVEs_CD* checkWindow() {
    if (!check_) check_ = openCheckWindow();
    return check_;
  }
  void chooseIn(QWidget* window, const QStringList& path) {
    activate(window);
    chooseMenuItem(path);
  }

  surface::PrinterChoosingDialogService qtDialogs;
  QPointer<frmCommentary_CD> commentary_;
  QPointer<MainQORGUIFrm_CD> diagram_;
  QPointer<frmChkTORVEs_CD> check_;
};

// A name typed over the folder's entry "Diagrams", the completer's list
// open as the rest is typed, and Return: the dialog takes the whole name.
TEST_F(FileDialogsPath, ANameTypedOverAMatchingEntryWithTheListOpenIsTakenWhole) {
  start();
  for (const Dialog& d : dialogs()) {
    SCOPED_TRACE(d.what);
    const bool opens = d.extension.isEmpty();
    // A file that is there to open; else one that the dialog's command writes.
    const QString name = opens ? file(QStringLiteral("Diagrams/volume-file.txt"))
                               : file(QStringLiteral("Diagram-copy.") + d.extension);
    const int listAt = int(file(QStringLiteral("D")).size()) + (opens ? int(QStringLiteral("iagrams/v").size()) : 0);
    bool listOpened = false;
    withDialog([&] { d.ask(*this); },
               [&](QDialog& dialog) {
                 typeName(d.nameBox(dialog), name.left(listAt));
                 listOpened = testsupport::processEventsUntil([&] { return QApplication::activePopupWidget(); }, 5000);
                 step(QStringLiteral("list-open"));
                 user(typed(name.mid(listAt)));
                 pressReturn();
               });
    EXPECT_TRUE(listOpened) << "the completer's list opened as the name was typed";
    if (opens) EXPECT_EQ(checkWindow()->txtFileRoot->text(), file(QStringLiteral("Diagrams/")));
    else EXPECT_TRUE(QFileInfo(name).size() > 0) << name.toStdString() << " written";
    EXPECT_TRUE(messagesShown().isEmpty());
  }
}

// Escape, Cancel and the dialog's close box, as the dialog shows and with
// the completer's list open: each ends the dialog, and nothing is written
// or taken. With the list open the first press or click closes the list,
// as any list that pops up takes it on a desktop, and the second ends the
// dialog.
TEST_F(FileDialogsPath, EscapeCancelAndTheCloseBoxEndTheDialogAtEachStep) {
  using Chain = std::function<QStringList(QDialog&)>;
  const struct {
    const char* what;
    Chain end;
  } ends[] = {
      {"Escape", [](QDialog&) { return key("Escape"); }},
      {"Cancel", [](QDialog& d) { return clickOn(*cancel(d)); }},
      {"the close box", [](QDialog& d) { return clickCloseBox(d); }},
  };
  start();
  const QString rootBefore = checkWindow()->txtFileRoot->text();
  for (const Dialog& d : dialogs())
    for (const bool withTheList : {false, true})
      for (const auto& e : ends) {
        SCOPED_TRACE(std::string(d.what) + ", " + e.what + (withTheList ? ", the list open" : ", as it shows"));
        const QStringList before = testsupport::folderEntries(files.path());
        withDialog([&] { d.ask(*this); },
                   [&](QDialog& dialog) {
                     if (withTheList) {
                       typeName(d.nameBox(dialog), file(QStringLiteral("D")));
                       ASSERT_TRUE(testsupport::processEventsUntil([] { return QApplication::activePopupWidget(); }, 5000))
                           << "the completer's list opened";
                       user(e.end(dialog));
                       ASSERT_TRUE(testsupport::processEventsUntil([] { return !QApplication::activePopupWidget(); }, 5000))
                           << "the list closed";
                       EXPECT_TRUE(dialog.isVisible()) << "the list took the first";
                     }
                     user(e.end(dialog));
                   });
        EXPECT_EQ(testsupport::folderEntries(files.path()), before) << "nothing written";
        EXPECT_EQ(checkWindow()->txtFileRoot->text(), rootBefore) << "nothing taken";
        EXPECT_TRUE(messagesShown().isEmpty());
      }
}

// In the commentary's Save As: the file type chosen from the combo box's
// list, and a new folder made from the file list's context menu, named in
// its editor; a name typed then is saved there.
TEST_F(FileDialogsPath, AComboBoxListAndAContextMenuInTheDialogTakeTheirChoice) {
  start();
  QString chosenType;
  withDialog([&] { chooseIn(commentary(), {"&File", "&Save As..."}); },
             [&](QDialog& dialog) {
               auto& files = static_cast<QFileDialog&>(dialog);
               auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
               user(clickOn(*types));
               ASSERT_TRUE(testsupport::processEventsUntil([&] { return types->view()->isVisible(); }, 5000));
               QAbstractItemView* list = types->view();
               const QRect row = list->visualRect(list->model()->index(3, 0));
               user(clickAt(list->viewport()->mapToGlobal(row.center())));
               chosenType = files.selectedNameFilter();

               QAbstractItemView* view = nullptr;
               for (auto* v : dialog.findChildren<QAbstractItemView*>())
                 if (v->isVisible() && (v->objectName() == QLatin1String("listView") || v->objectName() == QLatin1String("treeView")))
                   view = v;
               ASSERT_NE(view, nullptr);
               typeName(fileName(dialog), this->files.path() + QStringLiteral("/"));
               pressReturn(); // into the test's folder
               // The menu runs its own loop inside the dialog's answer to the click.
               bool menuShown = false;
               auto choose = testsupport::whenShownImpl(
                   []() -> QWidget* {
                     auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                     return menu && menu->windowHandle()->isExposed() ? menu : nullptr;
                   },
                   [&](QWidget* window) {
                     menuShown = true;
                     auto* menu = static_cast<QMenu*>(window);
                     step(QStringLiteral("context-menu"));
                     for (QAction* a : menu->actions())
                       if (a->text().remove(QLatin1Char('&')) == QLatin1String("New Folder"))
                         user(clickAt(menu->mapToGlobal(menu->actionGeometry(a).center())));
                   },
                   "the context menu");
               user(clickAt(view->viewport()->mapToGlobal(view->viewport()->rect().bottomRight() - QPoint(20, 20)), 3));
               delete choose; // when it never showed
               ASSERT_TRUE(menuShown) << "the context menu opened";
               user(key("ctrl+a") + typed(QStringLiteral("Saved")));
               user(key("Return"));
               ASSERT_TRUE(testsupport::processEventsUntil([&] { return QFileInfo(file(QStringLiteral("Saved"))).isDir(); }, 5000))
                   << "the folder was made and named";
               typeName(fileName(dialog), file(QStringLiteral("Saved/notes.txt")));
               pressReturn();
             });
  EXPECT_EQ(chosenType, QStringLiteral("Text Documents (*.txt)"));
  EXPECT_GT(QFileInfo(file(QStringLiteral("Saved/notes.txt"))).size(), 0);
  EXPECT_TRUE(messagesShown().isEmpty());
}

// The commentary's Save As, the type picked with the keys from the dialog's
// list: a name typed without an extension is saved with the extension of
// the type the list shows, and in that type (a Word document is rich text
// in a ".doc" file); a typed extension decides both. Each showing starts at
// the type chosen the last time.
TEST_F(FileDialogsPath, TheTypeChosenInSaveAsIsTheTypeSaved) {
  enum class Written { RichText, Html, PlainText };
  const struct {
    int type; // the row of the list, from the top
    const char* typed;
    const char* saved;
    Written written;
  } cases[] = {
      {0, "as-word", "as-word.doc", Written::RichText}, {1, "as-rich", "as-rich.rtf", Written::RichText},
      {2, "as-page", "as-page.htm", Written::Html},     {3, "as-text", "as-text.txt", Written::PlainText},
      {3, "typed.htm", "typed.htm", Written::Html},     {0, "typed.txt", "typed.txt", Written::PlainText},
  };
  start();
  int lastChosen = 0; // the first type, before any choice
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + ", typed " + c.typed);
    const QStringList before = testsupport::folderEntries(files.path());
    int startedAt = -1;
    withDialog([&] { chooseIn(commentary(), {"&File", "&Save As..."}); },
               [&](QDialog& dialog) {
                 auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                 startedAt = types->currentIndex();
                 user(clickOn(*types));
                 ASSERT_TRUE(testsupport::processEventsUntil(
                     [&] { return types->view()->isVisible() && types->view()->window()->windowHandle()->isExposed(); }, 5000))
                     << "the list of types opened";
                 QStringList keys = key("Home");
                 for (int i = 0; i < c.type; ++i) keys += key("Down");
                 user(keys + key("Return"));
                 ASSERT_TRUE(testsupport::processEventsUntil([&] { return !types->view()->isVisible(); }, 5000))
                     << "the list of types closed";
                 EXPECT_EQ(types->currentIndex(), c.type);
                 typeName(fileName(dialog), file(QString::fromLatin1(c.typed)));
                 step(QStringLiteral("type-and-name"));
                 pressReturn();
               });
    EXPECT_EQ(startedAt, lastChosen);
    lastChosen = c.type;
    const QString saved = QString::fromLatin1(c.saved);
    QStringList written = testsupport::folderEntries(files.path());
    for (const QString& entry : before) written.removeOne(entry);
    EXPECT_EQ(written, QStringList{saved});
    const QByteArray bytes = testsupport::readFile(file(saved));
    switch (c.written) {
    case Written::RichText: EXPECT_TRUE(bytes.startsWith("{\\rtf1")) << bytes.left(40).toStdString(); break;
    case Written::Html: EXPECT_TRUE(bytes.contains("<html")) << bytes.left(40).toStdString(); break;
    case Written::PlainText: EXPECT_EQ(QString::fromUtf8(bytes), commentary()->TXTextControl1->Text()); break;
    }
    EXPECT_TRUE(messagesShown().isEmpty());
  }
}

// A save over a file that is there: the dialog asks, and Yes clicked in
// its box replaces the file.
TEST_F(FileDialogsPath, ASaveOverAFileThatIsThereAsksAndYesReplacesIt) {
  start();
  for (const Dialog& d : dialogs()) {
    if (d.extension.isEmpty()) continue; // it opens
    SCOPED_TRACE(d.what);
    const QString name = file(QStringLiteral("there.") + d.extension);
    testsupport::writeFile(name, "what was there");
    QString question;
    withDialog([&] { d.ask(*this); },
               [&](QDialog& dialog) {
                 typeName(d.nameBox(dialog), name);
                 // The box shows inside the dialog's answer to Return, and runs its own loop.
                 auto answer = testsupport::whenShown<QMessageBox>([&](QMessageBox& box) {
                   testsupport::processEventsUntil([&] { return box.isActiveWindow() && box.windowHandle()->isExposed(); }, 2000);
                   question = box.text();
                   step(QStringLiteral("replace-question"));
                   user(clickOn(*box.button(QMessageBox::Yes)));
                 });
                 pressReturn();
                 delete answer; // when it never showed
               });
    EXPECT_TRUE(question.contains(QFileInfo(name).fileName())) << question.toStdString();
    EXPECT_NE(testsupport::readFile(name), QByteArray("what was there")) << "replaced";
    EXPECT_TRUE(messagesShown().isEmpty());
  }
}

} // namespace
} // namespace apptest
