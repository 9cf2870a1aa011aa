#pragma once

namespace UX {

// Event numbers a framework control delivers up its deliverer chain, as
// handleEvent(event, sender id, value, text, data).
enum EEventID {
    EVENT_FOCUS_IN = 0,           // a framework widget gained focus; sender 0, data = the widget
    EVENT_BUTTON_CLICKED = 5,     // push button clicked; value 0, text = caption
    EVENT_CHECKBOX_TOGGLED = 67,  // check box toggled by the user; value 1 checked, 0 unchecked
    EVENT_COMBOBOX_CHANGED = 71,  // combo box current index changed; value = index (-1 none)
    EVENT_COMBOBOX_CHANGED_ALT = 73,     // reserved for combo boxes; no stand-in control sends it
    EVENT_RADIO_TOGGLED = 93,            // radio button checked by the user; value 1
    EVENT_CONSUMED_98 = 98,              // calendar edit: the user picked a date in its popup
    EVENT_TABLE_CHECKBOX_TOGGLED = 226,  // check box of a table row toggled; text = row key
    EVENT_CONSUMED_3168 = 3168,          // line edit: the user edited the text
    EVENT_SUPPLEMENT_FINISHED = 3171,    // sent by the data-centre widget to the host
};

}  // namespace UX
