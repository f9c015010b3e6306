#include "CartLogger.h"

#include "CartFrames.h"
#include "CartRunParameters.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerShortFrameCodings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

constexpr int64_t kNsPerSecond = 1'000'000'000;
// The logger's rate codes with the periods the cart samples at.
constexpr std::pair<int, int64_t> kRates[] = {
    {2, 5'000'000}, {3, 10'000'000}, {4, 20'000'000}, {5, 50'000'000}, {7, 200'000'000}};
constexpr int kPreviewCode = 7;
// Samples are sent in frames of at least this span.
constexpr int64_t kFrameSpanNs = 20'000'000;
// A stalled caller gets at most this many frames at once.
constexpr int kMaxFramesPerCall = 10000;
// A 64-byte packet holds eight samples of the three channels.
constexpr int64_t kMaxSamplesPerFrame = 8;
// Acquisition words (the first, the second and the third) that set the
// sampling period of a run.
constexpr struct {
    int32_t first;
    uint8_t second;
    uint8_t third;
    int64_t periodNs;
} kWordPeriods[] = {{50, 1, 1, 400'000}};
// The impact: the bumper's spring meets the cart 0.15 m along the track and
// gives it back its speed the other way after 50 ms of a half-sine force.
constexpr double kBumperPosition = 0.15;
constexpr double kContactSeconds = 0.05;
// The collision of two carts, each simulated by its own process: cart 1
// comes in at 0.60 m/s from the track's start and meets cart 2, which waits
// at 0.90 m, 1 s after each process's run started.
constexpr double kCollisionSpeed = 0.60;
constexpr double kCollisionSeconds = 1.0;
constexpr double kWaitingPlace = 0.90;

constexpr uint8_t kPositionChannel = 1;
constexpr uint8_t kForceChannel = 2;
constexpr uint8_t kVelocityChannel = 6;
constexpr uint8_t kTrailerChannel = 8;
constexpr uint8_t kLauncherChannel = 8; // where the trailer would be
constexpr uint16_t kLauncherId = 307;
// The launcher's shell, and the energy each gear gives it (J).
constexpr double kShellGrams = 21;
constexpr double kGearEnergy[] = {0.01, 0.02};
// The launcher reads 20 / the speed of the shell it fired last, 0 before.
constexpr double kLauncherSpan = 20;
constexpr uint8_t kVelocityType = 2; // the sample-block type byte of the velocity
constexpr uint16_t kTrailerIds[] = {261, 262, 263};
constexpr uint8_t kFanChannel = 8; // where the trailer would be
constexpr uint16_t kFanId = 306;
constexpr double kDefaultLaunch = 0.5; // m/s the fan's free cart is pushed at with the fan off
constexpr double kFanStepSeconds = 0.0005; // the fan's motion is integrated in these steps

std::optional<int64_t> periodOf(int code)
{
    for (const auto& [c, period] : kRates)
        if (c == code)
            return period;
    return std::nullopt;
}

int16_t raw(const SensorProfile& sensor, double value)
{
    const double limit = std::max(std::abs(sensor.minimum()), std::abs(sensor.maximum()));
    return int16_t(sensor.rawFor(std::clamp(value, -limit, limit)));
}

} // namespace

std::variant<CartRun, std::string> CartRun::parseFlywheel(const std::string& text, const std::string& list)
{
    const auto parameters =
        parseCartRunParameters(text, list, {{"mass", 0, 100000, false}, {"inner", 0, 1000, false},
                                            {"outer", 0, 1000, false}});
    if (const auto* message = std::get_if<std::string>(&parameters))
        return *message;
    const auto& values = std::get<std::map<std::string, double>>(parameters);
    CartRun run(Kind::Flywheel, CartLogger::kFlywheelPull);
    if (values.count("mass"))
        run.massGrams = values.at("mass");
    if (values.count("inner") != values.count("outer"))
        return "'" + text + "': give inner= and outer= together (a ring) or neither (a disc)";
    if (!values.count("inner")) {
        run.second = 0.5; // a disc: I = m R² / 2
        return run;
    }
    const double inner = values.at("inner");
    const double outer = values.at("outer");
    if (inner >= outer)
        return "'" + text + "': give inner= below outer=";
    run.second = (inner * inner + outer * outer) / (2 * outer * outer); // a ring: I = m (r² + R²) / 2
    return run;
}

std::variant<CartRun, std::string> CartRun::parseFan(const std::string& text, const std::string& list)
{
    const auto parameters = parseCartRunParameters(
        text, list, {{"k", 0, 10}, {"friction", 0, 10}, {"held", 0, 1, false}, {"launch", 0, 10, false}});
    if (const auto* message = std::get_if<std::string>(&parameters))
        return *message;
    const auto& values = std::get<std::map<std::string, double>>(parameters);
    if (values.count("held") && values.at("held") != 1)
        return "'" + text + "': give held=1 or leave it out";
    CartRun run(Kind::Fan, values.at("k"), std::nullopt, values.at("friction"));
    run.held = values.count("held") > 0;
    run.launch = values.count("launch") ? values.at("launch") : kDefaultLaunch;
    return run;
}

std::variant<CartRun, std::string> CartRun::parse(const std::string& text)
{
    // The runs given as key=value lists: the first key's value is the run's
    // value, the second its mass or its second value.
    struct KeyedRun {
        const char* name;
        Kind kind;
        std::vector<CartRunParameter> keys;
    };
    static const KeyedRun keyedRuns[] = {
        {"pulled", Kind::Pulled, {{"force", 0, 10}, {"mass", 0, 100000, false}}},
        {"impact", Kind::Impact, {{"speed", 0, 10}, {"mass", 0, 100000}}},
        {"sine", Kind::Sine, {{"amplitude", 0, 0.45}, {"frequency", 0, 10}}},
        {"brake", Kind::Brake, {{"speed", 0, 10}, {"decel", 0, 10}}},
        {"push", Kind::Push, {{"work", 0, 10}, {"mass", 0, 100000, false}}},
    };
    const size_t colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    const std::string list = colon == std::string::npos ? "" : text.substr(colon + 1);
    CartRun run;
    if (kind == "flywheel")
        return parseFlywheel(text, list);
    if (kind == "fan")
        return parseFan(text, list);
    for (const KeyedRun& keyed : keyedRuns) {
        if (kind != keyed.name)
            continue;
        const auto parameters = parseCartRunParameters(text, list, keyed.keys);
        if (const auto* message = std::get_if<std::string>(&parameters))
            return *message;
        const auto& values = std::get<std::map<std::string, double>>(parameters);
        run.kind = keyed.kind;
        run.value = values.at(keyed.keys[0].key);
        const std::string& other = keyed.keys[1].key;
        if (values.count(other))
            (other == "mass" ? run.massGrams.emplace() : run.second) = values.at(other);
        return run;
    }
    if (kind == "collision")
        return parseCollision(text, colon == std::string::npos ? "" : text.substr(colon + 1));
    if (kind == "throw" || kind == "catch")
        return parseExchange(text, kind, colon == std::string::npos ? "" : text.substr(colon + 1));
    if (kind == "accel")
        run.kind = Kind::Acceleration;
    else if (kind == "speed")
        run.kind = Kind::Speed;
    else
        return "'" + text + "' is not accel:A, speed:V, pulled:force=F[,mass=G], impact:speed=V,mass=G, "
                            "sine:amplitude=A,frequency=F, brake:speed=V,decel=D, push:work=N[,mass=G], "
                            "flywheel:[mass=G][,inner=R1,outer=R2], collision:cart=N,mass1=G,mass2=G[,restitution=E], "
                            "throw:speed=U,mass=G,shell=S,launch=V, catch:mass=G,shell=S,launch=V "
                            "or fan:k=K,friction=F[,held=1][,launch=V]";
    const std::string number = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), run.value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(run.value)
        || run.value <= 0 || run.value > 10)
        return "'" + text + "': give " + kind + " a number above 0 and up to 10";
    return run;
}

std::variant<CartRun, std::string> CartRun::parseCollision(const std::string& text, const std::string& list)
{
    const auto parameters = parseCartRunParameters(
        text, list, {{"cart", 0, 2}, {"mass1", 0, 100000}, {"mass2", 0, 100000}, {"restitution", 0, 1, false}});
    if (const auto* message = std::get_if<std::string>(&parameters))
        return *message;
    const auto& values = std::get<std::map<std::string, double>>(parameters);
    const double cart = values.at("cart");
    if (cart != 1 && cart != 2)
        return "'" + text + "': give cart 1 or 2";
    const double m1 = values.at("mass1");
    const double m2 = values.at("mass2");
    const double e = values.count("restitution") ? values.at("restitution") : 1.0;
    // Along cart 1's forward direction; cart 2 faces the other way, so its
    // own sensor reads its speed reversed.
    const double u = kCollisionSpeed;
    const double after1 = (m1 - e * m2) / (m1 + m2) * u;
    const double after2 = (1 + e) * m1 / (m1 + m2) * u;
    if (cart == 1)
        return CartRun(Kind::Collision, u, m1, after1);
    return CartRun(Kind::Collision, 0, m2, -after2);
}

std::variant<CartRun, std::string> CartRun::parseExchange(const std::string& text, const std::string& kind,
                                                         const std::string& list)
{
    std::vector<CartRunParameter> keys = {{"mass", 0, 100000}, {"shell", 0, 10000}, {"launch", 0, 10}};
    if (kind == "throw")
        keys.insert(keys.begin(), {"speed", 0, 10});
    const auto parameters = parseCartRunParameters(text, list, keys);
    if (const auto* message = std::get_if<std::string>(&parameters))
        return *message;
    const auto& values = std::get<std::map<std::string, double>>(parameters);
    const double mass = values.at("mass");
    const double shell = values.at("shell");
    const double launch = values.at("launch");
    // The momentum of cart and shell is kept: the thrower gives the shell
    // its speed, the catcher (facing the thrower) takes it on with it.
    if (kind == "throw") {
        const double u = values.at("speed");
        return CartRun(Kind::Collision, u, mass, ((mass + shell) * u - shell * launch) / mass);
    }
    return CartRun(Kind::Collision, 0, mass, -shell * launch / (mass + shell));
}

const SensorProfile& CartLogger::position()
{
    // Raw steps of 0.1 mm on a line of slope one.
    static const SensorProfile profile{117, "Position", "m", 4, 0, 0, 1, 0, 1, -1000000, 1000000};
    return profile;
}

const std::vector<SensorProfile>& CartLogger::forceRanges()
{
    static const std::vector<SensorProfile> ranges = {
        {147, "Force", "N", 2, -5000, -5000, 5000, -5000, 5000, -5000, 5000},
        {147, "Force", "N", 2, -1000, -1000, 1000, -1000, 1000, -1000, 1000},
        {147, "Force", "N", 3, -1000, -1000, 1000, -1000, 1000, -1000, 1000},
    };
    return ranges;
}

const SensorProfile& CartLogger::velocity()
{
    // What the computer's velocity sensor 256 reads: raw steps of 1 mm/s.
    static const SensorProfile profile{256, "Velocity", "m/s", 3, 0, 0, 1, 0, 1, -10000, 10000};
    return profile;
}

const SensorProfile& CartLogger::launcherSensor()
{
    static const SensorProfile profile{307, "Launcher", "", 3, 0, 0, 1, 0, 1, 0, 32767};
    return profile;
}

const SensorProfile& CartLogger::fanSensor()
{
    static const SensorProfile profile{kFanId, "Fan", "", 0, 0, 0, 1, 0, 1, 0, 40};
    return profile;
}

double CartLogger::fanWind(int gear)
{
    if (gear < 1 || gear > 40)
        return 0;
    const double sign = gear > 20 ? -1 : 1;
    const double share = (gear > 20 ? gear - 20 : gear) / 20.0;
    return sign * kFanWind * std::pow(share, kFanWindExponent);
}

const SensorProfile& CartLogger::trailer()
{
    static const SensorProfile profile{261, "Motor trailer", "", 0, 0, 0, 1, 0, 1, 0, 20};
    return profile;
}

CartLogger::CartLogger(CartSetup setup)
    : m_setup(std::move(setup)), m_massGrams(m_setup.massGrams), m_intervalNs(*periodOf(kPreviewCode)),
      m_rateCode(kPreviewCode)
{
    for (size_t i = 0; i < m_forceOffsets.size(); ++i)
        m_forceOffsets[i] = forceRanges()[i].offset;
    m_positionOffset = position().offset;
    m_fan = std::any_of(m_setup.runs.begin(), m_setup.runs.end(),
                        [](const CartRun& run) { return run.kind == CartRun::Kind::Fan; });
}

CartLogger::Bytes CartLogger::receive(std::span<const uint8_t> bytes, int64_t nowNs)
{
    Bytes out;
    m_commands.take(bytes, [&](std::span<const uint8_t> frame) { handle(frame[0], frame.subspan(2), nowNs, out); });
    return out;
}

void CartLogger::handle(uint8_t command, std::span<const uint8_t> payload, int64_t nowNs, Bytes& out)
{
    auto append = [&out](const Bytes& frame) { out.insert(out.end(), frame.begin(), frame.end()); };
    switch (command) {
    case 0xED: // identity: the family report
        append(cartFrames::familyReport());
        break;
    case 0xA5: // sensor information
        describe(out);
        append(attachment());
        break;
    case 0xA8: { // sampling interval by rate code
        const auto period = payload.empty() ? std::nullopt : periodOf(payload[0]);
        if (!period || m_streaming)
            break;
        m_intervalNs = *period;
        m_rateCode = payload[0];
        append(cartFrames::status(0xB8));
        break;
    }
    case 0xA2:
        start(nowNs);
        break;
    case 0xA4:
        m_streaming = false;
        if (!m_trailerRunning)
            halt(nowNs);
        append(cartFrames::status(0xB4));
        followPlug(nowNs, out);
        break;
    case 0xD1: // zero the sensors of the channels of the mask
        if (!payload.empty())
            zero(payload[0], nowNs);
        break;
    case 0xD2: // acquisition parameters: kept, no answer
        m_acquisitionWords.assign(payload.begin(), payload.end());
        break;
    case 0x89: // range of a sensor: [channel][range + 1]
        if (payload.size() >= 2 && payload[0] == kForceChannel && payload[1] >= 1
            && payload[1] <= forceRanges().size()) {
            m_forceRange = payload[1] - 1u;
            append(cartFrames::segmentDescription(kForceChannel, forceRanges()[m_forceRange],
                                                  m_forceOffsets[m_forceRange]));
        }
        break;
    case 0xA7:
        calibrate(payload);
        break;
    case 0x8D: // attachment information
        append(attachment());
        break;
    case 0xC8: // attachment configuration query
        append(configuration());
        break;
    case 0xD8:
        changeFan(nowNs, [&] { configure(payload); });
        append(configuration());
        break;
    case 0x8B: // attachment operating status: [0 set, 1 query][status]
        if (m_setup.launcher) { // a launch fires and is over
            if (payload.size() >= 2 && payload[0] == 0x00 && payload[1] != 0)
                fire(nowNs);
            if (!payload.empty())
                append(cartFrames::attachmentStatus(false));
            break;
        }
        if (m_fan) {
            if (payload.size() >= 2 && payload[0] == 0x00)
                changeFan(nowNs, [&] { m_fanRunning = payload[1] != 0; });
            if (!payload.empty())
                append(cartFrames::attachmentStatus(m_fanRunning));
            break;
        }
        if (payload.size() >= 2 && payload[0] == 0x00) {
            m_trailerRunning = payload[1] != 0;
            if (m_trailerRunning)
                driveByTrailer(nowNs);
            else
                halt(nowNs);
        }
        if (!payload.empty())
            append(cartFrames::attachmentStatus(m_trailerRunning));
        break;
    default:
        break;
    }
}

CartLogger::Bytes CartLogger::positionDescription() const
{
    return m_positionUnplugged ? cartFrames::sensorDescription(kPositionChannel, SensorProfile{}, 0)
                               : cartFrames::sensorDescription(kPositionChannel, position(), m_positionOffset);
}

void CartLogger::followPlug(int64_t nowNs, Bytes& out)
{
    const auto& gap = m_setup.positionUnplugged;
    if (!gap)
        return;
    const int64_t ms = (nowNs - m_startNs) / 1'000'000;
    const bool loose = m_streaming && m_rateCode != kPreviewCode && ms >= gap->fromMs && ms < gap->toMs;
    if (loose == m_positionUnplugged)
        return;
    m_positionUnplugged = loose;
    const Bytes frame = positionDescription();
    out.insert(out.end(), frame.begin(), frame.end());
}

void CartLogger::describe(Bytes& out) const
{
    std::vector<Bytes> frames = {positionDescription(),
                                 cartFrames::segmentDescription(kForceChannel, forceRanges()[m_forceRange],
                                                                m_forceOffsets[m_forceRange])};
    frames.push_back(m_setup.launcher ? cartFrames::segmentDescription(kLauncherChannel, launcherSensor(),
                                                                       launcherSensor().offset)
                     : m_fan      ? cartFrames::segmentDescription(kFanChannel, fanSensor(), fanSensor().offset)
                                  : cartFrames::segmentDescription(kTrailerChannel, trailer(), trailer().offset));
    for (const Bytes& frame : frames)
        out.insert(out.end(), frame.begin(), frame.end());
}

CartLogger::Bytes CartLogger::attachment() const
{
    if (m_setup.launcher)
        return cartFrames::attachmentType("Launcher", 1, 0x00010000, 0x14000002, {kLauncherChannel});
    if (m_fan)
        return cartFrames::attachmentType("Fan", 1, 0x00010000, 0x14000003, {kFanChannel});
    return cartFrames::attachmentType("Trailer", 1, 0x00010000, 0x14000001, {kTrailerChannel});
}

void CartLogger::start(int64_t nowNs)
{
    m_streaming = true;
    m_startNs = nowNs;
    m_nextSample = 0;
    if (m_rateCode == kPreviewCode)
        return; // the live display: the cart stays as it is
    m_intervalNs = wordPeriod().value_or(*periodOf(m_rateCode));
    const CartRun& run = m_setup.runs[std::min(m_runs++, m_setup.runs.size() - 1)];
    m_massGrams = run.massGrams.value_or(m_setup.massGrams);
    // A trailer set to neither a speed nor a gear drives nothing, and the
    // windows run an attached trailer with every run: the run moves the cart.
    const bool trailerDrives = m_trailerSettings[0] > 0 || m_trailerSettings[1] == 1 || m_trailerSettings[1] == 2;
    if (m_trailerRunning && trailerDrives) {
        moveFrom(nowNs, 0, 0, 0);
        driveByTrailer(nowNs);
        return;
    }
    switch (run.kind) {
    case CartRun::Kind::Acceleration:
        moveFrom(nowNs, 0, 0, run.value);
        break;
    case CartRun::Kind::Flywheel:
        // What the pull accelerates is the body's share at its rim, and the
        // force is the pull.
        m_massGrams *= run.second;
        [[fallthrough]];
    case CartRun::Kind::Pulled:
        moveFrom(nowNs, 0, 0, run.value / (m_massGrams / 1000.0));
        break;
    case CartRun::Kind::Speed:
        moveFrom(nowNs, 0, run.value, 0);
        break;
    case CartRun::Kind::Brake:
        moveFrom(nowNs, 0, run.value, -run.second);
        break;
    case CartRun::Kind::Push: // the work all kinetic energy: W = m v² / 2
        moveFrom(nowNs, 0, std::sqrt(2 * run.value * CartRun::kWorkUnit / (m_massGrams / 1000.0)), 0);
        break;
    case CartRun::Kind::Impact:
    case CartRun::Kind::Sine:
    case CartRun::Kind::Collision:
        moveFrom(nowNs, 0, 0, 0);
        m_stretch.shape = run;
        break;
    case CartRun::Kind::Fan: // a free cart is pushed off while the fan is off
        moveFrom(nowNs, 0, run.held || m_fanRunning ? 0 : run.launch, 0);
        m_stretch.shape = run;
        break;
    }
}

std::optional<int64_t> CartLogger::wordPeriod() const
{
    const std::vector<uint8_t>& w = m_acquisitionWords;
    if (w.size() < 6)
        return std::nullopt;
    const int32_t first = int32_t(uint32_t(dataLoggerShortFrame::le16(&w[0]))
                                  | uint32_t(dataLoggerShortFrame::le16(&w[2])) << 16);
    for (const auto& words : kWordPeriods)
        if (words.first == first && words.second == w[4] && words.third == w[5])
            return words.periodNs;
    return std::nullopt;
}

void CartLogger::moveFrom(int64_t nowNs, double position, double velocity, double acceleration)
{
    m_stretch = {nowNs, position, velocity, acceleration, std::nullopt};
}

void CartLogger::halt(int64_t nowNs)
{
    moveFrom(nowNs, motionAt(nowNs).position, 0, 0);
}

void CartLogger::driveByTrailer(int64_t nowNs)
{
    const double sign = m_trailerSettings[2] == 1 ? -1 : 1;
    const double from = motionAt(nowNs).position;
    const uint16_t speed = m_trailerSettings[0];
    const uint16_t gear = m_trailerSettings[1];
    if (gear == 1 || gear == 2)
        moveFrom(nowNs, from, 0, sign * kGearAcceleration[gear - 1]);
    else if (speed > 0)
        moveFrom(nowNs, from, sign * speed / 100.0, 0);
    else
        halt(nowNs);
}

CartLogger::Motion CartLogger::motionAt(int64_t nowNs) const
{
    const Stretch& s = m_stretch;
    double t = double(std::max<int64_t>(nowNs - s.startNs, 0)) / kNsPerSecond;
    Motion m;
    if (s.shape && s.shape->kind == CartRun::Kind::Fan) {
        m = fanMotion(s, t);
    } else if (s.shape) {
        m = shapedMotion(*s.shape, t);
    } else {
        // A braked cart stays at rest once it got there.
        const bool resting = s.velocity * s.acceleration < 0 && t >= -s.velocity / s.acceleration;
        if (resting)
            t = -s.velocity / s.acceleration;
        m = {s.position + s.velocity * t + 0.5 * s.acceleration * t * t, resting ? 0 : s.velocity + s.acceleration * t,
             resting ? 0 : m_massGrams / 1000.0 * s.acceleration};
    }
    // A cart past an end of the track has stopped there: no stretch comes
    // back to the track once it left it.
    if (m.position >= kTrackLength || m.position < 0)
        return {std::clamp(m.position, 0.0, kTrackLength), 0, 0};
    return m;
}

CartLogger::Motion CartLogger::shapedMotion(const CartRun& run, double t) const
{
    const double kg = m_massGrams / 1000.0;
    if (run.kind == CartRun::Kind::Collision) {
        // The cart that comes in starts at the track's start, the one that
        // waits at its place.
        const double from = run.value > 0 ? 0 : kWaitingPlace;
        if (t < kCollisionSeconds)
            return {from + run.value * t, run.value, 0};
        return {from + run.value * kCollisionSeconds + run.second * (t - kCollisionSeconds), run.second, 0};
    }
    if (run.kind == CartRun::Kind::Sine) {
        const double w = 2 * std::numbers::pi * run.second;
        const double a = run.value;
        return {kTrackLength / 2 + a * std::sin(w * t), a * w * std::cos(w * t), -kg * a * w * w * std::sin(w * t)};
    }
    // The impact: toward the bumper, a half-sine of force that turns the
    // speed round (its impulse is 2 m v), then back at the same speed.
    const double v = run.value;
    const double contact = kBumperPosition / v;
    const double w = std::numbers::pi / kContactSeconds;
    if (t < contact)
        return {v * t, v, 0};
    const double s = t - contact;
    if (s < kContactSeconds)
        return {kBumperPosition + v / w * std::sin(w * s), v * std::cos(w * s), -kg * v * w * std::sin(w * s)};
    return {kBumperPosition - v * (s - kContactSeconds), -v, 0};
}

CartLogger::Motion CartLogger::fanMotion(const Stretch& stretch, double t) const
{
    const CartRun& run = *stretch.shape;
    // A fan that is off pushes nothing.
    const double wind = fanWind(m_fanGear);
    const auto thrust = [&](double v) { return m_fanRunning ? run.value * (wind - v) * std::abs(wind - v) : 0.0; };
    if (run.held)
        return {stretch.position, 0, -thrust(0)};
    const double kg = m_massGrams / 1000.0;
    const double friction = run.second;
    // The acceleration at the speed v: friction against the motion, or at
    // rest against a thrust that overcomes it.
    const auto acceleration = [&](double v) {
        const double push = thrust(v);
        if (v != 0)
            return (push - std::copysign(friction, v)) / kg;
        return std::abs(push) <= friction ? 0.0 : (push - std::copysign(friction, push)) / kg;
    };
    double x = stretch.position;
    double v = stretch.velocity;
    for (double done = 0; done < t;) {
        const double h = std::min(kFanStepSeconds, t - done);
        const double a1 = acceleration(v);
        const double vMid = v + a1 * h / 2;
        // Friction stops the cart: it does not turn it round.
        const double a2 = v != 0 && vMid * v <= 0 ? a1 : acceleration(vMid);
        double next = v + a2 * h;
        if (v != 0 && next * v < 0 && std::abs(thrust(0)) <= friction)
            next = 0;
        x += (v + next) / 2 * h;
        v = next;
        done += h;
    }
    return {x, v, 0};
}

void CartLogger::changeFan(int64_t nowNs, const std::function<void()>& change)
{
    const Motion now = motionAt(nowNs);
    change();
    if (m_stretch.shape && m_stretch.shape->kind == CartRun::Kind::Fan) {
        m_stretch.startNs = nowNs;
        m_stretch.position = now.position;
        m_stretch.velocity = now.velocity;
    }
}

void CartLogger::fire(int64_t nowNs)
{
    // Shell and cart part with the gear's energy between them: their speed
    // apart w from ½ μ w² = E (μ the reduced mass), their momentum kept;
    // the shell flies forward, the cart recoils.
    ++m_launches;
    const Motion now = motionAt(nowNs);
    const double cart = m_massGrams / 1000.0;
    const double shell = kShellGrams / 1000.0;
    const double energy = kGearEnergy[m_launcherGear == 1 ? 0 : 1];
    const double apart = std::sqrt(2 * energy * (cart + shell) / (cart * shell));
    m_launchSpeed = now.velocity + cart / (cart + shell) * apart;
    moveFrom(nowNs, now.position, now.velocity - shell / (cart + shell) * apart, 0);
}

void CartLogger::zero(uint8_t mask, int64_t nowNs)
{
    const Motion now = motionAt(nowNs);
    if (mask & (1 << (kPositionChannel - 1)))
        m_tare.position = now.position;
    if (mask & (1 << (kForceChannel - 1)))
        m_tare.force = forceReading(now);
    if (mask & (1 << (kVelocityChannel - 1)))
        m_tare.velocity = now.velocity;
}

void CartLogger::calibrate(std::span<const uint8_t> payload)
{
    // [channel][the new raw offset, two's complement]: its description
    // reports it, the raw readings stay, so the computer's values move.
    if (payload.size() < 3)
        return;
    const int32_t offset = int16_t(dataLoggerShortFrame::le16(&payload[1]));
    if (payload[0] == kForceChannel)
        m_forceOffsets[m_forceRange] = offset;
    else if (payload[0] == kPositionChannel)
        m_positionOffset = offset;
}

void CartLogger::configure(std::span<const uint8_t> payload)
{
    // [n][n channels][n × (id 16, 0x02, value 16)]
    if (payload.empty())
        return;
    const size_t n = payload[0];
    if (payload.size() < 1 + n + 5 * n)
        return;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* item = &payload[1 + n + 5 * i];
        const uint16_t id = dataLoggerShortFrame::le16(item);
        if (id == kLauncherId && m_setup.launcher)
            m_launcherGear = dataLoggerShortFrame::le16(item + 3);
        if (id == kFanId && m_fan)
            m_fanGear = dataLoggerShortFrame::le16(item + 3);
        for (size_t k = 0; k < std::size(kTrailerIds) && !m_setup.launcher; ++k)
            if (kTrailerIds[k] == id)
                m_trailerSettings[k] = dataLoggerShortFrame::le16(item + 3);
    }
}

CartLogger::Bytes CartLogger::configuration() const
{
    if (m_setup.launcher)
        return cartFrames::attachmentConfiguration({{kLauncherChannel, kLauncherId, m_launcherGear}});
    if (m_fan)
        return cartFrames::attachmentConfiguration({{kFanChannel, kFanId, m_fanGear}});
    std::vector<cartFrames::AttachmentSetting> settings;
    for (size_t k = 0; k < std::size(kTrailerIds); ++k)
        settings.push_back({kTrailerChannel, kTrailerIds[k], m_trailerSettings[k]});
    return cartFrames::attachmentConfiguration(settings);
}

int64_t CartLogger::samplesPerFrame() const
{
    return std::clamp<int64_t>(kFrameSpanNs / m_intervalNs, 1, kMaxSamplesPerFrame);
}

std::optional<int64_t> CartLogger::nextDueNs() const
{
    if (!m_streaming)
        return std::nullopt;
    return m_startNs + (m_nextSample + samplesPerFrame() - 1) * m_intervalNs;
}

CartLogger::Bytes CartLogger::sampleFrame()
{
    const int64_t perFrame = samplesPerFrame();
    std::vector<cartFrames::SampleBlock> blocks = {{kPositionChannel, uint8_t(position().sensorID), {}},
                                                   {kForceChannel, uint8_t(forceRanges()[0].sensorID), {}},
                                                   {kVelocityChannel, kVelocityType, {}}};
    for (int64_t i = m_nextSample; i < m_nextSample + perFrame; ++i) {
        const Motion m = motionAt(m_startNs + i * m_intervalNs);
        blocks[0].samples.push_back(raw(position(), m.position - m_tare.position));
        blocks[1].samples.push_back(raw(forceRanges()[m_forceRange], forceReading(m) - m_tare.force));
        blocks[2].samples.push_back(raw(velocity(), m.velocity - m_tare.velocity));
    }
    if (m_positionUnplugged)
        blocks.erase(blocks.begin());
    Bytes frame = cartFrames::sampleBlocks(blocks, uint32_t(m_nextSample / perFrame));
    if (m_setup.launcher) {
        const double reading = m_launchSpeed > 0 ? kLauncherSpan / m_launchSpeed : 0;
        const Bytes launcher = cartFrames::rawValueLists(
            {{kLauncherChannel, kLauncherId,
              std::vector<int16_t>(size_t(perFrame), int16_t(launcherSensor().rawFor(reading)))}},
            uint32_t(m_nextSample / perFrame));
        frame.insert(frame.end(), launcher.begin(), launcher.end());
    }
    m_nextSample += perFrame;
    return frame;
}

CartLogger::Bytes CartLogger::framesDue(int64_t nowNs)
{
    Bytes out;
    for (int n = 0; n < kMaxFramesPerCall; ++n) {
        const auto due = nextDueNs();
        if (!due || *due > nowNs)
            break;
        followPlug(*due, out);
        const Bytes frame = sampleFrame();
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}
