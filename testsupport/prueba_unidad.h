// prueba_unidad.h - a throw-away drive for one test, sealed off from the
// settings of the shell that runs the tests.
//
// UnidadPrueba makes a fresh folder under the system's temporary folder and
// points the suite's drive setting (VELK_RAIZ) at it.  Before that it clears
// every setting of the suite (every VELK_* variable: drives, kinds of drive,
// network names, ports, screen, fonts, separators) and every run switch the
// suite reads (PRUEBA_INTERRUPTORES below), so that nothing of the user's
// shell changes a result or reaches a file outside the test's drive.  A test
// that needs a setting sets it through the drive (pon, quita).  On
// destruction the folder goes and the environment is exactly as it was
// before the drive was made, whatever the test set in between.
//
// The new drive's \usr\VELK\BRALDEN (and \usr\VELK\Q8W) starts with a copy of the catalogs the
// build compiled (the suite's own texts), so reports and messages read as in
// a real run.  Helpers read and write whole files by their Linux path.
//
// Death tests: a child that ends through exit() never runs the destructors
// of the drives it made, so an exit handler removes every drive still alive
// that this same process made.  A forked child never removes the drives of
// its parent, which go on being used after the child has gone.
//
// The test main (prueba_main.cpp) puts every test on a drive of its own
// before its fixture is built, so a test with no drive of its own is sealed
// too; a fixture's drive is made inside that one and gives it back.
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
#include <system_error>
#include <utility>
#include <vector>
#include <sys/types.h>
#include <unistd.h>

extern char **environ;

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

// Run switches the suite reads from the environment.  Every VELK_* setting
// is cleared besides these.
inline constexpr const char *PRUEBA_INTERRUPTORES[] = {
    "VELKTEST",    "PARARTEST",      "ENPRUEBA",   "ARRAYPRUEBA",      "REDONDEAR", "GRABARCONDEBUG",
    "CHEQUEA_IDX", "COMPROBARTAMANYO", "ARGS",     "PCONTENIDO",       "COMP_PCONTENIDO",
    "AVISOS_BARRAS", "MAS_SECCIONES", "TEST_Q8W", "REHTABACOS", "COORD_EXC", "USO0", "MOSTRAR_ERR",
    "CAMB_CASET", "PILPANT0",
    "PAGESETUP", "DEBUG_PRINT", "NOCOMPRESION", "SESIONES",
    "LOSAS_CIM", "SIMB_LOSAS", "NOAGRUDE1", "NODESPBARRAS", "MIMAQUINA", "CAPTURAFINAL",
    "INFOPUNZ", "DIVIDEPUNZ", "NUEVOPUN",
};

// True for a name the drive seals: a setting of the suite or a run switch.
inline bool prueba_variable_sellada(const std::string &nombre)
{
    if (nombre.rfind("VELK_", 0) == 0) return true;
    for (const char *v : PRUEBA_INTERRUPTORES)
        if (nombre == v) return true;
    return false;
}

// Names of the sealed variables set now.
inline std::vector<std::string> prueba_variables_selladas()
{
    std::vector<std::string> r;
    for (char **e = environ; e != nullptr && *e != nullptr; e++) {
        std::string v = *e;
        std::string nombre = v.substr(0, v.find('='));
        if (prueba_variable_sellada(nombre)) r.push_back(nombre);
    }
    return r;
}

class UnidadPrueba {
public:
    UnidadPrueba() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "velkXXXXXX").string();
        std::vector<char> buf(plantilla.begin(), plantilla.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) == nullptr) std::abort();
        raiz_ = buf.data();
        vivas().push_back({raiz_, ::getpid()});
        static const bool registrado = (std::atexit(borra_al_salir) == 0);
        (void)registrado;

        for (const std::string &v : prueba_variables_selladas()) entorno_.quita(v);
        for (const char *v : PRUEBA_INTERRUPTORES) entorno_.quita(v);
        entorno_.pon("VELK_RAIZ", raiz_.string());
        std::filesystem::path bralden = actual() / "usr" / "VELK" / "BRALDEN";
        std::filesystem::create_directories(bralden);
#ifdef VELK_UNIDAD_CONSTRUIDA
        std::error_code ec;
        std::filesystem::path construida = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "BRALDEN";
        if (std::filesystem::is_directory(construida, ec))
            std::filesystem::copy(construida, bralden,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
        // The column-entry catalogs of \usr\VELK\Q8W as well: its files,
        // not the jobs the build keeps there nor a last-job record.
        std::filesystem::path q8w = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "Q8W";
        if (std::filesystem::is_directory(q8w, ec)) {
            std::filesystem::create_directories(actual() / "usr" / "VELK" / "Q8W");
            for (const auto &e : std::filesystem::directory_iterator(q8w, ec)) {
                if (!e.is_regular_file(ec) || e.path().extension() == ".ULT") continue;
                std::filesystem::copy(e.path(), actual() / "usr" / "VELK" / "Q8W" / e.path().filename(),
                                      std::filesystem::copy_options::overwrite_existing, ec);
            }
        }
#endif
    }
    ~UnidadPrueba() {
        std::error_code ec;
        std::filesystem::remove_all(raiz_, ec);
        auto &v = vivas();
        for (auto i = v.begin(); i != v.end(); ++i)
            if (i->first == raiz_) { v.erase(i); break; }
        // Settings the test set that were not there before go; the others
        // get the value they had when the drive was made.
        for (const std::string &n : prueba_variables_selladas()) ::unsetenv(n.c_str());
        entorno_.devuelve();
    }
    UnidadPrueba(const UnidadPrueba &) = delete;
    UnidadPrueba &operator=(const UnidadPrueba &) = delete;

    // Copies the whole drive a build made (`hecha`, the folder holding its
    // drive letters) over this one: catalogs, materials, settings and the
    // jobs it keeps, as the programs find them installed.
    std::error_code copia_unidad_entera(const std::filesystem::path &hecha) const {
        std::error_code ec;
        std::filesystem::copy(hecha / "C", actual(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
        return ec;
    }

    // Copies the CONFIG folder of the drive a build made (`hecha`, as above)
    // over this drive's: the materials, tables and settings the programs read.
    std::error_code copia_config(const std::filesystem::path &hecha) const {
        std::error_code ec;
        std::filesystem::create_directories(en("usr/VELK/CONFIG"), ec);
        std::filesystem::copy(hecha / "C" / "usr" / "VELK" / "CONFIG", en("usr/VELK/CONFIG"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
        return ec;
    }

    // Folder that holds one sub-folder per drive letter.
    const std::filesystem::path &raiz() const { return raiz_; }
    // Folder of the current drive (C unless VELK_UNIDAD says otherwise).
    std::filesystem::path actual() const { return raiz_ / "C"; }
    // Linux path of a path relative to the current drive's root ("usr/VELK/x").
    std::filesystem::path en(const std::string &relativa) const { return actual() / relativa; }

    // Sets a setting or switch for the rest of the test (valor NULL clears it).
    void pon(const std::string &nombre, const char *valor) { entorno_.pon(nombre, valor); }
    void pon(const std::string &nombre, const std::string &valor) { entorno_.pon(nombre, valor); }
    void quita(const std::string &nombre) { entorno_.quita(nombre); }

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
    // Drives alive in this program, each with the process that made it.
    static std::vector<std::pair<std::filesystem::path, pid_t>> &vivas() {
        static std::vector<std::pair<std::filesystem::path, pid_t>> v;
        return v;
    }
    // At exit (a death test's child ends so), the drives this process made
    // and did not get to remove.
    static void borra_al_salir() {
        std::error_code ec;
        for (const auto &[raiz, pid] : vivas())
            if (pid == ::getpid()) std::filesystem::remove_all(raiz, ec);
        vivas().clear();
    }

    std::filesystem::path raiz_;
    EntornoPrueba entorno_;
};
