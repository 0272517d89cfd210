// What the race's table says beyond its cards, on the game's own table: a
// long name from the other machine is cut to fit, and neither it nor the
// score beside it lies over a centre pile; the computer in an empty seat
// has its name and no score.
#include "game/netrace/netracestatus.h"
#include "tests/game/netracetesting.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

using namespace netracetesting;

// Where a label's text is painted, by its alignment.
QRect Painted(const QLabel& Label)
{
    const int Width = QFontMetrics(Label.font()).horizontalAdvance(Label.text());
    QRect R = Label.geometry();
    if (Label.alignment() & Qt::AlignRight)
        R.setLeft(R.right() - Width);
    else
        R.setWidth(Width);
    return R;
}

TEST(NetRaceStatus, ALongNameIsCutClearOfTheCentrePiles)
{
    TPlayer Ann(false);
    TMainForm& Form = *Ann.Form;
    TNetRaceStatus Status(Form.ClientArea());
    const QString Long(40, u'W');
    Status.ShowPeer(Long, 1234);
    const auto* Name = Form.ClientArea()->findChild<QLabel*>(QStringLiteral("NetRacePeerName"));
    const auto* Score = Form.ClientArea()->findChild<QLabel*>(QStringLiteral("NetRacePeerScore"));
    ASSERT_TRUE(Name && Score);
    EXPECT_TRUE(Score->text().endsWith(QStringLiteral("… : 1234"))) << Score->text().toStdString();
    EXPECT_TRUE(Name->text().endsWith(u'…')) << Name->text().toStdString();
    const QRect Table(QPoint(0, 0), Form.ClientArea()->size());
    for (const QLabel* Label : {Name, Score}) {
        const QRect Text = Painted(*Label);
        SCOPED_TRACE(Label->objectName().toStdString());
        EXPECT_TRUE(Table.contains(Text));
        for (const QWidget* Pile : {static_cast<QWidget*>(Form.CardTable1), static_cast<QWidget*>(Form.CardTable2)})
            EXPECT_FALSE(Text.intersects(Pile->geometry()))
                << Text.left() << ".." << Text.right() << "," << Text.top() << " over " << Pile->geometry().left() << ".."
                << Pile->geometry().right() << "," << Pile->geometry().top() << ".." << Pile->geometry().bottom();
    }

    Status.ShowPeer(QStringLiteral("The Computer (Easy)"), std::nullopt);
    EXPECT_EQ(Status.PeerText(), QStringLiteral("The Computer (Easy)|"));
    EXPECT_TRUE(Score->isHidden());
}

} // namespace
