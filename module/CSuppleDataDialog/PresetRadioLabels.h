#pragma once

#include <QStringList>
#include <array>

namespace UX {
class CRadioButton;
}

namespace DM {

// Gives the three preset radios the captions of a preset list: a radio without a caption is
// hidden, one with a caption shown. An empty list changes nothing.
void applyPresetLabels(const std::array<UX::CRadioButton*, 3>& radios, const QStringList& presets);

}  // namespace DM
