#ifndef STORIOLA_WIZARDS_METADATAPAGE_H
#define STORIOLA_WIZARDS_METADATAPAGE_H

#include <QColor>
#include <QStringList>
#include <QWizardPage>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// The last step of the comic and manga wizard and the "Metadata" tab of a comic or manga
// book's settings: title, author, publisher, cover, folder and, behind "Advanced Settings",
// the table of contents, the panel border and the virtual panels' movement.
class MetaDataPage : public QWizardPage
{
    Q_OBJECT

public:
    static const char* const NON_EMPTY_FOLDER_MESSAGE;

    explicit MetaDataPage(QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override;
    bool isComplete() const override;

    QString getBookTitle() const;
    QString getAuthor() const;
    QString getPublisher() const;
    QString getFolderPath() const;
    QString getCoverImagePath() const;
    QString getHtmlToc() const;
    int getBorderWidth() const;
    QColor getBorderColor() const;
    int getPanelMovementDirection() const;

    void setBookTitle(const QString& title);
    void setAuthor(const QString& author);
    void setPublisher(const QString& publisher);
    void setFolderPath(const QString& folder);
    void setCoverImagePath(const QString& path);
    void setHtmlToc(const QString& path);
    void setBorderWidth(int width);
    void setBorderColor(const QColor& color);
    void setIsVirtualPanel(bool virtualPanel);
    void setIsBookCreated(bool created);
    void disableIrrelevantPages();

    QLineEdit* titleField() const { return m_title; }
    QLineEdit* authorField() const { return m_author; }
    QLineEdit* publisherField() const { return m_publisher; }

    // The current list of messages, as the page last validated.
    QStringList errors() const { return m_errors; }

signals:
    void emitConsoleMessage(const QString& msg);

public slots:
    void setPanelMovementDirection(int d);

protected slots:
    void updateFolderPath();

private slots:
    void updateStatus();
    void toggleAdvancedSettings();
    void showCoverImageHelp();
    void showImageFolderSelector();
    void showFolderSelector();
    void showTocFolderSelector();
    void showColorChooser();

private:
    bool isValidTitle();
    bool isValidAuthor();
    bool isValidFolder();
    bool isValidCover();
    bool isValidToc();
    bool isValidColor();
    // Whether the chosen file (none counts) is no named pipe, device or socket; else the
    // error says so.
    bool isRegularChoice(const QString& path);
    void setSwatchColor(const QColor& color);
    // A file chosen in a dialog opened in the remembered resources folder; a cancelled
    // dialog keeps the field and remembers nothing.
    void chooseFile(QLineEdit* field, const QString& title, const QString& filter);

    QLineEdit* m_title;
    QLineEdit* m_author;
    QLineEdit* m_publisher;
    QLineEdit* m_cover;
    QGroupBox* m_folderGroup;
    QLineEdit* m_folder;
    QTabWidget* m_advanced;
    QLineEdit* m_toc;
    QSpinBox* m_borderWidth;
    QLineEdit* m_borderColor;
    QPushButton* m_colorBox;
    QRadioButton* m_horizontal;
    QRadioButton* m_vertical;
    QLabel* m_status;
    QStringList m_errors;
    bool m_bookCreated = false;
    bool m_virtualPanel = false;
};

#endif
