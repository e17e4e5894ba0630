// The IDTF-to-U3D conversion: the real converter (installed by scripts/install-deps) on a small scene, its failures,
// and the judging of a converter's result with stand-in programs that fail in the ways a converter can.
#include "common/tempdir.h"
#include "platform/os/folders.h"
#include "platform/os/u3dconverter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

using namespace qv::os;
namespace fs = std::filesystem;
using qvtest::TempDir;

namespace {

// One model node holding a one-triangle mesh, one view and one light.
const char* const kTriangleScene = R"(FILE_FORMAT "IDTF"
FORMAT_VERSION 100

NODE "VIEW" {
	NODE_NAME "DefaultView"
	PARENT_LIST {
		PARENT_COUNT 1
		PARENT 0 {
			PARENT_NAME "<NULL>"
			PARENT_TM {
				1.000000 0.000000 0.000000 0.000000
				0.000000 1.000000 0.000000 0.000000
				0.000000 0.000000 1.000000 0.000000
				0.000000 0.000000 5000.000000 1.000000
			}
		}
	}
	RESOURCE_NAME "SceneViewResource"
	VIEW_DATA {
		VIEW_TYPE "PERSPECTIVE"
		VIEW_PROJECTION 35
	}
}
NODE "MODEL" {
	NODE_NAME "Driehoek"
	PARENT_LIST {
		PARENT_COUNT 1
		PARENT 0 {
			PARENT_NAME "<NULL>"
			PARENT_TM {
				1.000000 0.000000 0.000000 0.000000
				0.000000 1.000000 0.000000 0.000000
				0.000000 0.000000 1.000000 0.000000
				0.000000 0.000000 0.000000 1.000000
			}
		}
	}
	RESOURCE_NAME "Driehoek"
	MODEL_VISIBILITY "BOTH"
}
NODE "LIGHT" {
	NODE_NAME "Omni01"
	PARENT_LIST {
		PARENT_COUNT 1
		PARENT 0 {
			PARENT_NAME "<NULL>"
			PARENT_TM {
				1.000000 0.000000 0.000000 0.000000
				0.000000 1.000000 0.000000 0.000000
				0.000000 0.000000 1.000000 0.000000
				100.000000 100.000000 100.000000 1.000000
			}
		}
	}
	RESOURCE_NAME "DefaultPointLight"
}
RESOURCE_LIST "VIEW" {
	RESOURCE_COUNT 1
	RESOURCE 0 {
		RESOURCE_NAME "SceneViewResource"
		VIEW_PASS_COUNT 1
		VIEW_ROOT_NODE_LIST {
			ROOT_NODE 0 {
				ROOT_NODE_NAME "<NULL>"
			}
		}
	}
}
RESOURCE_LIST "LIGHT" {
	RESOURCE_COUNT 1
	RESOURCE 0 {
		RESOURCE_NAME "DefaultPointLight"
		LIGHT_TYPE "POINT"
		LIGHT_COLOR 1.000000 1.000000 1.000000
		LIGHT_ATTENUATION 1.000000 0.000000 0.000000
		LIGHT_INTENSITY 1.000000
	}
}
RESOURCE_LIST "MODEL" {
	RESOURCE_COUNT 1
	RESOURCE 0 {
		RESOURCE_NAME "Driehoek"
		MODEL_TYPE "MESH"
		MESH {
			FACE_COUNT 1
			MODEL_POSITION_COUNT 3
			MODEL_NORMAL_COUNT 1
			MODEL_DIFFUSE_COLOR_COUNT 0
			MODEL_SPECULAR_COLOR_COUNT 0
			MODEL_TEXTURE_COORD_COUNT 0
			MODEL_BONE_COUNT 0
			MODEL_SHADING_COUNT 1
			MODEL_SHADING_DESCRIPTION_LIST {
				SHADING_DESCRIPTION 0 {
					TEXTURE_LAYER_COUNT 0
					SHADER_ID 0
				}
			}
			MESH_FACE_POSITION_LIST {
				0 1 2
			}
			MESH_FACE_NORMAL_LIST {
				0 0 0
			}
			MESH_FACE_SHADING_LIST {
				0
			}
			MODEL_POSITION_LIST {
				0.000000 0.000000 0.000000
				1000.000000 0.000000 0.000000
				0.000000 1000.000000 0.000000
			}
			MODEL_NORMAL_LIST {
				0.000000 0.000000 1.000000
			}
		}
	}
}
)";

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint64_t le(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// The converter that install-deps built, wherever the program finds it.
std::vector<std::string> realConverterFolders() {
    const std::vector<std::string> folders = U3dConverterFolders();
    EXPECT_FALSE(FindU3dConverter(folders).empty())
        << "idtfconverter not found; scripts/install-deps builds and installs it";
    return folders;
}

// A stand-in converter: a shell script named idtfconverter in `folder`. It gets the converter's arguments; "$6" is
// the file it is to write.
void writeStandIn(const fs::path& folder, const std::string& body) {
    fs::create_directories(folder);
    const fs::path p = folder / kU3dConverterName;
    writeFile(p, "#!/bin/sh\n" + body + "\n");
    fs::permissions(p, fs::perms::owner_all);
}

// The 32 bytes of a U3D file header block claiming the file size `size`.
std::string headerBlock(std::uint64_t size) {
    std::string h(32, '\0');
    const std::uint64_t fields[][3] = {{0, 0x00443355u, 4}, {4, 24, 4}, {20, 36, 4}, {24, size, 8}};
    for (const auto& f : fields)
        for (std::uint64_t i = 0; i < f[2]; ++i)
            h[f[0] + i] = static_cast<char>((f[1] >> (8 * i)) & 0xFF);
    return h;
}

} // namespace

// The real converter on a tiny scene, in a plain folder, a folder with a blank and "é", and a 250-character path.
TEST(U3dConverter, ConvertsATriangleSceneIntoAU3dFile) {
    TempDir dir("qv_u3d");
    const std::string deep =
        "lange map " + std::string(250 - dir.path().string().size() - std::string("/lange map /x.idtf").size(), 'd');
    const std::vector<std::string> subfolders = {"plain", "Project map é", deep};
    const std::vector<std::string> folders = realConverterFolders();
    for (const std::string& sub : subfolders) {
        SCOPED_TRACE(sub);
        const fs::path folder = dir.path() / sub;
        fs::create_directories(folder);
        const fs::path idtf = folder / "x.idtf";
        const fs::path u3d = folder / "x.u3d";
        writeFile(idtf, kTriangleScene);
        if (sub == deep) {
            EXPECT_EQ(idtf.string().size(), 250u);
        }

        const U3dConversion r = ConvertIdtfToU3d(idtf.string(), u3d.string(), folders);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_TRUE(r.message.empty());
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.searched, folders);
        ASSERT_FALSE(r.lastLines.empty());
        EXPECT_EQ(r.lastLines.back(), "Exit code = 0");

        const std::string bytes = readFile(u3d);
        ASSERT_GE(bytes.size(), 32u);
        EXPECT_EQ(le(bytes, 0, 4), 0x00443355u); // file header block
        EXPECT_EQ(le(bytes, 24, 8), bytes.size());
        EXPECT_TRUE(IsCompleteU3dFile(u3d.string()));
        // Only the scene and its U3D file: no partial file is left beside them.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 2);
    }
}

// A broken scene: the failure carries the converter's last output lines; an old U3D file stays as it was.
TEST(U3dConverter, ReportsABrokenSceneWithTheConvertersLastOutputLines) {
    TempDir dir("qv_u3d");
    const fs::path idtf = dir.path() / "kapot.idtf";
    const fs::path u3d = dir.path() / "kapot.u3d";
    writeFile(idtf, "FILE_FORMAT \"IDTF\"\nFORMAT_VERSION 100\nNODE \"MODEL\" {\n\tNODE_NAME\n");
    writeFile(u3d, "vorige versie");

    const U3dConversion r = ConvertIdtfToU3d(idtf.string(), u3d.string(), realConverterFolders());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.started);
    ASSERT_FALSE(r.lastLines.empty());
    EXPECT_LE(r.lastLines.size(), kU3dOutputLines);
    const std::string last = r.lastLines.back();
    EXPECT_EQ(last.rfind("Exit code = ", 0), 0u) << last;
    EXPECT_NE(last, "Exit code = 0");
    EXPECT_NE(r.message.find("kon " + idtf.string() + " niet omzetten naar U3D"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Laatste uitvoer van het programma:\r"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(last), std::string::npos) << r.message;
    EXPECT_EQ(readFile(u3d), "vorige versie");
    EXPECT_FALSE(fs::exists(u3d.string() + ".new"));
}

TEST(U3dConverter, AMissingConverterSaysWhereItLooked) {
    TempDir dir("qv_u3d");
    const std::string a = dir.file("programma map"), b = dir.file("cache é");
    fs::create_directories(a);
    // Not executable: not taken for the converter.
    fs::create_directories(b);
    writeFile(fs::path(b) / kU3dConverterName, "#!/bin/sh\n");
    fs::permissions(fs::path(b) / kU3dConverterName, fs::perms::owner_read | fs::perms::owner_write);
    writeFile(dir.path() / "x.idtf", kTriangleScene);
    writeFile(dir.path() / "x.u3d", "vorige versie");

    const U3dConversion r = ConvertIdtfToU3d(dir.file("x.idtf"), dir.file("x.u3d"), {a, b});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.converter.empty());
    EXPECT_EQ(r.message,
              "Het conversieprogramma idtfconverter (IDTF naar U3D) is niet gevonden. Gezocht in:\r" + a + "\r" + b);
    EXPECT_EQ(readFile(dir.path() / "x.u3d"), "vorige versie");
}

TEST(U3dConverter, LooksInTheProgramsFolderFirst) {
    const std::vector<std::string> folders = U3dConverterFolders();
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.front(), programFolder());

    TempDir dir("qv_u3d");
    writeStandIn(dir.path() / "eerste", "exit 0");
    writeStandIn(dir.path() / "tweede", "exit 0");
    EXPECT_EQ(FindU3dConverter({dir.file("ontbreekt"), dir.file("eerste"), dir.file("tweede")}),
              dir.file("eerste") + "/idtfconverter");
}

// A converter's word alone is not taken: each of these fails, and leaves the old U3D file and no partial file.
TEST(U3dConverter, ChecksExitStatusClosingLineAndTheWrittenFile) {
    const std::string valid = "cat \"$0.header\" > \"$6\"; ";
    struct Case {
        const char* what;
        std::string script;
        const char* message; // a part of the expected message
    };
    const Case cases[] = {
        {"success", valid + "echo 'Exit code = 0'", nullptr},
        {"exit status", valid + "echo 'Exit code = 0'; exit 3", "niet omzetten naar U3D (afsluitcode 3)"},
        // The converter's status is its result cut to eight bits: 0x81110000 gives status 0.
        {"closing line", valid + "echo 'Exit code = 81110000'", "niet omzetten naar U3D (afsluitcode 0)"},
        {"no closing line", valid, "niet omzetten naar U3D (afsluitcode 0)"},
        {"nothing written", "echo 'Exit code = 0'", "heeft geen volledig U3D-bestand"},
        {"cut short", "head -c 20 \"$0.header\" > \"$6\"; echo 'Exit code = 0'", "heeft geen volledig U3D-bestand"},
        {"wrong size", "cat \"$0.header\" \"$0.header\" > \"$6\"; echo 'Exit code = 0'",
         "heeft geen volledig U3D-bestand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir("qv_u3d");
        writeStandIn(dir.path() / "bin", c.script);
        writeFile(dir.path() / "bin" / "idtfconverter.header", headerBlock(32));
        writeFile(dir.path() / "x.idtf", kTriangleScene);
        writeFile(dir.path() / "x.u3d", "vorige versie");

        const U3dConversion r = ConvertIdtfToU3d(dir.file("x.idtf"), dir.file("x.u3d"), {dir.file("bin")});
        EXPECT_EQ(r.converter, dir.file("bin") + "/idtfconverter");
        EXPECT_FALSE(fs::exists(dir.file("x.u3d.new")));
        if (!c.message) {
            EXPECT_TRUE(r.ok) << r.message;
            EXPECT_EQ(readFile(dir.path() / "x.u3d"), headerBlock(32));
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(readFile(dir.path() / "x.u3d"), "vorige versie");
    }
}

// The converter runs in the scene's folder and gets its arguments as they are, with the option the export uses.
TEST(U3dConverter, PassesTheCommandAsAnArgumentList) {
    TempDir dir("qv_u3d");
    writeStandIn(dir.path() / "bin", "pwd > \"$0.args\"; printf '%s|' \"$@\" >> \"$0.args\"; exit 1");
    const fs::path folder = dir.path() / "map met blank é";
    fs::create_directories(folder);
    writeFile(folder / "a b.idtf", kTriangleScene);

    ConvertIdtfToU3d((folder / "a b.idtf").string(), (folder / "a b.u3d").string(), {dir.file("bin")});
    std::ifstream in(dir.path() / "bin" / "idtfconverter.args");
    std::string pwd, args;
    std::getline(in, pwd);
    std::getline(in, args);
    EXPECT_EQ(fs::canonical(pwd), fs::canonical(folder));
    EXPECT_EQ(args, "-pq|1000|-input|" + (folder / "a b.idtf").string() + "|-output|" + (folder / "a b.u3d").string() +
                        ".new|");
}
