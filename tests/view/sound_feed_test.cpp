#include <QtTest>

#include <atomic>
#include <thread>

#include "sound_feed.h"

using namespace kevora;
using namespace std::chrono_literals;

namespace {

constexpr std::uint8_t kSilence = 0x80;

std::vector<std::uint8_t> countingBytes(int count)
{
    std::vector<std::uint8_t> bytes;
    for (int i = 1; i <= count; ++i)
        bytes.push_back(std::uint8_t(i));
    return bytes;
}

std::vector<std::uint8_t> filled(SoundFeed& feed, std::size_t size)
{
    std::vector<std::uint8_t> out(size, 0x11);
    feed.fill(out.data(), out.size());
    return out;
}

SoundFeed::Clock::time_point longAhead()
{
    return SoundFeed::Clock::now() + 30s;
}

}  // namespace

class SoundFeedTest : public QObject {
    Q_OBJECT

private slots:
    void theDeviceGetsTheSoundThenSilence();
    void theWaitEndsWhenTheDeviceTakesTheLastByte();
    void aDeviceThatStopsTakingGivesUpTheSound();
    void anEmptySoundIsTakenAtOnce();
    void anIdleDeviceWaitsForTheNextSound();
    void releaseLetsTheDeviceGo();
    void heardByTheLaterOfLengthAndLastBytes_data();
    void heardByTheLaterOfLengthAndLastBytes();
    void aDeviceThatWaitedBeforePlayingStartedLate_data();
    void aDeviceThatWaitedBeforePlayingStartedLate();
};

void SoundFeedTest::theDeviceGetsTheSoundThenSilence()
{
    SoundFeed feed(kSilence);
    feed.start(countingBytes(10));
    QCOMPARE(filled(feed, 4), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    QCOMPARE(filled(feed, 4), (std::vector<std::uint8_t>{5, 6, 7, 8}));
    QCOMPARE(filled(feed, 4), (std::vector<std::uint8_t>{9, 10, kSilence, kSilence}));
    QVERIFY(feed.waitUntilTaken(longAhead()).has_value());
}

void SoundFeedTest::theWaitEndsWhenTheDeviceTakesTheLastByte()
{
    // The device takes the sound in three buffers on its own thread; the wait may
    // only end once the third has begun, the one that holds the last bytes.
    SoundFeed feed;
    feed.start(countingBytes(10));
    std::atomic<int> buffersBegun{0};
    SoundFeed::Clock::time_point lastBufferBegan;
    std::thread device([&] {
        for (int i = 0; i < 3; ++i) {
            std::this_thread::sleep_for(5ms);
            if (i == 2)
                lastBufferBegan = SoundFeed::Clock::now();
            ++buffersBegun;
            filled(feed, 4);
        }
    });
    const std::optional<SoundFeed::Taken> taken = feed.waitUntilTaken(longAhead());
    const int begunAtTheEnd = buffersBegun;
    device.join();
    QVERIFY(taken.has_value());
    QCOMPARE(begunAtTheEnd, 3);
    QVERIFY(taken->last >= lastBufferBegan);
    QVERIFY(taken->first <= taken->last);
}

void SoundFeedTest::aDeviceThatStopsTakingGivesUpTheSound()
{
    SoundFeed feed;
    feed.start(countingBytes(10));
    filled(feed, 4);
    QVERIFY(!feed.waitUntilTaken(SoundFeed::Clock::now()).has_value());
    // Waking up later, the device starts the next sound from its beginning, not the
    // rest of the one given up.
    feed.start(std::vector<std::uint8_t>{42, 43});
    QCOMPARE(filled(feed, 4), (std::vector<std::uint8_t>{42, 43, 0, 0}));
}

void SoundFeedTest::anEmptySoundIsTakenAtOnce()
{
    SoundFeed feed;
    feed.start({});
    QVERIFY(feed.waitUntilTaken(SoundFeed::Clock::now()).has_value());
}

void SoundFeedTest::anIdleDeviceWaitsForTheNextSound()
{
    // With nothing to play the device's thread waits in the feed rather than taking
    // silence, so its first buffer after the wait holds the new sound.
    SoundFeed feed(kSilence);
    std::atomic<bool> entered{false};
    std::vector<std::uint8_t> out;
    std::thread device([&] {
        entered = true;
        out = filled(feed, 4);
    });
    while (!entered)
        std::this_thread::yield();
    std::this_thread::sleep_for(20ms);
    feed.start(countingBytes(2));
    device.join();
    QCOMPARE(out, (std::vector<std::uint8_t>{1, 2, kSilence, kSilence}));
}

void SoundFeedTest::releaseLetsTheDeviceGo()
{
    SoundFeed feed(kSilence);
    std::vector<std::uint8_t> out;
    std::thread device([&] { out = filled(feed, 3); });
    feed.release();
    device.join();
    QCOMPARE(out, (std::vector<std::uint8_t>(3, kSilence)));
    // Released for good: a device closing down hands out no more sound.
    feed.start(countingBytes(3));
    QCOMPARE(filled(feed, 3), (std::vector<std::uint8_t>(3, kSilence)));
    QVERIFY(!feed.waitUntilTaken(longAhead()).has_value());
}

void SoundFeedTest::heardByTheLaterOfLengthAndLastBytes_data()
{
    QTest::addColumn<int>("lastTakenMs");
    QTest::addColumn<int>("heardByMs");
    // A sound of 45 ms, a buffer of 6 ms, the first bytes taken at 0.
    QTest::newRow("device at real-time pace") << 40 << 51;
    QTest::newRow("device taking ahead of playback") << 12 << 51;
    QTest::newRow("device slower than real time") << 60 << 66;
}

void SoundFeedTest::heardByTheLaterOfLengthAndLastBytes()
{
    QFETCH(int, lastTakenMs);
    QFETCH(int, heardByMs);
    const SoundFeed::Clock::time_point start{};
    const SoundFeed::Taken taken{start, start + std::chrono::milliseconds(lastTakenMs)};
    QCOMPARE(heardBy(taken, 45ms, 6ms), start + std::chrono::milliseconds(heardByMs));
}

void SoundFeedTest::aDeviceThatWaitedBeforePlayingStartedLate_data()
{
    QTest::addColumn<int>("lastTakenMs");
    QTest::addColumn<bool>("late");
    // A sound of 45 ms, 50 ms allowed, the first bytes taken at 0.
    QTest::newRow("device at real-time pace") << 40 << false;
    QTest::newRow("device taking the whole sound at once") << 0 << false;
    QTest::newRow("device a little slower than real time") << 90 << false;
    QTest::newRow("null sink waiting for the end of its block") << 1950 << true;
}

void SoundFeedTest::aDeviceThatWaitedBeforePlayingStartedLate()
{
    QFETCH(int, lastTakenMs);
    QFETCH(bool, late);
    const SoundFeed::Clock::time_point start{};
    const SoundFeed::Taken taken{start, start + std::chrono::milliseconds(lastTakenMs)};
    QCOMPARE(startedLate(taken, 45ms, 50ms), late);
}

QTEST_GUILESS_MAIN(SoundFeedTest)
#include "sound_feed_test.moc"
