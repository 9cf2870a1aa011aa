#pragma once

#include <QMainWindow>
#include <QTime>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

// The demo host: opens the module's dialogs and widgets, forwards service messages to
// every receiver that registered, and runs the clock that drives time-of-day slots.
class HostWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(HostWindow)

public:
    using Receiver = std::function<void(int code, const std::string& text)>;

    explicit HostWindow(QWidget* parent = nullptr);
    ~HostWindow() override;

    // A receiver gets every service message while its context object lives.
    void addReceiver(QObject* context, Receiver receiver);
    void sendServiceMessage(int code, const std::string& text);
    void appendLog(const QString& line);

    QWidget* openEntry(int index);
    const std::vector<QWidget*>& opened() const { return m_opened; }

signals:
    // "hh:mm:ss" once a second.
    void sigClockTick(const QString& time);

private:
    void onSend();
    void onTick();

    struct ReceiverSlot
    {
        QObject* context;
        Receiver receiver;
    };
    std::vector<ReceiverSlot> m_receivers;
    std::vector<QWidget*> m_opened;
    QComboBox* m_code = nullptr;
    QLineEdit* m_text = nullptr;
    QLabel* m_clock = nullptr;
    QPlainTextEdit* m_log = nullptr;
    QTimer* m_timer = nullptr;
};
