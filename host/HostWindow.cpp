#include "HostWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "HostEntry.h"
#include "datasource/DemoDataSource.h"

// The list is built on the first call, so a registrar can add its entry during static
// initialisation, whatever order the files are initialised in.
std::vector<HostEntry>& hostEntries()
{
    static std::vector<HostEntry> entries;
    return entries;
}

HostWindow::HostWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("history_data_demo_host"));
    setWindowTitle(QStringLiteral("历史数据模块演示"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* opens = new QGroupBox(QStringLiteral("打开"), central);
    auto* openLayout = new QHBoxLayout(opens);
    // Sorts the shared list itself, so button i, openEntry(i) and the tour loop mean the same
    // entry. Reordering it later would make the captured indexes open the wrong ones.
    std::sort(hostEntries().begin(), hostEntries().end(),
              [](const HostEntry& a, const HostEntry& b) { return a.order < b.order; });
    for (int i = 0; i < static_cast<int>(hostEntries().size()); ++i) {
        auto* button = new QPushButton(hostEntries()[i].title, opens);
        connect(button, &QPushButton::clicked, this, [this, i] { openEntry(i); });
        openLayout->addWidget(button);
    }
    openLayout->addStretch();
    layout->addWidget(opens);

    auto* messages = new QGroupBox(QStringLiteral("行情服务消息"), central);
    auto* msgLayout = new QHBoxLayout(messages);
    m_code = new QComboBox(messages);
    // The code travels as item data, apart from the caption: picking the fourth row sends 27, not
    // the row index 3.
    m_code->addItem(QStringLiteral("0 断开连接"), 0);
    m_code->addItem(QStringLiteral("1 暂停"), 1);
    m_code->addItem(QStringLiteral("5 进度"), 5);
    m_code->addItem(QStringLiteral("27 恢复"), 27);
    m_text = new QLineEdit(messages);
    m_text->setPlaceholderText(QStringLiteral("消息文本, 例如 3_10"));
    auto* send = new QPushButton(QStringLiteral("发送"), messages);
    connect(send, &QPushButton::clicked, this, &HostWindow::onSend);
    msgLayout->addWidget(m_code);
    msgLayout->addWidget(m_text, 1);
    msgLayout->addWidget(send);
    layout->addWidget(messages);

    auto* clockRow = new QHBoxLayout;
    clockRow->addWidget(new QLabel(QStringLiteral("时钟:"), central));
    m_clock = new QLabel(central);
    clockRow->addWidget(m_clock);
    clockRow->addStretch();
    layout->addLayout(clockRow);

    m_log = new QPlainTextEdit(central);
    m_log->setReadOnly(true);
    layout->addWidget(m_log, 1);
    setCentralWidget(central);
    resize(900, 520);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &HostWindow::onTick);
    m_timer->start(1000);
    // Fills the label at once instead of leaving it blank until the first timeout.
    onTick();
}

HostWindow::~HostWindow() = default;

void HostWindow::addReceiver(QObject* context, Receiver receiver)
{
    m_receivers.push_back({context, std::move(receiver)});
    // Only the address is compared, since the context's derived parts are already gone when
    // destroyed is emitted.
    connect(context, &QObject::destroyed, this, [this, context] {
        m_receivers.erase(std::remove_if(m_receivers.begin(), m_receivers.end(),
                                         [context](const ReceiverSlot& r) {
                                             return r.context == context;
                                         }),
                          m_receivers.end());
    });
}

void HostWindow::sendServiceMessage(int code, const std::string& text)
{
    appendLog(QStringLiteral("-> 消息 %1 \"%2\"").arg(code).arg(QString::fromStdString(text)));
    // The simulated service acts first, as the real one does before it tells the client.
    rv::DemoDataSource::instance()->serviceMessage(code, text);
    const auto receivers = m_receivers;  // a receiver may open or close widgets
    for (const auto& r : receivers)
        r.receiver(code, text);
}

void HostWindow::appendLog(const QString& line)
{
    m_log->appendPlainText(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss ")) +
                           line);
}

QWidget* HostWindow::openEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(hostEntries().size()))
        return nullptr;
    QWidget* w = hostEntries()[index].open(*this);
    if (!w)
        return nullptr;
    QPointer<QWidget> guard(w);
    m_opened.push_back(w);
    // A kept dialog that is opened twice is listed twice; the first handler to run drops both
    // copies and the second finds nothing.
    connect(w, &QObject::destroyed, this, [this, w] {
        m_opened.erase(std::remove(m_opened.begin(), m_opened.end(), w), m_opened.end());
    });
    w->show();
    w->raise();
    appendLog(QStringLiteral("打开 %1").arg(hostEntries()[index].title));
    return w;
}

void HostWindow::onSend()
{
    sendServiceMessage(m_code->currentData().toInt(), m_text->text().toStdString());
}

// Ticks are not aligned to whole seconds and may skip one, so a listener should test that a time
// has passed rather than wait for an exact match.
void HostWindow::onTick()
{
    const QString now = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    m_clock->setText(now);
    emit sigClockTick(now);
}

std::vector<HostHook>& hostStartupHooks()
{
    static std::vector<HostHook> hooks;
    return hooks;
}

std::vector<HostHook>& hostShutdownHooks()
{
    static std::vector<HostHook> hooks;
    return hooks;
}
