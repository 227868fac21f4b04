#include "common/DialogAnswerer.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWizard>

DialogAnswerer::DialogAnswerer(const QList<Action>& actions, int timeoutMs)
    : m_actions(actions)
    , m_timeoutMs(timeoutMs)
{
    m_deadline = QDateTime::currentMSecsSinceEpoch() + m_timeoutMs;
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    if (!done())
        m_timer.start();
}

DialogAnswerer::~DialogAnswerer()
{
    if (!done() && !m_failed)
        QTest::qFail(
            qPrintable(
                QStringLiteral("%1 awaited dialog(s) never came").arg(m_actions.size() - m_next)),
            __FILE__, __LINE__);
}

QWidget* DialogAnswerer::currentDialog()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<QDialog*>(widget))
            return widget;
    return nullptr;
}

void DialogAnswerer::poll()
{
    if (done()) {
        m_timer.stop();
        return;
    }
    QWidget* dialog = currentDialog();
    if (!dialog || (m_last && dialog == m_last && dialog->isVisible())) {
        if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
            m_timer.stop();
            m_failed = true;
            QTest::qFail(qPrintable(QStringLiteral("No dialog came within %1 ms for answer %2")
                                        .arg(m_timeoutMs)
                                        .arg(m_next + 1)),
                __FILE__, __LINE__);
        }
        return;
    }
    m_last = dialog;
    m_seen << describe(dialog);
    const Action action = m_actions.at(m_next++);
    m_deadline = QDateTime::currentMSecsSinceEpoch() + m_timeoutMs;
    if (done())
        m_timer.stop();
    action(dialog);
}

QString DialogAnswerer::describe(QWidget* dialog)
{
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        text = box->text();
    else if (auto* progress = qobject_cast<QProgressDialog*>(dialog))
        text = progress->labelText();
    return dialog->windowTitle() + QLatin1Char('\n') + text;
}

DialogAnswerer::Action DialogAnswerer::press(QMessageBox::StandardButton button)
{
    return [button](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY2(box, qPrintable(describe(dialog)));
        QAbstractButton* clicked = box->button(button);
        QVERIFY2(clicked, qPrintable(describe(dialog)));
        clicked->click();
    };
}

DialogAnswerer::Action DialogAnswerer::choose(const QString& path)
{
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY2(files, qPrintable(describe(dialog)));
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();
    };
}

DialogAnswerer::Action DialogAnswerer::accept()
{
    return [](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            if (QPushButton* button = box->defaultButton())
                button->click();
            else
                box->accept();
        } else if (auto* plain = qobject_cast<QDialog*>(dialog)) {
            plain->accept();
        }
    };
}

DialogAnswerer::Action DialogAnswerer::reject()
{
    return [](QWidget* dialog) {
        if (auto* progress = qobject_cast<QProgressDialog*>(dialog))
            progress->cancel();
        else if (auto* plain = qobject_cast<QDialog*>(dialog))
            plain->reject();
    };
}

DialogAnswerer::Action DialogAnswerer::note()
{
    return [](QWidget*) {};
}

DialogAnswerer::Action DialogAnswerer::then(
    std::function<void(QWidget*)> before, const Action& action)
{
    return [before, action](QWidget* dialog) {
        before(dialog);
        action(dialog);
    };
}
