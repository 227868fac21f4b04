#include "wizards/NewComicWizard.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWizardPage>

NewComicWizard::NewComicWizard(QWidget* parent)
    : QWizard(parent)
{
    m_metadata.bookType = Velbin::COMIC_BOOK;
    auto* page = new QWizardPage(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Creating a comic or manga book is not available yet."), page));
    addPage(page);
}

Velbin::BookMetadata NewComicWizard::getBookMetadata() const
{
    return m_metadata;
}

QString NewComicWizard::getFolderPath() const
{
    return m_folder;
}

void NewComicWizard::setBookMetadata(const Velbin::BookMetadata& metadata)
{
    m_metadata = metadata;
}

void NewComicWizard::setFolderPath(const QString& folder)
{
    m_folder = folder;
}
