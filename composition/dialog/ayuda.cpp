// ayuda.cpp - the names of the composition's output files.
#include "ayuda.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "dlginfo.h"
#include "lumbra.h"
#include "veassert.h"
#include "velkdir.h"

namespace {

// The std::filesystem calls here take this converted path, while the vdir_ functions are given the
// path as it is written.
std::string sistema(const std::string &ruta)
{
    char s[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta.c_str(), s, sizeof s);
    return s;
}

// The series and file numbers of a name SSSSNNNN.ext (any case); FALSO for
// any other name.
BOOL de_la_serie(const std::string &nombre, const std::string &ext, uint32_t *serie, uint32_t *numero)
{
    // The exact length is tested first, so position 8 and the tail after it exist when they are
    // read. For "dxf" a name must have 12 characters: "00010002.DXF" goes on, "0001002.dxf" stops
    // here.
    if (nombre.size() != 9 + ext.size() || nombre[8] != '.' ||
        strcasecmp(nombre.c_str() + 9, ext.c_str()) != 0)
        return FALSO;
    uint32_t v[2] = {0, 0};
    for (size_t i = 0; i < 8; i++) {
        if (!isdigit((unsigned char)nombre[i])) return FALSO;
        // The first four digits gather in v[0] and the last four in v[1], so "00120034" gives 12
        // and 34. Neither can pass 9999, which keeps the series a valid index into the 10000 slots
        // of de_la_carpeta.
        v[i / 4] = v[i / 4] * 10 + (uint32_t)(nombre[i] - '0');
    }
    if (serie != NULL) *serie = v[0];
    if (numero != NULL) *numero = v[1];
    return CIERTO;
}

// The names of the series' form in the folder, by series.
std::vector<std::vector<std::string>> de_la_carpeta(const std::string &carpeta, const std::string &ext)
{
    std::vector<std::vector<std::string>> r(10000);
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives no entries, so every slot comes back empty.
    for (const auto &e : std::filesystem::directory_iterator(sistema(carpeta), ec)) {
        uint32_t serie = 0;
        const std::string n = e.path().filename().string();
        if (de_la_serie(n, ext, &serie, NULL)) r[serie].push_back(n);
    }
    return r;
}

// Whole paths are compared without regard to case, because a marked name keeps the spelling found
// on disk: a marked 00000001.DXF matches the name built as 00000001.dxf.
bool marcado(const ayuda_serie_t *s, const std::string &nombre)
{
    for (const std::string &m : s->marcados)
        if (strcasecmp(m.c_str(), nombre.c_str()) == 0) return true;
    return false;
}

// Makes the folder and every missing parent, never a drive.
BOOL crea_carpeta(const std::string &p)
{
    // Each prefix that ends before a separator is made in turn, parents first, and the whole path
    // last. "C:/a/b" gives "C:", which is skipped, then "C:/a" and "C:/a/b". Starting at 1 keeps a
    // leading separator from giving an empty part.
    for (size_t i = 1; i <= p.size(); i++) {
        if (i < p.size() && p[i] != '/' && p[i] != '\\') continue;
        const std::string parte = p.substr(0, i);
        if (parte.size() == 2 && parte[1] == ':') continue;
        if (vdir_existe_fichero(parte.c_str())) continue;
        // A failed mkdir counts only if the name is still missing, so a folder made meanwhile by
        // another program is accepted.
        if (vdir_mkdir(parte.c_str()) != 0 && !vdir_existe_fichero(parte.c_str())) {
            aviso_interno("#828#", CIERTO, parte.c_str());
            return FALSO;
        }
    }
    std::error_code ec;
    // The loop accepts any name that exists, so a plain file standing at p is only found out here.
    if (!std::filesystem::is_directory(sistema(p), ec)) {
        aviso_interno("#828#", CIERTO, p.c_str());
        return FALSO;
    }
    return CIERTO;
}

}   // namespace

BOOL ayuda_nombre_composicion_valido(const char *nombre)
{
    if (nombre == NULL) return FALSO;
    const size_t n = strlen(nombre);
    if (n == 0 || n > AYUDA_MAX_NOMBRE || strchr(nombre, ':') != NULL) return FALSO;
    std::string parte;
    // The loop runs to n itself so that the closing null ends the last part as a separator would.
    // "base/job" checks "base" and then "job"; "a//b", "/a" and "a/" each yield an empty part and
    // are refused.
    for (size_t i = 0; i <= n; i++) {
        const char c = nombre[i];
        if (c == '/' || c == '\\' || c == '\0') {
            if (parte.empty() || parte == "." || parte == "..") return FALSO;
            std::vector<char> b(parte.begin(), parte.end());
            b.push_back('\0');
            // The check works on a writable copy, and the length compared afterwards refuses a
            // name that it left with another length.
            if (!vdir_nombre_base_valido(b.data()) || strlen(b.data()) != parte.size()) return FALSO;
            parte.clear();
        } else {
            parte += c;
        }
    }
    return CIERTO;
}

std::string ayuda_nombre_fichero(const std::string &directorio, const char *prefijo, uint32_t numero,
                                 const char *ext)
{
    if (prefijo == NULL || ext == NULL || numero > 9999) return "";
    const std::string nombre = std::string(prefijo) + std::to_string(numero);
    // The number is not padded: a five-letter prefix with 123 makes 8 characters and passes, with
    // 1234 it makes 9 and gives "".
    if (nombre.size() > 8 || strchr(prefijo, '/') != NULL || strchr(prefijo, '\\') != NULL) return "";
    std::vector<char> b(nombre.begin(), nombre.end());
    b.push_back('\0');
    if (!vdir_nombre_base_valido(b.data()) || strlen(b.data()) != nombre.size()) return "";
    return directorio + "/" + nombre + "." + ext;
}

std::string ayuda_nombre_serie(const std::string &carpeta, uint32_t serie, uint32_t numero, const std::string &ext)
{
    char b[16];
    // The remainders hold each number to four digits, so b gets eight digits and the null; series
    // 2, file 15 gives "00020015".
    snprintf(b, sizeof b, "%04u%04u", (unsigned)(serie % 10000), (unsigned)(numero % 10000));
    return carpeta + "/" + b + "." + ext;
}

int ayuda_primer_nombre(const char *nombreobra, const char *ext, const char *directorio, ayuda_serie_t *s)
{
    if (nombreobra == NULL || ext == NULL || directorio == NULL || s == NULL) return 2;
    const size_t le = strlen(ext);
    if (le < 1 || le > 3 || strchr(ext, '/') != NULL || strchr(ext, '\\') != NULL || strchr(ext, '.') != NULL)
        return 2;
    if (!ayuda_nombre_composicion_valido(nombreobra)) {
        aviso_interno("#2553#", CIERTO, nombreobra);
        return 2;
    }
    std::string p = directorio;
    if (p.empty() || (p.back() != '/' && p.back() != '\\')) p += "/";
    p += nombreobra;
    *s = ayuda_serie_t();
    s->carpeta = p;
    s->ext = ext;
    if (!vdir_existe_fichero(p.c_str())) return crea_carpeta(p) ? 1 : 2;
    if (!crea_carpeta(p)) return 2;   // a file where the folder should be
    // The first empty series wins even when later ones are in use: with 0 and 2 taken the result
    // is 1. With only series 2 present it is 0 and the return is 1, so the caller neither asks nor
    // marks anything.
    const std::vector<std::vector<std::string>> hay = de_la_carpeta(p, s->ext);
    uint32_t serie = 0;
    while (serie < 10000 && !hay[serie].empty()) serie++;
    if (serie == 10000) {
        aviso_interno("#2561#", CIERTO, p.c_str());
        return 2;
    }
    s->serie = serie;
    s->numero = 0;
    return serie == 0 ? 1 : 0;
}

int ayuda_nombre_salida(int16_t sin_preguntar, const char *nombre_obra, const char *ext, const char *directorio,
                        ayuda_serie_t *s, std::string *nombre)
{
    return ayuda_nombre_salida_con(sin_preguntar ? AYUDA_SUSTITUIR : AYUDA_PREGUNTAR, nombre_obra, ext, directorio, s,
                                   nombre);
}

int ayuda_nombre_salida_con(int16_t respuesta, const char *nombre_obra, const char *ext, const char *directorio,
                            ayuda_serie_t *s, std::string *nombre)
{
    if (s == NULL || nombre == NULL) return 0;
    const int r = ayuda_primer_nombre(nombre_obra, ext, directorio, s);
    if (r == 2) return 0;
    if (r == 0) {
        const std::string punto = std::string(".") + ext;
        if (respuesta == AYUDA_PREGUNTAR)
            respuesta = di_DlogSiNoEntorno("#676#", punto.c_str()) != 0 ? AYUDA_SUSTITUIR : AYUDA_CONSERVAR;
        if (respuesta == AYUDA_SUSTITUIR) {
            // Files of every series are marked, not just those of series 0. They are stored with
            // the folder in front because marcado and ayuda_termina_serie compare whole paths.
            for (const std::vector<std::string> &serie : de_la_carpeta(s->carpeta, s->ext))
                for (const std::string &n : serie) s->marcados.push_back(s->carpeta + "/" + n);
            s->serie = 0;
        }
    }
    s->numero = 0;
    // the first name too must be free: not there, or marked
    const std::string primero = ayuda_nombre_serie(s->carpeta, s->serie, 0, s->ext);
    if (vdir_existe_fichero(primero.c_str()) && !marcado(s, primero)) {
        if (!ayuda_siguiente_nombre(s, nombre)) return 0;
        return 1;
    }
    *nombre = primero;
    s->dados.push_back(primero);
    return 1;
}

int ayuda_siguiente_nombre(ayuda_serie_t *s, std::string *nombre)
{
    if (s == NULL || nombre == NULL) return 0;
    uint32_t n = s->numero;
    // 9999 steps try each other number once: from 5 they run 6 to 9999 and then 0 to 4. A failed
    // search leaves s unchanged.
    for (int paso = 0; paso < 9999; paso++) {
        n = (n + 1) % 10000;
        const std::string c = ayuda_nombre_serie(s->carpeta, s->serie, n, s->ext);
        if (!vdir_existe_fichero(c.c_str()) || marcado(s, c)) {
            s->numero = n;
            *nombre = c;
            s->dados.push_back(c);
            return 1;
        }
    }
    return 0;
}

void ayuda_termina_serie(ayuda_serie_t *s)
{
    if (s == NULL) return;
    for (const std::string &m : s->marcados) {
        bool dado = false;
        // A marked path that was also given in this run stays. With 0000 to 0004 marked and three
        // names given, only 0003 and 0004 are removed.
        for (const std::string &d : s->dados) dado = dado || strcasecmp(d.c_str(), m.c_str()) == 0;
        if (!dado) vdir_remove(m.c_str());
    }
    // Once the list is empty a second call removes nothing, and existing files no longer count as
    // free.
    s->marcados.clear();
}
