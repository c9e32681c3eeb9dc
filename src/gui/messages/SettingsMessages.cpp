#include "SettingsMessages.h"

#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"

#include <QDir>
#include <QSet>

namespace SettingsMessages {

bool askStartOnDefaults(const SettingsStore& store)
{
    MessageBox::Request request;
    request.title = MessageBox::kTitle;
    request.text = MessageTexts::settingsUnreadable().arg(
        QDir::toNativeSeparators(store.settingsFile()), IniFile::describe(store.fileStatus()));
    request.buttons = MessageBox::Buttons::YesNo;
    request.defaultAnswer = MessageBox::Answer::No;
    request.icon = MessageBox::Icon::Exclamation;
    return MessageBox::show(request) == MessageBox::Answer::Yes;
}

void tellSaveFailure(const SettingsStore& store, const SettingsStore::SaveResult& result)
{
    using Failure = SettingsStore::SaveResult::Failure;
    QString reason;
    switch (result.failure) {
    case Failure::None:
    case Failure::LeftUntouched:
        return;
    case Failure::Unreadable:
        reason = IniFile::describe(result.status);
        break;
    case Failure::NotEncodable:
        reason = MessageTexts::settingsCharacterNotWritable().arg(result.reason);
        break;
    case Failure::System:
        reason = result.reason;
        break;
    }
    // What the file holds now: its old bytes, unless a write in place could not put them back;
    // a file that was not there is still not there.
    const QString path = QDir::toNativeSeparators(store.settingsFile());
    QString text;
    if (result.mayBeDamaged) {
        text = MessageTexts::settingsMayBeDamaged().arg(path, reason);
    } else if (result.status.state == IniFile::State::Missing) {
        text = MessageTexts::settingsNotCreated().arg(path, reason);
    } else {
        text = MessageTexts::settingsNotSaved().arg(path, reason);
    }
    // The same failure (same file, same reason) is told once per run: the header written when
    // the main menu first shows and the save at Exit would otherwise tell it twice.
    static QSet<QString> told;
    if (told.contains(text)) {
        return;
    }
    told.insert(text);
    MessageBox::inform(text, MessageBox::Icon::Exclamation);
}

bool confirmDroppedCodes(const SettingsStore& store, StationSettings::Key key,
                         const QString& newValue)
{
    const QStringList dropped = store.codesDroppedBy(key, newValue);
    if (dropped.isEmpty()) {
        return true;
    }
    MessageBox::Request request;
    request.title = MessageBox::kTitle;
    request.text = MessageTexts::listDropsCodes().arg(
        QString::number(SettingsStore::kMaxValueLength), dropped.join(u", "));
    request.buttons = MessageBox::Buttons::YesNo;
    request.defaultAnswer = MessageBox::Answer::No;
    request.icon = MessageBox::Icon::Exclamation;
    return MessageBox::show(request) == MessageBox::Answer::Yes;
}

void saveAll(SettingsStore& store)
{
    tellSaveFailure(store, store.saveAllSettings());
}

} // namespace SettingsMessages
