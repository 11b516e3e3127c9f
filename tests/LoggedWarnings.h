/*
 * From construction to destruction the collector is registered with glog, which hands it log
 * messages; it filters them by severity and stores the text under a mutex until a test asks for
 * it.
 */
#pragma once

// The warnings the library logs, collected through a glog sink while the collector is alive.

#include <glog/logging.h>

#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace Korvel::Test
{

class Warnings : public google::LogSink
{
public:
    Warnings() { google::AddLogSink(this); }
    ~Warnings() override { google::RemoveLogSink(this); }
    // glog keeps this object's address, so a copy would be a sink that was never registered.
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    using google::LogSink::send;
    void send(google::LogSeverity severity, const char*, const char*, int, const std::tm*,
              const char* message, size_t length) override
    {
        if (severity != google::GLOG_WARNING)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.emplace_back(message, length);
    }
    // Hands out a copy made under the lock, so a caller can walk it while other threads still log.
    std::vector<std::string> Texts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

} // namespace Korvel::Test
