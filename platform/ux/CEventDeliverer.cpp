/*
 * Sends events up a chain of deliverers: the default handleEvent() calls deliverEvent(), which
 * calls the parent's handleEvent(), until an override answers or no parent is left, which gives
 * false.
 */
#include "ux/CEventDeliverer.h"

#include <QWidget>

namespace UX {

CEventDeliverer::CEventDeliverer(CEventDeliverer* parent) : m_parent(parent) {}

CEventDeliverer::~CEventDeliverer() = default;

bool CEventDeliverer::handleEvent(int event, int sender, int value, QString text, void* data)
{
    return deliverEvent(event, sender, value, text, data);
}

bool CEventDeliverer::deliverEvent(int event, int sender, int value, QString text, void* data)
{
    CEventDeliverer* target = parentDeliverer();
    return target ? target->handleEvent(event, sender, value, text, data) : false;
}

CEventDeliverer* CEventDeliverer::parentDeliverer() const
{
    if (QWidget* w = delivererWidget())
        return castEventDeliverer(w->parentWidget());
    return m_parent;
}

void CEventDeliverer::setParentDeliverer(CEventDeliverer* parent)
{
    m_parent = parent;
}

CEventDeliverer* castEventDeliverer(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* d = dynamic_cast<CEventDeliverer*>(w))
            return d;
    }
    return nullptr;
}

}  // namespace UX
