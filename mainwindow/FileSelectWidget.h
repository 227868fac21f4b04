#ifndef STORIOLA_MAINWINDOW_FILESELECTWIDGET_H
#define STORIOLA_MAINWINDOW_FILESELECTWIDGET_H

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// A label, a read-only path and a Browse button that picks a folder or a file.
class FileSelectWidget : public QWidget
{
    Q_OBJECT

public:
    FileSelectWidget(const QString& label, const QString& path, bool isDirectory,
        const QString& filter, QWidget* parent = nullptr);
    explicit FileSelectWidget(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setFilePath(const QString& path);
    // The path shown, without leading or trailing white space.
    QString filePath() const;
    void setIsDirectory(bool isDirectory);
    bool isDirectory() const;
    void setSupportTypes(const QString& filter);

protected:
    void changeEvent(QEvent* event) override;

protected slots:
    void openFileOpenDialog();

private:
    void build();

    QLabel* m_label;
    QLineEdit* m_path;
    QPushButton* m_browse;
    QHBoxLayout* m_layout;
    bool m_isDirectory = true;
    QString m_filter;
};

#endif
