/*
 * Every 20 ms, checks the application's active modal widget. A newly seen one is recorded in seen
 * and handed the next answer. A dialog that arrives after the answers run out is rejected; a modal
 * widget that is not a QDialog is left open. The answer in use is kept so that a file dialog still
 * open at a later poll can be answered again.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

ModalAnswerer::ModalAnswerer(const QList<Answer>& answers)
    : m_answers(answers)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

void ModalAnswerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Between dialogs, or while one is still being shown, the tick does nothing.
    if (!modal || !modal->isVisible())
        return;
    if (modal == m_last) {
        // A file dialog may refuse the choice until its folder has been read: choose again.
        if (qobject_cast<QFileDialog*>(modal) && m_current)
            m_current(modal);
        return;
    }
    // Noted before answering, so the next tick sees the same dialog as already answered.
    m_last = modal;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        seen << QStringLiteral("message: ") + box->text();
    else if (qobject_cast<QFileDialog*>(modal))
        seen << QStringLiteral("file dialog");
    else
        seen << QStringLiteral("other");
    if (m_answers.isEmpty()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        return;
    }
    // Kept for the retries above; m_answers shrinks by one for each new dialog.
    m_current = m_answers.takeFirst();
    m_current(modal);
}

ModalAnswerer::Answer ModalAnswerer::chooseFile(const QString& path)
{
    return [path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog)
            return;
        // An empty path cancels, as chooseFile promises.
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // The name typed into the dialog's file name field, as a person would.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    };
}

ModalAnswerer::Answer ModalAnswerer::clickButton(int standardButton)
{
    return [standardButton](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return;
        // A box without the asked-for button is rejected, so the test never waits on it.
        if (QAbstractButton* button = box->button(QMessageBox::StandardButton(standardButton)))
            button->click();
        else
            box->reject();
    };
}
