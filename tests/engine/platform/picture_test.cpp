/*
 * Checks pictures from file bytes to pixels: decoding, the size read from the header beforehand,
 * and the picker that turns a chosen file into an upright square. Most files are built here by
 * encoding a small bitmap and then changing its bytes, so the layout of PNG and JPEG matters to
 * the helpers. Red and green corners on black tell which way up a picture came out. The picker
 * runs ordinary programs as its choosers and reports its end through a marker file, which the
 * fixture waits for.
 */
#include <gmock/gmock.h>

#include "engine/core/stopwatch.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/image_header.h"
#include "engine/platform/input.h"
#include "engine/platform/picture_picker.h"
#include "support/disguised_pictures.h"

namespace ludo {
namespace {

using namespace std::literals;

/// Black, with a red top left quarter and a green top right one.
Bitmap Quarters(int width, int height) {
    return Bitmap::Paint(width, height, [=](int x, int y) {
        // Rows count from the bottom, so the upper half has the larger y.
        const bool top = y >= height / 2, left = x < width / 2;
        return Color{top && left ? 1.f : 0.f, top && !left ? 1.f : 0.f, 0, 1};
    });
}

/// The colours of the corners in reading order, such as "RG..".
std::string Corners(const Bitmap& bitmap) {
    std::string corners;
    for (const int y : {bitmap.height - 1, 0}) {
        for (const int x : {0, bitmap.width - 1}) {
            // Half of the range is the threshold, as JPEG does not keep colours exactly.
            corners += bitmap.At(x, y).r > 128 ? 'R' : bitmap.At(x, y).g > 128 ? 'G' : '.';
        }
    }
    return corners;
}

// Encodes the bitmap and inserts an Exif block that carries the orientation, a raw byte from 1 to
// 8 and not a digit. The block goes in at offset 2, right behind the marker that starts the file.
std::string Photo(const Bitmap& stored, char orientation) {
    const std::string exif =
        "\xFF\xE1\0\x22"
        "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0"s +
        orientation + std::string(7, '\0');
    return EncodeJpeg(stored).insert(2, exif);
}

TEST(ImageCodec, APngKeepsEveryPixel) {
    // The first column has alpha 0 and still has colour, so the comparison also shows that hidden
    // colours are kept.
    const Bitmap picture = Bitmap::Paint(5, 3, [](int x, int y) { return Color{x / 4.f, y / 2.f, 1, x / 5.f}; });
    const Bitmap decoded = DecodeImage(EncodePng(picture)).value();
    EXPECT_EQ(decoded.width, 5);
    EXPECT_TRUE(decoded.pixels == picture.pixels);
}

TEST(ImageCodec, APaletteFileHasItsTopRowLastAndKeepsItsAlpha) {
    // 1 x 2: opaque red above clear blue.
    constexpr std::string_view file =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02\x08\x03"
        "\x00\x00\x00\xAE\x5F\x46\x15\x00\x00\x00\x06\x50\x4C\x54\x45\xFF\x00\x00\x00\x00\xFF\x6C\xA1\xFD\x8E\x00"
        "\x00\x00\x02\x74\x52\x4E\x53\xFF\x00\xE5\xB7\x30\x4A\x00\x00\x00\x0C\x49\x44\x41\x54\x78\x9C\x63\x60\x60"
        "\x60\x04\x00\x00\x05\x00\x02\xF5\x4D\x41\xCE\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv;
    const Bitmap decoded = DecodeImage(file).value();
    EXPECT_EQ(decoded.At(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(decoded.At(0, 0).a, 0);
}

TEST(ImageCodec, APhotoComesOutUpright) {
    // Indexed by orientation - 1. With 6 the picture is turned clockwise by a quarter: red goes
    // from top left to top right and green to bottom right, which reads ".R.G".
    const char* expected[] = {"RG..", "GR..", "..GR", "..RG", "R.G.", ".R.G", ".G.R", "G.R."};
    for (char orientation = 1; orientation <= 8; ++orientation) {
        const Bitmap decoded = DecodeImage(Photo(Quarters(64, 32), orientation)).value();
        EXPECT_EQ(Corners(decoded), expected[orientation - 1]) << int{orientation};
        // Orientations 5 to 8 swap the sides, so 64 x 32 comes out 32 wide.
        EXPECT_EQ(decoded.width, orientation <= 4 ? 64 : 32);
    }
}

TEST(ImageCodec, ABrokenOrOversizedFileGivesNone) {
    for (const std::string& file : {EncodePng(Quarters(16, 16)), Photo(Quarters(16, 16), 6)}) {
        // The limit counts pixels and is inclusive: 16 * 16 = 256 passes, and 255 is refused.
        EXPECT_TRUE(DecodeImage(file, 256));
        EXPECT_FALSE(DecodeImage(file, 255));
        // The last 20 bytes of a PNG are checksums and its closing chunk.
        for (std::size_t size = 0; size < file.size() - 20; size += 7) {
            EXPECT_FALSE(DecodeImage(file.substr(0, size))) << size;
        }
    }
    // Bytes 16 to 23 of a PNG are its width and height; this makes both of them far too large.
    EXPECT_FALSE(DecodeImage(EncodePng(Quarters(2, 2)).replace(16, 8, 8, '\xFF')));
    EXPECT_FALSE(DecodeImage("GIF89a"));
}

TEST(ImageCodec, APictureIsDecodedAtTheSizeThatWasCheckedOrNotAtAll) {
    using namespace DisguisedPictures;
    const Bitmap real = Quarters(64, 32);
    const std::pair<const char*, std::string> files[] = {
        {"a restart marker first", AfterLengthlessMarker(real)},
        {"a marker for arithmetic coding first", AfterLengthlessMarker(real, "\xFF\x01")},
        {"a second start", AfterLengthlessMarker(real, "\xFF\xD8")},
        {"two frames", TwoFrames(real)},
        {"stray bytes first", StrayBytesFirst(real)},
        {"two PNG headers", TwoPngHeaders(real)},
        {"an animated PNG", AnimatedPng(real)},
    };
    for (const auto& [name, file] : files) {
        const std::optional<ImageHeader> header = ImageHeader::Read(file);
        // Decoding may fail for these files. If it succeeds, the header must have been readable
        // and must have given the same size, since limits are checked against the header.
        if (const std::optional<Bitmap> decoded = DecodeImage(file)) {
            ASSERT_TRUE(header) << name;
            EXPECT_EQ(Vec2i(decoded->width, decoded->height), Vec2i(header->width, header->height)) << name;
        }
        // Whatever size the file claims, the decoder may not return more pixels than the cap.
        const std::optional<Bitmap> capped = DecodeImage(file, DecoySide * DecoySide);
        EXPECT_FALSE(capped && capped->pixels.size() > DecoySide * DecoySide) << name;
    }
    // Stray bytes are skipped by the decoder, which finds the whole picture after them.
    EXPECT_EQ(DecodeImage(StrayBytesFirst(real)).value().pixels, DecodeImage(EncodeJpeg(real)).value().pixels);
}

/// `real` as a progressive JPEG of `side` x `side` in `scans` scans: its own, read as the first of the DC coefficients,
/// and then refinements of them of a byte each.
std::string ProgressiveScans(const Bitmap& real, int side, int scans) {
    std::string file = EncodeJpeg(real);
    const std::size_t frame = file.find("\xFF\xC0"sv);
    // Changes the marker of a baseline frame to that of a progressive one.
    file[frame + 1] = '\xC2';
    // Height and then width, each two bytes with the high one first: 4096 is written as 0x10 0x00.
    for (const std::size_t at : {frame + 5, frame + 7}) {
        file[at] = static_cast<char>(side >> 8);
        file[at + 1] = static_cast<char>(side & 0xFF);
    }
    // After the components come the first and last coefficients and the bits.
    const std::size_t scan = file.find("\xFF\xDA"sv);
    // The byte at scan + 4 is the number of components, and each takes two bytes after it. With
    // three components the bands start at scan + 11.
    const std::size_t bands = scan + 5 + 2 * static_cast<std::size_t>(file[scan + 4]);
    file.replace(bands, 3, "\0\0\x01"sv);
    std::string refinements;
    // Starts at 1 because the picture's own scan counts as the first: 10 scans means 9
    // refinements.
    for (int each = 1; each < scans; ++each) refinements += "\xFF\xDA\0\x0C\x03\x01\0\x02\0\x03\0\0\0\x10\0"s;
    // The last two bytes are the marker that ends the file, so the new scans go in before them.
    return file.insert(file.size() - 2, refinements);
}

TEST(ImageCodec, AJpegOfMoreScansThanEncodersWriteIsRefusedBeforeDecoding) {
    // Each scan is a pass over the whole frame: 150 KB in 10,000 scans held the decoder for 20 s.
    EXPECT_TRUE(DecodeImage(ProgressiveScans(Quarters(64, 64), 64, 10)));
    const Stopwatch watch;
    EXPECT_FALSE(ImageHeader::Read(ProgressiveScans(Quarters(64, 64), 4096, 1000)));
    EXPECT_FALSE(DecodeImage(ProgressiveScans(Quarters(64, 64), 4096, 1000)));
    // Covers both calls above. The files are small, but their frame has 16 million pixels, and a
    // thousand passes over it would take far longer.
    EXPECT_LT(watch.Seconds(), 1);
}

class PicturePickerTest : public testing::Test {
protected:
    void SetUp() override { WriteFile(photo, Photo(Quarters(900, 600), 6)); }

    // Waits up to 4000 * 5 ms = 20 s for the pick to end and returns the marker's text, or "none"
    // if it never came. The marker is removed, so that a second pick in the same test is waited
    // for afresh.
    std::string AwaitMarker() {
        for (int i = 0; i < 4000 && !exists(pick.marker); ++i) std::this_thread::sleep_for(5ms);
        const std::string marker = ReadFile(pick.marker).value_or("none");
        remove(pick.marker);
        return marker;
    }

    // Must stay the first member, since the paths below are made from it as they are initialised.
    TemporaryFolder folder;
    // A shell would split this name and run part of it, so the pick succeeds only if the path is
    // handed on as it is.
    std::filesystem::path photo = folder.Path() / "my $(photo); 1.jpg";
    PicturePick pick{folder.Path() / "picked.jpg", folder.Path() / "picked.done"};
};

TEST_F(PicturePickerTest, HandsTheChosenPhotoOverAsAnUprightSquare) {
    // The first program does not exist, so the picker has to go on to the next. That one prints
    // the path, as a chooser does with the file that was picked.
    const PicturePicker picker(pick, {{"no-such-chooser"}, {"echo", photo}});
    ASSERT_EQ(AwaitMarker(), "ok");
    const Bitmap square = DecodeImage(ReadFile(pick.picture).value()).value();
    EXPECT_EQ(Vec2i(square.width, square.height), Vec2i(512, 512));
    // Orientation 6 has been applied, and the middle of the 600 x 900 photo still has all four
    // quarters.
    EXPECT_EQ(Corners(square), ".R.G");
}

TEST_F(PicturePickerTest, BackingOutOrABrokenFileSavesNothing) {
    WriteFile(photo, "not a picture");
    // The first chooser fails without naming a file; the second names one that holds no picture.
    // Both end in the same marker.
    for (const ProgramCall& chooser : {ProgramCall{"false"}, ProgramCall{"echo", photo}}) {
        const PicturePicker picker(pick, {chooser});
        EXPECT_EQ(AwaitMarker(), "cancel");
        EXPECT_FALSE(exists(pick.picture));
    }
}

TEST_F(PicturePickerTest, ADroppedFileEndsThePickWithOrWithoutAChooser) {
    // This chooser would stay open for 1000 seconds, far beyond the wait, so the offered file must
    // be what ends the pick.
    PicturePicker picker(pick, {{"sleep", "1000"}});
    picker.Offer(photo);
    EXPECT_EQ(AwaitMarker(), "ok");

    ASSERT_TRUE(Bridge::Current().PickPicture(pick));
    // A second pick is accepted while the first has not ended, and the dropped file then finishes
    // it.
    ASSERT_TRUE(Bridge::Current().PickPicture(pick));
    Input::Post(FileDropEvent{photo});
    Input::BeginFrame();
    EXPECT_EQ(AwaitMarker(), "ok");
}

}  // namespace
}  // namespace ludo
