/*
 * Keeps a tree of check-box items beside the model's own rows and moves check states through it.
 * Each link is held twice, in the parent's child list and in the child's parent pointer, so the
 * two sides have to change together. A changed item first hands its state to its descendants, then
 * its ancestors are recomputed from their children. Setting a state on an item in a model makes
 * that model signal, so slots can run in the middle of these walks.
 */
#include "client/CSuppleDialogTreeItem.h"

namespace DM {

CSuppleDialogTreeItem::CSuppleDialogTreeItem() = default;

CSuppleDialogTreeItem::CSuppleDialogTreeItem(const QString& text) : QStandardItem(text) {}

CSuppleDialogTreeItem::CSuppleDialogTreeItem(const QIcon& icon, const QString& text)
    : QStandardItem(icon, text)
{}

CSuppleDialogTreeItem::~CSuppleDialogTreeItem()
{
    // The model deletes rows after this body has run, parents before their
    // children, and a widget may delete a logical root that is no row at all:
    // unlink both ways so neither side is left pointing at a freed item.
    for (CSuppleDialogTreeItem* child : m_children)
        child->m_logicalParent = nullptr;
    m_children.clear();
    if (m_logicalParent)
        m_logicalParent->m_children.removeAll(this);
}

QStandardItem* CSuppleDialogTreeItem::clone() const
{
    auto* copy = new CSuppleDialogTreeItem;
    // QStandardItem::operator= copies data and flags, which hold the text,
    // icon and check state.
    copy->QStandardItem::operator=(*this);
    return copy;
}

// A child already in this list keeps its place. The caller must not append an ancestor, because
// the recursive walks end only at items without children. Check states stay as they are until the
// next propagation.
void CSuppleDialogTreeItem::appendChild(CSuppleDialogTreeItem* child)
{
    if (!child || child == this || child->m_logicalParent == this)
        return;
    if (child->m_logicalParent)
        child->m_logicalParent->m_children.removeAll(child);
    child->m_logicalParent = this;
    m_children.append(child);
}

void CSuppleDialogTreeItem::removeChild(CSuppleDialogTreeItem* child)
{
    if (!child || child->m_logicalParent != this)
        return;
    m_children.removeAll(child);
    child->m_logicalParent = nullptr;
}

void CSuppleDialogTreeItem::clearChildren()
{
    for (CSuppleDialogTreeItem* child : m_children)
        child->m_logicalParent = nullptr;
    m_children.clear();
}

CSuppleDialogTreeItem* CSuppleDialogTreeItem::childAt(int index) const
{
    return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
}

void CSuppleDialogTreeItem::checkedAll()
{
    setCheckStateAll(Qt::Checked);
}

void CSuppleDialogTreeItem::unCheckedAll()
{
    setCheckStateAll(Qt::Unchecked);
}

// Ancestors are not updated here, unlike in propagateCheckState().
void CSuppleDialogTreeItem::setCheckStateAll(Qt::CheckState state)
{
    // An item that never had a check state reads as unchecked, so skipping equal states also
    // avoids giving it a check box.
    if (checkState() != state)
        setCheckState(state);
    // Copy: a slot reacting to the change may rebuild a child list.
    const QList<CSuppleDialogTreeItem*> children = m_children;
    for (CSuppleDialogTreeItem* child : children)
        child->setCheckStateAll(state);
}

QStringList CSuppleDialogTreeItem::checkdList() const
{
    QStringList texts;
    for (const CSuppleDialogTreeItem* child : m_children) {
        if (child->checkState() == Qt::Checked)
            texts.append(child->text());
    }
    return texts;
}

QStringList CSuppleDialogTreeItem::checkTextList() const
{
    QStringList texts;
    collectCheckedTexts(texts);
    return texts;
}

// Descends below unchecked and partly checked children too. With A partly checked over checked A1
// and unchecked A2, and B checked over checked B1, the result is A1, B, B1.
void CSuppleDialogTreeItem::collectCheckedTexts(QStringList& out) const
{
    for (const CSuppleDialogTreeItem* child : m_children) {
        if (child->checkState() == Qt::Checked)
            out.append(child->text());
        child->collectCheckedTexts(out);
    }
}

CSuppleDialogTreeItem* asSuppleItem(QStandardItem* item)
{
    if (!item || item->type() != CSuppleDialogTreeItem::kItemType)
        return nullptr;
    return static_cast<CSuppleDialogTreeItem*>(item);
}

Qt::CheckState combinedCheckState(const QList<CSuppleDialogTreeItem*>& children)
{
    if (children.isEmpty())
        return Qt::Unchecked;
    // One child is enough to compare against: checked, checked, unchecked differs at the third and
    // gives partly checked.
    const Qt::CheckState first = children.first()->checkState();
    if (first == Qt::PartiallyChecked)
        return Qt::PartiallyChecked;
    for (const CSuppleDialogTreeItem* child : children) {
        if (child->checkState() != first)
            return Qt::PartiallyChecked;
    }
    return first;
}

namespace {

int pushDown(CSuppleDialogTreeItem* item, Qt::CheckState state)
{
    int changed = 0;
    const QList<CSuppleDialogTreeItem*> children = item->childList();
    for (CSuppleDialogTreeItem* child : children) {
        if (child->checkState() != state) {
            child->setCheckState(state);
            ++changed;
        }
        // Recurse even if the child already matched, since items below it may still differ.
        changed += pushDown(child, state);
    }
    return changed;
}

}  // namespace

int propagateCheckState(CSuppleDialogTreeItem* item)
{
    if (!item)
        return 0;
    int changed = 0;
    const Qt::CheckState state = item->checkState();
    // Partly checked only sums up the children, so it is not a state to hand down.
    if (state != Qt::PartiallyChecked)
        changed += pushDown(item, state);
    for (CSuppleDialogTreeItem* parent = item->logicalParent(); parent;
         parent = parent->logicalParent()) {
        const Qt::CheckState combined = combinedCheckState(parent->childList());
        // An unchanged ancestor leaves everything above it valid, provided those states were
        // consistent before. If the last of three leaves becomes checked, its parent goes from
        // partly checked to checked and adds 1; the leaf itself is not counted.
        if (parent->checkState() == combined)
            break;
        parent->setCheckState(combined);
        ++changed;
    }
    return changed;
}

}  // namespace DM
