#ifndef STORIOLA_DESIGNVIEW_ZOOMLEVELCOMBOBOX_H
#define STORIOLA_DESIGNVIEW_ZOOMLEVELCOMBOBOX_H

#include <QComboBox>

class QRegularExpressionValidator;

// The zoom level as a list of percentages or a typed number of at most three digits.
class ZoomLevelComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ZoomLevelComboBox(QWidget* parent = nullptr);
    ~ZoomLevelComboBox() override;

    // Selects 100% and restricts typing to the zoom form.
    void initialize();
    int getZoomLevel() const;
    // As wide as the widest level: a toolbar short of room moves the box into its extension
    // menu whole rather than squeezing it until "100%" reads "00%".
    QSize minimumSizeHint() const override;

signals:
    void zoomLevelChanged(int percent);

protected slots:
    void validate(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRegularExpressionValidator* m_inputValidator;
    QRegularExpressionValidator* m_percentValidator;
    QRegularExpressionValidator* m_numberValidator;
};

#endif
