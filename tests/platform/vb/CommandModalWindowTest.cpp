// A modal window that a running command shows takes the user's input, and so
// does every window it opens while it is up: the list of a name box's
// completer (a pop-up without a parent), a combo box's list, a context menu,
// a message box over it. The input is made as the window system makes it
// (through QGuiApplication), from a timer inside the window's modal loop;
// a window that cannot take it is closed by a watchdog, so the test fails
// instead of waiting for ever.

#include "platform/vb/Command.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <new>

namespace {

constexpr int kWatchdog = 4000; // ms

// A dialog with an OK button, a name box with a completer of folder names
// and a combo box; the steps of the user, noted as the dialog takes them.
struct Dialog {
  Dialog() : box(new QLineEdit(&dialog)), combo(new QComboBox(&dialog)), ok(new QPushButton(QStringLiteral("OK"), &dialog)) {
    dialog.resize(300, 200);
    box->setGeometry(10, 10, 200, 24);
    combo->setGeometry(10, 50, 200, 24);
    ok->setGeometry(10, 150, 80, 30);
    auto* completer = new QCompleter(new QStringListModel({"Diagrams", "Data", "Help"}, &dialog), &dialog);
    box->setCompleter(completer);
    combo->addItems({"Windows Metafile (*.wmf)", "Bitmap (*.bmp)"});
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  }
  QWindow* window() { return dialog.windowHandle(); }
  QAbstractItemView* completerList() { return box->completer()->popup(); }
  // "D" typed into the name box, which opens the completer's list of the
  // names that begin so.
  void typeD() {
    box->setFocus();
    QTest::keyClick(window(), 'D');
    ASSERT_TRUE(testsupport::processEventsUntil([this] { return completerList()->isVisible(); }, 2000))
        << "the list opened";
  }
  QDialog dialog;
  QLineEdit* box;
  QComboBox* combo;
  QPushButton* ok;
};

// The click of the user on a widget, as the window system makes it for the
// widget's window.
void clickOn(QWidget* widget, QPoint at) {
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
}
void clickOn(QWidget* widget) { clickOn(widget, widget->rect().center()); }

bool until(const std::function<bool()>& done) { return testsupport::processEventsUntil(done, 2000); }

// Shows the dialog modally inside a running command; `user` runs inside
// its loop. Whether the dialog was accepted (and not closed by the
// watchdog).
bool runInACommand(Dialog& d, const std::function<void(Dialog&)>& user) {
  const vb::Command command;
  QTimer::singleShot(50, &d.dialog, [&] {
    ASSERT_TRUE(until([&] { return d.window() && d.window()->isExposed(); }));
    user(d);
  });
  QTimer::singleShot(kWatchdog, &d.dialog, &QDialog::reject);
  return d.dialog.exec() == QDialog::Accepted;
}

TEST(CommandModalWindow, WhatTheModalWindowOpensTakesItsInput) {
  const struct {
    const char* what;
    std::function<void(Dialog&)> user;
    bool accepted; // else the user closed the dialog
    std::function<void(Dialog&)> expect;
  } cases[] = {
      {"the name box's completer list, which has no parent",
       [](Dialog& d) {
         d.typeD();
         QTest::keyClick(d.window(), Qt::Key_Down);
         QTest::keyClick(d.window(), Qt::Key_Return);
         ASSERT_TRUE(until([&] { return !d.completerList()->isVisible(); })) << "the list closed";
         QTest::keyClick(d.window(), 's');
         clickOn(d.ok);
       },
       true,
       [](Dialog& d) { EXPECT_EQ(d.box->text(), QStringLiteral("Diagramss")); }},
      {"the completer list's row clicked",
       [](Dialog& d) {
         d.typeD();
         QAbstractItemView* list = d.completerList();
         clickOn(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
         ASSERT_TRUE(until([&] { return !list->isVisible(); }));
         clickOn(d.ok);
       },
       true,
       [](Dialog& d) { EXPECT_EQ(d.box->text(), QStringLiteral("Diagrams")); }},
      {"Escape in the completer list, then Escape in the dialog",
       [](Dialog& d) {
         d.typeD();
         QTest::keyClick(d.window(), Qt::Key_Escape);
         ASSERT_TRUE(until([&] { return !d.completerList()->isVisible(); }));
         QObject::connect(&d.dialog, &QDialog::rejected, &d.dialog, [&] { d.box->setText(QStringLiteral("escaped")); });
         QTest::keyClick(d.window(), Qt::Key_Escape);
       },
       false,
       [](Dialog& d) { EXPECT_EQ(d.box->text(), QStringLiteral("escaped")); }},
      {"a combo box's list",
       [](Dialog& d) {
         clickOn(d.combo);
         QWidget* list = d.combo->view()->window();
         ASSERT_TRUE(until([&] { return list->isVisible(); })) << "the list opened";
         QAbstractItemView* view = d.combo->view();
         clickOn(view->viewport(), view->visualRect(view->model()->index(1, 0)).center());
         ASSERT_TRUE(until([&] { return !list->isVisible(); })) << "the list closed";
         clickOn(d.ok);
       },
       true,
       [](Dialog& d) { EXPECT_EQ(d.combo->currentIndex(), 1); }},
      {"a context menu",
       [](Dialog& d) {
         auto* menu = new QMenu(&d.dialog);
         QAction* rename = menu->addAction(QStringLiteral("Rename"));
         QObject::connect(rename, &QAction::triggered, &d.dialog, [&] { d.box->setText(QStringLiteral("renamed")); });
         menu->popup(d.dialog.mapToGlobal(QPoint(40, 40)));
         ASSERT_TRUE(until([&] { return menu->isVisible() && menu->windowHandle()->isExposed(); }));
         clickOn(menu, menu->actionGeometry(rename).center());
         ASSERT_TRUE(until([&] { return !menu->isVisible(); }));
         clickOn(d.ok);
       },
       true,
       [](Dialog& d) { EXPECT_EQ(d.box->text(), QStringLiteral("renamed")); }},
      {"a message box over it",
       [](Dialog& d) {
         QObject::disconnect(d.ok, nullptr, &d.dialog, nullptr);
         QObject::connect(d.ok, &QPushButton::clicked, &d.dialog, [&] {
           QMessageBox replace(QMessageBox::Warning, QStringLiteral("Save As"), QStringLiteral("Replace it?"),
                               QMessageBox::Yes | QMessageBox::No, &d.dialog);
           QTimer::singleShot(50, &replace, [&] {
             ASSERT_TRUE(until([&] { return replace.windowHandle() && replace.windowHandle()->isExposed(); }));
             clickOn(replace.button(QMessageBox::Yes));
           });
           QTimer::singleShot(kWatchdog, &replace, &QMessageBox::reject);
           if (replace.exec() == QMessageBox::Yes) d.dialog.accept();
         });
         clickOn(d.ok);
       },
       true,
       [](Dialog&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog d;
    EXPECT_EQ(runInACommand(d, c.user), c.accepted) << "the dialog took its input";
    c.expect(d);
    testsupport::settle();
  }
}

// A command started while a modal window shows, which then goes; a new
// modal window made in the same memory, at the same address, is not the
// one the command started under: it is the command's, and takes its input.
TEST(CommandModalWindow, ANewModalWindowAtTheOldOnesAddressTakesItsInput) {
  alignas(QDialog) std::byte memory[sizeof(QDialog)];
  auto* before = new (memory) QDialog;
  before->setModal(true);
  before->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(before));
  ASSERT_EQ(QApplication::activeModalWidget(), before);
  {
    const vb::Command command; // a command of the modal window
    before->~QDialog();
    auto* now = new (memory) QDialog;
    ASSERT_EQ(static_cast<void*>(now), static_cast<void*>(memory)) << "at the old one's address";
    auto* ok = new QPushButton(QStringLiteral("OK"), now);
    QObject::connect(ok, &QPushButton::clicked, now, &QDialog::accept);
    QTimer::singleShot(50, now, [&] {
      ASSERT_TRUE(until([&] { return now->windowHandle() && now->windowHandle()->isExposed(); }));
      clickOn(ok);
    });
    QTimer::singleShot(kWatchdog, now, &QDialog::reject);
    EXPECT_EQ(now->exec(), QDialog::Accepted) << "the new window took its click";
    now->~QDialog();
  }
  testsupport::settle();
}

} // namespace
