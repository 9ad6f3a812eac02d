// Measures three pieces of work, each against a yardstick in the same run, and prints the ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "frame/native_path.h"
#include "frame/script_engine.h"
#include "tx03/tx03_settings.h"

namespace {

constexpr char kHost[] = ORVIK_ROOT "/bin/orvik-host";
constexpr char kChip[] = "TMPM369FDFG";

long g_peakKibibytes = 0;

std::string Scratch(const std::string& name) {
    static const QTemporaryDir folder;
    return folder.path().toStdString() + '/' + name;
}

/// Answers the inner path.
std::string WriteScratch(const std::string& name, const std::string& contents) {
    std::ofstream(Scratch(name)) << contents;
    return PathFromNative(Scratch(name).c_str());
}

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("failed: " + what);
}

/// Answers its peak memory in KiB.
long RunProcess(std::vector<std::string> words) {
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execv(arguments[0], arguments.data());
        _exit(1);
    }
    int status = 0;
    rusage usage{};
    Require(wait4(child, &status, 0, &usage) == child && status == 0, words[0]);
    return usage.ru_maxrss;
}

void EmptyApplication(benchmark::State& state) {
    while (state.KeepRunning()) RunProcess({ORVIK_EMPTY_APPLICATION});
}

void Generate(benchmark::State& state) {
    while (state.KeepRunning()) {
        const long peak = RunProcess({kHost, "generate", Scratch("a.zvn"), Scratch("out")});
        g_peakKibibytes = std::max(g_peakKibibytes, peak);
        state.PauseTiming();
        std::filesystem::remove_all(Scratch("out"));
        state.ResumeTiming();
    }
}

void CallFromLua(benchmark::State& state, const std::string& function, const std::string& rest) {
    const std::string script =
        WriteScratch("calls.lua", "local f = " + function + " for i = 1, 100000 do " +
                                      "f('CFG_TX03_ETHER_RXBUFFER'" + rest + ") end");
    CZELKScriptEngine engine;
    engine.Init();
    std::string error;
    while (state.KeepRunning()) Require(engine.Run(script.c_str(), "", error), error);
}

void LoadDescription(benchmark::State& state, int parameters) {
    std::string xml = "<Settings><chips/><Configurations><Category name='Many'>\n";
    for (int number = 0; number < parameters; ++number) {
        xml += "<Parameter symbol='CFG_" + std::to_string(number) +
               "'><SpinBox name='IDC_ED' lower='0' upper='9' pos='1'/></Parameter>\n";
    }
    const std::string file =
        WriteScratch("many.plexa", xml + "</Category></Configurations></Settings>");
    CTX03Settings settings;
    while (state.KeepRunning()) {
        // Each load starts like the first of a process. Otherwise the allocator would keep the
        // small description's pages for the next round, and hand back those of the large one.
        state.PauseTiming();
        settings.Clear();
        malloc_trim(0);
        state.ResumeTiming();
        Require(settings.LoadFile(file.c_str()), file);
    }
    Require(std::ssize(FindChild(&settings, "Many")->children) == parameters, "reading them all");
}

/// Keeps the median time of each benchmark.
class Medians : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatio(const std::string& work, const std::string& yardstick, int goal) const {
        const double ratio = m_times.at(work) / m_times.at(yardstick);
        std::printf("%s: %.2f times %s (goal: at most %d)\n", work.c_str(), ratio,
                    yardstick.c_str(), goal);
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int /*argc*/, char** argv) {
    // Interleaved, so that a busy moment of the machine hits work and yardstick alike.
    std::string options[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.1",
                             "--benchmark_enable_random_interleaving=true"};
    char* arguments[] = {argv[0], options[0].data(), options[1].data(), options[2].data()};
    int count = std::size(arguments);
    benchmark::Initialize(&count, arguments);

    RunProcess({kHost, "new", Scratch("a.zvn"), "--chip", kChip, "--target", "EVAL-369"});
    const HostInfo host{nullptr, kLanguageJapanese, ORVIK_ROOT, ORVIK_ROOT "/config"};
    const ChipIdentity chip{"Example", kChip, kNoTarget};
    ZELKpStartPlugin(&host, &chip, "$(ORVIK_CFG)/plugins/OrvikTlnCpuTX03.xml");
    GetPluginApi()->ApiNewProject(0);

    const auto add = [](const char* name, auto work, auto... parameters) {
        benchmark::RegisterBenchmark(name, work, parameters...)->UseRealTime();
    };
    add("an empty application", EmptyApplication);
    add("orvik-host generate", Generate);
    add("string.len", CallFromLua, "string.len", "");
    add("ZELKGetParamInteger", CallFromLua, "ZELKGetParamInteger", ", 0");
    add("loading 1,000", LoadDescription, 1'000);
    add("loading 10,000 parameters", LoadDescription, 10'000);

    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    medians.PrintRatio("orvik-host generate", "an empty application", 2);
    std::printf("orvik-host generate: %.1f MiB (goal: at most 50)\n",
                static_cast<double>(g_peakKibibytes) / 1024);
    medians.PrintRatio("ZELKGetParamInteger", "string.len", 10);
    medians.PrintRatio("loading 10,000 parameters", "loading 1,000", 13);
    ZELKpFinishPlugin();
}
