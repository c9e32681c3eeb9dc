/*
 * Installs itself as the message-box presenter for its lifetime and restores the previous one
 * afterwards; each box is recorded, passed to onAsked, then answered with the answers in the order
 * they were queued.
 */
#include "MessageScript.h"

#include <QTest>

MessageScript::MessageScript()
    : m_previous(MessageBox::setPresenter(this))
{
}

MessageScript::~MessageScript()
{
    MessageBox::setPresenter(m_previous);
    if (!m_answers.isEmpty()) {
        const QByteArray message =
            QByteArray::number(m_answers.size()) + " queued message-box answer(s) were never used";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
}

MessageScript& MessageScript::answer(MessageBox::Answer answer)
{
    // Returning *this lets answers chain: answerYes().answerOk() answers the first box Yes and the
    // second Ok.
    m_answers.append(answer);
    return *this;
}

QStringList MessageScript::texts() const
{
    QStringList result;
    for (const auto& request : asked) {
        result.append(request.text);
    }
    return result;
}

MessageBox::Answer MessageScript::present(const MessageBox::Request& request)
{
    asked.append(request);
    if (onAsked) {
        onAsked(request);
    }
    if (m_answers.isEmpty()) {
        const QByteArray message =
            "Unexpected message box \"" + request.title.toUtf8() + "\": " + request.text.toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        // The test is already failed; the box's default answer lets the code under test go on.
        return request.defaultAnswer;
    }
    return m_answers.takeFirst();
}
