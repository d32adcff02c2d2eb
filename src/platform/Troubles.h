// The device's troubles that the game plays on through, but that put the player's record at risk, so that the player
// hears of each: a service tells them, and the game shows each until the player has seen it.
#pragma once

#include <QObject>

#include <optional>
#include <vector>

namespace Platform {

enum class Trouble {
    SignInUnreadable,  // The device's sign-in is damaged: a guest's record is out of reach.
    CloudUnreadable,   // The cloud's copy is damaged or gone, and the game plays on from the device's.
    CannotSave,        // The device refuses to keep the record.
    CloudRecordMended, // The cloud's copy held values that the game could not read, or that no play makes.
    DataSetAside,      // Something the device kept could not be read and lies aside; the game goes on from a copy.
    PaymentReturned,   // A multiplier bought for the record, which moved on without it, came back as what paid it.
    MultiplierDropped, // A multiplier bought on a record that gave way is gone: the record that stands never paid.
};

class Troubles : public QObject {
    Q_OBJECT

public:
    static Troubles& Get();

    // Each trouble is told once a run.
    void Tell(Trouble trouble);
    // The oldest that the player has not yet seen.
    std::optional<Trouble> Unseen() const;
    void MarkSeen(Trouble trouble);

Q_SIGNALS:
    void told();

private:
    std::vector<Trouble> m_told;
    std::vector<Trouble> m_unseen;
};

} // namespace Platform
