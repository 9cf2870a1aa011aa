/*
 * Maps each message of the scheme widget to the kind, title and text of its box, without showing
 * anything itself. Only the engine's error takes its text from the caller.
 */
#include "module/core/SchemeMessages.h"

namespace DM {

CSchemeMessageBox schemeMessageBox(ESchemeMessage message, const QString& errorText)
{
    const QString hint = QStringLiteral("提示");
    switch (message) {
        case ESchemeMessage::ChooseScheme:
            return {CSchemeMessageBox::Information, hint, QStringLiteral("请选择方案")};
        case ESchemeMessage::ChooseDownloadScheme:
            return {CSchemeMessageBox::Information, hint, QStringLiteral("请选择下载方案")};
        case ESchemeMessage::SameKindExists:
            return {CSchemeMessageBox::Information, hint, QStringLiteral("已存在同类型数据")};
        case ESchemeMessage::StopStartUpRun:
            // The one box that asks something; its answer decides whether the running download is
            // stopped.
            return {CSchemeMessageBox::Question, hint,
                    QStringLiteral("默认启动下载设置中的方案正在下载,"
                                   "是否停止下载中的方案并开始下载本方案?")};
        case ESchemeMessage::EngineError:
            return {CSchemeMessageBox::Warning, QStringLiteral("错误"), errorText};
        case ESchemeMessage::Finished:
            return {CSchemeMessageBox::Information, hint, QStringLiteral("下载完成")};
    }
    // Reached only by a value outside the enumeration, and gives an information box without title
    // or text.
    return {};
}

}  // namespace DM
