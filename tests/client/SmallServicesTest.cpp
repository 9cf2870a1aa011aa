/*
 * Small checks for three unrelated helpers: building an instrument key, looking up an exchange's
 * display name, and sending a custom event with its fields through Qt's posted-event queue.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include "client/CIndexCustomEvent.h"
#include "client/MarketNameConfig.h"
#include "client/StockKey.h"

namespace {

TEST(StockKey, MarketFirstThenCodeWithNothingBetween)
{
    EXPECT_EQ(utils::kxStockKey(std::string("SH"), std::string("600000")), "SH600000");
    EXPECT_EQ(utils::kxStockKey(QStringLiteral("ZJ"), QStringLiteral("IF2403")),
              QStringLiteral("ZJIF2403"));
    EXPECT_EQ(utils::kxStockKey(std::string(), std::string()), "");
}

TEST(MarketNameConfig, ExchangeCodesToDisplayNames)
{
    const DM::CMarketNameConfig* config = DM::getMarketNameConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->data().at("SHFE"), "上海期货交易所");
    EXPECT_EQ(config->name("SH"), "上海证券交易所");
    EXPECT_EQ(config->name("SF"), "");  // keyed by exchange, not by market code
}

// Copies the fields out during delivery, because Qt deletes a posted event once it has been
// handled.
class Receiver : public QObject
{
public:
    void customEvent(QEvent* e) override
    {
        if (auto* ev = dynamic_cast<DM::CIndexCustomEvent*>(e)) {
            type = ev->type();
            value = ev->value();
            texts =
                ev->text1() + QLatin1Char('|') + ev->text2() + QLatin1Char('|') + ev->m_extraText;
            pointer = ev->pointer();
        }
    }
    int type = 0;
    int value = 0;
    QString texts;
    // Starts as a non-null dummy, so that a null value afterwards proves that the handler ran.
    void* pointer = reinterpret_cast<void*>(1);
};

TEST(CIndexCustomEvent, CarriesItsFieldsThroughThePostedQueue)
{
    Receiver r;
    // Must be on the heap: postEvent takes ownership, and the test may not touch the event after
    // it was sent.
    auto* ev = new DM::CIndexCustomEvent(QEvent::User + 10, 10, QStringLiteral("3"),
                                         QStringLiteral("正在下载"), nullptr);
    ev->m_extraText = QStringLiteral("suppledata");
    QCoreApplication::postEvent(&r, ev);
    QCoreApplication::sendPostedEvents(&r);
    // QEvent::User is 1000, so User + 10 arrives as 1010.
    EXPECT_EQ(r.type, 1010);
    EXPECT_EQ(r.value, 10);
    EXPECT_EQ(r.texts, QStringLiteral("3|正在下载|suppledata"));
    EXPECT_EQ(r.pointer, nullptr);
}

}  // namespace
