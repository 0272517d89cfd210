/*
 * Asks, in a fixed-size dialog with a title bar but no close button, what to do about an opponent
 * who has not come back. The three buttons close it with the TAnswer codes, and Level() reads the
 * chosen computer level afterwards. The level list holds one entry per statistics level, in order,
 * so its index is the level.
 */
#include "dialogs/emptyseatform.h"

#include "dialogs/gamestatistics.h"
#include "dialogs/statisticstext.h"
#include "platform/application.h"
#include "platform/fonts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Wide enough for the offer in every language on three lines at most.
constexpr int TextWidth = 330;

} // namespace

TEmptySeatForm::TEmptySeatForm(const QString& PeerName, int Level, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("EmptySeatForm"));
    // The title follows the application's only when an application object exists; otherwise it
    // stays empty.
    if (const platform::Application* App = platform::Application::instance())
        setWindowTitle(App->Title());
    setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 11));

    // The name came from the other machine: plain text, whatever it holds.
    Text = new QLabel(tr("%1 has not come back.").arg(PeerName), this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setTextFormat(Qt::PlainText);
    QFont Bold = font();
    Bold.setBold(true);
    Text->setFont(Bold);
    Offer = new QLabel(tr("The computer can take the empty seat and finish the deal with you. "
                          "It counts as a game against the computer, not as a race."),
                       this);
    Offer->setObjectName(QStringLiteral("Offer"));
    Offer->setTextFormat(Qt::PlainText);
    Offer->setWordWrap(true);
    // The fixed width makes the wrapped offer take its height from its words; TextWidth also caps
    // the bold line, which wraps too.
    Offer->setFixedWidth(TextWidth);
    for (QLabel* Label : {Text, Offer})
        Label->setMaximumWidth(TextWidth);
    Text->setWordWrap(true);

    auto* LevelLabel = new QLabel(tr("Computer &level:"), this);
    LevelBox = new QComboBox(this);
    LevelBox->setObjectName(QStringLiteral("LevelBox"));
    for (int L = 0; L < TGameStatistics::LevelCount; ++L)
        LevelBox->addItem(LevelName(L));
    // A level outside 0..LevelCount-1 is clamped to the nearest end, so the box always starts with
    // a valid item current.
    LevelBox->setCurrentIndex(std::clamp(Level, 0, TGameStatistics::LevelCount - 1));
    LevelLabel->setBuddy(LevelBox);

    ComputerBtn = new QPushButton(tr("&Play the Computer"), this);
    ComputerBtn->setObjectName(QStringLiteral("ComputerBtn"));
    EndBtn = new QPushButton(tr("&End the Race"), this);
    EndBtn->setObjectName(QStringLiteral("EndBtn"));
    WaitBtn = new QPushButton(tr("&Wait"), this);
    WaitBtn->setObjectName(QStringLiteral("WaitBtn"));
    WaitBtn->setDefault(true);
    // Play and End close with their own result codes, while Wait and Escape both reject, which is
    // the Wait answer.
    connect(ComputerBtn, &QPushButton::clicked, this, [this] { done(PlayComputer); });
    connect(EndBtn, &QPushButton::clicked, this, [this] { done(EndRace); });
    connect(WaitBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* LevelRow = new QHBoxLayout;
    LevelRow->addWidget(LevelLabel);
    LevelRow->addWidget(LevelBox, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(ComputerBtn);
    Buttons->addWidget(EndBtn);
    Buttons->addWidget(WaitBtn);
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(12, 12, 12, 12);
    Column->setSpacing(8);
    Column->addWidget(Text);
    Column->addWidget(Offer);
    Column->addLayout(LevelRow);
    Column->addSpacing(4);
    Column->addLayout(Buttons);
    // As large as its words need, and no larger: the player cannot resize it.
    Column->setSizeConstraint(QLayout::SetFixedSize);
    // Focus and the default both sit on Wait, so Enter and Space alike keep waiting.
    WaitBtn->setFocus();
}

TEmptySeatForm::~TEmptySeatForm() = default;

int TEmptySeatForm::Level() const
{
    // Items were added in level order from 0, so the index is the level.
    return LevelBox->currentIndex();
}
