#pragma once

#include <QTimeEdit>

namespace DM {

// A time edit whose clicked field takes typed digits at once. A click only places the
// cursor, and a full field refuses a digit inserted beside its two; so the click selects
// the field under the cursor, as the tab key does, and typing replaces it.
class CTimeOfDayEdit final : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeOfDayEdit(QWidget* parent = nullptr);
    ~CTimeOfDayEdit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_DISABLE_COPY(CTimeOfDayEdit)
};

}  // namespace DM
