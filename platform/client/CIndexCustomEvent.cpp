/*
 * Builds a Qt event from a caller-chosen type number and its payload; the pointer is stored as
 * given and never freed here.
 */
#include "client/CIndexCustomEvent.h"

namespace DM {

CIndexCustomEvent::CIndexCustomEvent(int type, int value, const QString& text1,
                                     const QString& text2, void* pointer)
    : QEvent(static_cast<QEvent::Type>(type)),
      m_value(value),
      m_text1(text1),
      m_text2(text2),
      m_pointer(pointer)
{}

CIndexCustomEvent::~CIndexCustomEvent() = default;

}  // namespace DM
