#include "wizards/NewKidsbookWizard.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWizardPage>

NewKidsbookWizard::NewKidsbookWizard(QWidget* parent)
    : QWizard(parent)
{
    m_metadata.bookType = Velbin::KIDS_BOOK;
    auto* page = new QWizardPage(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Creating a children's book is not available yet."), page));
    addPage(page);
}

Velbin::BookMetadata NewKidsbookWizard::getBookMetadata() const
{
    return m_metadata;
}

QString NewKidsbookWizard::getFolderPath() const
{
    return m_folder;
}

void NewKidsbookWizard::closeWithoutWarning()
{
    QWizard::reject();
}

void NewKidsbookWizard::setBookMetadata(const Velbin::BookMetadata& metadata)
{
    m_metadata = metadata;
}

void NewKidsbookWizard::setFolderPath(const QString& folder)
{
    m_folder = folder;
}
