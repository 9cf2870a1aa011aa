#pragma once

#include <QString>

class QWidget;

namespace UX {

// Link of the framework's event chain. A control delivers (event, sender id,
// value, text, data) to its parent deliverer; an owner overrides handleEvent,
// returns true for what it handled and passes the rest to its base class,
// whose default sends the event on up the chain.
//
// A deliverer that belongs to a widget (see CEventWidgetT) always finds its
// parent from the widget's current parent chain, so re-parenting re-binds it
// and a parent under destruction is never reached. A deliverer without a
// widget (a table delegate, say) uses the parent it was given.
class CEventDeliverer
{
public:
    explicit CEventDeliverer(CEventDeliverer* parent = nullptr);
    virtual ~CEventDeliverer();

    virtual bool handleEvent(int event, int sender, int value, QString text, void* data);

    // Hands the event to the parent deliverer; false when there is none.
    bool deliverEvent(int event, int sender, int value, QString text, void* data);

    CEventDeliverer* parentDeliverer() const;
    void setParentDeliverer(CEventDeliverer* parent);

protected:
    // The widget this deliverer belongs to, or null.
    virtual QWidget* delivererWidget() const { return nullptr; }

private:
    Q_DISABLE_COPY(CEventDeliverer)
    CEventDeliverer* m_parent = nullptr;
};

// The first deliverer among w and its ancestors, or null.
CEventDeliverer* castEventDeliverer(QWidget* w);

}  // namespace UX
