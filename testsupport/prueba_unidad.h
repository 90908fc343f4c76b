// prueba_unidad.h - a throw-away drive for one test.
//
// UnidadPrueba makes a fresh folder under the system's temporary folder,
// points the suite's drive setting (VELK_RAIZ) at it, clears the run
// switches that change how reports behave (VELKTEST, PARARTEST, ENPRUEBA),
// and on destruction removes the folder and restores the previous
// environment.  The new drive's \usr\VELK\BRALDEN starts with a copy of the
// catalogs the build compiled (the suite's own texts), so reports and
// messages read as in a real run.  Helpers read and write whole files by
// their Linux path.
//
// EntornoPrueba gives back in the same way the variables a test changes
// itself: each gets the value it had before its first change when the object
// goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

class EntornoPrueba {
public:
    EntornoPrueba() = default;
    // Sets one variable (valor NULL clears it) for the life of the object.
    EntornoPrueba(const std::string &nombre, const char *valor) { pon(nombre, valor); }
    ~EntornoPrueba() { devuelve(); }
    EntornoPrueba(const EntornoPrueba &) = delete;
    EntornoPrueba &operator=(const EntornoPrueba &) = delete;

    // valor NULL clears the variable.
    void pon(const std::string &nombre, const char *valor) {
        guarda(nombre);
        if (valor) ::setenv(nombre.c_str(), valor, 1);
        else ::unsetenv(nombre.c_str());
    }
    void pon(const std::string &nombre, const std::string &valor) { pon(nombre, valor.c_str()); }
    void quita(const std::string &nombre) { pon(nombre, nullptr); }
    // Gives every variable changed so far its first value back now.
    void devuelve() {
        for (auto &[k, v] : previo_) {
            if (v) ::setenv(k.c_str(), v->c_str(), 1);
            else ::unsetenv(k.c_str());
        }
        previo_.clear();
    }

private:
    void guarda(const std::string &nombre) {
        if (previo_.count(nombre)) return;
        const char *p = ::getenv(nombre.c_str());
        previo_[nombre] = p ? std::optional<std::string>(p) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> previo_;
};

class UnidadPrueba {
public:
    UnidadPrueba() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "velkXXXXXX").string();
        std::vector<char> buf(plantilla.begin(), plantilla.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) == nullptr) std::abort();
        raiz_ = buf.data();
        entorno_.pon("VELK_RAIZ", raiz_.string());
        for (const char *v : {"VELK_UNIDAD", "VELKTEST", "PARARTEST", "ENPRUEBA"})
            entorno_.quita(v);
        std::filesystem::path bralden = actual() / "usr" / "VELK" / "BRALDEN";
        std::filesystem::create_directories(bralden);
#ifdef VELK_UNIDAD_CONSTRUIDA
        std::error_code ec;
        std::filesystem::path construida = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "BRALDEN";
        if (std::filesystem::is_directory(construida, ec))
            std::filesystem::copy(construida, bralden,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
#endif
    }
    ~UnidadPrueba() {
        std::error_code ec;
        std::filesystem::remove_all(raiz_, ec);
        // entorno_ gives the variables back once the folder has gone.
    }
    UnidadPrueba(const UnidadPrueba &) = delete;
    UnidadPrueba &operator=(const UnidadPrueba &) = delete;

    // Folder that holds one sub-folder per drive letter.
    const std::filesystem::path &raiz() const { return raiz_; }
    // Folder of the current drive (C unless VELK_UNIDAD says otherwise).
    std::filesystem::path actual() const { return raiz_ / "C"; }
    // Linux path of a path relative to the current drive's root ("usr/VELK/x").
    std::filesystem::path en(const std::string &relativa) const { return actual() / relativa; }

    static std::string lee(const std::filesystem::path &p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static void escribe(const std::filesystem::path &p, const std::string &contenido) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    }

private:
    std::filesystem::path raiz_;
    EntornoPrueba entorno_;
};
