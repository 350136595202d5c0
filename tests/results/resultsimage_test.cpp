// The results file written byte by byte (tests/support/resultsimage.h) against the one the HDF5
// library writes (tests/support/resultsfiles.h), for every shape of file the fuzz target's
// description makes: the library must see the same objects, attributes, types, extents, storage
// and values in both, and the host's reader must give the same results or the same refusal.

#include "tests/support/resultsimage.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <bit>
#include <cstdint>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/results/resultsfile.h"
#include "tests/fuzz/resultsfilebytes.h"
#include "tests/support/resultsfiles.h"

namespace {

namespace bytes = fuzzing::resultsfile;
using testsupport::FileImage;
using testsupport::FileImageAccess;

// The name images are made and opened under; nothing is written to disk.
const std::string ImageName = "/image/results.h5";

// Builds the reference image: the HDF5 library itself lays out the file, in memory.
FileImage libraryImage(const bytes::File& file) {
    testsupport::ResultsFileWriter writer(ImageName, testsupport::ResultsFileWriter::InMemory{});
    bytes::write(writer, file);
    return writer.closeToImage();
}

// Runs the same description through the byte-by-byte writer. The buffer in reused is moved into
// closeToImage, so a caller can hand over an old image for its memory; by default there is none.
FileImage directImage(const bytes::File& file, FileImage reused = {}) {
    testsupport::ResultsImageWriter writer;
    bytes::write(writer, file);
    return writer.closeToImage(std::move(reused));
}

// What the library reads of a file, as text: every object by name, its attributes with their
// types, extents and values, each group's links and each dataset's type, extent, layout, fill
// settings, storage and values.
class LibraryView {
  public:
    // Turns an image into text so that two files can be compared, and a difference read, as
    // strings. Addresses are left out, because two files may hold the same objects at different
    // places.
    static std::string of(const FileImage& image) {
        FileImageAccess access(image);
        const hid_t file = H5Fopen(ImageName.c_str(), H5F_ACC_RDONLY, access.id());
        if (file < 0) {
            return "not opened";
        }
        std::ostringstream out;
        // The walk goes by name in increasing order, which makes the text independent of the order
        // in which objects were created. The root comes first, under the name ".".
        if (H5Ovisit2(file, H5_INDEX_NAME, H5_ITER_INC, &object, &out, H5O_INFO_BASIC | H5O_INFO_NUM_ATTRS) <
            0) {
            out << "not walked";
        }
        // Closed by hand before access goes out of scope, since the open file still relies on the
        // image behind that list.
        H5Fclose(file);
        return out.str();
    }

  private:
    static void type(std::ostream& out, hid_t type) {
        out << "class " << H5Tget_class(type) << " size " << H5Tget_size(type);
        switch (H5Tget_class(type)) {
            case H5T_INTEGER:
                out << " sign " << H5Tget_sign(type) << " order " << H5Tget_order(type) << " precision "
                    << H5Tget_precision(type);
                break;
            // The bit layout is printed because class and size alone do not fix a format. A
            // little-endian IEEE double gives fields 63,52,11,0,52 and bias 1023.
            case H5T_FLOAT: {
                std::size_t sign = 0, exponent = 0, exponentSize = 0, mantissa = 0, mantissaSize = 0;
                H5Tget_fields(type, &sign, &exponent, &exponentSize, &mantissa, &mantissaSize);
                out << " order " << H5Tget_order(type) << " fields " << sign << ',' << exponent << ','
                    << exponentSize << ',' << mantissa << ',' << mantissaSize << " bias "
                    << H5Tget_ebias(type) << " norm " << H5Tget_norm(type);
                break;
            }
            case H5T_STRING:
                out << " variable " << H5Tis_variable_str(type) << " pad " << H5Tget_strpad(type) << " set "
                    << H5Tget_cset(type);
                break;
            default:
                break;
        }
    }

    // Prints current and greatest extent per dimension, so a fixed 2 by 6 table reads "[2/2 6/6
    // ]". A scalar has rank 0 and leaves the brackets empty.
    static void space(std::ostream& out, hid_t space) {
        hsize_t dims[H5S_MAX_RANK];
        hsize_t most[H5S_MAX_RANK];
        const int rank = H5Sget_simple_extent_dims(space, dims, most);
        out << " space " << H5Sget_simple_extent_type(space) << " [";
        for (int i = 0; i < rank; ++i) {
            out << dims[i] << '/' << most[i] << ' ';
        }
        out << ']';
    }

    static herr_t attribute(hid_t owner, const char* name, const H5A_info_t* info, void* data) {
        // The library passes data through as a bare pointer. It must have been given as a
        // std::ostringstream pointer, as of and object do; a pointer to the std::ostream base
        // would make this cast invalid.
        auto& out = *static_cast<std::ostringstream*>(data);
        const hid_t attribute = H5Aopen(owner, name, H5P_DEFAULT);
        const hid_t stored = H5Aget_type(attribute);
        const hid_t extent = H5Aget_space(attribute);
        out << "  attribute " << name << " set " << info->cset << ' ';
        type(out, stored);
        space(out, extent);
        // Compared with zero because the call answers with a negative number on failure, which
        // would otherwise count as true.
        if (H5Tis_variable_str(stored) > 0) {
            char* text = nullptr;
            // For a variable-length string the library allocates the text and stores its address,
            // so the read takes the address of the pointer and the text is given back with
            // H5free_memory. A null text and an empty one print differently.
            H5Aread(attribute, stored, static_cast<void*>(&text));
            out << (text == nullptr ? " null" : " \"" + std::string(text) + '"');
            H5free_memory(text);
        } else {
            // The buffer has the full stored size and is printed whole, so padding bytes count in
            // the comparison. The question marks would show if the read filled nothing in.
            std::string text(H5Tget_size(stored), '?');
            H5Aread(attribute, stored, text.data());
            out << " \"" << text << '"';
        }
        out << '\n';
        H5Sclose(extent);
        H5Tclose(stored);
        H5Aclose(attribute);
        return 0;
    }

    // Prints the kind of link as well as its name, so a soft link and a hard link to the same
    // object do not pass as equal.
    static herr_t link(hid_t, const char* name, const H5L_info_t* info, void* data) {
        *static_cast<std::ostringstream*>(data) << "  link " << name << " type " << info->type << '\n';
        return 0;
    }

    static void dataset(std::ostream& out, hid_t set) {
        const hid_t stored = H5Dget_type(set);
        const hid_t extent = H5Dget_space(set);
        const hid_t creation = H5Dget_create_plist(set);
        out << "  ";
        type(out, stored);
        space(out, extent);
        H5D_alloc_time_t allocation{};
        H5D_fill_time_t filling{};
        H5D_fill_value_t fill{};
        H5Pget_alloc_time(creation, &allocation);
        H5Pget_fill_time(creation, &filling);
        H5Pfill_value_defined(creation, &fill);
        out << " layout " << H5Pget_layout(creation) << " filters " << H5Pget_nfilters(creation)
            << " allocation " << allocation << " filling " << filling << " fill " << fill << " stored "
            << H5Dget_storage_size(set) << " values";
        // Sized in bytes, points times element size: three doubles need 24. Reading with the
        // stored type as the memory type avoids conversion, so the view shows the bytes as stored
        // and a different byte order would be seen.
        std::vector<unsigned char> values(H5Sget_simple_extent_npoints(extent) * H5Tget_size(stored));
        // An empty extent is not read at all. A failed read is marked in the text, as the zeros
        // left in the buffer could otherwise pass for values.
        if (!values.empty() && H5Dread(set, stored, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data()) < 0) {
            out << " unread";
        }
        for (const unsigned char value : values) {
            out << ' ' << static_cast<int>(value);
        }
        out << '\n';
        H5Pclose(creation);
        H5Sclose(extent);
        H5Tclose(stored);
    }

    // Called by the walk for each object, the root included. Returning 0 tells the library to go
    // on; another value would cut the walk short.
    static herr_t object(hid_t root, const char* name, const H5O_info_t* info, void* data) {
        auto& out = *static_cast<std::ostringstream*>(data);
        out << name << " type " << info->type << " attributes " << info->num_attrs << '\n';
        const hid_t opened = H5Oopen(root, name, H5P_DEFAULT);
        H5Aiterate2(opened, H5_INDEX_NAME, H5_ITER_INC, nullptr, &attribute, &out);
        if (info->type == H5O_TYPE_GROUP) {
            H5G_info_t group{};
            H5Gget_info(opened, &group);
            // The storage type tells how the group keeps its links, so both writers must use the
            // same group format and not merely list the same names.
            out << "  links " << group.nlinks << " storage " << group.storage_type << '\n';
            H5Literate(opened, H5_INDEX_NAME, H5_ITER_INC, nullptr, &link, &out);
        } else if (info->type == H5O_TYPE_DATASET) {
            dataset(out, opened);
        }
        // With the library's default close rule an object left open keeps its file open even after
        // H5Fclose, so handles are released on the way.
        H5Oclose(opened);
        return 0;
    }
};

// What the host's reader answers for a file, as text: its refusal, or every step it read.
std::string readerView(const FileImage& image, bool withRows) {
    FileImageAccess access(image);
    Zyn::Nalv::ImportedResults results;
    const auto fault =
        host::resultsfile::read(ImageName, {.displacements = withRows, .fileAccess = access.id()}, results);
    std::ostringstream out;
    if (fault) {
        out << "refused: " << fault->file << " | " << fault->item << " | " << fault->reason;
        return out.str();
    }
    out << "read: " << results.file() << " unit \"" << results.unitSystem() << "\"\n";
    for (const auto& step : results.steps()) {
        out << "step " << static_cast<int>(step.kind) << " nodes " << step.nodeCount << " ids "
            << step.hasNodeIds << " rows " << step.hasDisplacements << " values";
        for (const double value : step.values) {
            // Bits in hexadecimal tell apart values that decimal output may merge, such as NaNs
            // with different payloads; 1.5 prints as 3ff8000000000000. The switch back to decimal
            // keeps the ids that follow readable.
            out << ' ' << std::hex << std::bit_cast<std::uint64_t>(value) << std::dec;
        }
        out << " node ids";
        for (const std::int64_t id : step.nodeIds) {
            out << ' ' << id;
        }
        out << " displacements";
        for (const double value : step.displacements) {
            out << ' ' << value;
        }
        out << '\n';
    }
    return out.str();
}

// Descriptions of every shape: each kind with each combination of step flags, each file flag with
// texts empty, plain, with a null inside and of the longest length, and inputs of random bytes as
// the fuzzer gives them.
std::vector<bytes::File> everyShape() {
    std::vector<bytes::File> files;
    for (std::uint8_t kind = 0; kind < bytes::KindCount; ++kind) {
        // The counter is wider than a byte on purpose: a std::uint8_t would wrap from 255 to 0 and
        // the loop would not end.
        for (unsigned flags = 0; flags <= 0xffU; ++flags) {
            bytes::Step step;
            step.kind = kind;
            step.flags = static_cast<std::uint8_t>(flags);
            // The counts are derived from the flags so that they vary along with them. Kind 1 with
            // flags 5 gives two values of 6.5, one node id of 5 and no extra row, hence one row of
            // displacements.
            step.values.assign(flags % 3, 1.5 * kind + flags);
            step.nodeIds.assign((flags / 3) % 3, static_cast<std::uint8_t>(flags));
            // An extra row makes the rows outnumber the ids by one, which leads to the mismatch
            // the reader refuses.
            step.extraRows = static_cast<std::uint8_t>((flags + kind) % 2);
            const std::size_t components =
                (flags & bytes::FiveComponents) != 0 ? bytes::BrokenComponents : bytes::Components;
            for (std::size_t i = 0; i < (step.nodeIds.size() + step.extraRows) * components; ++i) {
                step.displacements.push_back(static_cast<std::uint8_t>(i * 7 + flags));
            }
            // The file flags are the low three bits of the step flags, so the eight combinations
            // also occur together with a step.
            files.push_back({static_cast<std::uint8_t>(flags % 8), "mm-t-s", {step}});
        }
    }
    // The explicit length 6 keeps the text after the null, which the plain constructor would cut
    // to "in". The last text starts with two bytes that are not valid UTF-8 and is 16 bytes long.
    const std::string texts[] = {"", "SI", std::string("in\0lbf", 6), "\xff\x80long-unit-name"};
    for (std::uint8_t flags = 0; flags < 8; ++flags) {
        for (const std::string& text : texts) {
            files.push_back({flags, text, {}});
        }
    }
    // The fixed seed repeats the same inputs on each run with the same standard library, so a
    // failure can be met again.
    std::mt19937 random(47);
    // Drawn as int because the standard does not allow byte-sized types for this distribution.
    std::uniform_int_distribution<int> byte(0, 0xff);
    std::uniform_int_distribution<std::size_t> length(0, 240);
    for (int input = 0; input < 600; ++input) {
        std::vector<std::uint8_t> data(length(random));
        for (auto& each : data) {
            each = static_cast<std::uint8_t>(byte(random));
        }
        // The length can be 0, and then data() may be null, so decode has to cope with an empty
        // input.
        files.push_back(bytes::decode(data.data(), data.size()));
    }
    return files;
}

TEST(ResultsImage, EveryFileTheFuzzDescriptionMakesReadsAsTheLibrarysOwnFile) {
    // Many of these files are refused, and the library would print its error stack for failed
    // calls. Failures are still reported through return values.
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    std::size_t read = 0;
    std::size_t refused = 0;
    FileImage before;
    for (const bytes::File& file : everyShape()) {
        const FileImage library = libraryImage(file);
        const FileImage direct = directImage(file);
        // The encoded bytes go into the failure messages, so a failing description can be given to
        // the decoder again.
        const std::string input = testing::PrintToString(bytes::encode(file));
        // Written into the memory of the image before, larger or smaller, it is the same.
        before = directImage(file, std::move(before));
        ASSERT_EQ(before, direct) << input;
        const std::string expected = LibraryView::of(library);
        // Without this check two images that both fail to open would compare equal and pass.
        ASSERT_NE(expected, "not opened") << input;
        ASSERT_EQ(LibraryView::of(direct), expected) << input;
        // Read both with and without displacements, as loading the rows takes the reader through
        // more of the file.
        for (const bool withRows : {false, true}) {
            const std::string answer = readerView(library, withRows);
            ASSERT_EQ(readerView(direct, withRows), answer) << input;
            (answer.starts_with("read") ? read : refused) += 1;
        }
    }
    // Both ways out of the reader are taken, many times each.
    EXPECT_GT(read, 200U);
    EXPECT_GT(refused, 200U);
}

// A dataset declared with no values holds no storage, as in the library's file, and the reader
// refuses it for holding fewer values than its extent.
TEST(ResultsImage, ADatasetDeclaredWithoutValuesHoldsNoStorage) {
    // Generic over the writer, so the two kinds are sure to receive the same calls in the same
    // order.
    const auto declare = [](auto& writer) {
        writer.text("/", "unit_system", "SI");
        writer.group("steps");
        writer.group("steps/0");
        writer.text("steps/0", "kind", "modes");
        writer.float64("steps/0/natural_frequencies", {3}, {});
        writer.float64("steps/0/displacements", {1, 6}, {1, 2, 3, 4, 5, 6});
        return writer.closeToImage();
    };
    testsupport::ResultsFileWriter library(ImageName, testsupport::ResultsFileWriter::InMemory{});
    testsupport::ResultsImageWriter direct;
    const FileImage libraryFile = declare(library);
    const FileImage directFile = declare(direct);
    const std::string view = LibraryView::of(directFile);
    EXPECT_EQ(view, LibraryView::of(libraryFile));
    // The three declared doubles read back as 24 zero bytes of fill, though nothing is stored. The
    // search matches the first three of them.
    EXPECT_NE(view.find("stored 0 values 0 0 0"), std::string::npos) << view;
    EXPECT_EQ(readerView(directFile, false), readerView(libraryFile, false));
    // The exact text is checked too, because the equality above would also hold if both were
    // refused for some other reason.
    EXPECT_EQ(
        readerView(directFile, false),
        "refused: " + ImageName + " | steps/0/natural_frequencies | holds fewer values than its extent");
}

TEST(ResultsImage, TheWriterRefusesWhatTheLibraryWouldAndWritesNoMoreOnceClosed) {
    testsupport::ResultsImageWriter writer;
    // The parent group does not exist yet and is not created on the way.
    EXPECT_THROW(writer.group("steps/0"), std::runtime_error);
    writer.group("steps");
    EXPECT_THROW(writer.group("steps"), std::runtime_error);
    writer.text("steps", "kind", "modes");
    EXPECT_THROW(writer.text("steps", "kind", "buckling"), std::runtime_error);
    EXPECT_THROW(writer.text("steps/1", "kind", "modes"), std::runtime_error);
    // The extent needs 12 values and gets 2. The refusal must come before anything is recorded, as
    // the last check confirms.
    EXPECT_THROW(writer.float64("steps/values", {2, 6}, {1.0, 2.0}), std::runtime_error);
    writer.int64("steps/node_ids", {4, 5});
    // The parent exists but is a dataset, which cannot hold a group.
    EXPECT_THROW(writer.group("steps/node_ids/inside"), std::runtime_error);
    const FileImage image = writer.closeToImage();
    EXPECT_THROW(writer.group("later"), std::runtime_error);
    EXPECT_THROW((void)writer.closeToImage(), std::runtime_error);
    // What was written before the refusals is all the file holds.
    const std::string view = LibraryView::of(image);
    EXPECT_NE(view.find("steps/node_ids type 1"), std::string::npos) << view;
    // The ids 4 and 5 as little-endian 64-bit integers, eight bytes each. The newline in the
    // pattern proves that no further value follows.
    EXPECT_NE(view.find("values 4 0 0 0 0 0 0 0 5 0 0 0 0 0 0 0\n"), std::string::npos) << view;
    EXPECT_NE(view.find("\"modes\""), std::string::npos) << view;
    EXPECT_EQ(view.find("buckling"), std::string::npos) << view;
    EXPECT_EQ(view.find("steps/values"), std::string::npos) << view;
}

}  // namespace
