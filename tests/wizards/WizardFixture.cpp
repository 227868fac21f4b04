#include "WizardFixture.h"

#include "mainwindow/ConfirmationDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace WizardFixture {

bool writeTextPdf(const QString& path, const QList<QColor>& pages)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(1.0, 1.0), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        const QRect area(0, 0, 72, 72);
        painter.fillRect(area, pages.at(i));
        painter.setPen(Qt::black);
        painter.drawText(QRect(2, 2, 30, 14), Qt::AlignLeft, QString::number(i + 1));
    }
    return painter.end();
}

bool writeImage(const QString& path, const QColor& colour, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

QColor centreColour(const QString& path)
{
    const QImage image(path);
    if (image.isNull())
        return QColor();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(const QColor& a, const QColor& b)
{
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) < 24
        && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

DialogAnswerer::Answer answerConfirmation(QString* text, bool accept)
{
    return DialogAnswerer::Answer("ConfirmationDialog",
        DialogAnswerer::then(
            [text](QWidget* dialog) {
                if (auto* confirmation = qobject_cast<ConfirmationDialog*>(dialog))
                    *text = confirmation->text();
            },
            accept ? DialogAnswerer::accept() : DialogAnswerer::reject()));
}

FreshHome::FreshHome()
    : m_previous(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

FreshHome::~FreshHome()
{
    qputenv("HOME", m_previous);
}

} // namespace WizardFixture
