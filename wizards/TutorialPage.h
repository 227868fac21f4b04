#ifndef STORIOLA_WIZARDS_TUTORIALPAGE_H
#define STORIOLA_WIZARDS_TUTORIALPAGE_H

#include <QWizardPage>

class QWebView;

// The children's book wizard's first step: how a children's book is made.
class TutorialPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit TutorialPage(QWidget* parent = nullptr);

    QWebView* webView() const { return m_view; }

private:
    QWebView* m_view;
};

#endif
