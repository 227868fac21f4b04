/*
 * A fixed-size dialog shows the recognised text in an editable plain-text box, with Cancel and an
 * OK relabelled "Auto generate popup" that accept or reject it. filterLines() tidies recogniser
 * output on its own, and text() reads back whatever the author left in the box.
 */
#include "designview/TextDetectionResults.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>

TextDetectionResults::TextDetectionResults(const QString& detectedText, QWidget* parent)
    : QDialog(parent)
    , m_text(new QTextEdit(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("TextDetectionResults"));
    setWindowTitle(tr("Text Detection Result"));
    m_text->setObjectName(QStringLiteral("TestResult"));
    m_text->setGeometry(10, 10, 371, 231);
    // Pasted rich text arrives as plain text.
    m_text->setAcceptRichText(false);
    m_text->setPlainText(detectedText);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->setGeometry(15, 260, 361, 23);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Auto generate popup"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setSizeGripEnabled(false);
    setFixedSize(400, 300);
}

QString TextDetectionResults::filterLines(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('\f'));
    QStringList lines = plain.split(QLatin1Char('\n'));
    // A final line feed ends the last line; it starts no line of its own.
    if (plain.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    QString result;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // For "a\r\n\r\nb\f\n", the form feed goes and the split gives "a\r", "\r" and "b". The
        // carriage returns are chopped, the empty line is skipped, and the result is "a\nb".
        if (line.isEmpty())
            continue;
        if (i > 0)
            result += QLatin1Char('\n');
        result += line;
    }
    return result;
}

QString TextDetectionResults::text() const
{
    return m_text->toPlainText();
}
