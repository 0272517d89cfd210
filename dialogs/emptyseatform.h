#pragma once
// The question to a player whose opponent's line dropped and who has not
// come back in time: wait on, end the race (not counted), or let the
// computer take the empty seat at a level the player picks and finish the
// deal against it. Waiting is the default: Enter alone ends nothing.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TEmptySeatForm : public QDialog
{
    Q_OBJECT
public:
    // The dialog's result codes.
    enum TAnswer { Wait = QDialog::Rejected, EndRace = 2, PlayComputer = 3 };

    // PeerName is the other player's (plain text, whatever it holds); Level
    // the one offered first, 0 "Unbeatable" .. 4 "Easy".
    TEmptySeatForm(const QString& PeerName, int Level, QWidget* Parent = nullptr);
    ~TEmptySeatForm() override;

    // The level picked.
    int Level() const;

    QLabel* Text = nullptr;
    QLabel* Offer = nullptr;
    QComboBox* LevelBox = nullptr;
    QPushButton* ComputerBtn = nullptr;
    QPushButton* EndBtn = nullptr;
    QPushButton* WaitBtn = nullptr;
};
