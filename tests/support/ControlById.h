#pragma once

#include <QWidget>

namespace test {

// The control of kind Control with sender id `id` in the owner's own window, as the
// framework routes it: ids are unique only per kind of control, and a child dialog (the
// rule editor, the frame's close button aside) has controls of the same ids.
template <typename Control>
Control* controlById(const QWidget* owner, int id)
{
    for (auto* c : owner->findChildren<Control*>())
        if (c->id() == id && c->window() == owner->window())
            return c;
    return nullptr;
}

}  // namespace test
