#pragma once

#include <QValidator>

#include <functional>

// Filters a text box the same way for typed and for pasted text: letters become capitals when
// asked, and characters the box does not allow are dropped. Nothing outside the allowed
// characters can reach the box's text.
class CharacterFilter final : public QValidator {
public:
    enum class Kind {
        Digits,     // 0-9 only (the station number)
        PolicyCode, // A-Z, 0-9, "-" and "_", letters upper-cased (codes and the station user)
    };

    explicit CharacterFilter(Kind kind, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

private:
    Kind m_kind;
};
