#pragma once

#include "ux/CPushButton.h"

namespace UX {

// The framework's medium push button (80 x 24 unless resized), default
// colours from the start. noFocus: the button never takes the keyboard focus
// (a click leaves the focus where it was).
class CMediumNormalButton : public CPushButton
{
    Q_OBJECT

public:
    CMediumNormalButton(int id, bool noFocus, QWidget* parent = nullptr);
    ~CMediumNormalButton() override;

    QSize sizeHint() const override;

private:
    Q_DISABLE_COPY(CMediumNormalButton)
};

}  // namespace UX
