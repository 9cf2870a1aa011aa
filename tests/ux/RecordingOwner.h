#pragma once

#include <QList>
#include <QString>

#include "ux/CBaseWidget.h"

// A framework widget that records what reaches its handleEvent and either
// consumes it or passes it to its base class, as the module's owners do.
struct DeliveredEvent
{
    int event;
    int sender;
    int value;
    QString text;
    void* data;
};

class RecordingOwner : public UX::CBaseWidget
{
public:
    explicit RecordingOwner(QWidget* parent = nullptr, bool consume = true)
        : UX::CBaseWidget(QString(), false, parent), m_consume(consume)
    {}

    bool handleEvent(int event, int sender, int value, QString text, void* data) override
    {
        events.append({event, sender, value, text, data});
        if (m_consume)
            return true;
        return UX::CBaseWidget::handleEvent(event, sender, value, text, data);
    }

    // Events other than focus changes, which come and go with showing.
    QList<DeliveredEvent> controlEvents() const
    {
        QList<DeliveredEvent> out;
        for (const DeliveredEvent& e : events) {
            if (e.event != 0)
                out.append(e);
        }
        return out;
    }

    QList<DeliveredEvent> events;

private:
    bool m_consume;
};
