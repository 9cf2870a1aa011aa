#pragma once

#include <QEvent>
#include <QString>

namespace DM {

// The client's general-purpose posted event: a number, two texts, a pointer and a
// further text set after construction.
class CIndexCustomEvent final : public QEvent
{
public:
    CIndexCustomEvent(int type, int value, const QString& text1, const QString& text2,
                      void* pointer = nullptr);
    ~CIndexCustomEvent() override;

    int value() const { return m_value; }
    const QString& text1() const { return m_text1; }
    const QString& text2() const { return m_text2; }
    void* pointer() const { return m_pointer; }

    int m_value = 0;
    QString m_text1;
    QString m_text2;
    void* m_pointer = nullptr;
    // Set by the poster after construction.
    QString m_extraText;

private:
    Q_DISABLE_COPY(CIndexCustomEvent)
};

}  // namespace DM
