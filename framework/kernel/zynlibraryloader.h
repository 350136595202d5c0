#pragma once
// Opens a shared library and finds its exported functions (dlopen and dlsym), and on top of it a
// component: a library with the framework's three exports, started with a publisher and asked for
// its information and service-version table. Unloading a component first lets its publisher go, so
// that no factory of the library outlives its code.

#include <string>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace Zyn::Framework {

// The three exports of a component, as the kernel calls them.
using ZynCompInitFunction = int (*)(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher);
using ZynCompInfoFunction = std::string (*)(std::string key);
using ZynServiceVersionTableFunction = void (*)(ZynSequence<std::string>& table);

inline constexpr const char* ZynCompInitName = "Zyn_Comp_Init";
inline constexpr const char* ZynCompInfoName = "Zyn_Comp_Info";
inline constexpr const char* ZynServiceVersionTableName = "Zyn_Get_ServiceVersionTable";

class ZynLibraryLoader {
  public:
    ZynLibraryLoader() = default;
    ZynLibraryLoader(const ZynLibraryLoader&) = delete;
    ZynLibraryLoader& operator=(const ZynLibraryLoader&) = delete;
    ZynLibraryLoader(ZynLibraryLoader&& other) noexcept;
    ZynLibraryLoader& operator=(ZynLibraryLoader&& other) noexcept;
    ~ZynLibraryLoader();

    // Opens the library at `path` (resolving all its symbols now); false, with the reason in
    // error(), when it cannot be opened. A library opened before is closed first.
    bool open(const std::string& path);
    void close() noexcept;
    bool isOpen() const noexcept { return handle_ != nullptr; }
    const std::string& path() const noexcept { return path_; }
    const std::string& error() const noexcept { return error_; }

    // The folder of the loaded library or program whose code or data holds `address`: where a
    // library finds what was installed beside it. Empty when no loaded object holds the address.
    static std::string folderHolding(const void* address);

    // The address of an exported symbol, or null (with the reason in error()).
    void* symbol(const std::string& name);
    template <class Function>
    Function function(const std::string& name) {
        return reinterpret_cast<Function>(symbol(name));
    }

  private:
    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
};

class ZynComponentLibrary {
  public:
    ZynComponentLibrary() = default;
    ZynComponentLibrary(const ZynComponentLibrary&) = delete;
    ZynComponentLibrary& operator=(const ZynComponentLibrary&) = delete;
    ~ZynComponentLibrary();

    // Opens the library and finds its three exports; false when it cannot be opened or lacks one.
    bool load(const std::string& path);
    // Starts the component with `publisher` and answers the export's result; the component's
    // factories are published there. Calling it on a library that is not loaded answers the
    // generic failure status.
    int init(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher);
    // The component's information for `key`; empty when no library is loaded.
    std::string info(const std::string& key) const;
    // Fills `table` through the export; false when no library is loaded.
    bool serviceVersionTable(ZynSequence<std::string>& table) const;
    // Lets the publisher the component was started with go, then closes the library.
    void unload() noexcept;

    bool isLoaded() const noexcept { return loader_.isOpen(); }
    const std::string& error() const noexcept { return error_; }
    ZynLibraryLoader& loader() noexcept { return loader_; }

  private:
    ZynLibraryLoader loader_;
    ZynCompInitFunction init_ = nullptr;
    ZynCompInfoFunction info_ = nullptr;
    ZynServiceVersionTableFunction versionTable_ = nullptr;
    ZynSmartPointer<ZynIServicePublisherInterface> publisher_;
    std::string error_;
};

}  // namespace Zyn::Framework
