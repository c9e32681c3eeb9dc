#pragma once

#include "core/platform/MessageBox.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers the program's message boxes in a test. The test queues the answers it expects to give;
// every box asked is recorded. A box that comes when no answer is queued fails the test at once,
// and so do answers still queued when the script goes out of scope.
class MessageScript final : public MessageBox::Presenter {
public:
    MessageScript();
    ~MessageScript() override;

    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    // Queue the answer for the next box.
    MessageScript& answer(MessageBox::Answer answer);
    MessageScript& answerOk() { return answer(MessageBox::Answer::Ok); }
    MessageScript& answerYes() { return answer(MessageBox::Answer::Yes); }
    MessageScript& answerNo() { return answer(MessageBox::Answer::No); }
    MessageScript& answerCancel() { return answer(MessageBox::Answer::Cancel); }

    // Runs just before a box is answered (a test may look at the windows then).
    std::function<void(const MessageBox::Request&)> onAsked;

    QList<MessageBox::Request> asked;
    qsizetype pending() const { return m_answers.size(); }
    // The texts of the boxes asked so far.
    QStringList texts() const;

    MessageBox::Answer present(const MessageBox::Request& request) override;

private:
    QList<MessageBox::Answer> m_answers;
    MessageBox::Presenter* m_previous = nullptr;
};
