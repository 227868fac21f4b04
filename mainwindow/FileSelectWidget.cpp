/*
 * Shows a label, a read-only path and a Browse button in one row; the button opens Qt's own file
 * dialog, not the platform's, for a folder or a single file, and a chosen path replaces the one
 * shown. Both constructors call build() first, because every setter writes into the widgets it
 * makes.
 */
#include "mainwindow/FileSelectWidget.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FileSelectWidget::FileSelectWidget(const QString& label, const QString& path, bool isDirectory,
    const QString& filter, QWidget* parent)
    : QWidget(parent)
{
    build();
    setLabel(label);
    setFilePath(path);
    setIsDirectory(isDirectory);
    setSupportTypes(filter);
}

FileSelectWidget::FileSelectWidget(QWidget* parent)
    : QWidget(parent)
{
    build();
}

void FileSelectWidget::build()
{
    m_label = new QLabel(this);
    m_path = new QLineEdit(this);
    m_path->setReadOnly(true);
    m_path->setMinimumWidth(100);
    m_browse = new QPushButton(tr("Browse"), this);
    m_layout = new QHBoxLayout(this);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_path);
    m_layout->addWidget(m_browse);
    connect(m_browse, &QPushButton::clicked, this, &FileSelectWidget::openFileOpenDialog);
}

void FileSelectWidget::setLabel(const QString& label)
{
    m_label->setText(label);
}

void FileSelectWidget::setFilePath(const QString& path)
{
    m_path->setText(path);
}

QString FileSelectWidget::filePath() const
{
    return m_path->text().trimmed();
}

void FileSelectWidget::setIsDirectory(bool isDirectory)
{
    m_isDirectory = isDirectory;
}

bool FileSelectWidget::isDirectory() const
{
    return m_isDirectory;
}

void FileSelectWidget::setSupportTypes(const QString& filter)
{
    m_filter = filter;
}

void FileSelectWidget::openFileOpenDialog()
{
    // The dialog starts at the shown path, or at the home folder when none is shown. For a file
    // the folder of that path is used, so a shown "/a/b/c.png" opens the dialog in "/a/b".
    const QString start = m_path->text().isEmpty() ? QDir::homePath() : m_path->text();
    QString chosen;
    if (m_isDirectory) {
        chosen = QFileDialog::getExistingDirectory(this, m_label->text(), start,
            QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    } else {
        chosen = QFileDialog::getOpenFileName(this, m_label->text(),
            QFileInfo(start).absolutePath(), m_filter, nullptr, QFileDialog::DontUseNativeDialog);
    }
    // A cancelled dialog returns an empty string, and the shown path is then kept as it was.
    if (!chosen.isEmpty())
        m_path->setText(chosen);
}

void FileSelectWidget::changeEvent(QEvent* event)
{
    // The button text is the only text this widget translates itself; the label keeps whatever
    // text the caller gave it.
    if (event->type() == QEvent::LanguageChange)
        m_browse->setText(tr("Browse"));
    QWidget::changeEvent(event);
}
