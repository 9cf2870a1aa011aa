#pragma once

#include <QIcon>
#include <QList>
#include <QStandardItem>
#include <QString>
#include <QStringList>

namespace DM {

// A check-box tree item that keeps its own list of logical children beside
// the model's rows. Check propagation and the "what is checked" queries walk
// that list, so a tree can group items that are not rows of one another
// (a root that is not in the model, say). The list does not own its items:
// the model (or whoever holds the item) does. An item leaving the list's
// owner or the list's owner going away unlinks both sides, so the list
// never holds a dangling pointer.
class CSuppleDialogTreeItem : public QStandardItem
{
public:
    // Distinguishes these items from plain QStandardItems in a model.
    static constexpr int kItemType = QStandardItem::UserType + 61;

    CSuppleDialogTreeItem();
    explicit CSuppleDialogTreeItem(const QString& text);
    CSuppleDialogTreeItem(const QIcon& icon, const QString& text);
    ~CSuppleDialogTreeItem() override;

    int type() const override { return kItemType; }
    // A copy of text, icon, flags, data and check state; no children.
    QStandardItem* clone() const override;

    // Appends child to the logical child list (once; an item taken from
    // another logical parent leaves that parent's list). Null is ignored.
    void appendChild(CSuppleDialogTreeItem* child);
    void removeChild(CSuppleDialogTreeItem* child);
    void clearChildren();
    const QList<CSuppleDialogTreeItem*>& childList() const { return m_children; }
    int childCount() const { return m_children.size(); }
    CSuppleDialogTreeItem* childAt(int index) const;
    CSuppleDialogTreeItem* logicalParent() const { return m_logicalParent; }

    // Sets this item and every logical descendant checked / unchecked.
    void checkedAll();
    void unCheckedAll();
    void setCheckStateAll(Qt::CheckState state);

    // Texts of the logical children that are fully checked, in list order.
    QStringList checkdList() const;
    // Texts of every fully checked logical descendant, depth first.
    QStringList checkTextList() const;

private:
    Q_DISABLE_COPY(CSuppleDialogTreeItem)
    void collectCheckedTexts(QStringList& out) const;

    QList<CSuppleDialogTreeItem*> m_children;
    CSuppleDialogTreeItem* m_logicalParent = nullptr;
};

// The item as a CSuppleDialogTreeItem, or null for any other item.
CSuppleDialogTreeItem* asSuppleItem(QStandardItem* item);

// Tri-state propagation over the logical child lists: unless item is partly
// checked its descendants take its state; then each logical ancestor becomes
// checked or unchecked when all its children agree and partly checked
// otherwise. Returns the number of items whose state changed.
int propagateCheckState(CSuppleDialogTreeItem* item);

// The state a parent shows for its children: the common state when they all
// agree, partly checked otherwise; unchecked without children.
Qt::CheckState combinedCheckState(const QList<CSuppleDialogTreeItem*>& children);

}  // namespace DM
