#ifndef STORIOLA_DESIGNVIEW_CSSEDITINGDIALOG_H
#define STORIOLA_DESIGNVIEW_CSSEDITINGDIALOG_H

#include <QDialog>
#include <QStringList>

// Stand-in until the stylesheet editor is built: an empty application-modal dialog that
// changes nothing.
class CSSEditingDialog : public QDialog
{
    Q_OBJECT

public:
    CSSEditingDialog(const QStringList& styleSheets, const QString& pageStyleSheet,
        const QString& pageFolder, QWidget* parent = nullptr);

signals:
    void pageSpecificCSSModified(const QString& styleSheet);
};

#endif
