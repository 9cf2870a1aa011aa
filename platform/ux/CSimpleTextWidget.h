#pragma once

#include <QLabel>

#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A one-line text label drawn in a theme colour ("clr_text_default" unless a
// colour key is set).
class CSimpleTextWidget : public CEventWidgetT<QLabel>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CSimpleTextWidget(const QString& text = QString(), QWidget* parent = nullptr);
    CSimpleTextWidget(const QString& text, const QString& colorKey, QWidget* parent = nullptr);
    ~CSimpleTextWidget() override;

    // Shows text cut to at most maxLength characters (a cut text ends in
    // "..."); fullText() keeps what was given. 100000 effectively never cuts.
    void setText(const QString& text, int maxLength = 100000);
    QString fullText() const { return m_fullText; }

    void setColorKey(const QString& key);
    QString colorKey() const { return m_colorKey; }

    void themeChanged() override;

private:
    Q_DISABLE_COPY(CSimpleTextWidget)
    QString m_fullText;
    QString m_colorKey;
};

}  // namespace UX
