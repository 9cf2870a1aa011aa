#pragma once

#include <QMetaObject>
#include <QPushButton>

#include "ux/CButtonColor.h"
#include "ux/CEventWidgetT.h"
#include "ux/CUiResourceChangeHandler.h"

namespace UX {

// A push button with an id; every click (user or click()) delivers
// EVENT_BUTTON_CLICKED (5) with value 0 and the caption as text.
class CPushButton : public CEventWidgetT<QPushButton>, public CUiResourceChangeHandler
{
    Q_OBJECT

public:
    explicit CPushButton(int id, const QString& text = QString(), QWidget* parent = nullptr);
    CPushButton(int id, QWidget* parent);
    ~CPushButton() override;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    // The framework's default colours.
    void setDefaultStyle();
    void setButtonColor(const CButtonColor& colors);
    CButtonColor buttonColor() const { return m_colors; }

    // A themed image style. The stand-in theme has no bitmaps: the key and
    // the four border widths are kept, and the button is drawn in the default
    // colours.
    void setImage(const QString& imageKey, int left, int top, int right, int bottom);
    QString imageKey() const { return m_imageKey; }

    void themeChanged() override;

private:
    Q_DISABLE_COPY(CPushButton)
    void applyStyle();

    int m_id;
    CButtonColor m_colors;
    bool m_styled = false;
    QString m_imageKey;
    int m_imageBorders[4] = {0, 0, 0, 0};
    QMetaObject::Connection m_clicked;
};

}  // namespace UX
