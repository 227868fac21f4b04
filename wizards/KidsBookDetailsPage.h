#ifndef STORIOLA_WIZARDS_KIDSBOOKDETAILSPAGE_H
#define STORIOLA_WIZARDS_KIDSBOOKDETAILSPAGE_H

#include <QStringList>
#include <QWizardPage>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WQLineEdit;

// Title, author, publisher, language and folder of a children's book. In a book's settings
// the folder is locked.
class KidsBookDetailsPage : public QWizardPage
{
    Q_OBJECT

public:
    static const char* const NON_EMPTY_FOLDER_MESSAGE;

    explicit KidsBookDetailsPage(QWidget* parent = nullptr);

    QString getBookTitle() const;
    QString getAuthor() const;
    QString getPublisher() const;
    // The selected language's code; empty while none is chosen.
    QString getLanguage() const;
    QString getFolderPath() const;

    void setBookTitle(const QString& title);
    void setAuthor(const QString& author);
    void setPublisher(const QString& publisher);
    void setFolderPath(const QString& folder);
    // Selects the language of that code; an unknown code selects none.
    void setLanguage(const QString& code);
    void setIsBookCreated(bool created);

    bool isValidTitle() const;
    bool isValidAuthor() const;
    bool isValidLanguage() const;
    bool isValidFolder();

    bool validatePage() override;
    // The wizard's own button logic follows the same checks as validatePage().
    bool isComplete() const override;
    void initializePage() override;

    WQLineEdit* titleField() const { return m_title; }
    QLineEdit* authorField() const { return m_author; }
    QLineEdit* publisherField() const { return m_publisher; }
    QLineEdit* folderField() const { return m_folder; }
    QComboBox* languageList() const { return m_language; }
    QLabel* errorLabel() const { return m_errorLabel; }
    QPushButton* browseButton() const { return m_browse; }

signals:
    void emitConsoleMessage(const QString& msg);

public slots:
    void updateFolderPath();
    void showFolderSelector();
    void showBookDetailHelp();
    void showLanguageSelectHelp();
    void showSelectFolderHelp();
    void showInvalidTitleMessage();
    void clearInvalidTitleMessage();

private slots:
    void updateStatus();

private:
    QStringList m_errors;
    bool m_bookCreated = false;
    WQLineEdit* m_title;
    QLineEdit* m_author;
    QLineEdit* m_publisher;
    QComboBox* m_language;
    QGroupBox* m_folderGroup;
    QLineEdit* m_folder;
    QPushButton* m_browse;
    QLabel* m_errorLabel;
};

#endif
