#ifndef STORIOLA_WIZARDS_CHOOSECOVERPAGE_H
#define STORIOLA_WIZARDS_CHOOSECOVERPAGE_H

#include <QDateTime>
#include <QSize>
#include <QStringList>
#include <QWizardPage>

class QLabel;
class QPushButton;
class QRadioButton;

// The cover of a children's book: an image file, or a PDF whose first page becomes the cover
// and whose other pages become the book's pages. In a book's settings it replaces the cover
// only, from an image or from the first page of a PDF.
class ChooseCoverPage : public QWizardPage
{
    Q_OBJECT

public:
    static const QSize s_coverThumbsize;

    explicit ChooseCoverPage(QWidget* parent = nullptr);
    // Removes the folders that hold the cover pages it took from PDF files.
    ~ChooseCoverPage() override;

    QString getCoverImagePath() const;
    void setCoverImagePath(const QString& path);
    void setIsBookCreated(bool created);

    void initializePage() override;
    bool validatePage() override;
    // The wizard's own button logic follows the same checks as validatePage().
    bool isComplete() const override;
    bool isValidCover() const;

    void handlePDF();
    void showWarningMessage(const QString& message);

    bool isPdfMode() const { return m_pdfMode; }
    QRadioButton* pdfOption() const { return m_pdfOption; }
    QRadioButton* imageOption() const { return m_imageOption; }
    QPushButton* chooseButton() const { return m_chooseButton; }
    QLabel* thumbnailLabel() const { return m_thumbnail; }
    QLabel* fileNameLabel() const { return m_fileName; }
    QLabel* successLabel() const { return m_success; }

signals:
    void imagesImported(const QStringList& tempFolder);
    void emitConsoleMessage(const QString& msg);

public slots:
    void handleImageOptionSelected();
    void handlePdfOptionSelected();

protected slots:
    void showImageFolderSelector();
    void updateThumbnail();
    void showCoverImageHelp();

private:
    QString m_coverPath;
    QString m_previousPath;
    // The last picture whose thumbnail was made, and its time then: it is readable.
    QString m_readablePath;
    QDateTime m_readableModified;
    bool m_bookCreated = false;
    bool m_pdfMode = false;
    bool m_error = false;
    bool m_cancelled = false;
    QStringList m_tempFolders;

    QLabel* m_description;
    QRadioButton* m_pdfOption;
    QRadioButton* m_imageOption;
    QLabel* m_thumbnail;
    QLabel* m_fileName;
    QPushButton* m_chooseButton;
    QLabel* m_success;
};

#endif
