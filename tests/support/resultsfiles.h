#pragma once
// Writes solver results files in the layout the host reads (host/results/resultsfile.h), and the
// pieces of broken ones: a writer over one HDF5 file that makes groups, text attributes and
// datasets of any type and shape at a path inside it, and `writeResultsFile` for a whole file.
// A writer can also make its file in memory only, and `FileImageAccess` opens the image of such a
// file for the host's reader, so that nothing touches the disk.

#include <hdf5.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// A file-access property list for files held in memory by the core driver, closed when it goes.
class FileAccessList {
  public:
    FileAccessList() : list_(H5Pcreate(H5P_FILE_ACCESS)) {
        // The size the driver grows a file's memory by; a results file of the tests is a few pages.
        constexpr std::size_t Increment = std::size_t{64} * 1024;
        if (list_ < 0 || H5Pset_fapl_core(list_, Increment, false) < 0) {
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

// The list that opens a file image, as `ResultsFileWriter::image` gives it, in place of a file on
// disk: pass `id()` as the reader's file access, under any name.
class FileImageAccess {
  public:
    // The list keeps a copy of the image, and each file opened through it a copy of its own.
    explicit FileImageAccess(std::vector<unsigned char> image) {
        if (H5Pset_file_image(list_.id(), image.data(), image.size()) < 0) {
            throw std::runtime_error("the HDF5 library refused a file image");
        }
    }
    hid_t id() const { return list_.id(); }

  private:
    FileAccessList list_;
};

class ResultsFileWriter {
  public:
    // Creates the file, or truncates it.
    explicit ResultsFileWriter(const std::string& path) : ResultsFileWriter(path, H5P_DEFAULT) {}
    // Makes the file in memory only, under the name; `image` answers its bytes.
    struct InMemory {};
    ResultsFileWriter(const std::string& name, InMemory) : ResultsFileWriter(name, memoryAccess().id()) {}
    ResultsFileWriter(const ResultsFileWriter&) = delete;
    ResultsFileWriter& operator=(const ResultsFileWriter&) = delete;
    ~ResultsFileWriter() { H5Fclose(file_); }

    // The bytes of the file as written so far.
    std::vector<unsigned char> image() const {
        H5Fflush(file_, H5F_SCOPE_LOCAL);
        const ssize_t size = H5Fget_file_image(file_, nullptr, 0);
        std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
        if (size <= 0 || H5Fget_file_image(file_, bytes.data(), bytes.size()) != size) {
            throw std::runtime_error("the HDF5 library gave no image of the file");
        }
        return bytes;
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
    hid_t file_ = -1;

    ResultsFileWriter(const std::string& path, hid_t access)
        : file_(H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, access)) {
        if (file_ < 0) {
            throw std::runtime_error("cannot create " + path);
        }
    }

    // One list for every file made in memory: the core driver, with nothing written to disk.
    static const FileAccessList& memoryAccess() {
        static const FileAccessList List;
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

// The item a kind's values are written under; empty for a kind without values.
inline std::string valuesItemOf(const std::string& kind) {
    if (kind == "modes") {
        return "natural_frequencies";
    }
    if (kind == "buckling") {
        return "load_factors";
    }
    if (kind == "frequency_response") {
        return "frequencies";
    }
    return {};
}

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
