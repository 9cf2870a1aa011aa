/*
 * A push button whose size hint never falls below the theme's medium size.
 */
#include "ux/CMediumNormalButton.h"

#include "ux/CUiResource.h"

namespace UX {

CMediumNormalButton::CMediumNormalButton(int id, bool noFocus, QWidget* parent)
    : CPushButton(id, QString(), parent)
{
    if (noFocus)
        setFocusPolicy(Qt::NoFocus);
    setDefaultStyle();
}

CMediumNormalButton::~CMediumNormalButton() = default;

QSize CMediumNormalButton::sizeHint() const
{
    const QSize medium(CUiResource::getSize(QStringLiteral("ic_siz_medium_button_width")),
                       CUiResource::getSize(QStringLiteral("ic_siz_medium_button_height")));
    // Width and height are compared separately: a 100 x 20 base hint with an 80 x 24 medium size
    // gives 100 x 24.
    return CPushButton::sizeHint().expandedTo(medium);
}

}  // namespace UX
