#pragma once

#include <QSize>
#include <functional>

#include "ux/CBaseWidget.h"

namespace DM {

// A panel ("macroWidget") that builds its content (a tree view with
// framework scroll bars) on first need: when it is first shown or sized, or
// when ensureBuilt() is called. The data-centre widget keeps two such panels
// hidden until their kind is chosen, and building one costs as much as a
// tenth of the dialog. No Q_OBJECT: to style sheets and casts it is the
// CBaseWidget it always was.
class CTreeContainer final : public UX::CBaseWidget
{
public:
    using Builder = std::function<void(CTreeContainer*)>;

    CTreeContainer(QWidget* parent, Builder build);
    ~CTreeContainer() override;

    void ensureBuilt();
    bool isBuilt() const { return !m_build; }

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    Q_DISABLE_COPY(CTreeContainer)
    Builder m_build;
};

}  // namespace DM
