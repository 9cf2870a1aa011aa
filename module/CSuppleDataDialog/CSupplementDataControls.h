#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <functional>

class QStandardItemModel;
class QWidget;

namespace UX {
class CBaseWidget;
class CCheckBox;
class CComboBox;
class CLineEdit;
class CMediumNormalButton;
class CProgressBar;
class CRadioButton;
class CSimpleTextWidget;
class CSoftCalendarLineEdit;
}  // namespace UX

namespace DM {

struct CKindPanel;
struct CSuppleEnableRule;
class CMacroTreeView;
class CStockTreeWidget;
class CSuppleTreeView;

// The data-centre panel's controls, in the order the panel declares them: built and laid out
// once, and what a kind's panel row, the enable rule of a run and the range radios do to
// them. build() sets every pointer but the two views, which come when their container is
// first shown; the controls belong to their Qt parents.
struct CSupplementDataControls final
{
    CSupplementDataControls() = default;
    Q_DISABLE_COPY(CSupplementDataControls)

    CStockTreeWidget* mainTree = nullptr;
    CStockTreeWidget* secondTree = nullptr;    // the kinds whose panel names the second picker
    CStockTreeWidget* bondTree = nullptr;      // bond information
    CStockTreeWidget* contractTree = nullptr;  // expired-contract bars
    UX::CBaseWidget* macroWidget = nullptr;
    CMacroTreeView* macroView = nullptr;  // built when its container is first shown
    QStandardItemModel* macroModel = nullptr;
    UX::CBaseWidget* fundWidget = nullptr;
    CSuppleTreeView* fundView = nullptr;  // built when its container is first shown
    QStandardItemModel* fundModel = nullptr;
    UX::CSimpleTextWidget* periodLabel = nullptr;
    UX::CComboBox* kindList = nullptr;
    UX::CComboBox* periodList = nullptr;
    UX::CRadioButton* preset1 = nullptr;
    UX::CRadioButton* preset2 = nullptr;
    UX::CRadioButton* preset3 = nullptr;
    UX::CRadioButton* incremental = nullptr;
    UX::CRadioButton* custom = nullptr;
    UX::CLineEdit* stockEdit = nullptr;
    UX::CSoftCalendarLineEdit* startDate = nullptr;
    UX::CSoftCalendarLineEdit* endDate = nullptr;
    UX::CProgressBar* progressBar = nullptr;
    UX::CMediumNormalButton* startButton = nullptr;
    UX::CMediumNormalButton* cancelButton = nullptr;
    UX::CMediumNormalButton* selectAllButton = nullptr;
    UX::CMediumNormalButton* clearAllButton = nullptr;
    UX::CMediumNormalButton* pickButton = nullptr;
    UX::CSimpleTextWidget* statusLine = nullptr;
    std::array<UX::CCheckBox*, 6> financeBoxes{};
    std::array<UX::CCheckBox*, 16> factorBoxes{};
    std::array<UX::CCheckBox*, 2> capitalBoxes{};  // "统计数据", "明细数据"

    // Builds every control inside `owner` and lays them out; the kind and period lists are
    // filled without delivering a change.
    void build(UX::CBaseWidget* owner);

    // --- a kind's panel
    void resetPanel();
    void applyPanel(const CKindPanel& panel);
    // The panel flag of a picker (0 for none) and the picker of a flag (the main one for none).
    unsigned pickerControl(const CStockTreeWidget* tree) const;
    CStockTreeWidget* pickerOf(unsigned control) const;
    std::array<UX::CRadioButton*, 3> presetRadios() const { return {preset1, preset2, preset3}; }
    // The presets get the captions of a list: a preset without one is hidden. An empty list
    // changes nothing.
    void labelPresets(const QStringList& presets);
    // Checks the range radio of the given id; -1 checks none.
    void checkRadio(int id);
    // The caption of the checked preset or incremental radio; empty for the custom range.
    QString checkedPresetCaption() const;

    // --- the pickers and trees
    // The pickers filled from the instrument store, each with its filter and markets.
    void loadPickers();
    // The macro tree afresh: a root checked or not, and an item per non-empty name, checked
    // where `checked` says so.
    void fillMacroTree(bool rootChecked, const QStringList& names,
                       const std::function<bool(const QString&)>& checked);
    // The fund tree afresh: its one root row.
    void resetFundTree(bool checked);

    // --- a run
    // The controls as idle (`on`) or running under the kind's enable rule.
    void applyEnable(bool on, const CSuppleEnableRule& rule);
    void showStatus(const QString& text);
    // A short tip under the anchor, as the panel shows refusals and notices.
    static void showTip(QWidget* anchor, const QString& text);
    // A report of the run: "<caption>..." with the counts on the status line, and the bar.
    void showProgress(const QString& caption, int done, int total);
    // Which boxes of a group are checked, in id order.
    template <std::size_t N>
    static std::array<bool, N> checkedBoxes(const std::array<UX::CCheckBox*, N>& boxes);
};

}  // namespace DM
