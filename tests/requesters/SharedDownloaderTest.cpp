// The data centre, the fast download and the scheme engine share one history downloader,
// whose stop ends every request in flight and after which the library may report nothing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QObject>
#include <memory>
#include <vector>

#include "module/core/CAdvancedSupplementManager.h"
#include "module/CSuppleDataDialog/CFastDownloadDataWidget.h"
#include "module/CSuppleDataDialog/SupplementDataControlIds.h"
#include "module/core/SharedDownloaderStop.h"
#include "module/core/SupplementMsgType.h"
#include "tests/support/DataCentreWidgetFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/EventWait.h"
#include "tests/support/FastDownloadDataWidgetProbe.h"
#include "ux/CLineEdit.h"
#include "ux/CSimpleTextWidget.h"
#include "ux/EventId.h"

namespace {

const char* const kHistory = "getHistoryDataAsync2";
const char* const kStop = "stopDownload";

// One requester of the downloader as its user drives it and reads it back.
class Requester
{
public:
    virtual ~Requester() = default;
    virtual const char* name() const = 0;
    virtual void start() = 0;  // sends one history request
    virtual void stop() = 0;   // the user's own stop
    virtual bool running() const = 0;
    // What the user reads of the ended run.
    virtual QString shown() const = 0;
};

class DataCentre final : public Requester
{
public:
    explicit DataCentre(DM::CSupplementDataWidget* w) : m_p(w) {}
    const char* name() const override { return "data centre"; }
    void start() override
    {
        m_p.stockEdit()->setText(QStringLiteral("SH_600000"));
        m_p.handleEvent(UX::EVENT_BUTTON_CLICKED, DM::kSuppleStartButton);
    }
    void stop() override { m_p.handleEvent(UX::EVENT_BUTTON_CLICKED, DM::kSuppleStartButton); }
    bool running() const override { return m_p.downloading(); }
    QString shown() const override { return m_p.statusLine()->fullText(); }

private:
    DM::CSupplementDataWidgetProbe m_p;
};

class FastDownload final : public Requester
{
public:
    FastDownload()
    {
        m_w.createTree();
        m_w.slotSelectItems({QStringLiteral("SH600000")});
        m_p.box(DM::kFastMin1Box)->click();
    }
    const char* name() const override { return "fast download"; }
    void start() override { press(); }
    void stop() override { press(); }
    bool running() const override { return m_w.isDownloading(); }
    QString shown() const override { return m_p.shownStatus(); }

private:
    void press() { m_p.button(DM::kFastStartButton)->click(); }
    DM::CFastDownloadDataWidget m_w;
    DM::CFastDownloadDataWidgetProbe m_p{&m_w};
};

class Engine final : public Requester
{
public:
    Engine() : m_e(utils::CSingletonT<DM::CAdvancedSupplementManager>::instance())
    {
        DM::CAdvancedRequestParam r;
        r.dataType = DM::ADVANCED_DATA_KLINE;
        r.period = 86400000;
        r.dateRangeType = 6;
        r.marketList[QStringLiteral("SH")].insert(QStringLiteral("600000"));
        r.name = DM::getDataTypeName(r.dataType);
        m_e->m_solutions[QStringLiteral("s")].insert(r.getKey(), r);
        QObject::connect(m_e, &DM::CAdvancedSupplementManager::sigSendSupplementMsg, &m_ctx,
                         [this](int type, int, int, QString text1, QString) {
                             if (type == DM::SUPPLEMENT_MSG_ERROR)
                                 m_errors.push_back(text1);
                         });
    }
    ~Engine() override { utils::CSingletonT<DM::CAdvancedSupplementManager>::release(); }
    const char* name() const override { return "engine"; }
    void start() override { m_e->supplementSolution(QStringLiteral("s")); }
    void stop() override { m_e->stopSupplement(); }
    bool running() const override
    {
        return DM::CAdvancedSupplementManagerProbe(m_e).supplementing();
    }
    // The scheme widget shows the error messages the engine sends.
    QString shown() const override { return m_errors.join(QLatin1Char('|')); }

private:
    DM::CAdvancedSupplementManager* m_e;
    QObject m_ctx;
    QStringList m_errors;
};

enum EWho { kDataCentre, kFastDownload, kEngine };

class SharedDownloaderAsync : public test::DataCentreWidgetTest
{
protected:
    void SetUp() override { open(); }

    std::unique_ptr<Requester> make(EWho who)
    {
        switch (who) {
            case kDataCentre:
                return std::make_unique<DataCentre>(dialog->widget());
            case kFastDownload:
                return std::make_unique<FastDownload>();
            case kEngine:
                return std::make_unique<Engine>();
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(SharedDownloaderAsync, AStopByOneEndsTheOthersRunThroughItsFailure)
{
    struct Case
    {
        EWho running;
        EWho stopping;
        QString failure;    // what the running requester shows at its end
        QString ownStop;    // what the stopping one shows after its own stop
    };
    const QString failed = QStringLiteral("下载失败,请重试!");
    const QString engineError = QStringLiteral("下载错误");
    const Case cases[] = {
        {kDataCentre, kFastDownload, failed, QString()},
        {kDataCentre, kEngine, failed, QString()},
        {kFastDownload, kDataCentre, failed, QString()},
        {kFastDownload, kEngine, failed, QString()},
        {kEngine, kDataCentre, engineError, QString()},
        {kEngine, kFastDownload, engineError, QString()},
    };
    for (const Case& c : cases) {
        ds->clear();
        std::unique_ptr<Requester> running = make(c.running);
        std::unique_ptr<Requester> stopping = make(c.stopping);
        SCOPED_TRACE(std::string(running->name()) + " running, " + stopping->name() + " stopping");

        running->start();
        ASSERT_TRUE(ds->waitForCount(kHistory, 1));
        stopping->start();
        ASSERT_TRUE(ds->waitForCount(kHistory, 2));
        test::flushEvents();
        ASSERT_TRUE(running->running());
        ASSERT_TRUE(stopping->running());

        // The library stops both requests and reports nothing more for either.
        stopping->stop();
        test::flushEvents();

        EXPECT_EQ(ds->count(kStop), 1);
        EXPECT_FALSE(running->running());
        EXPECT_EQ(running->shown(), c.failure);
        EXPECT_FALSE(stopping->running());
        EXPECT_EQ(stopping->shown(), c.ownStop);
        // Ending through its failure path stops nothing more.
        EXPECT_EQ(ds->count(kStop), 1);
    }
}

// The notice goes to the holders of other claims, once, and only while they still hold them.
TEST(SharedDownloaderNotice, ReachesOtherHoldersOnceWhileTheyHoldTheirClaim)
{
    test::ScopedRecordingDataSource ds;
    QObject receiver;
    struct Holder
    {
        int told = 0;
        DM::DownloaderClaimPtr claim;
    };
    Holder a, b, c;
    const auto claim = [&receiver](Holder& h) {
        h.claim = DM::claimSharedDownloader(&receiver, [&h] { ++h.told; });
    };
    claim(a);
    claim(b);
    claim(c);
    c.claim.reset();  // its request ended before the stop

    DM::stopSharedDownloader(a.claim.get());
    DM::stopSharedDownloader(a.claim.get());
    test::flushEvents();
    EXPECT_EQ(ds->count(kStop), 2);
    EXPECT_EQ(a.told, 0);
    EXPECT_EQ(b.told, 1);
    EXPECT_EQ(c.told, 0);

    // A claim dropped between the stop and the delivery hears nothing.
    claim(c);
    DM::stopSharedDownloader(nullptr);
    c.claim.reset();
    test::flushEvents();
    EXPECT_EQ(a.told, 1);
    EXPECT_EQ(c.told, 0);
}
