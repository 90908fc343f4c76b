// plat_unidad.cpp - suite paths to Linux paths and back.
//
// A suite path is taken apart as  [X:] [separator] component {separator
// component}.  A drive letter picks the drive's folder, a leading separator
// picks the current drive's folder, and a path with neither stays relative to
// the working directory.  A drive letter without a separator ("C:REL") has no
// taken from the drive's current folder (plat_pon_carpeta_actual; the root
// until one is set).
// Repeated separators count as one.  The components are converted to UTF-8
// and then looked up one by one: a component spelled as on disk is used as
// is, otherwise the first entry of its directory equal to it without regard
// to case; once one is missing, the rest keep the spelling given.  "." and
// ".." are passed through for the system to resolve, except that ".." at a
// drive's root is dropped, as the original system stays at the root.
#include "plat_unidad.h"
#include "plat_nombre_corto.h"

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "plat_cp.h"
#include "plat_proceso.h"

// Value of a setting, NULL when it is not set or empty (an empty folder name
// would put a drive at the file system's root).
static const char *ajuste(const char *nombre)
{
    const char *v = plat_entorno(nombre);
    return (v != nullptr && v[0] != '\0') ? v : nullptr;
}

// Copies s into dest when it fits; else leaves an empty string.  0 or -1.
static int copia_resultado(const std::string &s, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    if (s.size() >= tam) {
        dest[0] = '\0';
        return -1;
    }
    memcpy(dest, s.c_str(), s.size() + 1);
    return 0;
}

static bool es_separador(char c)
{
    return c == '/' || c == '\\';
}

static bool es_letra(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

static char mayuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Folder of drive `letra` as a string, without trailing slashes; empty when
// the letter is not one.
static std::string carpeta_unidad(char letra)
{
    if (!es_letra(letra)) return std::string();
    letra = mayuscula(letra);
    char nombre[] = "VELK_UNIDAD_X";
    nombre[sizeof nombre - 2] = letra;
    std::string r;
    if (const char *v = ajuste(nombre)) {
        r = v;
    } else {
        if (const char *raiz = ajuste("VELK_RAIZ")) {
            r = raiz;
        } else if (const char *home = ajuste("HOME")) {
            r = home;
            while (r.size() > 1 && r.back() == '/') r.pop_back();
            r += r == "/" ? ".velk" : "/.velk";
        } else {
            r = "/tmp/velk";
        }
        while (r.size() > 1 && r.back() == '/') r.pop_back();
        if (r != "/") r += '/';
        r += letra;
    }
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    return r;
}

// Next UTF-8 code point of s at *i, folded to lower case for the Latin
// letters that the suite's code page has in both cases.  A byte that starts
// no valid sequence is taken alone and kept apart from every code point.
static uint32_t siguiente_plegado(const std::string &s, size_t *i)
{
    auto cont = [&](size_t k) {
        return *i + k < s.size() && (static_cast<unsigned char>(s[*i + k]) & 0xC0) == 0x80;
    };
    auto bits = [&](size_t k) { return static_cast<unsigned char>(s[*i + k]) & 0x3Fu; };
    unsigned char c = static_cast<unsigned char>(s[*i]);
    uint32_t u;
    if (c < 0x80) {
        u = c;
        *i += 1;
    } else if (c >= 0xC2 && c < 0xE0 && cont(1)) {
        u = ((c & 0x1Fu) << 6) | bits(1);
        *i += 2;
    } else if (c >= 0xE0 && c < 0xF0 && cont(1) && cont(2)) {
        u = ((c & 0x0Fu) << 12) | (bits(1) << 6) | bits(2);
        *i += 3;
    } else {
        *i += 1;
        return 0x110000u + c;
    }
    if (u >= 'A' && u <= 'Z') return u + 32;
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return u + 32;  // Latin-1 capitals
    return u;
}

static bool iguales_sin_caso(const std::string &a, const std::string &b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (siguiente_plegado(a, &i) != siguiente_plegado(b, &j)) return false;
    return i == a.size() && j == b.size();
}

// Name on disk of `componente` inside directory `dir` ("" = working
// directory); empty when there is none.
static std::string busca_en_directorio(const std::string &dir, const std::string &componente)
{
    std::string exacto = dir.empty() ? componente : dir + "/" + componente;
    struct stat st;
    if (::lstat(exacto.c_str(), &st) == 0) return componente;
    DIR *d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) return std::string();
    std::string encontrado;
    while (struct dirent *e = ::readdir(d)) {
        if (iguales_sin_caso(e->d_name, componente)) {
            encontrado = e->d_name;
            break;
        }
    }
    ::closedir(d);
    if (encontrado.empty() && componente.find('~') != std::string::npos) {
        // A short alias listed by a scan ("INFORM~1.DAT") stands for a long name.
        char largo[VELK_MAX_PATH * 4];
        if (plat_nombre_largo(dir.empty() ? "." : dir.c_str(), componente.c_str(), largo, sizeof largo) == 0)
            encontrado = largo;
    }
    return encontrado;
}

// --- drives ---

int plat_carpeta_unidad(char letra, char *dest, size_t tam)
{
    std::string r = carpeta_unidad(letra);
    if (r.empty()) {
        if (dest != nullptr && tam > 0) dest[0] = '\0';
        return -1;
    }
    return copia_resultado(r, dest, tam);
}

char plat_unidad_actual(void)
{
    const char *v = ajuste("VELK_UNIDAD");
    return (v != nullptr && es_letra(v[0])) ? mayuscula(v[0]) : 'C';
}

// --- current folder of each drive ---

// Current folder of each drive letter, suite form without the drive and
// without a trailing separator ("" the root, "\OBRAS\X" below it), UTF-8.
static std::string s_carpetas[26];

static std::string carpeta_actual_de(char letra)
{
    if (!es_letra(letra)) return std::string();
    return s_carpetas[mayuscula(letra) - 'A'];
}

int plat_carpeta_actual(char letra, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    if (!es_letra(letra)) return -1;
    std::string c = carpeta_actual_de(letra);
    std::string r = c.empty() ? std::string("\\") : c;
    for (char &ch : r)
        if (ch == '/') ch = '\\';
    std::vector<char> oem(r.size() + 1);
    plat_utf8_a_oem(r.c_str(), oem.data(), oem.size());
    return copia_resultado(oem.data(), dest, tam);
}

int plat_pon_carpeta_actual(char letra, const char *carpeta)
{
    if (!es_letra(letra) || carpeta == nullptr) return -1;
    letra = mayuscula(letra);
    size_t largo = strlen(carpeta);
    std::vector<char> utf8(3 * largo + 1);
    plat_oem_a_utf8(carpeta, utf8.data(), utf8.size());
    std::string c(utf8.data());
    if (c.size() >= 2 && c[1] == ':' && es_letra(c[0])) {
        if (mayuscula(c[0]) != letra) return -1;
        c = c.substr(2);
    }
    // Relative names go from the present current folder; "." and ".." are
    // resolved here, ".." at the root stays at the root.
    std::vector<std::string> partes;
    std::string inicio = (!c.empty() && es_separador(c[0])) ? std::string() : s_carpetas[letra - 'A'];
    std::string todo = inicio + "/" + c;
    size_t i = 0;
    while (i < todo.size()) {
        while (i < todo.size() && es_separador(todo[i])) i++;
        size_t a = i;
        while (i < todo.size() && !es_separador(todo[i])) i++;
        if (i == a) continue;
        std::string n = todo.substr(a, i - a);
        if (n == ".") continue;
        if (n == "..") {
            if (!partes.empty()) partes.pop_back();
            continue;
        }
        partes.push_back(n);
    }
    std::string nueva;
    for (const auto &p : partes) nueva += "\\" + p;
    // The folder must exist on the drive.
    std::string suite = std::string(1, letra) + ":" + (nueva.empty() ? std::string("\\") : nueva);
    std::vector<char> oem(suite.size() * 2 + 1);
    plat_utf8_a_oem(suite.c_str(), oem.data(), oem.size());
    char sistema[4096];
    if (plat_ruta_sistema(oem.data(), sistema, sizeof sistema) != 0) return -1;
    struct stat st;
    if (::stat(sistema, &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
    // Kept with the names as found on disk.
    char en_disco[4096];
    if (plat_ruta_suite(sistema, en_disco, sizeof en_disco) == 0 && mayuscula(en_disco[0]) == letra &&
        en_disco[1] == ':') {
        std::vector<char> u(3 * strlen(en_disco) + 1);
        plat_oem_a_utf8(en_disco + 2, u.data(), u.size());
        nueva = u.data();
        while (!nueva.empty() && es_separador(nueva.back())) nueva.pop_back();
        for (char &ch : nueva)
            if (ch == '/') ch = '\\';
    }
    s_carpetas[letra - 'A'] = nueva;
    return 0;
}

void plat_reinicia_carpetas_actuales(void)
{
    for (auto &c : s_carpetas) c.clear();
}

// --- paths ---

int plat_ruta_sistema(const char *ruta_oem, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    if (ruta_oem == nullptr) return -1;

    size_t largo = strlen(ruta_oem);
    std::vector<char> utf8(3 * largo + 1);           // a CP850 byte is at most 3 UTF-8 bytes
    plat_oem_a_utf8(ruta_oem, utf8.data(), utf8.size());
    std::string ruta(utf8.data());

    // Base folder: a drive, or the working directory (empty).
    std::string base;
    size_t i = 0;
    bool absoluta = false;
    std::string relativa;                            // "C:REL": the drive's current folder first
    if (ruta.size() >= 2 && ruta[1] == ':' && es_letra(ruta[0])) {
        base = carpeta_unidad(ruta[0]);
        absoluta = true;
        i = 2;
        if (i < ruta.size() && !es_separador(ruta[i])) {
            relativa = carpeta_actual_de(ruta[0]);
            ruta = ruta.substr(0, 2) + relativa + "/" + ruta.substr(2);
        }
    } else if (!ruta.empty() && es_separador(ruta[0])) {
        base = carpeta_unidad(plat_unidad_actual());
        absoluta = true;
    }

    std::vector<std::string> componentes;
    bool separador_final = i < ruta.size() && es_separador(ruta.back());
    while (i < ruta.size()) {
        while (i < ruta.size() && es_separador(ruta[i])) i++;
        size_t inicio = i;
        while (i < ruta.size() && !es_separador(ruta[i])) i++;
        if (i > inicio) componentes.push_back(ruta.substr(inicio, i - inicio));
    }

    std::string actual = base;                       // path built so far
    bool existe = true;                              // every component so far exists
    int profundidad = 0;                             // components below the drive's root
    for (size_t k = 0; k < componentes.size(); k++) {
        std::string nombre = componentes[k];
        if (nombre == "..") {
            // As on the original system, ".." at a drive's root stays there:
            // no suite path leaves its drive's folder.
            if (absoluta && profundidad == 0) continue;
            profundidad--;
        } else if (nombre != ".") {
            profundidad++;
            if (existe) {
                std::string en_disco = busca_en_directorio(actual, nombre);
                if (en_disco.empty()) existe = false;
                else nombre = en_disco;
            }
        }
        if (!actual.empty() && actual.back() != '/') actual += '/';
        actual += nombre;
        if (actual.size() >= tam) return -1;         // no point looking further
    }
    if (separador_final && !componentes.empty() && actual.back() != '/') actual += '/';
    return copia_resultado(actual, dest, tam);
}

int plat_ruta_suite(const char *ruta_sistema, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    if (ruta_sistema == nullptr) return -1;
    std::string ruta(ruta_sistema);

    // The current drive first, so that a drive folder nested in another one
    // (or the same folder named for two letters) reads as the current drive.
    char letras[27];
    letras[0] = plat_unidad_actual();
    int n = 1;
    for (char c = 'A'; c <= 'Z'; c++)
        if (c != letras[0]) letras[n++] = c;

    std::string resto;
    char unidad = '\0';
    for (int k = 0; k < n && unidad == '\0'; k++) {
        std::string carpeta = carpeta_unidad(letras[k]);
        if (carpeta.empty()) continue;
        if (ruta.compare(0, carpeta.size(), carpeta) == 0 &&
            (ruta.size() == carpeta.size() || ruta[carpeta.size()] == '/' || carpeta == "/")) {
            unidad = letras[k];
            resto = ruta.substr(carpeta == "/" ? 0 : carpeta.size());
        }
    }

    std::string suite;
    if (unidad != '\0') {
        suite = std::string(1, unidad) + ":";
        if (resto.empty()) resto = "/";
        suite += resto;
    } else {
        suite = ruta;
    }
    for (char &c : suite)
        if (c == '/') c = '\\';

    std::vector<char> oem(suite.size() + 1);
    plat_utf8_a_oem(suite.c_str(), oem.data(), oem.size());
    return copia_resultado(std::string(oem.data()), dest, tam);
}
