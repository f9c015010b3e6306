#pragma once

// The dynamics cart (model 14) as the computer sees it on its serial line:
// a cart on a 1 m track with its position sensor (117, channel 1), its force
// sensor (147, channel 2, ranges ±50, ±10 and ±1 N) and its velocity, which
// the computer knows as the cart's virtual sensor 256 (channel 6), and a
// motor trailer (the attachment sensor 261 on channel 8). No I/O: bytes from
// the computer go in, the bytes to send come out, and time is given by the
// caller (nanoseconds on any steady clock).
//
// A start at one of the run rate codes (2 to 5: 5, 10, 20 and 50 ms) is a
// run: the cart stands at the track's start and moves as the next run of the
// set-up says (the last one repeats), or as the trailer drives it while that
// runs; a start at another rate code (the 200 ms preview) leaves it where it
// is. The cart stops at the track's ends, a braked cart once at rest. Its
// force reads mass × acceleration, plus the set-up's resting reading until a
// zero calibration removes it. Acquisition words 50, 1, 1 make a run's
// samples come every 0.4 ms, whatever its rate code. With a fan run among
// its runs the cart carries the fan (attachment 306 on channel 8) in place
// of the trailer.

#include "CommandStream.h"
#include "SensorProfiles.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct CartRun {
    // Pulled: a string over a pulley pulls the cart from rest on a balanced
    // track with the force `value`; the cart moves at force / mass.
    // Impact: at `value` m/s into a sprung bumper and back. Sine: on springs
    // about the track's middle, `value` m either way at `second` Hz. Brake:
    // launched at `value` m/s and braked at `second` m/s² until it rests.
    // Push: launched from rest with `value` units of work (kWorkUnit each),
    // then it coasts on a balanced track.
    // Flywheel: the cart turns a disc or a ring whose rim moves with it, a
    // steady pull of `value` N accelerating both from rest; the force sensor
    // reads the pull, which turns the body, so its work is the body's energy
    // gain. `second` is the share of the body's mass that the pull
    // accelerates at the rim (I / (m R²): 1/2 for a disc, (r² + R²) / 2R² for
    // a ring of radii r and R).
    // Collision: one of two carts mounted facing each other that collide,
    // or of the shell's throw and catch between them; at `value` m/s by its
    // own sensor until then, at `second` m/s after it.
    // Fan: the fan on the cart blows at the wind speed of its gear; its
    // thrust on the cart is `value` × (wind − cart speed)², signed, against
    // a friction force of `second` N while the cart moves (and while it
    // stands, up to that force). A held cart stays on its force sensor,
    // which reads the thrust pressing on it (negative); a free one moves,
    // and when the fan is off it is launched at `launch` m/s and coasts.
    enum class Kind { Acceleration, Speed, Pulled, Impact, Sine, Brake, Push, Flywheel, Collision, Fan };

    static constexpr double kWorkUnit = 0.1; // J

    CartRun(Kind kind = Kind::Acceleration, double value = 0, std::optional<double> massGrams = std::nullopt,
            double second = 0)
        : kind(kind), value(value), massGrams(massGrams), second(second)
    {
    }

    Kind kind;
    double value; // m/s² from rest, m/s from the start, the pulling force in N, the amplitude in m, or units of work
    std::optional<double> massGrams; // the cart's (the flywheel's) mass in this run; none: the set-up's
    double second; // the vibration's frequency, the braking's deceleration, the flywheel's rim share or the speed after a collision
    bool held = false;  // the fan's cart stays on its force sensor
    double launch = 0;  // m/s the fan's free cart is launched at while the fan is off

    // "accel:A", "speed:V", "pulled:force=F[,mass=G]", "impact:speed=V,mass=G",
    // "sine:amplitude=A,frequency=F", "brake:speed=V,decel=D",
    // "push:work=N[,mass=G]", "flywheel:[mass=G][,inner=R1,outer=R2]" (a
    // disc, or a ring of radii in mm),
    // "collision:cart=N,mass1=G,mass2=G[,restitution=E]",
    // "throw:speed=U,mass=G,shell=S,launch=V", "catch:mass=G,shell=S,launch=V" or
    // "fan:k=K,friction=F[,held=1][,launch=V]";
    // the message of a text that is none of them.
    static std::variant<CartRun, std::string> parse(const std::string& text);

private:
    static std::variant<CartRun, std::string> parseFlywheel(const std::string& text, const std::string& list);
    // This process's cart of the collision: its speeds before and after
    // from both masses and the restitution (default 1, elastic).
    static std::variant<CartRun, std::string> parseCollision(const std::string& text, const std::string& list);
    // The cart that throws the shell or the one that catches it: its speeds
    // before and after from the masses and the shell's speed.
    static std::variant<CartRun, std::string> parseExchange(const std::string& text, const std::string& kind,
                                                            const std::string& list);
    static std::variant<CartRun, std::string> parseFan(const std::string& text, const std::string& list);
};

struct CartSetup {
    CartSetup(std::vector<CartRun> runs = {{CartRun::Kind::Acceleration, 0.5}}, double massGrams = 500,
              double forceOffset = 0)
        : runs(std::move(runs)), massGrams(massGrams), forceOffset(forceOffset)
    {
    }

    std::vector<CartRun> runs;
    double massGrams;
    double forceOffset; // N the force sensor reads at rest
    bool launcher = false; // the rail launcher (attachment 307) in place of the motor trailer
    // The position sensor's plug, loose from `fromMs` to `toMs` after each
    // run's start (not in the live display): the cart describes channel 1
    // without a sensor and leaves it out of its samples, then describes the
    // sensor again (at the latest when the run is stopped).
    struct Gap {
        int64_t fromMs = 0;
        int64_t toMs = 0;
    };
    std::optional<Gap> positionUnplugged;
};

class CartLogger
{
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr uint8_t kModel = 14;
    static constexpr double kTrackLength = 1.0; // m
    // The trailer's accelerations of gear 1 and gear 2, m/s².
    static constexpr double kGearAcceleration[] = {0.1, 0.2};
    // The steady pull on a flywheel, N.
    static constexpr double kFlywheelPull = 0.5;
    // The fan's wind at full power, m/s; at the power share p it blows
    // kFanWind × p^0.301, half of it at 10 %.
    static constexpr double kFanWind = 3.0;
    static constexpr double kFanWindExponent = 0.30103;
    // The wind (m/s, negative backward) of a fan gear: 1 to 20 forward at
    // 5 % a gear, 21 to 40 backward, none for 0 or another code.
    static double fanWind(int gear);

    explicit CartLogger(CartSetup setup);

    Bytes receive(std::span<const uint8_t> bytes, int64_t nowNs);
    // Called with every command frame received (without its sum byte).
    void setCommandObserver(std::function<void(std::span<const uint8_t>)> observer)
    {
        m_commands.setObserver(std::move(observer));
    }
    // The sample frames due by nowNs while streaming.
    Bytes framesDue(int64_t nowNs);
    // When the next sample frame falls due; nullopt when not streaming.
    std::optional<int64_t> nextDueNs() const;

    // What the cart does, for the tests.
    struct Motion {
        double position = 0; // m from the track's start
        double velocity = 0; // m/s
        double force = 0;    // N
    };
    Motion motionAt(int64_t nowNs) const;
    bool streaming() const { return m_streaming; }
    int64_t intervalNs() const { return m_intervalNs; }
    size_t forceRange() const { return m_forceRange; }
    bool trailerRunning() const { return m_trailerRunning; }
    bool carriesFan() const { return m_fan; }
    bool fanRunning() const { return m_fanRunning; }
    uint16_t fanGear() const { return m_fanGear; }
    // The launcher's gear (1 or 2) and the launches it was told to fire.
    uint16_t launcherGear() const { return m_launcherGear; }
    int launches() const { return m_launches; }
    // The speed of the shell fired last (m/s), 0 before the first launch.
    double launchSpeed() const { return m_launchSpeed; }
    const std::vector<uint8_t>& acquisitionWords() const { return m_acquisitionWords; }

    // The cart's sensors: the position, the force in each range, the
    // velocity, and the trailer or the launcher.
    static const SensorProfile& position();
    static const std::vector<SensorProfile>& forceRanges();
    static const SensorProfile& velocity();
    static const SensorProfile& trailer();
    static const SensorProfile& launcherSensor();
    static const SensorProfile& fanSensor();

private:
    // A stretch of motion with constant acceleration from its start, or
    // the impact or the vibration of a run.
    struct Stretch {
        int64_t startNs = 0;
        double position = 0;
        double velocity = 0;
        double acceleration = 0;
        std::optional<CartRun> shape;
    };

    void handle(uint8_t command, std::span<const uint8_t> payload, int64_t nowNs, Bytes& out);
    void describe(Bytes& out) const;
    // Channel 1's description: the position sensor, or none while unplugged.
    Bytes positionDescription() const;
    // The plug loosened or back at `nowNs` of a run, with the description
    // that tells it.
    void followPlug(int64_t nowNs, Bytes& out);
    void start(int64_t nowNs);
    void moveFrom(int64_t nowNs, double position, double velocity, double acceleration);
    // Where an impact or a vibration has the cart t seconds after its start.
    Motion shapedMotion(const CartRun& run, double t) const;
    // Where the fan has the cart t seconds after the stretch's start, the
    // fan as it is now (a change of the fan starts a new stretch).
    Motion fanMotion(const Stretch& stretch, double t) const;
    // The fan's state changed by `change`: a fan stretch goes on from where
    // the cart is under the new state.
    void changeFan(int64_t nowNs, const std::function<void()>& change);
    // The run's sampling period that the acquisition words set, if they do.
    std::optional<int64_t> wordPeriod() const;
    void halt(int64_t nowNs);
    // The trailer's motion from where the cart stands, or a halt when its
    // settings give none.
    void driveByTrailer(int64_t nowNs);
    void zero(uint8_t mask, int64_t nowNs);
    // What the force sensor reads of the cart's force: its resting reading added.
    double forceReading(const Motion& motion) const { return motion.force + m_setup.forceOffset; }
    void calibrate(std::span<const uint8_t> payload);
    void configure(std::span<const uint8_t> payload);
    // A launch: the shell leaves forward, the cart recoils.
    void fire(int64_t nowNs);
    // The attachment report (9D) of the trailer or the launcher.
    Bytes attachment() const;
    Bytes configuration() const;
    int64_t samplesPerFrame() const;
    Bytes sampleFrame();

    CartSetup m_setup;
    CommandStream m_commands;
    Stretch m_stretch;
    size_t m_runs = 0; // runs started so far
    double m_massGrams; // the cart's mass in the current run
    int64_t m_intervalNs;
    int m_rateCode;
    bool m_streaming = false;
    bool m_positionUnplugged = false;
    int64_t m_startNs = 0;
    int64_t m_nextSample = 0;
    Motion m_tare; // what zeroing took as 0 on the position, force and velocity channels
    size_t m_forceRange = 0;
    std::array<int32_t, 3> m_forceOffsets; // the offsets the force ranges report
    int32_t m_positionOffset;
    std::vector<uint8_t> m_acquisitionWords;
    // The trailer's settings by parameter id (261 speed in cm/s, 262 gear,
    // 263 direction, 1 backward) and whether it runs.
    std::array<uint16_t, 3> m_trailerSettings{};
    bool m_trailerRunning = false;
    bool m_fan = false; // a fan run is among the set-up's: the fan in place of the trailer
    bool m_fanRunning = false;
    uint16_t m_fanGear = 0;
    uint16_t m_launcherGear = 2;
    int m_launches = 0;
    double m_launchSpeed = 0;
};
