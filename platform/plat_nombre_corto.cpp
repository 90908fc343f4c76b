// plat_nombre_corto.cpp - short (8.3) names of the files of a directory.
//
// Both directions compute the aliases of the whole directory in one pass
// (see the header for the rule) and then look the asked entry up, so that
// a name and its alias always agree between a scan and a later open.
#include "plat_nombre_corto.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <vector>

#include "plat_cp.h"

typedef struct {
    std::string utf8;    // name on disk
    std::string oem;     // the same in the OEM code page
    std::string corto;   // its short name
} entrada_t;

static char mayuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

static std::string en_mayusculas(const std::string &s)
{
    std::string r = s;
    for (char &c : r) c = mayuscula(c);
    return r;
}

static bool prohibido_en_83(unsigned char c)
{
    return c < 0x20 || strchr("+,;=[]\"*?<>|:/\\ ", c) != nullptr;
}

static bool es_83(const std::string &n)
{
    if (n.empty() || n[0] == '.') return false;
    size_t punto = n.find('.');
    if (punto != std::string::npos && n.find('.', punto + 1) != std::string::npos) return false;
    size_t base = punto == std::string::npos ? n.size() : punto;
    size_t ext = punto == std::string::npos ? 0 : n.size() - punto - 1;
    if (base < 1 || base > 8 || ext > 3) return false;
    for (char c : n)
        if (c != '.' && prohibido_en_83(static_cast<unsigned char>(c))) return false;
    return true;
}

// Characters of an alias: what the suite accepts in a name, upper case.
static std::string limpia(const std::string &s, size_t maximo)
{
    static const char validos[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$&#~%'()-_@^{}!";
    std::string r;
    for (char c : s) {
        if (r.size() >= maximo) break;
        if (c == ' ' || c == '.') continue;
        c = mayuscula(c);
        r += (c != '\0' && strchr(validos, c) != nullptr) ? c : '_';
    }
    return r;
}

// The entries of a directory with their short names; false when unreadable.
static bool lee_directorio(const char *dir, std::vector<entrada_t> *entradas)
{
    if (dir == nullptr) return false;
    DIR *d = ::opendir(dir[0] != '\0' ? dir : ".");
    if (d == nullptr) return false;
    while (struct dirent *de = ::readdir(d)) {
        if (strcmp(de->d_name, ".") == 0 || strcmp(de->d_name, "..") == 0) continue;
        entrada_t e;
        e.utf8 = de->d_name;
        std::vector<char> oem(e.utf8.size() + 1);
        plat_utf8_a_oem(e.utf8.c_str(), oem.data(), oem.size());
        e.oem = oem.data();
        entradas->push_back(e);
    }
    ::closedir(d);

    std::set<std::string> usados;   // upper-case short names taken so far
    std::vector<size_t> largos;
    for (size_t i = 0; i < entradas->size(); i++) {
        entrada_t &e = (*entradas)[i];
        if (es_83(e.oem)) {
            e.corto = e.oem;
            usados.insert(en_mayusculas(e.oem));
        } else {
            largos.push_back(i);
        }
    }
    std::sort(largos.begin(), largos.end(),
              [&](size_t a, size_t b) { return (*entradas)[a].utf8 < (*entradas)[b].utf8; });
    for (size_t i : largos) {
        entrada_t &e = (*entradas)[i];
        std::string n = e.oem;
        size_t inicio = n.find_first_not_of('.');
        n = inicio == std::string::npos ? std::string() : n.substr(inicio);
        size_t punto = n.rfind('.');
        std::string base = limpia(punto == std::string::npos ? n : n.substr(0, punto), 6);
        std::string ext = punto == std::string::npos ? std::string() : limpia(n.substr(punto + 1), 3);
        if (base.empty()) base = "_";
        for (unsigned numero = 1; numero < 1000000; numero++) {
            std::string cola = "~" + std::to_string(numero);
            std::string alias = base.substr(0, std::min(base.size(), 8 - cola.size())) + cola;
            if (!ext.empty()) alias += "." + ext;
            if (usados.insert(alias).second) {
                e.corto = alias;
                break;
            }
        }
    }
    return true;
}

static int copia(const std::string &s, char *dest, size_t tam)
{
    if (s.empty() || s.size() >= tam) {
        dest[0] = '\0';
        return -1;
    }
    memcpy(dest, s.c_str(), s.size() + 1);
    return 0;
}

int plat_nombre_corto(const char *dir_sistema, const char *nombre_oem, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    if (nombre_oem == nullptr) return -1;
    std::vector<entrada_t> entradas;
    if (!lee_directorio(dir_sistema, &entradas)) return -1;
    for (const entrada_t &e : entradas)
        if (e.oem == nombre_oem) return copia(e.corto, dest, tam);
    return -1;
}

int plat_nombre_largo(const char *dir_sistema, const char *corto_oem, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    if (corto_oem == nullptr) return -1;
    std::string buscado = en_mayusculas(corto_oem);
    std::vector<entrada_t> entradas;
    if (!lee_directorio(dir_sistema, &entradas)) return -1;
    for (const entrada_t &e : entradas)
        if (en_mayusculas(e.corto) == buscado) return copia(e.utf8, dest, tam);
    return -1;
}
