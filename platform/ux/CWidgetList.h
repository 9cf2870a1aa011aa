#pragma once

#include <QBoxLayout>

#include "ux/CBaseWidget.h"
#include "ux/EWidgetAnchor.h"

namespace UX {

// A row (Qt::Horizontal) or column (Qt::Vertical) of widgets; a CBaseWidget,
// so events of its children travel on through it. Adding a widget makes it a
// child of the list.
class CWidgetList : public CBaseWidget
{
    Q_OBJECT

public:
    explicit CWidgetList(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CWidgetList() override;

    Qt::Orientation orientation() const { return m_orientation; }
    QBoxLayout* boxLayout() const { return m_layout; }

    void setSpacing(int spacing);
    // Contents margins in the order left, top, right, bottom.
    void setMargin(int left, int top, int right, int bottom);

    // Fixed: stretch 0. anchor: an EWidgetAnchor value. keepSpaceWhenHidden:
    // the widget's place stays reserved while it is hidden.
    void addFixedWidget(QWidget* w, int anchor = ANCHOR_FILL, bool keepSpaceWhenHidden = false);
    void addStretchWidget(QWidget* w, int stretch, int anchor = ANCHOR_FILL,
                          bool keepSpaceWhenHidden = false);
    void addFixedSpace(int size);
    void addStretchSpace(int stretch);

    // Takes w out of the list (it stays a child); false when w is not in it.
    bool removeWidget(QWidget* w);
    int count() const { return m_layout->count(); }

private:
    Q_DISABLE_COPY(CWidgetList)
    void addWidget(QWidget* w, int stretch, int anchor, bool keepSpaceWhenHidden);
    Qt::Alignment alignmentFor(int anchor) const;

    Qt::Orientation m_orientation;
    QBoxLayout* m_layout;
};

}  // namespace UX
