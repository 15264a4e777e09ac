/*
 * The formula-weight calculator dialog. The widgets only display state held in two objects.
 * weights_ keeps the keypad entry and computes a weight, and members_ keeps the three end members'
 * weights and which of them is chosen. Each handler changes one of the two objects, then copies it
 * back to the widgets with showEntry or showMembers. ShowModal runs Form_Load for the window in
 * myQORMainfrm and then the modal loop. doCom_Click ends by handing the end-member weights to that
 * window to convert its diagram.
 */
#include "windows/diagram/periodicTableFrm_CD.h"

#include "platform/ui/MessageBox.h"
#include "platform/vb/Trap.h"
#include "shell/MainWindow.h"
#include "windows/diagram/MainQORGUIFrm_CD.h"
#include "windows/diagram/PeriodicKeypad.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

const QString kCaption = QStringLiteral("Veduz CD-Rom");

// Trap site for the calculator's handlers, in its short form, named after the procedure.
vb::TrapSite calculatorTrap(const QString& procedure) {
  return vb::TrapSite::member(QStringLiteral("periodicTableFrm_CD"), procedure).shortForm();
}

// Information box with the calculator's caption. It is also handed to weights_ when the calculator
// is built.
void say(const QString& text) { ui::MsgBox(text, ui::vbInformation, kCaption); }

// Connects a button's click to the handler, run under vb::trap with the given procedure name. The
// name and handler are captured by value because the lambda outlives this call.
template <class Handler>
void onClick(QPushButton* button, QObject* owner, const QString& name, Handler handler) {
  QObject::connect(button, &QPushButton::clicked, owner, [name, handler] { vb::trap(calculatorTrap(name), handler); });
}

} // namespace

periodicTableFrm_CD& periodicTableFrm_CD::instance() {
  static QPointer<periodicTableFrm_CD> calculator;
  // Same single-instance pattern as the other pickers: the frame owns the calculator, and a new
  // one is built once the frame has deleted it.
  if (!calculator) calculator = new periodicTableFrm_CD(frmMain_CD::instance());
  return *calculator;
}

periodicTableFrm_CD::periodicTableFrm_CD(QWidget* parent) : QDialog(parent), weights_(say) {
  setObjectName(QStringLiteral("periodicTableFrm_CD"));
  setWindowTitle(QStringLiteral("Molecular Weight Calculator "));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  elementCom = new diagramwindow::PeriodicKeypad(30, QStringLiteral("Times New Roman"), this);
  connect(elementCom, &diagramwindow::PeriodicKeypad::keyPressed, this, [this](int index) {
    // The keypad reports the index of the pressed element key, which is passed on unchanged to
    // elementCom_Click.
    vb::trap(calculatorTrap(QStringLiteral("elementCom_Click")), [&] { elementCom_Click(index); });
  });

  auto* numbers = new QGridLayout;
  // Keys are numbered from 1 in caption order. For example, "0" is i = 9, named numberCom10,
  // passed as index 10 and placed at row 9/3 = 3, column 9%3 = 0.
  const QStringList captions{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "/"};
  for (int i = 0; i < captions.size(); ++i) {
    auto* key = new QPushButton(captions[i], this);
    key->setObjectName(QStringLiteral("numberCom%1").arg(i + 1));
    key->setFixedSize(30, 30);
    numbers->addWidget(key, i / 3, i % 3);
    onClick(key, this, QStringLiteral("numberCom_Click"), [this, i] { numberCom_Click(i + 1); });
    numberCom.append(key);
  }

  auto* mode = new QGroupBox(this);
  autoOption = new QRadioButton(QStringLiteral("Automatically"), mode);
  handOption = new QRadioButton(QStringLiteral("Calculate by hand"), mode);
  auto* modeLayout = new QVBoxLayout(mode);
  modeLayout->addWidget(autoOption);
  modeLayout->addWidget(handOption);
  // weights_.automatic follows the "Automatically" option. Form_Load checks that option at each
  // showing.
  connect(autoOption, &QRadioButton::toggled, this, [this](bool on) { weights_.automatic = on; });

  auto* location = new QGroupBox(QStringLiteral("Location"), this);
  auto* locationLayout = new QGridLayout(location);
  leftOption = new QRadioButton(QStringLiteral("Left:"), location);
  rightOption = new QRadioButton(QStringLiteral("Right:"), location);
  topOption = new QRadioButton(QStringLiteral("Top:"), location);
  leftText = new QLineEdit(location);
  rightText = new QLineEdit(location);
  topText = new QLineEdit(location);
  leftName = new QLabel(location);
  rightName = new QLabel(location);
  topName = new QLabel(location);
  // Place 0 is left, 1 is right and 2 is top. These indexes are the same ones showMembers and
  // members_ use.
  int place = 0;
  for (auto [option, box, name] : {std::tuple{leftOption, leftText, leftName}, {rightOption, rightText, rightName},
                                   {topOption, topText, topName}}) {
    locationLayout->addWidget(option, place, 0);
    locationLayout->addWidget(box, place, 1);
    locationLayout->addWidget(name, place, 2);
    // The options connect clicked and the boxes textEdited, both of which fire only on user
    // action. The setChecked and setText calls in showMembers therefore do not feed back into
    // members_.
    connect(option, &QRadioButton::clicked, this, [this, place] { members_.choose(place); });
    connect(box, &QLineEdit::textEdited, this, [this, place](const QString& text) { members_.type(place, text); });
    ++place;
  }

  expressText = new QLineEdit(this);
  // The expression is built only through the keys, never typed.
  expressText->setReadOnly(true);
  atomLabel = new QLabel(this);
  atomLabel->setMinimumWidth(40);
  atomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  wtValueText = new QLineEdit(this);
  wtValueText->setReadOnly(true);

  calculateCom = new QPushButton(QStringLiteral("Calculate"), this);
  cancelCom = new QPushButton(QStringLiteral("Clear"), this);
  doCom = new QPushButton(QStringLiteral("Convert"), this);
  CloseBut = new QPushButton(QStringLiteral("Close"), this);
  onClick(calculateCom, this, QStringLiteral("calculateCom_Click"), [this] { calculateCom_Click(); });
  onClick(cancelCom, this, QStringLiteral("cancelCom_Click"), [this] { cancelCom_Click(); });
  onClick(doCom, this, QStringLiteral("doCom_Click"), [this] { doCom_Click(); });
  onClick(CloseBut, this, QStringLiteral("CloseBut_Click"), [this] { CloseBut_Click(); });

  auto* entry = new QGridLayout;
  entry->addWidget(new QLabel(QStringLiteral("Expression:"), this), 0, 0);
  entry->addWidget(expressText, 0, 1, 1, 3);
  entry->addWidget(atomLabel, 1, 0);
  entry->addWidget(wtValueText, 1, 1);
  auto* commands = new QVBoxLayout;
  for (QPushButton* b : {calculateCom, cancelCom, doCom, CloseBut}) commands->addWidget(b);

  auto* lower = new QHBoxLayout;
  lower->addLayout(numbers);
  auto* middle = new QVBoxLayout;
  middle->addWidget(mode);
  middle->addLayout(entry);
  lower->addLayout(middle, 1);
  lower->addWidget(location, 1);
  lower->addLayout(commands);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(elementCom, 0, Qt::AlignHCenter);
  layout->addLayout(lower);
}

void periodicTableFrm_CD::ShowModal() {
  vb::trap(calculatorTrap(QStringLiteral("Form_Load")), [&] { Form_Load(); });
  exec();
}

void periodicTableFrm_CD::Form_Load() {
  // The diagram's type letter comes from the pen's file title. A T-type diagram starts members_
  // differently.
  diagramType_ = diagram::typeLetterOf(myQORMainfrm->myPen->fileTitleTmp);
  // A new showing starts with empty end members, the entry as it was left.
  members_.start(diagramType_ == diagram::TypeLetter::T);
  // Names of the end members as the window shows them, one per place.
  const diagramwindow::EndMembers<QString> names = myQORMainfrm->endMembersShown();
  leftName->setText(names[diagramwindow::kLeftMember]);
  rightName->setText(names[diagramwindow::kRightMember]);
  topName->setText(names[diagramwindow::kTopMember]);
  showMembers();
  // Checking the option makes weights_.automatic true for this showing, through the toggled
  // connection.
  autoOption->setChecked(true);
  // The entry is shown as it was left at the last closing.
  showEntry();
}

void periodicTableFrm_CD::showMembers() {
  // The same place order as in the constructor: left, right, top.
  const std::tuple<QRadioButton*, QLineEdit*, QLabel*> places[] = {
      {leftOption, leftText, leftName}, {rightOption, rightText, rightName}, {topOption, topText, topName}};
  for (int place = 0; place < 3; ++place) {
    auto [option, box, name] = places[place];
    const bool open = members_.open(place);
    // Options are unchecked one by one, so none may stay chosen.
    option->setAutoExclusive(false);
    option->setChecked(members_.chosen() == place);
    // Exclusivity is turned back on so that the user's clicks still pick only one option.
    option->setAutoExclusive(true);
    option->setEnabled(open);
    box->setText(members_.text(place));
    box->setEnabled(open);
    // A name stays enabled while its place is open or already holds a weight.
    name->setEnabled(open || !members_.text(place).isEmpty());
  }
}

void periodicTableFrm_CD::showEntry() {
  expressText->setText(weights_.expressText);
  atomLabel->setText(weights_.atomLabel);
  wtValueText->setText(weights_.weightText);
}

void periodicTableFrm_CD::elementCom_Click(int index) {
  weights_.elementKey(index);
  showEntry();
}

void periodicTableFrm_CD::numberCom_Click(int index) {
  weights_.numberKey(index);
  showEntry();
}

void periodicTableFrm_CD::calculateCom_Click() {
  // The entry is shown whether or not the calculation gave a weight. Only a weight goes to
  // members_.take, which puts it into the end members.
  const std::optional<QString> weight = weights_.calculate();
  showEntry();
  if (!weight) return;
  members_.take(*weight);
  showMembers();
}

void periodicTableFrm_CD::cancelCom_Click() {
  weights_.clear();
  showEntry();
}

// The weights are those of the end members as shown; a conversion with a
// weight that is no positive number (0 would divide by nothing, a negative
// one put the curves off the axis) converts nothing.
void periodicTableFrm_CD::doCom_Click() {
  // With no end member filled, only the keypad's collection is cleared, and the dialog stays open.
  if (members_.empty()) return weights_.clearCollection();
  const std::optional<diagramwindow::EndMembers<float>> weights =
      members_.weightsToConvert(myQORMainfrm->weightsShown());
  if (!handOption->isChecked() && !weights)
    return say(QStringLiteral("Every end member needs its formula weight before the diagram can be converted."));
  // By hand the keypad only looks weights up: nothing is converted.
  if (handOption->isChecked()) return weights_.clearCollection();
  // The direction passed is 0 for a mol% pen, 1 for a wt% pen and -1 for neither.
  const diagram::userPen_CD& pen = *myQORMainfrm->myPen;
  // The dialog is accepted and the calculator is detached from the window before it converts. The
  // window is reached through the local pointer kept just below.
  accept();
  MainQORGUIFrm_CD* window = myQORMainfrm;
  myQORMainfrm = nullptr;
  weights_.clearCollection();
  window->convertWorkingCopy(pen.IsMolPer ? 0 : pen.IsWtPer ? 1 : -1, *weights);
}

// Closed without converting, the diagram and what its window refuses stay
// as they were.
void periodicTableFrm_CD::CloseBut_Click() {
  // An expression still being built is kept for the next showing; only an empty one clears the
  // collection.
  if (expressText->text().isEmpty()) weights_.clearCollection();
  reject();
}
