#include "EditList.h"

#include "CharacterFilter.h"
#include "core/platform/MessageBox.h"
#include "core/platform/MessageTexts.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/TextLists.h"
#include "gui/platform/Forms.h"
#include "ui_EditList.h"

#include <QCloseEvent>

using namespace Qt::StringLiterals;

EditList::EditList(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EditList>())
{
    m_ui->setupUi(this);
    Forms::prepare(this, Forms::Frame::FixedSingle);
    setModal(true);
    CharacterFilter::attach(m_ui->AddElement, CharacterFilter::Kind::PolicyCode);
    m_ui->CurrentElements->sortItems();

    connect(m_ui->Add, &QPushButton::clicked, this, &EditList::add);
    connect(m_ui->Remove, &QPushButton::clicked, this, &EditList::remove);
    connect(m_ui->Done, &QPushButton::clicked, this, &EditList::finish);
}

EditList::~EditList() = default;

void EditList::setEntries(const QStringList& entries)
{
    m_ui->CurrentElements->clearSelection();
    m_ui->CurrentElements->clear();
    m_ui->CurrentElements->addItems(entries);
}

QStringList EditList::entries() const
{
    QStringList result;
    for (int i = 0; i < m_ui->CurrentElements->count(); ++i) {
        result.append(m_ui->CurrentElements->item(i)->text());
    }
    return result;
}

void EditList::add()
{
    const QString entry = m_ui->AddElement->text().trimmed();
    if (!entry.isEmpty()) {
        // The settings file gives back at most this many characters of a list: a longer one
        // would lose its last codes at the next start.
        if (joinList(entries() << entry, u","_s).size() > SettingsStore::kMaxValueLength) {
            MessageBox::inform(MessageTexts::listTooLong().arg(
                                   entry, QString::number(SettingsStore::kMaxValueLength)),
                               MessageBox::Icon::Exclamation);
            m_ui->AddElement->selectAll();
            m_ui->AddElement->setFocus();
            return;
        }
        m_ui->CurrentElements->addItem(entry);
    }
    m_ui->AddElement->clear();
    m_ui->AddElement->setFocus();
}

void EditList::remove()
{
    const QList<QListWidgetItem*> selected = m_ui->CurrentElements->selectedItems();
    if (!selected.isEmpty()) {
        delete selected.first();
        // The list would select the next entry in its place; a second Remove must not take it.
        m_ui->CurrentElements->clearSelection();
    }
    m_ui->CurrentElements->setFocus();
}

bool EditList::finish()
{
    const bool hasEntry =
        m_ui->CurrentElements->count() > 0 && !m_ui->CurrentElements->item(0)->text().isEmpty();
    if (!hasEntry) {
        MessageBox::inform(MessageTexts::listNeedsEntry());
    }
    // An entry that cleans to nothing would be offered as an empty code (the settings file may
    // hold one): it is shown selected, for Remove.
    QListWidgetItem* notACode = nullptr;
    for (int i = 0; hasEntry && !notACode && i < m_ui->CurrentElements->count(); ++i) {
        if (cleanPolicyCode(m_ui->CurrentElements->item(i)->text()).isEmpty()) {
            notACode = m_ui->CurrentElements->item(i);
        }
    }
    if (notACode) {
        MessageBox::inform(MessageTexts::listEntryNotACode().arg(notACode->text()),
                           MessageBox::Icon::Exclamation);
        m_ui->CurrentElements->setCurrentItem(notACode);
    }
    m_ui->AddElement->clear();
    m_ui->AddElement->setFocus();
    const bool accepted = hasEntry && !notACode;
    if (accepted) {
        accept();
    }
    return accepted;
}

void EditList::closeEvent(QCloseEvent* event)
{
    if (!isVisible() || finish()) {
        event->accept();
    } else {
        event->ignore();
    }
}
