#pragma once

#include <QValidator>

#include <functional>

class QLineEdit;

// Filters a text box the same way for typed and for pasted text: letters become capitals when
// asked, and characters the box does not allow are dropped. Nothing outside the allowed
// characters can reach the box's text.
class CharacterFilter final : public QValidator {
public:
    enum class Kind {
        Digits,     // 0-9 only (the station number)
        PolicyCode, // A-Z, 0-9, "-" and "_", letters upper-cased (codes and the station user)
    };

    // maxLength: the most characters the text may hold once filtered; -1 for no limit.
    explicit CharacterFilter(Kind kind, QObject* parent = nullptr, int maxLength = -1);

    // Filters the box, taking over its maximum length: the box would cut a paste to length
    // before any character is dropped, so "a b c" pasted into a box of 3 would keep only "AB".
    // The filter cuts after dropping, as typing the same keys would.
    static void attach(QLineEdit* box, Kind kind);

    State validate(QString& input, int& position) const override;

private:
    Kind m_kind;
    int m_maxLength;
};
