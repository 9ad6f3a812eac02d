/*
 * Tests three XML readers, CQRXXmlReader, CZELKpPluginFileCpu and LoadChipCatalogue, on one
 * scratch file. The fixture rewrites that file for a case and hands its path to one or more
 * readers, while the error text and a message box recorder show how a failure is reported. The
 * cases cover error positions, the nesting limit and which elements the last two readers pick up.
 */
#include <gmock/gmock.h>

#include "frame/chip_catalogue.h"
#include "frame/plugin_file.h"
#include "frame/xml_file.h"
#include "support/scratch_folder.h"

using testing::EndsWith;

namespace {

struct XmlFiles : testing::Test {
    const char* Write(const std::string& contents) {
        folder.Write("file.xml", contents);
        return path.c_str();
    }

    ScratchFolder folder;
    MessageBoxRecorder boxes;
    const std::string path = folder.InnerPath("file.xml");
    // The readers are given the path from InnerPath, but their messages name the file as
    // folder.Path writes it.
    const std::string errorStart = "XMLException Error at file \"" + folder.Path("file.xml") + '"';
    std::string error;
    CZELKpPluginFileCpu description;
    ChipCatalogue catalogue;
};

TEST_F(XmlFiles, TheTreeReaderShowsItsErrorWithFileAndLine) {
    EXPECT_FALSE(CQRXXmlReader(path.c_str()).Read(error));
    EXPECT_EQ(error, errorStart + ", line 0\n  Message: cannot open file");
    EXPECT_FALSE(CQRXXmlReader(Write("<a>\n<b>\n<c d=>")).Read(error));
    EXPECT_EQ(error, errorStart + ", line 3\n  Message: expected ' or \"");
    // Both failures also put up a box, which the other two readers do not do.
    EXPECT_THAT(boxes.texts, testing::ElementsAre(testing::_, error));
}

TEST_F(XmlFiles, TheOtherReadersNameTheColumnAndKeepWhatTheyHad) {
    EXPECT_FALSE(description.Load(path.c_str(), error));
    EXPECT_EQ(error, errorStart + ", line 0, column 0\n   Message: Failed to open file");

    ASSERT_TRUE(LoadChipCatalogue(error, Write("<a><chip/></a>"), catalogue));
    EXPECT_FALSE(LoadChipCatalogue(error, Write("<a>\n<b>\n    </c></a>"), catalogue));
    // The end tag follows four blanks, hence column 5.
    EXPECT_EQ(error, errorStart + ", line 3, column 5\n   Message: Error reading end tag.");
    // The single chip of the earlier load survives the failed one.
    EXPECT_EQ(catalogue.chips.size(), 1);
    EXPECT_THAT(boxes.texts, testing::IsEmpty());
}

TEST_F(XmlFiles, EveryReaderTakes256LevelsAndRefusesMore) {
    // None of this may add to the depth: start tags inside a comment and CDATA, and 600 siblings
    // that are closed again.
    const std::string decoys = "<!-- <a><a> --><![CDATA[<a><a>]]>" + Repeated("<b/><b></b>", 300);
    for (const int depth : {256, 257, 100'000}) {
        SCOPED_TRACE(depth);
        // The root is level one, so depth - 1 nested elements reach the wanted depth. The
        // attribute value holds a tag end and the comment an end tag; neither may lower the count.
        Write("<r>" + decoys + Repeated("<a x='/>'><!-- </a> -->", depth - 1) +
              Repeated("</a>", depth - 1) + "</r>");
        EXPECT_EQ(CQRXXmlReader(path.c_str()).Read(error), depth == 256);
        EXPECT_EQ(description.Load(path.c_str(), error), depth == 256);
        EXPECT_EQ(LoadChipCatalogue(error, path.c_str(), catalogue), depth == 256);
    }
    EXPECT_THAT(error, EndsWith("nested more than 256 levels deep"));
}

TEST_F(XmlFiles, NestingCannotHideBehindMarkupThatTheParsersEndDifferently) {
    // Depending on where a parser ends the opening construct, the 200000 start tags after it are
    // plain text or real levels.
    for (const char* start : {"<?x >", "<!DOCTYPE a [ >", "<r><1 b=\"><r>", "<r\"><r>"}) {
        Write(start + Repeated("<a>", 200'000));
        EXPECT_FALSE(CQRXXmlReader(path.c_str()).Read(error)) << start;
        EXPECT_FALSE(LoadChipCatalogue(error, path.c_str(), catalogue)) << start;
    }
}

TEST_F(XmlFiles, NestingCannotHideInWhatTinyXmlMakesOfMalformedText) {
    const std::string utf8 = R"(<?xml version="1.0" encoding="utf-8"?>)";
    // In the first case each level looks closed, but a character reference that runs on to its
    // semicolon swallows the end tag, so every repeat leaves one more element open. Read as UTF-8,
    // the byte E0 opens a three-byte character and can take the first two characters of the end
    // tag with it.
    const std::pair<std::string, std::string> cases[] = {
        {"<r>", "<a>&#x</a>x41;"},
        {"<r>", "<a>&#</a>#65;"},
        {utf8 + "<r>", "<a>\xE0</a>"},
        {"\uFEFF<r>", "<a>\xE0</a>"},
        {"<?xml encoding='Shift_JIS'?>" + utf8 + "<r>", "\xE0<a>"},
        {utf8 + "<r>\xE0<!-- ", "<a>"},
        {R"(<?xml version="><!--"?>)", "<a>"},
        {"<r>", "<a x=\f\"/>\">"},
        {utf8 + "<r>", "<a x=\uFEFF\"/>\">"},
    };
    for (const auto& [start, level] : cases) {
        EXPECT_FALSE(LoadChipCatalogue(error, Write(start + Repeated(level, 200'000)), catalogue));
        EXPECT_THAT(error, EndsWith("nested more than 256 levels deep")) << start << level;
    }

    // Read as UTF-8, each of these characters would swallow its end tag.
    Write("<?xml version='1.0' encoding='Shift_JIS'?><r>" + Repeated("<chip>\xE0\x40</chip>", 300) +
          "</r>");
    EXPECT_TRUE(LoadChipCatalogue(error, path.c_str(), catalogue)) << error;
    EXPECT_EQ(catalogue.chips.size(), 300);
}

// Later children replace earlier ones: the second ChipFile wins, and the empty StyleSheet clears
// the value e. The ChipFile inside Deeper is no child of the root and is ignored, and the root's
// own name does not matter.
TEST_F(XmlFiles, TheDescriptionTakesTheLastOfTheRootsOwnChildren) {
    ASSERT_TRUE(description.Load(Write(R"(<!-- first --><Any class="CPU">
        <ChipFile>first</ChipFile> <ChipFile>/chips//all.xml</ChipFile>
        <Deeper><ChipFile>deeper</ChipFile></Deeper>
        <DllFile>a</DllFile> <PlexaFile>b</PlexaFile> <CompilerDir>c</CompilerDir>
        <KernelPlugin>d</KernelPlugin> <StyleSheet>e</StyleSheet> <StyleSheet/></Any>)"),
                                 error));
    EXPECT_EQ((Strings{description.className, description.chipFile, description.dllFile,
                       description.plexaFile, description.compilerDir, description.kernelPlugin,
                       description.styleSheet}),
              (Strings{"CPU", R"(Z:\chips\all.xml)", "a", "b", "c", "d", ""}));
}

// Once the first chip has been seen, a sibling counts whatever its name, so before is skipped and
// other becomes chip B; targets follow the same rule from the first target on. Of the two chips
// named A, FindChip gives the first. The description of B starts with an element instead of text
// and stays empty.
TEST_F(XmlFiles, TheCatalogueTakesEveryElementFromTheFirstChipOn) {
    ASSERT_TRUE(LoadChipCatalogue(error, Write(R"(<r vendor="V" family="F" core="C">
        <before name="skipped"/>
        <chip name="A" plexa_file="a&amp;.plexa"><description>text</description>
          <targets><x name="skipped"/><target name="T" init-project="t"/><y name="U"/></targets>
        </chip>
        <other name="B"><description><b/>text</description></other>
        <chip name="A" plexa_file="second"/></r>)"),
                                  catalogue));
    ASSERT_EQ(catalogue.chips.size(), 3);
    const CatalogueChip& first = *catalogue.FindChip("A");
    EXPECT_EQ((Strings{first.plexaFile, first.description, first.owner->core, catalogue.vendor,
                       first.FindTarget("T")->initProject, first.targets.at(1).name,
                       catalogue.FindChip("B")->description}),
              (Strings{"a&.plexa", "text", "C", "V", "t", "U", ""}));
    EXPECT_EQ(catalogue.FindChip("a"), catalogue.chips.end());
}

}  // namespace
