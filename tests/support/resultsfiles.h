#pragma once
// Writes solver results files in the layout the host reads (host/results/resultsfile.h), and the
// pieces of broken ones: a writer over one HDF5 file that makes groups, text attributes and
// datasets of any type and shape at a path inside it, and `writeResultsFile` for a whole file.
// A writer can also make its file in memory only, and `FileImageAccess` opens the image of such a
// file for the host's reader, so that nothing touches the disk.

#include <hdf5.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/resultsimage.h"

namespace testsupport {

namespace fileimage {

// The size the core driver grows a file's memory by. A results file the tests make in memory takes
// a few kilobytes; a page of that order keeps the zeroed growth small and the reallocations few.
inline constexpr std::size_t Increment = std::size_t{4} * 1024;

// The callbacks through which the core driver keeps a writer's file in a `FileImage` of the
// writer's own: the driver allocates, grows and copies the file's memory through them, and what it
// frees at the close is kept, so that the image is the file as closing left it, with no copy.
inline void* grow(FileImage& image, std::size_t size) {
    image.resize(size);
    return image.data();
}
inline H5FD_file_image_callbacks_t keptIn(FileImage& image) {
    H5FD_file_image_callbacks_t callbacks{};
    callbacks.image_malloc = [](std::size_t size, H5FD_file_image_op_t, void* kept) -> void* {
        return grow(*static_cast<FileImage*>(kept), size);
    };
    callbacks.image_memcpy = [](void* to, const void* from, std::size_t size, H5FD_file_image_op_t,
                                void*) -> void* { return std::memmove(to, from, size); };
    callbacks.image_realloc = [](void*, std::size_t size, H5FD_file_image_op_t, void* kept) -> void* {
        return grow(*static_cast<FileImage*>(kept), size);
    };
    callbacks.image_free = [](void*, H5FD_file_image_op_t, void*) -> herr_t { return 0; };
    callbacks.udata_copy = [](void* kept) { return kept; };
    callbacks.udata_free = [](void*) -> herr_t { return 0; };
    callbacks.udata = &image;
    return callbacks;
}

// The callbacks through which a file opened from an image reads the image in place: the list and
// the driver take the image's own buffer where they would take a copy, and never free or grow it.
// The file is opened read-only, so nothing writes to it.
inline H5FD_file_image_callbacks_t readInPlace(FileImage& image) {
    H5FD_file_image_callbacks_t callbacks{};
    callbacks.image_malloc = [](std::size_t size, H5FD_file_image_op_t, void* read) -> void* {
        auto& bytes = *static_cast<FileImage*>(read);
        return size == bytes.size() ? bytes.data() : nullptr;
    };
    callbacks.image_memcpy = [](void* to, const void* from, std::size_t, H5FD_file_image_op_t,
                                void*) -> void* { return to == from ? to : nullptr; };
    callbacks.image_realloc = [](void*, std::size_t, H5FD_file_image_op_t, void*) -> void* {
        return nullptr;
    };
    callbacks.image_free = [](void*, H5FD_file_image_op_t, void*) -> herr_t { return 0; };
    callbacks.udata_copy = [](void* read) { return read; };
    callbacks.udata_free = [](void*) -> herr_t { return 0; };
    callbacks.udata = &image;
    return callbacks;
}

}  // namespace fileimage

// A file-access property list for files held in memory by the core driver, closed when it goes.
class FileAccessList {
  public:
    FileAccessList() : list_(H5Pcreate(H5P_FILE_ACCESS)) {
        if (list_ < 0 || H5Pset_fapl_core(list_, fileimage::Increment, false) < 0) {
            throw std::runtime_error("the HDF5 library has no core driver");
        }
    }
    FileAccessList(const FileAccessList&) = delete;
    FileAccessList& operator=(const FileAccessList&) = delete;
    ~FileAccessList() { H5Pclose(list_); }
    hid_t id() const { return list_; }

  private:
    hid_t list_;
};

// The list that opens a file image, as `ResultsFileWriter::closeToImage` gives it, in place of a
// file on disk: pass `id()` as the reader's file access, under any name. The list holds the image
// and files opened through it read it there. One list can open one image after another: `show`
// makes an image the one it opens, and a file opened through it must be closed before then.
class FileImageAccess {
  public:
    FileImageAccess() {
        H5FD_file_image_callbacks_t callbacks = fileimage::readInPlace(image_);
        if (H5Pset_file_image_callbacks(list_.id(), &callbacks) < 0) {
            throw std::runtime_error("the HDF5 library refused to open file images");
        }
    }
    explicit FileImageAccess(FileImage image) : FileImageAccess() { show(std::move(image)); }
    FileImageAccess(const FileImageAccess&) = delete;
    FileImageAccess& operator=(const FileImageAccess&) = delete;
    ~FileImageAccess() = default;

    // Answers the image shown before, which the list no longer reads, so that its memory can be
    // written again.
    FileImage show(FileImage image) {
        // The list lets the image it held go while it takes the new one.
        std::swap(image_, image);
        if (H5Pset_file_image(list_.id(), image_.data(), image_.size()) < 0) {
            throw std::runtime_error("the HDF5 library refused a file image");
        }
        return image;
    }
    hid_t id() const { return list_.id(); }

  private:
    FileImage image_;
    FileAccessList list_;
};

class ResultsFileWriter {
  public:
    // Creates the file, or truncates it.
    explicit ResultsFileWriter(const std::string& path) : ResultsFileWriter(path, false) {}
    // Makes the file in memory only, under the name, in the library's latest format; `closeToImage`
    // answers its bytes.
    struct InMemory {};
    ResultsFileWriter(const std::string& name, InMemory) : ResultsFileWriter(name, true) {}
    ResultsFileWriter(const ResultsFileWriter&) = delete;
    ResultsFileWriter& operator=(const ResultsFileWriter&) = delete;
    ~ResultsFileWriter() {
        if (file_ >= 0) {
            H5Fclose(file_);
        }
        if (access_ >= 0) {
            H5Pclose(access_);
        }
    }

    // Closes a file made in memory and answers its bytes as the close left them; the writer then
    // writes no more.
    FileImage closeToImage() {
        if (access_ < 0 || file_ < 0) {
            throw std::runtime_error("only an open file made in memory has an image");
        }
        const herr_t closed = H5Fclose(std::exchange(file_, -1));
        if (closed < 0 || image_.empty()) {
            throw std::runtime_error("the HDF5 library gave no image of the file");
        }
        return std::move(image_);
    }

    // A group at the path ("steps", "steps/0"); its parent must be there.
    void group(const std::string& path) {
        H5Gclose(check(H5Gcreate2(file_, path.c_str(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT)));
    }

    // A text attribute of the object at the path ("/" for the root), of variable or fixed length.
    void text(const std::string& owner, const std::string& name, const std::string& value,
              bool variable = true) {
        const hid_t type = H5Tcopy(H5T_C_S1);
        H5Tset_size(type, variable ? H5T_VARIABLE : std::max<std::size_t>(value.size(), 1));
        const hid_t space = H5Screate(H5S_SCALAR);
        const hid_t attribute = check(H5Acreate_by_name(file_, owner.c_str(), name.c_str(), type, space,
                                                        H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        if (variable) {
            const char* data = value.c_str();
            H5Awrite(attribute, type, static_cast<const void*>(&data));
        } else {
            std::string padded = value;
            padded.resize(std::max<std::size_t>(value.size(), 1), '\0');
            H5Awrite(attribute, type, padded.data());
        }
        H5Aclose(attribute);
        H5Sclose(space);
        H5Tclose(type);
    }

    // A dataset of the shape, its values written in the memory type given (H5T_NATIVE_DOUBLE,
    // H5T_NATIVE_INT64, ...) and stored as `fileType`; with no values it is declared only.
    template <class Value>
    void dataset(const std::string& path, hid_t fileType, hid_t memoryType, const std::vector<hsize_t>& dims,
                 const std::vector<Value>& values) {
        const hid_t space = dims.empty()
                                ? H5Screate(H5S_SCALAR)
                                : H5Screate_simple(static_cast<int>(dims.size()), dims.data(), nullptr);
        const hid_t set =
            check(H5Dcreate2(file_, path.c_str(), fileType, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        if (!values.empty()) {
            H5Dwrite(set, memoryType, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data());
        }
        H5Dclose(set);
        H5Sclose(space);
    }
    void float64(const std::string& path, const std::vector<hsize_t>& dims,
                 const std::vector<double>& values) {
        dataset(path, H5T_IEEE_F64LE, H5T_NATIVE_DOUBLE, dims, values);
    }
    void int64(const std::string& path, const std::vector<std::int64_t>& values) {
        dataset(path, H5T_STD_I64LE, H5T_NATIVE_INT64, {values.size()}, values);
    }
    // A soft link at the path to another path of the file.
    void softLink(const std::string& path, const std::string& target) {
        check(H5Lcreate_soft(target.c_str(), file_, path.c_str(), H5P_DEFAULT, H5P_DEFAULT));
    }

  private:
    // The memory of a file made in memory, which the core driver writes into (`fileimage::keptIn`).
    FileImage image_;
    // The file-access list a file in memory was made with; the writer's own, since it names `image_`.
    hid_t access_ = -1;
    hid_t file_ = -1;

    ResultsFileWriter(const std::string& path, bool inMemory)
        : access_(inMemory ? keptInImage() : -1),
          file_(H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, inMemory ? access_ : H5P_DEFAULT)) {
        if (file_ < 0) {
            if (access_ >= 0) {
                H5Pclose(access_);
            }
            throw std::runtime_error("cannot create " + path);
        }
    }

    // The list for a file made in memory: nothing is written to disk, and the file is kept in `image_`.
    hid_t keptInImage() {
        const hid_t list = H5Pcopy(memoryAccess().id());
        H5FD_file_image_callbacks_t callbacks = fileimage::keptIn(image_);
        if (list < 0 || H5Pset_file_image_callbacks(list, &callbacks) < 0) {
            H5Pclose(list);
            throw std::runtime_error("the HDF5 library refused a file in memory");
        }
        return list;
    }

    // What every file made in memory shares: the core driver, and the library's latest format, which
    // keeps a small group's links in the group's own header instead of a symbol table of its own.
    static const FileAccessList& memoryAccess() {
        static const FileAccessList List;
        static const bool Latest = H5Pset_libver_bounds(List.id(), H5F_LIBVER_LATEST, H5F_LIBVER_LATEST) >= 0;
        if (!Latest) {
            throw std::runtime_error("the HDF5 library has no latest format");
        }
        return List;
    }

    static hid_t check(hid_t id) {
        if (id < 0) {
            throw std::runtime_error("the HDF5 library refused a write");
        }
        return id;
    }
};

// One step of a results file: its kind, the values of its kind's item, and optional per-node rows.
struct ResultsStep {
    std::string kind;
    std::vector<double> values;
    std::vector<std::int64_t> nodeIds;
    // Six values a node, node after node.
    std::vector<double> displacements;
};

// A whole results file: the unit system (none: the attribute is left out) and its steps.
inline void writeResultsFile(const std::string& path, const std::optional<std::string>& unitSystem,
                             const std::vector<ResultsStep>& steps) {
    constexpr hsize_t Components = 6;
    ResultsFileWriter writer(path);
    if (unitSystem) {
        writer.text("/", "unit_system", *unitSystem);
    }
    writer.group("steps");
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const ResultsStep& step = steps[index];
        const std::string at = "steps/" + std::to_string(index);
        writer.group(at);
        writer.text(at, "kind", step.kind);
        if (const std::string item = valuesItemOf(step.kind); !item.empty()) {
            writer.float64(at + "/" + item, {step.values.size()}, step.values);
        }
        if (!step.nodeIds.empty()) {
            writer.int64(at + "/node_ids", step.nodeIds);
        }
        if (!step.displacements.empty()) {
            writer.float64(at + "/displacements", {step.displacements.size() / Components, Components},
                           step.displacements);
        }
    }
}

}  // namespace testsupport
