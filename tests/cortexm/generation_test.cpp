#include <gmock/gmock.h>

#include <array>

#include "platform/files.h"
#include "support/recording_host.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

struct Generation : testing::Test {
    /// Starts a project whose description has only these lists. A script is "name", "source".
    void Describe(const std::vector<std::pair<std::string, std::string>>& scripts,
                  const std::string& moreLists = "", const std::string& chipLists = "") {
        std::string files;
        for (const auto& [name, source] : scripts) {
            host.folder.Write("config/plugins/" + name, source);
            files += "<file>" + name + "</file>";
        }
        host.folder.Write("config/Tellan/chips/TMPM330.plexa",
                          "<Settings><chips><chip name='TMPM330FDFG'>" + chipLists +
                              "</chip></chips><Configurations/><SourceGeneration><ScriptFiles>" +
                              files + "</ScriptFiles>" + moreLists +
                              "</SourceGeneration></Settings>");
        host.New("TMPM330FDFG");
    }

    RecordingHost host;
};

TEST_F(Generation, RunsTheListsOfWhatIsInUseInTheirOrder) {
    host.Edit("TMPM366.plexa", "<target name", R"(<CopyFiles><file>$(ORVIK_CFG)\plugins\project.xsl
        </file></CopyFiles><target name)");
    host.Start("TMPM369FDFG", "EVAL-369");
    const std::string project = host.folder.Write("a.zvn", R"(<OrvikProject><CPU><Core/>
        <SIO enable="1"/><SIO enable="1"/><Ethernet enable="1"/><Ethernet enable="1"/>
        </CPU></OrvikProject>)");
    host.api->ApiOpenProject(project.c_str());
    EXPECT_EQ(host.Generate(),
              (Strings{"cpu_cfg.h :成功", "exception_cfg.c :成功", "clock_cfg.h :成功",
                       "orvik_cpu.h :成功", "systick_cfg.c :成功", "project.xsl :成功",
                       "board.h :成功", "sio_cfg.c :成功", "ether_cfg.c :成功"}));

    host.Open("TMPM369FDFG", "<Core><CFG_SYSTICK_USE>0</CFG_SYSTICK_USE></Core><SIO/><Ethernet/>");
    EXPECT_EQ(host.Generate(),
              (Strings{"cpu_cfg.h :成功", "exception_cfg.c :成功", "clock_cfg.h :成功",
                       "orvik_cpu.h :成功", "project.xsl :成功"}));
}

TEST_F(Generation, TheScriptsOfOneListShareAStateWithBitAndLfs) {
    host.folder.Write("config/plugins/next.lua", "assert(shared == nil)");
    Describe({{"Makefile", "shared = ZELKGetOutputFile()"}, {"sub/a.c.lua", R"(
        local file = io.open(ZELKGetOutputFile(), "w")
        file:write(shared, " ", bit.bits, " ", bit.cast(2^32 + 5), " ", bit.arshift(-8, 1), " ",
                   lfs.attributes(".", "mode"))
        file:close())"}},
             "", "<ScriptFiles><file>next.lua</file></ScriptFiles>");
    EXPECT_EQ(host.Generate(), (Strings{"Makefile :成功", "a.c :成功", "next :成功"}));
    EXPECT_EQ(host.folder.Read("out/a.c"), host.folder.Path("out/Makefile") + " 32 5 -4 directory");
}

TEST_F(Generation, AFailingScriptGivesTwoLinesAndTheNextOneRuns) {
    const std::pair<std::string, std::string> cases[] = {
        {"error('壊れた')", "a.lua:1: 壊れた"},
        {"x =", "a.lua:1: unexpected symbol near '<eof>'"},
        {"error({})", "(error object is a table value)"},
        {"local function f() return 1 + f() end f()", "stack overflow"},
        {"local function f() string.gsub('a', 'a', f) end f()", "C stack overflow"},
        {"ZELKGetOutputFile(1)", "ZELKGetOutputFile expects no arguments"},
        {"ZELKGetParamInteger('CFG_CPUID')", "ZELKGetParamInteger expects a name and an index"},
        {"ZELKGetParamInteger('CFG_CPUID', '0')", "expects a name and an index"},
        {"ZELKGetParamString(1, 0)", "ZELKGetParamString expects a name and an index"},
        {"ZELKGetParamString('A', 0, 0)", "expects a name and an index"},
        {"ZELKGetParamString('THROW', 0)", "ZELKGetParamString: thrown by the host"},
    };
    host.onMessage = [](unsigned message, WPARAM, LPARAM data) -> std::optional<LRESULT> {
        if (message == WM_ZELK_GET_PARAM && reinterpret_cast<ParamRequest*>(data)->name[0] == 'T') {
            throw std::runtime_error("thrown by the host");
        }
        return std::nullopt;
    };
    for (const auto& [source, error] : cases) {
        Describe({{"a.lua", source}, {"b.lua", ""}});
        EXPECT_THAT(
            host.Generate(),
            ElementsAre("a :失敗", AllOf(testing::StartsWith("3 \t"), EndsWith(error)), "b :成功"));
    }
}

TEST_F(Generation, MissingFilesAreNamedAndNoEntryLeadsOutOfTheFolder) {
    Describe({{"../../up.lua", "io.open(ZELKGetOutputFile(), 'w'):close()"}},
             R"(<ScriptFiles><file>none.lua</file></ScriptFiles><CopyFiles><file>/no\file.h</file>
                <file>$(ORVIK_CFG)/../up.lua</file></CopyFiles>)");
    EXPECT_THAT(host.Generate(),
                ElementsAre("up :成功", "none :失敗",
                            HasSubstr("cannot open " + host.folder.Path("config/plugins/none.lua")),
                            "file.h :失敗", "3 \t/no/file.h", "up.lua :成功"));
    EXPECT_EQ(host.folder.List("out"), (Strings{"up", "up.lua"}));
}

TEST_F(Generation, AnEntryStaysRelativeToItsFolderWhenItBeginsWithASlash) {
    host.Edit("catalogue.xml", "\"TMPM330.plexa", "\"/TMPM330.plexa");
    Describe({{"/sub/a.lua", ""}, {"/b.lua", ""}});
    EXPECT_EQ(host.Generate(), (Strings{"a :成功", "b :成功"}));

    host.Edit("catalogue.xml", "\"templates/", "\"/templates/");
    host.Start("TMPM369FDFG", "EVAL-369");
    std::array<char, 4096> path{};
    host.Command(ZELK_CMD_GET_INIT_PROJECT, path.size(), path.data());
    EXPECT_TRUE(IsSameFile(path.data(), host.folder.Path("config/plugins/templates/EVAL-369.zvn")));
}

TEST_F(Generation, TheExampleScriptsLetNoTypedTextBecomeOtherC) {
    for (const std::string handler : {"1abc", "a(); b", "int", "_Bool", "a\u3000b"}) {
        host.Open("TMPM330FDFG", "<Core><Exception hdr='" + handler + "'/></Core>");
        EXPECT_THAT(host.Generate(), Contains(EndsWith('"' + handler + "\" is no C identifier")));
        EXPECT_EQ(host.folder.Read("out/exception_cfg.c"), "<no file>");
    }

    host.Open("TMPM330FDFG", R"(<SIO enable="1"><CFG_TX03_UARTID>a"b\</CFG_TX03_UARTID></SIO>)");
    host.Generate();
    EXPECT_THAT(host.folder.Read("out/sio_cfg.c"), HasSubstr(R"(
        .device_id = "a\042b\134",
        .tx_semaphore = "ID_SIO0_TX_SEM",
        .rx_semaphore = "ID_SIO0_RX_SEM",
)"));
}

TEST_F(Generation, TheSioScriptNamesTheChannelThatLacksASemaphore) {
    host.Edit("TMPM330.plexa", R"("rx" CFG_SEMID="ID_SIO1)", R"("other" CFG_SEMID="ID_SIO1)");
    host.Open("TMPM330FDFG", "<SIO enable='1'/><SIO enable='1'/>");
    EXPECT_THAT(host.Generate().back(), HasSubstr("SIO1 has no semaphore \"rx\""));
}

TEST_F(Generation, AScriptNeverGetsAnEarlierOrAnUnendedAnswer) {
    host.onMessage = [](unsigned message, WPARAM, LPARAM data) -> std::optional<LRESULT> {
        const auto* request = reinterpret_cast<ParamRequest*>(data);
        if (message != WM_ZELK_GET_PARAM || request->name[0] != '_') return std::nullopt;
        std::memset(request->value, 'x', request->index);
        return 1;
    };
    Describe({{"a.lua", R"(
        assert(ZELKGetParamString("_", 254) == string.rep("x", 254))
        assert(ZELKGetParamString("_", 256) == string.rep("x", 255))
        assert(ZELKGetParamString("_", 0) == "")
        assert(ZELKGetParamString("UNKNOWN", 0) == nil and ZELKGetParamInteger("UNKNOWN", 0) == 0)
        assert(ZELKGetParamString(nil, 0) == nil and ZELKGetParamInteger(nil, 0) == 0)
        assert(ZELKGetParamInteger("CFG_EXCEPTION_INTNO", 1) == 3)
        assert(ZELKGetParamInteger("CFG_EXCEPTION_INTNO", 2^32 + 1) == 0))"}});
    EXPECT_EQ(host.Generate(), Strings{"a :成功"});
}

}  // namespace
