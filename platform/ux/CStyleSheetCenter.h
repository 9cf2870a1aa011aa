#pragma once

#include <QString>

namespace UX {

// Control types of the style-sheet centre.
enum EStyleType {
    STYLE_PUSH_BUTTON = 1,  // extra: const CButtonColor* (null: the default colours)
    STYLE_CHECK_BOX = 2,
    STYLE_RADIO_BUTTON = 3,
    STYLE_COMBO_BOX = 4,
    STYLE_TIME_EDIT = 5,  // QTimeEdit, QDateTimeEdit and spin boxes
    STYLE_LINE_EDIT = 6,
    STYLE_PROGRESS_BAR = 8,
    STYLE_GROUP_BOX = 9,
    STYLE_LABEL = 10,  // extra: const QString* colour key (null: "clr_text_default")
    STYLE_SCROLL_BAR = 11,
    STYLE_DIALOG = 12,
    STYLE_TITLE_BAR = 13,
    STYLE_TREE_VIEW = 14,
    STYLE_TABLE = 15,
    STYLE_MESSAGE_TIP = 16,
    STYLE_MESSAGE_BOX = 17,
    STYLE_CALENDAR = 18,
};

// Qt style sheets in the current theme's colours.
class CStyleSheetCenter
{
public:
    // The style sheet of a control type; empty for an unknown type.
    static QString getStyle(int controlType, void* extra = nullptr);

private:
    CStyleSheetCenter() = delete;
};

}  // namespace UX
