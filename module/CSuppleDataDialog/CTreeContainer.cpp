/*
 * Delays a panel's costly content by holding its builder until the panel is shown or asked for its
 * size, then running it once.
 */
#include "module/CSuppleDataDialog/CTreeContainer.h"

namespace DM {

CTreeContainer::CTreeContainer(QWidget* parent, Builder build)
    : UX::CBaseWidget(QStringLiteral("macroWidget"), false, parent), m_build(std::move(build))
{}

CTreeContainer::~CTreeContainer() = default;

void CTreeContainer::ensureBuilt()
{
    if (!m_build)
        return;
    // The builder is taken out and m_build cleared before the call, so a size query made during
    // building finds nothing left to build and cannot recurse.
    const Builder build = std::move(m_build);
    m_build = nullptr;
    build(this);
}

void CTreeContainer::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    UX::CBaseWidget::setVisible(visible);
}

QSize CTreeContainer::sizeHint() const
{
    const_cast<CTreeContainer*>(this)->ensureBuilt();
    return UX::CBaseWidget::sizeHint();
}

QSize CTreeContainer::minimumSizeHint() const
{
    const_cast<CTreeContainer*>(this)->ensureBuilt();
    return UX::CBaseWidget::minimumSizeHint();
}

}  // namespace DM
