#pragma once

#include <QFrame>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A thin line in the theme colour "clr_splitter_line" that separates two
// parts of a panel; a non-empty text is drawn centred over the line.
// Vertical unless made wider than high.
class CFrameSplitterLine : public CEventWidgetT<QFrame>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CFrameSplitterLine(const QString& text = QString(), QWidget* parent = nullptr);
    ~CFrameSplitterLine() override;

    QString text() const { return m_text; }
    void setText(const QString& text);

    void themeChanged() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Q_DISABLE_COPY(CFrameSplitterLine)
    QString m_text;
};

}  // namespace UX
