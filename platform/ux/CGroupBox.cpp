/*
 * Styles a group box from the style sheet centre, at construction and again at each themeChanged()
 * call.
 */
#include "ux/CGroupBox.h"

#include "ux/CStyleSheetCenter.h"

namespace UX {

CGroupBox::CGroupBox(const QString& title, QWidget* parent) : CEventWidgetT<QGroupBox>(parent)
{
    setTitle(title);
    themeChanged();
}

CGroupBox::CGroupBox(QWidget* parent) : CGroupBox(QString(), parent) {}

CGroupBox::~CGroupBox() = default;

void CGroupBox::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(STYLE_GROUP_BOX));
}

}  // namespace UX
