/*
 * Walks all descendants of a widget and checks font size and text width with non-fatal
 * expectations, so one run reports every misfit.
 */
#include "tests/support/ReadableTexts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "ux/CUiResource.h"

namespace test {

void expectReadableTexts(QWidget* root)
{
    const int themeSize =
        UX::CUiResource::getFont(QStringLiteral("fnt_default_normal")).pixelSize();
    for (QWidget* c : root->findChildren<QWidget*>()) {
        // Asks about visibility relative to root, so hidden controls are skipped even when root
        // itself has not been shown.
        if (!c->isVisibleTo(root))
            continue;
        const char* kind = c->metaObject()->className();
        EXPECT_EQ(QFontInfo(c->font()).pixelSize(), themeSize) << kind;
        const QString text = c->property("text").toString();
        if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c)) && !text.isEmpty()) {
            EXPECT_GE(c->width(), c->sizeHint().width()) << kind << " cut: " << text.toStdString();
        }
    }
}

}  // namespace test
