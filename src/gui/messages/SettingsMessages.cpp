#include "SettingsMessages.h"

#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"

#include <QDir>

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
    MessageBox::inform(MessageTexts::settingsNotSaved().arg(
                           QDir::toNativeSeparators(store.settingsFile()), reason),
                       MessageBox::Icon::Exclamation);
}

void saveAll(SettingsStore& store)
{
    tellSaveFailure(store, store.saveAllSettings());
}

} // namespace SettingsMessages
