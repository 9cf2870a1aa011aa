#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWidget>
#include <boost/function.hpp>

#include "ux/CEventDeliverer.h"
#include "ux/EventId.h"

namespace UX {

// A Qt widget class T joined with an event deliverer bound to its parent's,
// and an optional inner widget that the widget keeps centred (fixed) or
// stretched over itself less margins. Header-only: a library that wants an
// exported instance for its own T instantiates it explicitly.
template <class T>
class CEventWidgetT : public T, public CEventDeliverer
{
public:
    explicit CEventWidgetT(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : T(parent), CEventDeliverer(castEventDeliverer(parent))
    {
        // T(parent) already chose the right window type (a QDialog is a
        // dialog); only explicit flags change it.
        if (flags != Qt::WindowFlags())
            this->setWindowFlags(flags);
    }
    ~CEventWidgetT() override = default;

    bool isInShow() const { return m_shown; }

    // Fixed: the widget keeps its own size and is centred at the next resize.
    void setInnerFixWidget(QWidget* w)
    {
        m_innerWidget = w;
        m_left = m_top = m_right = m_bottom = -1;
        m_stretch = false;
        if (w)
            w->setParent(this);
    }

    // Stretched: the widget fills this one less the margins at the next resize.
    void setInnerStretchWidget(QWidget* w, int left, int top, int right, int bottom)
    {
        m_innerWidget = w;
        m_left = left;
        m_top = top;
        m_right = right;
        m_bottom = bottom;
        m_stretch = true;
        if (w)
            w->setParent(this);
    }

    void setChild(QWidget* w)
    {
        if (w)
            w->setParent(this);
    }

    bool hasChildWidget(const QWidget* w) const { return hasChildWidget(this, w); }

    // True when parent is a proper ancestor of w; a widget is not its own child.
    static bool hasChildWidget(const QWidget* parent, const QWidget* w)
    {
        if (!w)
            return false;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (p == parent)
                return true;
        }
        return false;
    }

    // Depth first, each widget before its children; f is called for a null w
    // too (an empty f throws boost::bad_function_call).
    static void enumChildrenRecursive(QWidget* w, boost::function<void(QWidget*)> f)
    {
        f(w);
        if (!w)
            return;
        const QObjectList children = w->children();
        for (QObject* child : children) {
            if (child->isWidgetType())
                enumChildrenRecursive(static_cast<QWidget*>(child), f);
        }
    }

    void grabMouseSafely() { this->grabMouse(); }

protected:
    void changeEvent(QEvent* e) override
    {
        T::changeEvent(e);
        if (e->type() == QEvent::ParentChange)
            setParentDeliverer(castEventDeliverer(this->parentWidget()));
    }

    void focusInEvent(QFocusEvent* e) override
    {
        T::focusInEvent(e);
        deliverEvent(EVENT_FOCUS_IN, 0, 0, QString(), static_cast<QWidget*>(this));
    }

    void showEvent(QShowEvent* e) override
    {
        T::showEvent(e);
        m_shown = true;
    }

    void hideEvent(QHideEvent* e) override
    {
        T::hideEvent(e);
        m_shown = false;
    }

    void resizeEvent(QResizeEvent* e) override
    {
        T::resizeEvent(e);
        // A scroll area's event carries its viewport's size, inside the frame; the inner
        // widget lives in the widget's own coordinates.
        resetInnerWidgetGeometry(this->size());
    }

    void resetInnerWidgetGeometry(QSize s)
    {
        QWidget* w = m_innerWidget.data();
        if (!w)
            return;
        if (m_stretch) {
            w->setGeometry(m_left, m_top, s.width() - m_right - m_left,
                           s.height() - m_bottom - m_top);
        } else {
            // Integer division truncates towards zero; a larger widget overhangs.
            w->move((s.width() - w->width()) / 2, (s.height() - w->height()) / 2);
        }
    }

    QWidget* delivererWidget() const override
    {
        return const_cast<QWidget*>(static_cast<const QWidget*>(this));
    }

private:
    Q_DISABLE_COPY(CEventWidgetT)
    QPointer<QWidget> m_innerWidget;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    bool m_stretch = false;
    bool m_shown = false;
};

}  // namespace UX
