#ifndef STORIOLA_PANELS_PROPERTIESTREE_H
#define STORIOLA_PANELS_PROPERTIESTREE_H

#include <QTreeWidget>
#include <QVariantMap>

class PropertiesItemDelegate;

// The classes and inline styles of one element, as two groups of editable rows. Each row keeps
// its name and value as last sent to the page, so that an edit reports what it replaces.
class PropertiesTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PropertiesTree(QWidget* parent = nullptr);

    QTreeWidgetItem* classesItem() const { return m_classes; }
    QTreeWidgetItem* stylesItem() const { return m_styles; }
    // The type of a row, read from its group; 0 when it has none.
    static int itemType(const QTreeWidgetItem* item);

    // Removes every row, the two groups included.
    void removeAllItems();

public slots:
    void resetItems();
    void dataHandler(const QVariantMap& data);
    void dataModified(QWidget* editor);
    void newClassItem();
    void newStyleItem();
    void deleteCurrentItem();

signals:
    void valueChanged(const QVariantMap& change);

private:
    void createTopLevelItems();
    QTreeWidgetItem* addRow(QTreeWidgetItem* parent, const QString& name, const QString& value);
    void reportChange(QTreeWidgetItem* item);

    QTreeWidgetItem* m_classes = nullptr;
    QTreeWidgetItem* m_styles = nullptr;
    PropertiesItemDelegate* m_delegate;
};

#endif
