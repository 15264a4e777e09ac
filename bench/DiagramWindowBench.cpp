// The diagram window on the demo database's largest diagram (the liquidus
// projection of CaO-Al2O3-SiO2, figure 00201, orders A and B) with a
// 1024 x 768 canvas: a figure opened in a new window up to its first paint,
// another diagram opened from the figure tree up to its paint, and a redraw
// at "4x". Beside each, the bare drawing of the same diagram by its driver
// on a picture box of the same size and view. Budgets: a new window under
// 50 ms, a node click under 10 ms, a redraw under 16 ms.
//
// The tools on the canvas at 1x, each beside one canvas Point read: the
// pointer read-out of a mouse move, a curve-following arrow step and a
// lever-rule click. Budget: under 2 ms each.

#include "data/Database.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
#include "platform/registry/SettingsStore.h"
#include "platform/ui/MessageBox.h"
#include "platform/vb/App.h"
#include "shell/MainWindow.h"
#include "support/RunFolder.h"
#include "windows/diagram/GraphicDetailed.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/ScreenFrames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr int kCanvasWidth = 1024, kCanvasHeight = 768;
frmMain_CD* frame = nullptr;

MainQORGUIFrm_CD* activeWindow() {
  QMdiSubWindow* sub = frame->mdiArea->activeSubWindow();
  return sub ? qobject_cast<MainQORGUIFrm_CD*>(sub->widget()) : nullptr;
}

// Opens the figure and sizes its window so that the canvas is 1024 x 768.
MainQORGUIFrm_CD* openFigure() {
  Module_Main_CD::GraphicDetailed(QStringLiteral("02"), QStringLiteral("00201"), QStringLiteral("A,B"),
                                  QStringLiteral("A"), false);
  MainQORGUIFrm_CD* window = activeWindow();
  QWidget* outer = window->parentWidget();
  const QSize extra = outer->size() - window->picCanvas->size();
  outer->resize(QSize(kCanvasWidth, kCanvasHeight) + extra);
  QApplication::processEvents();
  return window;
}

void closeAll() {
  frame->mdiArea->closeAllSubWindows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void newWindow(benchmark::State& state) {
  for (auto _ : state) {
    Module_Main_CD::GraphicDetailed(QStringLiteral("02"), QStringLiteral("00201"), QStringLiteral("A,B"),
                                    QStringLiteral("A"), false);
    QApplication::processEvents();
    state.PauseTiming();
    closeAll();
    state.ResumeTiming();
  }
}

void nodeClick(benchmark::State& state) {
  MainQORGUIFrm_CD* window = openFigure();
  int node = 2;
  for (auto _ : state) {
    node = node == 2 ? 3 : 2;
    window->fileTree->SelectNode(window->fileTree->Node(node));
    emit window->fileTree->NodeClick(window->fileTree->Node(node));
    window->picCanvas->repaint();
  }
  closeAll();
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Zoom level 2 about the middle of the triangle, by a click of the zoom
// command's box there, twice.
void zoomTo4x(MainQORGUIFrm_CD* window) {
  for (int level = 1; level <= 2; ++level) {
    window->asxToolbar1->Button(1)->click();
    const QPoint middle = window->picCanvas->toPixels(4000, 4000).toPoint();
    sendMouse(window->picCanvas, QEvent::MouseButtonPress, middle);
    sendMouse(window->picCanvas, QEvent::MouseButtonRelease, middle);
  }
}

void redrawAt4x(benchmark::State& state) {
  MainQORGUIFrm_CD* window = openFigure();
  zoomTo4x(window);
  for (auto _ : state) {
    window->reDrawDiagram();
    window->picCanvas->repaint();
  }
  state.SetLabel(window->picCanvas->width() == kCanvasWidth ? "1024x768" : "canvas size off");
  closeAll();
}

// The same diagram drawn by its driver alone, at the window's view of a zoom level.
void bareDrawing(benchmark::State& state) {
  MainQORGUIFrm_CD* window = openFigure();
  if (state.range(0) == 2) zoomTo4x(window);
  const surface::PictureBox& view = *window->picCanvas;
  surface::PictureBox canvas;
  canvas.resize(kCanvasWidth, kCanvasHeight);
  canvas.Scale(view.ScaleLeft(), view.ScaleTop(), view.ScaleLeft() + view.ScaleWidth(), view.ScaleTop() + view.ScaleHeight());
  diagram::userPen_CD& pen = *window->myPen;
  for (auto _ : state) diagramwindow::drawOnCanvas(pen, canvas, int16_t(state.range(0)), false);
  state.SetLabel(state.range(0) == 2 ? "4x" : "1x");
  closeAll();
}


void canvasPoint(benchmark::State& state) {
  MainQORGUIFrm_CD* window = openFigure();
  int32_t colour = 0;
  for (auto _ : state) benchmark::DoNotOptimize(colour = window->picCanvas->Point(4000, 4000));
  closeAll();
}

void pointerReadOut(benchmark::State& state) {
  MainQORGUIFrm_CD* window = openFigure();
  int x = 300;
  for (auto _ : state) sendMouse(window->picCanvas, QEvent::MouseMove, QPoint(x = x == 300 ? 301 : 300, 400));
  closeAll();
}

void curveFollowStep(benchmark::State& state) {
  MainQORGUIFrm_CD* window = openFigure();
  window->asxToolbar1->Button(3)->click();
  // A click on the triangle's base, then steps along it.
  sendMouse(window->picCanvas, QEvent::MouseButtonPress, QPoint(500, 610));
  sendMouse(window->picCanvas, QEvent::MouseButtonRelease, QPoint(500, 610));
  int direction = 0;
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, (direction++ / 20) % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(window->picCanvas, &key);
  }
  state.SetLabel(window->Text(8)->text().toStdString());
  closeAll();
}

void leverRuleClick(benchmark::State& state) {
  Module_Main_CD::GraphicDetailed(QStringLiteral("03"), QStringLiteral("00307"), QStringLiteral("A"), QStringLiteral("A"),
                                  false); // Cu-Zn, the largest binary diagram
  MainQORGUIFrm_CD* window = activeWindow();
  QWidget* outer = window->parentWidget();
  outer->resize(QSize(kCanvasWidth, kCanvasHeight) + outer->size() - window->picCanvas->size());
  QApplication::processEvents();
  window->asxToolbar1->Button(4)->click();
  for (auto _ : state) {
    sendMouse(window->picCanvas, QEvent::MouseButtonPress, QPoint(500, 400));
    sendMouse(window->picCanvas, QEvent::MouseButtonRelease, QPoint(500, 400));
  }
  state.SetLabel(window->modes().lever.bar() ? "bar drawn" : "no bar");
  closeAll();
}

BENCHMARK(bareDrawing)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(newWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(nodeClick)->Unit(benchmark::kMillisecond);
BENCHMARK(bareDrawing)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawAt4x)->Unit(benchmark::kMillisecond);
BENCHMARK(canvasPoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(pointerReadOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(curveFollowStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(leverRuleClick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  const testsupport::RunFolder run(std::filesystem::path(argv[0]).filename().string());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir settings;
  reg::setLocation(settings.path());
  vb::App::setPath(QStringLiteral(VEDUZ_APP_DIR));
  ui::RecordingMessageBoxService messages;
  ui::setMessageBoxService(&messages);
  Module_Main_CD::gDBConnection = std::make_unique<db::Connection>();
  Module_Main_CD::gDBConnection->Open(Module_Main_CD::GetConnectionString());
  frame = new frmMain_CD;
  frame->resize(1400, 1100);
  frame->show();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& call : messages.calls) qWarning("message: %s", qPrintable(call.prompt));
  delete frame;
  return 0;
}
