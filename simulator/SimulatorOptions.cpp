/*
 * Turns the command line into a SimulatorOptions, or into the message of the first bad option. The
 * argument loop stores independent settings directly in the result, but gathers sensors,
 * waveforms, gate schedules, runs and the seed in locals, because they can come in any order and
 * depend on each other. Once the loop has ended, options are checked against the chosen model,
 * defaults are filled in and makeChannels builds the channels. Curves read from files then replace
 * the waveforms of their channels, so that step has to come last.
 */
#include "SimulatorOptions.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <sstream>

namespace {

// The usage text and the --model error message spell these numbers out by hand, so a change here
// has to be repeated in both.
constexpr uint8_t kModels[] = {0, 41, DropCounterLogger::kModel, CartLogger::kModel}; // models the serial line serves
constexpr size_t kMaxChannels = 4;     // offline records carry channels 1 to 4
constexpr const char* kFilePrefix = "file:"; // a --waveform item that names a curve file

// An empty item in the middle is kept, but one after a trailing comma is not: "30,,7" gives "30",
// "" and "7", while "30,7," gives two items. Empty text gives no items, which callers have to
// check for.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ','))
        items.push_back(item);
    return items;
}

// Succeeds only if the whole text is one number that fits the type: "10ms", " 10" and "+10" fail,
// and so does "-1" for an unsigned type. A failed call can still have changed out ("10ms" leaves
// 10 in it), so callers must not use it then.
template <typename Number>
bool parseNumber(const std::string& text, Number& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Built from the profile table, so the usage text and the --sensors error follow the table when a
// sensor is added. The ids come sorted: "1, 3, 7, ...".
std::string knownSensors()
{
    std::string text;
    for (uint32_t id : simulatedSensorIds())
        text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

} // namespace

// The sensor ids, the default gate and the default drops are inserted from their definitions. The
// other defaults are plain text, such as 30,7,10 for --sensors, and must be kept equal to the
// initial values in parseSimulatorOptions.
std::string simulatorUsage()
{
    return "usage: loggersim [--model 0|41] [--sensors ID,...] [--waveform sine|ramp|noise|cuff|file:PATH,...]\n"
           "                 [--rate MS] [--speed N] [--seed N] [--gate SCHEDULE]... [--withhold-readout]\n"
           "                 [--no-calibration-acks] [--command-log FILE] [--write-orv N FILE]\n"
           "       loggersim --model 14 [--run accel:A|speed:V|pulled:…|impact:…|sine:…|brake:…|push:…|flywheel:…|\n"
           "                 collision:…|throw:…|catch:…|fan:…]... [--mass G] [--force-offset N] [--launcher]\n"
           "                 [--unplug-position FROM,TO] [--command-log FILE]\n"
           "       loggersim --model 10 [--drops SCHEDULE] [--command-log FILE]\n"
           "Opens a pseudo-terminal, prints its device path and answers on it as a logger\n"
           "of the main family, as the drop counter (model 10) or as the dynamics cart (model 14).\n"
           "  --model     model id the logger reports (default 41)\n"
           "  --sensors   sensor ids on channels 1, 2, ... (1 to 4 of: " + knownSensors() + "; default 30,7,10)\n"
           "  --waveform  readings of each channel; a shorter list repeats its last entry (default sine);\n"
           "              cuff: a blood-pressure cuff deflating 180 to 40 mmHg, for sensor 22 at --rate 1;\n"
           "              file:PATH: the curve of a file of 'seconds value' lines at sample index x interval\n"
           "  --gate      edges of the next photogate (sensor 97) of --sensors, in µs since the start:\n"
           "              period:P,B[,F]  blocked for B every P, the first time at F (default P)\n"
           "              edges:T1,T2,... blocked at T1, restored at T2, and so on\n"
           "              give it once per photogate; the last one repeats (default " + std::string(kDefaultGate) + ")\n"
           "  --rate      sampling interval in ms until the computer sets one (default 100)\n"
           "  --speed     the logger's clock runs N times faster than the computer's: a run's samples\n"
           "              and gate edges come N times sooner, each with its counter and reading at the\n"
           "              interval (default 1)\n"
           "  --seed      seed of the noise waveform (default 1)\n"
           "  --withhold-readout  list the stored experiments but never send one's content\n"
           "  --no-calibration-acks  apply calibrations without acknowledging them\n"
           "  --command-log  file that gets one line per command frame received (hex bytes)\n"
           "  --write-orv N FILE  write the frames of stored experiment N (1 or 2) to FILE, one frame\n"
           "              per line as hexadecimal pairs (an offline record file), and exit\n"
           "The drop counter:\n"
           "  --drops     when drops fall while its channel is powered, in µs since each start:\n"
           "              period:P,N[,F]  N drops every P, the first at F (default P)\n"
           "              times:T1,T2,... at these rising times (default " + std::string(DropCounterLogger::kDefaultDrops) + ")\n"
           "The cart:\n"
           "  --run       what the next start at a run rate (5 to 50 ms) does, from the track's start:\n"
           "              accel:A  from rest at A m/s², speed:V  at V m/s,\n"
           "              pulled:force=F,mass=G  pulled from rest by a string with F N on a balanced\n"
           "              track, the cart of G grams (default --mass) moving at F / G,\n"
           "              impact:speed=V,mass=G  at V m/s into a sprung bumper at 0.15 m and back, the\n"
           "                cart of G grams (a half-sine force of 50 ms, its impulse 2 × mass × V),\n"
           "              sine:amplitude=A,frequency=F  on springs about the middle, A m either way at F Hz,\n"
           "              brake:speed=V,decel=D  launched at V m/s and braked at D m/s² to rest,\n"
           "              push:work=N,mass=G  launched from rest with N units of work (0.1 J each),\n"
           "                the cart of G grams (default --mass) coasting on a balanced track,\n"
           "              flywheel:mass=G,inner=R1,outer=R2  turning a body of G grams (default --mass)\n"
           "                whose rim moves with the cart, a disc, or a ring of radii R1 < R2 mm, pulled\n"
           "                from rest by 0.5 N, which the force sensor reads (inner= and outer= together),\n"
           "              collision:cart=N,mass1=G,mass2=G[,restitution=E]  cart N (1 or 2, one process\n"
           "                each) of two carts mounted facing each other: cart 1 of G grams comes in at\n"
           "                0.60 m/s from the start, cart 2 waits at 0.90 m; they collide 1 s after\n"
           "                the start (restitution 0 to 1, default 1),\n"
           "              throw:speed=U,mass=G,shell=S,launch=V  cart 1 of G grams with a shell of S\n"
           "                grams comes in at U m/s and throws the shell on at V m/s 1 s after the start,\n"
           "              catch:mass=G,shell=S,launch=V  cart 2 of G grams waits at 0.90 m, facing cart 1,\n"
           "                and catches that shell 1 s after the start,\n"
           "              fan:k=K,friction=F[,held=1][,launch=V]  the fan on the cart (attachment 306 in\n"
           "                place of the trailer, gears 1-20 forward and 21-40 backward, 5 % a gear) blows\n"
           "                3 m/s × power^0.301 and pushes with K × (wind − cart speed)² N against a\n"
           "                friction of F N; held=1 holds the cart on its force sensor, which reads the\n"
           "                thrust; a free cart with the fan off is launched at V m/s (default 0.5);\n"
           "              give it once per run, the last one repeats (default accel:0.5)\n"
           "  --mass      the cart's mass in grams; its force reads mass × acceleration (default 500)\n"
           "  --launcher  the cart carries the rail launcher (attachment 307 on channel 8, gears 1\n"
           "              and 2, a shell of 21 g) instead of the motor trailer; it reads 20 / the\n"
           "              shell's speed\n"
           "  --force-offset  what the force sensor reads at rest, in N, until a zero calibration\n"
           "              (default 0)\n"
           "  --unplug-position FROM,TO  the position sensor's plug comes loose FROM ms after each\n"
           "              run's start and is back at TO ms (or at the stop): the cart reports channel 1\n"
           "              without a sensor and sends no positions meanwhile\n";
}

// Every id must have a profile, since the lookup result is dereferenced unchecked;
// parseSimulatorOptions refuses other ids beforehand. Waveforms are matched by channel position,
// but gate schedules by photogate: with sensors 97,30,97 and two schedules, channel 1 gets the
// first and channel 3 the second.
std::vector<SimulatedChannel> makeChannels(const std::vector<uint32_t>& sensorIds,
                                           const std::vector<WaveShape>& shapes, uint64_t seed,
                                           const std::vector<GateSchedule>& gates)
{
    // parse returns either a schedule or a message, and std::get throws on the message, so
    // kDefaultGate has to stay a text that parses.
    const GateSchedule defaultGate = std::get<GateSchedule>(GateSchedule::parse(kDefaultGate));
    std::vector<SimulatedChannel> channels;
    size_t gateCount = 0;
    for (size_t i = 0; i < sensorIds.size(); ++i) {
        const SensorProfile& sensor = *findSensorProfile(sensorIds[i]);
        // The test for an empty list must come first, because size() - 1 would wrap around on it.
        // With shapes sine,ramp, channels 2, 3 and 4 are all ramps.
        const WaveShape shape = shapes.empty() ? WaveShape::Sine : shapes[std::min(i, shapes.size() - 1)];
        // Besides naming the channel, this number shifts the sine's phase and feeds the noise, so
        // two channels with the same sensor and shape still read differently.
        const int channel = int(i + 1);
        SimulatedChannel c{channel, sensor,
                           Waveform(shape, sensor.minimum(), sensor.maximum(), sensor.decimal, seed, channel), {}, {}};
        // gateCount advances only here, once per photogate, and the index stops at the last
        // schedule: three photogates with two schedules use entries 0, 1 and 1.
        if (isPhotogate(sensor))
            c.gate = gates.empty() ? defaultGate : gates[std::min(gateCount++, gates.size() - 1)];
        channels.push_back(std::move(c));
    }
    return channels;
}

// --help does not end the parse: a bad option before or after it still returns a message instead
// of the options. Repeating an option that takes a single value or a list replaces the earlier
// one, while --gate and --run add an entry each time.
std::variant<SimulatorOptions, std::string> parseSimulatorOptions(const std::vector<std::string>& args)
{
    SimulatorOptions options;
    std::vector<uint32_t> sensors = {30, 7, 10};
    std::vector<WaveShape> shapes = {WaveShape::Sine};
    // Stays empty unless --waveform is given. From then on it has the same length as shapes, so
    // one index serves both.
    std::vector<std::shared_ptr<const WaveformFile>> files; // beside shapes; null for a shape
    uint64_t seed = 1;
    std::vector<GateSchedule> gates;
    std::vector<CartRun> runs;
    // These three names are judged after the loop, because --model may follow the options it
    // allows: "--mass 300 --model 14" is valid.
    std::string familyOption; // the first option of the main family only
    std::string cartOption;   // the first option of the cart only
    std::string counterOption; // the first option of the drop counter only
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Anything not named in this chain counts as a main family option, so a new cart or drop
        // counter option must be added here or its own model will refuse it. An unknown name also
        // lands in familyOption, but the loop returns its message before that matters.
        if (name == "--run" || name == "--mass" || name == "--force-offset" || name == "--launcher"
            || name == "--unplug-position")
            cartOption = cartOption.empty() ? name : cartOption;
        else if (name == "--drops")
            counterOption = counterOption.empty() ? name : counterOption;
        else if (name != "--model" && name != "--command-log" && name != "--help" && name != "-h")
            familyOption = familyOption.empty() ? name : familyOption;
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--withhold-readout") {
            options.setup.withholdReadOut = true;
            continue;
        }
        if (name == "--launcher") {
            options.cart.launcher = true;
            continue;
        }
        if (name == "--no-calibration-acks") {
            options.setup.acknowledgeCalibrations = false;
            continue;
        }
        if (name == "--write-orv") {
            // Two arguments must follow: with --write-orv at index 0, args needs at least 3
            // entries.
            if (i + 2 >= args.size())
                return "--write-orv needs an experiment number and a file";
            const std::string& number = args[++i];
            // 0 has to be refused, because in SimulatorOptions it means that no record file is
            // written.
            if (!parseNumber(number, options.writeOrvExperiment) || options.writeOrvExperiment < 1
                || options.writeOrvExperiment > MainFamilyLogger::kStoredExperiments)
                return "--write-orv: '" + number + "' is not a stored experiment (1 to " +
                       std::to_string(MainFamilyLogger::kStoredExperiments) + ")";
            options.writeOrvFile = args[++i];
            continue;
        }
        // A name accepted here needs its own branch below, since the final branch takes whatever
        // is left as --seed.
        if (name != "--model" && name != "--sensors" && name != "--waveform" && name != "--rate" && name != "--speed"
            && name != "--seed"
            && name != "--gate" && name != "--command-log" && name != "--run" && name != "--mass"
            && name != "--force-offset" && name != "--unplug-position" && name != "--drops")
            return "unknown option '" + name + "'";
        // The next argument is taken as the value even if it looks like an option: "--mass
        // --launcher" fails because "--launcher" is not a number, whereas --command-log would
        // accept it as a file name.
        if (i + 1 == args.size())
            return name + " needs a value";
        const std::string& value = args[++i];
        if (name == "--model") {
            unsigned model = 0;
            // The lookup is done on the wide number, before the cast to 8 bits: 297 is refused
            // here, but cast first it would become 41.
            if (!parseNumber(value, model) || std::find(std::begin(kModels), std::end(kModels), model) == std::end(kModels))
                return "--model: '" + value + "' is not a model the serial line serves (0, 41, 10 or 14)";
            options.setup.model = uint8_t(model);
        } else if (name == "--sensors") {
            // Drops the default list, or that of an earlier --sensors. The same id may occur more
            // than once, and each occurrence gets its own channel.
            sensors.clear();
            for (const std::string& item : splitList(value)) {
                uint32_t id = 0;
                if (!parseNumber(item, id) || !findSensorProfile(id))
                    return "--sensors: '" + item + "' is not a simulated sensor id (" + knownSensors() + ")";
                sensors.push_back(id);
            }
            // The list is empty only when the value itself is empty; "," yields one empty item,
            // which has already failed as a number.
            if (sensors.empty() || sensors.size() > kMaxChannels)
                return "--sensors: give 1 to 4 sensor ids";
        } else if (name == "--waveform") {
            // Both lists are cleared together and each item below adds one entry to both, which
            // keeps their indexes in step.
            shapes.clear();
            files.clear();
            for (const std::string& item : splitList(value)) {
                // Searching backwards from position 0 can only match at the start, so this tests
                // for the prefix. The list is split at commas first, so a path cannot contain one.
                if (item.rfind(kFilePrefix, 0) == 0) {
                    auto curve = WaveformFile::load(item.substr(std::char_traits<char>::length(kFilePrefix)));
                    if (const auto* message = std::get_if<std::string>(&curve))
                        return "--waveform: " + *message;
                    // Held by shared pointer because a repeated last entry gives one curve to
                    // several channels.
                    files.push_back(std::make_shared<const WaveformFile>(std::move(std::get<WaveformFile>(curve))));
                    shapes.push_back(WaveShape::Sine); // replaced by the file below
                    continue;
                }
                const auto shape = Waveform::shapeNamed(item);
                if (!shape)
                    return "--waveform: '" + item + "' is not one of sine, ramp, noise, cuff, file:PATH";
                shapes.push_back(*shape);
                files.push_back(nullptr);
            }
            if (shapes.empty())
                return "--waveform: give at least one waveform";
        } else if (name == "--rate") {
            double ms = 0;
            // The logger itself decides which intervals exist. The text is read as a double, so
            // fractions of a millisecond reach that test too.
            if (!parseNumber(value, ms) || !MainFamilyLogger::rateCode(ms))
                return "--rate: '" + value + "' ms is not a sampling interval of the logger";
            options.setup.intervalMs = ms;
        } else if (name == "--speed") {
            if (!parseNumber(value, options.setup.speed) || options.setup.speed < 1 || options.setup.speed > 100)
                return "--speed: '" + value + "' is not a whole number from 1 to 100";
        } else if (name == "--gate") {
            auto schedule = GateSchedule::parse(value);
            if (const auto* message = std::get_if<std::string>(&schedule))
                return "--gate: " + *message;
            // The order of the --gate options is kept, as makeChannels hands them out to the
            // photogates in that order.
            gates.push_back(std::move(std::get<GateSchedule>(schedule)));
        } else if (name == "--drops") {
            auto drops = DropSchedule::parse(value);
            if (const auto* message = std::get_if<std::string>(&drops))
                return "--drops: " + *message;
            options.drops = std::move(std::get<DropSchedule>(drops));
        } else if (name == "--command-log") {
            options.commandLog = value;
        } else if (name == "--run") {
            auto run = CartRun::parse(value);
            if (const auto* message = std::get_if<std::string>(&run))
                return "--run: " + *message;
            runs.push_back(std::get<CartRun>(run));
        } else if (name == "--mass") {
            double grams = 0;
            // Written as a negated range because from_chars accepts "nan": every comparison with
            // it is false, so the negation refuses it, while "grams <= 0 || grams > 100000" would
            // let it through.
            if (!parseNumber(value, grams) || !(grams > 0 && grams <= 100000))
                return "--mass: '" + value + "' is not a mass in grams (above 0, up to 100000)";
            options.cart.massGrams = grams;
        } else if (name == "--force-offset") {
            double newtons = 0;
            // Both limits are allowed, and the negated form refuses "nan" as for --mass.
            if (!parseNumber(value, newtons) || !(newtons >= -10 && newtons <= 10))
                return "--force-offset: '" + value + "' is not a force in N (from -10 to 10)";
            options.cart.forceOffset = newtons;
        } else if (name == "--unplug-position") {
            const std::vector<std::string> times = splitList(value);
            CartSetup::Gap gap;
            // The gap must have a length: "200,500" passes, but "500,500" and "500,200" do not.
            // The item count is tested first, so times[0] and times[1] exist when they are read.
            if (times.size() != 2 || !parseNumber(times[0], gap.fromMs) || !parseNumber(times[1], gap.toMs)
                || gap.fromMs < 0 || gap.toMs <= gap.fromMs)
                return "--unplug-position: '" + value + "' is not FROM,TO in ms with FROM below TO";
            options.cart.positionUnplugged = gap;
        } else if (!parseNumber(value, seed)) {
            // --seed is the one accepted name without a branch of its own. The condition has
            // already stored the number in seed, which is unsigned, so "-1" ends here.
            return "--seed: '" + value + "' is not a whole number";
        }
    }
    // The model is final only now that all arguments have been read.
    const bool cart = options.setup.model == CartLogger::kModel;
    const bool counter = options.setup.model == DropCounterLogger::kModel;
    if (cart && !familyOption.empty())
        return familyOption + " is not an option of the cart (--model 14)";
    if (counter && !familyOption.empty())
        return familyOption + " is not an option of the drop counter (--model 10)";
    // This also catches a cart option given with --model 10, just as the next check catches
    // --drops with --model 14.
    if (!cart && !cartOption.empty())
        return cartOption + " is an option of the cart: give --model 14";
    if (!counter && !counterOption.empty())
        return counterOption + " is an option of the drop counter: give --model 10";
    // For other models drops stays empty. As with the default gate, the default text has to parse
    // or std::get throws.
    if (counter && !options.drops)
        options.drops = std::get<DropSchedule>(DropSchedule::parse(DropCounterLogger::kDefaultDrops));
    // Without any --run, the runs that CartSetup starts with are left in place.
    if (!runs.empty())
        options.cart.runs = std::move(runs);
    // Counted after the loop because --gate may come before --sensors. Each id was checked against
    // the table when it was read, so the lookup cannot return null.
    const auto photogates = size_t(std::count_if(sensors.begin(), sensors.end(), [](uint32_t id) {
        return isPhotogate(*findSensorProfile(id));
    }));
    // Fewer schedules than photogates are fine, since the last one repeats, but a surplus one
    // would never be used. A --gate with the default sensors fails here too, as none of them is a
    // photogate.
    if (gates.size() > photogates)
        return "--gate: " + std::to_string(gates.size()) + " schedules for " + std::to_string(photogates) +
               " photogates (sensor 97) in --sensors";
    // Runs for every model; the cart and the drop counter get channels from the default sensors,
    // since --sensors is refused for them.
    options.setup.channels = makeChannels(sensors, shapes, seed, gates);
    // Channels whose waveform is a file (a shorter list repeats its last entry).
    for (size_t i = 0; i < options.setup.channels.size() && !files.empty(); ++i) {
        SimulatedChannel& c = options.setup.channels[i];
        // A null entry leaves the channel's built-in shape alone. With "file:a.txt,ramp" and three
        // channels, channel 1 plays the file, and channels 2 and 3 both meet the null entry and
        // stay ramps.
        if (const auto& file = files[std::min(i, files.size() - 1)]; file && !c.isGate())
            c.waveform = Waveform(file, c.sensor.decimal);
    }
    return options;
}
