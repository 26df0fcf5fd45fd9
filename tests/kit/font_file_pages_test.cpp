/*
 * Checks which paths count as font files and that releaseFontFilePages() gives back the memory of
 * such mappings only. MappedFile writes and maps a temporary file, sum() reads it so that its
 * pages become resident, and residentPages() counts them. Because sum() brings pages back, the
 * order of reading, releasing and counting matters.
 */
#include "kit/font_file_pages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cenke {
namespace {

namespace fs = std::filesystem;

TEST(FontFilePages, FontFilesAreKnownByTheirExtensionInAnyCase) {
    // The extension needs its dot, so "/tmp/ttf" is no font. Linux adds " (deleted)" to the mapped
    // path of a removed file, and such a path is refused.
    const struct {
        const char* path;
        bool font;
    } cases[] = {
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", true},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", true},
        {"/home/u/.fonts/Font.OTF", true},
        {"/usr/share/fonts/X11/misc/6x13.pcf", true},
        {"/usr/share/fonts/web/a.woff2", true},
        {"/usr/lib/x86_64-linux-gnu/libQt6Gui.so.6", false},
        {"/var/cache/fontconfig/abc-le64.cache-8", false},
        {"/tmp/ttf", false},
        {"/tmp/old.ttf (deleted)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isFontFilePath(c.path), c.font) << c.path;
}

// A file of `pages` pages, each filled with its own number, mapped as the font library maps
// a font file.
class MappedFile {
  public:
    MappedFile(const fs::path& path, std::size_t pages, int protection) : path_(path) {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> bytes(pages * page);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<unsigned char>(i / page);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is opened for mapping.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        size_ = bytes.size();
        const int fd = ::open(path.c_str(), O_RDONLY);
        data_ = static_cast<unsigned char*>(::mmap(nullptr, size_, protection, MAP_PRIVATE, fd, 0));
        ::close(fd);
    }
    ~MappedFile() {
        ::munmap(data_, size_);
        fs::remove(path_);
    }
    unsigned char* data() { return data_; }
    std::size_t size() const { return size_; }
    // Reads every page, so that all are resident.
    unsigned sum() const {
        unsigned total = 0;
        // A step of 512 bytes touches every page, since page sizes are multiples of it.
        for (std::size_t i = 0; i < size_; i += 512) total += data_[i];
        return total;
    }
    // The mapping's resident pages as the system counts them for this process.
    std::size_t residentPages() const {
        std::ifstream smaps("/proc/self/smaps");
        std::string line;
        char heading[32];
        // A mapping's heading in smaps starts with its first address in hex and a dash, which is
        // how this mapping is found.
        std::snprintf(heading, sizeof heading, "%lx-", reinterpret_cast<unsigned long>(data_));
        bool here = false;
        while (std::getline(smaps, line)) {
            if (line.rfind("Rss:", 0) == 0 && here)
                return std::stoul(line.substr(4)) * 1024 /
                       static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
            // Only a heading has a dash before its first space; other lines leave the flag alone.
            // Rss is in kB: 256 kB with 4096-byte pages is 64 pages.
            if (line.find(' ') > line.find('-')) here = line.rfind(heading, 0) == 0;
        }
        return 0;
    }

  private:
    fs::path path_;
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

fs::path scratch(const char* name) {
    // The process id keeps test runs at the same time from sharing a file.
    return fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}

TEST(FontFilePages, AReadOnlyFontMappingGivesBackItsPagesAndReadsTheSameAfterwards) {
    MappedFile font(scratch("face.ttc"), 64, PROT_READ);
    const unsigned before = font.sum();
    // Without this, the zero after the release would prove nothing, as a mapping that is not found
    // also counts as zero.
    ASSERT_EQ(font.residentPages(), 64u);

    // At least one, because the process may have other font files mapped.
    EXPECT_GE(releaseFontFilePages(), 1u);
    EXPECT_EQ(font.residentPages(), 0u);
    EXPECT_EQ(font.sum(), before);
}

TEST(FontFilePages, WritableMappingsAndOtherFilesKeepTheirPages) {
    MappedFile written(scratch("changed.ttf"), 8, PROT_READ | PROT_WRITE);
    MappedFile other(scratch("data.bin"), 8, PROT_READ);
    // The first page is filled with zeros in the file, so dropping the changed copy would turn
    // this byte back into 0.
    written.data()[0] = 0xAB;  // a private change the file does not hold
    const unsigned writtenSum = written.sum();
    const unsigned otherSum = other.sum();

    releaseFontFilePages();
    EXPECT_EQ(written.sum(), writtenSum);
    EXPECT_EQ(written.data()[0], 0xAB);
    EXPECT_EQ(written.residentPages(), 8u);
    // Counted before other.sum(), which would make released pages resident again.
    EXPECT_EQ(other.residentPages(), 8u);
    EXPECT_EQ(other.sum(), otherSum);
}

}  // namespace
}  // namespace cenke
