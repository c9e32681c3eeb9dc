#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class Station;

// The patron step of the two checkout screens: a patron barcode scanned into PatronEnter is
// validated, checked against the list of blocked patrons, and then shown in PatronDisp in the entry
// box's place, which opens CopyEnter for the items. Next Patron and Done bring the entry box back.
class PatronStep {
public:
    struct Controls {
        QLabel* enterLabel;
        QLineEdit* enter;
        QLabel* displayLabel;
        QLabel* display;
        QLineEdit* copyEnter;
    };

    PatronStep(Station& station, Controls controls);

    // Enter in PatronEnter. True when the patron was accepted; a refused one (invalid, or
    // blocked and not confirmed) leaves the box empty.
    bool accept();
    // Ready for the next patron: the entry box back and focused, the display emptied and
    // hidden, CopyEnter disabled with its text left as it is.
    void reset();

    // The accepted patron's barcode (empty while none is).
    QString patron() const;
    // The focus to PatronEnter while it is shown, else to CopyEnter while it is enabled.
    void focusEntry() const;

private:
    Station& m_station;
    Controls m_controls;
};
