// velkdir_lista.cpp - file lists and directory scans.
//
// Every scan goes through explora: the full pattern is cut at its last
// separator into the directory and the name pattern, the directory is turned
// into its system form, and the platform's listing gives its entries in the
// OEM code page, each with its kind as the file system has it (a symbolic
// link reported as such, not followed).  explora keeps the entries whose
// name matches the pattern and says for each whether it is a directory, a
// file, or a link to a directory; a link that leads nowhere is dropped.
// The public scans build their lists from that; the tree scan and the
// operations by pattern use the names found on disk, so that a file listed
// by its short name is still deleted, renamed or entered by its real name.
#define MODULO_FUENTE "velkdir (BASICOS)"

#include "velkdir_lista.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "plat_cp.h"
#include "plat_fichero.h"
#include "plat_nombre_corto.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

typedef struct {
    std::string nombre;    // as found, OEM
    bool directorio;       // a directory, or a link to one
    bool enlace;           // a symbolic link to a directory: never entered
} hallado_t;

// ---------------------------------------------------------------- helpers

static bool es_separador(char c)
{
    return c == '/' || c == '\\';
}

static char minuscula(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

static const char *texto(const char *s)
{
    return s != NULL ? s : "";
}

// Bounded copy into a fixed buffer of tam bytes.
static void copia_acotada(char *dest, size_t tam, const std::string &s)
{
    size_t n = std::min(s.size(), tam - 1);
    memcpy(dest, s.data(), n);
    dest[n] = '\0';
}

// "*" and "?" of the name pattern, case ignored.
static bool coincide_comodin(const char *p, const char *n)
{
    const char *estrella = NULL, *reintento = NULL;
    while (*n) {
        if (*p == '*') {
            estrella = p++;
            reintento = n;
        } else if (*p == '?' || (*p != '\0' && minuscula(*p) == minuscula(*n))) {
            p++;
            n++;
        } else if (estrella != NULL) {
            p = estrella + 1;
            n = ++reintento;
        } else {
            return false;
        }
    }
    while (*p == '*') p++;
    return *p == '\0';
}

// The name pattern as the system's find service reads it: "*.*" takes
// everything, and a name without a point also matches a pattern that ends
// in ".*" or "." when the rest of the pattern matches it.
static bool coincide_patron(const std::string &patron, const std::string &nombre)
{
    if (patron == "*.*" || patron == "*") return true;
    if (coincide_comodin(patron.c_str(), nombre.c_str())) return true;
    if (nombre.find('.') != std::string::npos) return false;
    size_t n = patron.size();
    if (n >= 2 && patron.compare(n - 2, 2, ".*") == 0)
        return coincide_comodin(patron.substr(0, n - 2).c_str(), nombre.c_str());
    if (n >= 1 && patron[n - 1] == '.')
        return coincide_comodin(patron.substr(0, n - 1).c_str(), nombre.c_str());
    return false;
}

// System form of a suite directory ("" is the working directory).
static std::string directorio_sistema(const std::string &dir)
{
    if (dir.empty()) return ".";
    std::vector<char> s(VDIR_MAX_RUTA_SISTEMA);
    vdir_ruta_sistema(dir.c_str(), s.data(), s.size());
    return s.data();
}

// Entry `nombre` (OEM) of the system directory `dir`, in system form.
static std::string entrada_sistema(const std::string &dir, const std::string &nombre)
{
    std::vector<char> utf8(3 * nombre.size() + 1);
    plat_oem_a_utf8(nombre.c_str(), utf8.data(), utf8.size());
    return dir + "/" + utf8.data();
}

// Splits a full pattern into its directory (with the separator, or the
// drive alone) and its name pattern.
static void divide_patron(const char *patron, std::string *dir, std::string *nombre)
{
    std::string p = texto(patron);
    size_t corte = std::string::npos;
    for (size_t i = 0; i < p.size(); i++)
        if (es_separador(p[i])) corte = i;
    if (corte == std::string::npos && p.size() >= 2 && p[1] == ':') corte = 1;
    if (corte == std::string::npos) {
        dir->clear();
        *nombre = p;
    } else {
        *dir = p.substr(0, corte + 1);
        *nombre = p.substr(corte + 1);
    }
}

// The entries of a full pattern; *dir gets its suite directory.
static std::vector<hallado_t> explora(const char *patron, std::string *dir)
{
    std::vector<hallado_t> hallados;
    std::string nombre_patron;
    divide_patron(patron, dir, &nombre_patron);
    if (nombre_patron.empty()) return hallados;
    std::string sistema = directorio_sistema(*dir);
    if (sistema.empty()) return hallados;
    plat_dir_t *d = plat_dir_abre(sistema.c_str());
    if (d == NULL) return hallados;
    plat_entrada_dir_t e;
    while (plat_dir_lee(d, &e) == 1) {
        if (!coincide_patron(nombre_patron, e.nombre)) continue;
        hallado_t h;
        h.nombre = e.nombre;
        h.directorio = e.directorio != FALSO;
        h.enlace = false;
        if (e.enlace) {
            std::string destino = entrada_sistema(sistema, h.nombre);
            if (!plat_existe(destino.c_str())) continue;   // leads nowhere
            h.directorio = plat_es_directorio(destino.c_str()) != 0;
            h.enlace = h.directorio;
        }
        hallados.push_back(h);
    }
    plat_dir_cierra(d);
    return hallados;
}

static void vacia(vdir_lista_ficheros_t *lista)
{
    if (lista == NULL) return;
    vdir_libera_lista(lista);
    lista->directorio[0] = '\0';
}

static void ordena(vdir_lista_ficheros_t *lista)
{
    if (lista == NULL || lista->lista == NULL || lista->numero <= 1) return;
    std::stable_sort(lista->lista, lista->lista + lista->numero, [](const char *a, const char *b) {
        return cad_cadenas_compara(texto(a), texto(b)) < 0;
    });
}

// Whether the scan lists a found name by the file's short name.
static bool necesita_nombre_corto(const std::string &nombre)
{
    size_t punto = nombre.rfind('.');
    size_t base = punto == std::string::npos ? nombre.size() : punto;
    size_t ext = punto == std::string::npos ? 0 : nombre.size() - punto;
    return base > 8 || ext >= 5;
}

// The scan of a pattern into the caller's lists.  subdirectorios, when
// given, gets the real names of the subdirectories that a tree scan may
// enter (no links), sorted ignoring case.
static void busca(const char *patron, const char *ext, vdir_lista_ficheros_t *ficheros,
                  vdir_lista_ficheros_t *directorios, BOOL filtrar_directorios,
                  std::vector<std::string> *subdirectorios)
{
    std::string dir;
    std::vector<hallado_t> hallados = explora(patron, &dir);
    for (const hallado_t &h : hallados) {
        if (h.directorio) {
            if (h.nombre[0] == '.') continue;
            if (filtrar_directorios && !vdir_extension_coincide(h.nombre.c_str(), ext)) continue;
            if (directorios != NULL)
                vdir_anyade_fichero_encontrado(directorios, dir.c_str(), h.nombre.c_str());
            if (subdirectorios != NULL && !h.enlace) subdirectorios->push_back(h.nombre);
        } else if (ficheros != NULL && vdir_extension_coincide(h.nombre.c_str(), ext)) {
            vdir_anyade_fichero_encontrado(ficheros, dir.c_str(), h.nombre.c_str());
        }
    }
    ordena(ficheros);
    ordena(directorios);
    if (subdirectorios != NULL)
        std::stable_sort(subdirectorios->begin(), subdirectorios->end(),
                         [](const std::string &a, const std::string &b) {
                             return cad_cadenas_compara(a.c_str(), b.c_str()) < 0;
                         });
}

// unidad + dir + "\" + nombre, without doubling a separator.
static std::string une(const char *unidad, const char *dir, const std::string &nombre)
{
    std::string r = std::string(texto(unidad)) + texto(dir);
    if (!r.empty() && !es_separador(r.back()) && !(r.size() == 2 && r[1] == ':')) r += '\\';
    return r + nombre;
}

static std::string sin_puntos_iniciales(const char *ext)
{
    std::string e = texto(ext);
    size_t i = e.find_first_not_of('.');
    return i == std::string::npos ? std::string() : e.substr(i);
}

// ---------------------------------------------------------------- extension filter

BOOL vdir_extension_coincide(const char *nombre, const char *ext)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(ext);
    if (nombre == NULL || ext == NULL) return FALSO;
    if (ext[0] == '*') return CIERTO;
    const char *extFich = strrchr(nombre, '.');
    if (extFich != NULL) {
        ASERTO(strlen(extFich) > 1);
        if (strlen(extFich) <= 1) extFich = NULL;
    }
    if (extFich == NULL) return ext[0] == '\0' ? CIERTO : FALSO;
    const char *e = extFich + 1;
    if (strlen(e) != strlen(ext)) return FALSO;
    for (size_t i = 0; e[i] != '\0'; i++)
        if (ext[i] != '?' && minuscula(e[i]) != minuscula(ext[i])) return FALSO;
    return CIERTO;
}

// ---------------------------------------------------------------- scans

void vdir_busca_ficheros(const char *patron, const char *ext, vdir_lista_ficheros_t *ficheros,
                         vdir_lista_ficheros_t *directorios, BOOL filtrar_directorios)
{
    ASERTO_PUNTERO(patron);
    ASERTO_PUNTERO(ext);
    vacia(ficheros);
    vacia(directorios);
    if (patron == NULL || ext == NULL) return;
    busca(patron, ext, ficheros, directorios, filtrar_directorios, NULL);
}

void vdir_lista_ficheros_en(const char *unidad, const char *dir, const char *ext,
                            const char *nombre, vdir_lista_ficheros_t *ficheros,
                            vdir_lista_ficheros_t *directorios)
{
    ASERTO_PUNTERO(dir);
    ASERTO_PUNTERO(ext);
    ASERTO_PUNTERO(nombre);
    if (dir == NULL || ext == NULL || nombre == NULL) {
        vacia(ficheros);
        vacia(directorios);
        return;
    }
    std::string patron = une(unidad, dir, nombre);
    if (ext[0] != '\0') patron += std::string(".") + ext;
    vdir_busca_ficheros(patron.c_str(), ext, ficheros, directorios, CIERTO);
    vdir_pon_directorio_lista(unidad, dir, ficheros);
    vdir_pon_directorio_lista(unidad, dir, directorios);
}

void vdir_lista_ficheros(const char *dir, const char *ext, const char *nombre,
                         vdir_lista_ficheros_t *ficheros, vdir_lista_ficheros_t *directorios)
{
    vdir_lista_ficheros_en("", dir, ext, nombre, ficheros, directorios);
}

void vdir_lista_todo_en(const char *unidad, const char *dir, const char *ext,
                        vdir_lista_ficheros_t *ficheros, vdir_lista_ficheros_t *directorios)
{
    ASERTO_PUNTERO(dir);
    ASERTO_PUNTERO(ext);
    if (dir == NULL || ext == NULL) {
        vacia(ficheros);
        vacia(directorios);
        return;
    }
    vdir_busca_ficheros(une(unidad, dir, "*.*").c_str(), ext, ficheros, directorios, FALSO);
    vdir_pon_directorio_lista(unidad, dir, ficheros);
    vdir_pon_directorio_lista(unidad, dir, directorios);
}

void vdir_lista_todo(const char *dir, const char *ext, vdir_lista_ficheros_t *ficheros,
                     vdir_lista_ficheros_t *directorios)
{
    vdir_lista_todo_en("", dir, ext, ficheros, directorios);
}

void vdir_lista_directorios(const char *dir, const char *ext, vdir_lista_ficheros_t *directorios)
{
    ASERTO_PUNTERO(dir);
    ASERTO_PUNTERO(ext);
    if (dir == NULL || ext == NULL) {
        vacia(directorios);
        return;
    }
    vdir_busca_ficheros(une("", dir, "*.*").c_str(), ext, NULL, directorios, CIERTO);
    vdir_pon_directorio_lista("", dir, directorios);
}

void vdir_lista_patron(const char *patron, vdir_lista_ficheros_t *ficheros)
{
    vdir_busca_ficheros(patron, "*", ficheros, NULL, FALSO);
}

// ---------------------------------------------------------------- tree scans

void vdir_lista_recursiva(const char *dir, const char *ext, int32_t *num,
                          vdir_lista_ficheros_t **listas)
{
    ASERTO_PUNTERO(num);
    ASERTO_PUNTERO(listas);
    if (num == NULL || listas == NULL) return;
    *num = 0;
    *listas = NULL;
    ASERTO_PUNTERO(dir);
    ASERTO_PUNTERO(ext);
    if (dir == NULL || ext == NULL) return;

    vdir_lista_rutas_t pila = {0, NULL};
    vdir_anyade_directorio_lista(&pila, dir);
    while (pila.numero > 0) {
        std::string ruta = pila.lista[pila.numero - 1];
        vdir_lista_ficheros_t ficheros;
        memset(&ficheros, 0, sizeof ficheros);
        std::vector<std::string> subdirectorios;
        busca(une("", ruta.c_str(), "*.*").c_str(), ext, &ficheros, NULL, FALSO, &subdirectorios);
        vdir_pon_directorio_lista("", ruta.c_str(), &ficheros);
        if (ficheros.numero > 0) {
            void *nuevo = mem_realloc(*listas, sizeof(vdir_lista_ficheros_t) * (size_t)(*num + 1));
            if (nuevo == NULL) {
                vdir_libera_lista(&ficheros);
            } else {
                *listas = static_cast<vdir_lista_ficheros_t *>(nuevo);
                (*listas)[*num] = ficheros;   // the names change hands
                (*num)++;
            }
        }
        pila.numero--;
        for (const std::string &s : subdirectorios) {
            bool barra = !ruta.empty() && es_separador(ruta.back());
            vdir_anyade_directorio_lista(&pila, (ruta + (barra ? "" : "/") + s).c_str());
        }
    }
    if (pila.lista != NULL) mem_free(pila.lista);
}

void vdir_libera_listas(int32_t num, vdir_lista_ficheros_t *listas)
{
    if (num <= 0) {
        // No lists and yet an array: it cannot be told apart from a stray
        // pointer, so it is left alone.
        ASERTO_TEXTO(listas == NULL, "ficheros == NULL");
        return;
    }
    ASERTO_TEXTO(listas != NULL, "ficheros != NULL");
    if (listas == NULL) return;
    for (int32_t i = 0; i < num; i++) vdir_libera_lista(&listas[i]);
    mem_free(listas);
}

// ---------------------------------------------------------------- building and freeing lists

void vdir_anyade_fichero_lista(vdir_lista_ficheros_t *listaFich, const char *nombre)
{
    ASERTO_PUNTERO(listaFich);
    ASERTO_PUNTERO(nombre);
    if (listaFich == NULL || nombre == NULL) return;
    cad_anyade_linea(&listaFich->lista, nombre, &listaFich->numero);
}

void vdir_anyade_fichero_encontrado(vdir_lista_ficheros_t *lista, const char *directorio,
                                    const char *nombre)
{
    ASERTO_PUNTERO(lista);
    ASERTO_PUNTERO(nombre);
    if (lista == NULL || nombre == NULL) return;
    if (necesita_nombre_corto(nombre)) {
        char corto[VELK_MAX_PATH];
        std::string sistema = directorio_sistema(texto(directorio));
        if (plat_nombre_corto(sistema.c_str(), nombre, corto, sizeof corto) == 0) {
            vdir_anyade_fichero_lista(lista, corto);
            return;
        }
    }
    vdir_anyade_fichero_lista(lista, nombre);
}

void vdir_anyade_directorio_lista(vdir_lista_rutas_t *listaDir, const char *nombre)
{
    ASERTO_PUNTERO(listaDir);
    ASERTO_PUNTERO(nombre);
    if (listaDir == NULL || nombre == NULL) return;
    ASERTO(strlen(nombre) < VELK_MAX_PATH);
    ASERTO(listaDir->numero >= 0);
    if (strlen(nombre) >= VELK_MAX_PATH || listaDir->numero < 0) return;
    void *nuevo = mem_realloc(listaDir->lista, sizeof *listaDir->lista * (size_t)(listaDir->numero + 1));
    if (nuevo == NULL) return;
    listaDir->lista = static_cast<char(*)[VELK_MAX_PATH]>(nuevo);
    copia_acotada(listaDir->lista[listaDir->numero], VELK_MAX_PATH, nombre);
    listaDir->numero++;
}

void vdir_pon_directorio_lista(const char *unidad, const char *dir, vdir_lista_ficheros_t *lista)
{
    if (lista == NULL) return;
    std::string d = std::string(texto(unidad)) + texto(dir);
    for (char &c : d)
        if (c == '/') c = '\\';
    if (!d.empty() && d.back() == '\\') d.pop_back();
    copia_acotada(lista->directorio, sizeof lista->directorio, d);
}

void vdir_libera_lista(vdir_lista_ficheros_t *lista)
{
    ASERTO_PUNTERO(lista);
    if (lista == NULL) return;
    if (lista->numero == 0)
        ASERTO(lista->lista == NULL);
    else
        ASERTO(lista->lista != NULL);
    ASERTO(lista->numero >= 0);
    if (lista->lista != NULL) {
        if (lista->numero > 0) {
            cad_libera_lineas(lista->numero, lista->lista);
        } else {
            // A block without a count: its entries cannot be known, only the
            // block itself is given back.
            mem_free(lista->lista);
        }
    }
    lista->lista = NULL;
    lista->numero = 0;
}

// ---------------------------------------------------------------- deleting and renaming

void vdir_borra_patron(const char *patron)
{
    ASERTO_PUNTERO(patron);
    if (patron == NULL) return;
    std::string dir;
    for (const hallado_t &h : explora(patron, &dir))
        if (!h.directorio) vdir_remove((dir + h.nombre).c_str());
}

void vdir_cambia_extension_ficheros(const char *dirBase, const char *oldExt, const char *newExt)
{
    ASERTO_PUNTERO(dirBase);
    ASERTO_PUNTERO(oldExt);
    ASERTO_PUNTERO(newExt);
    if (dirBase == NULL || oldExt == NULL || newExt == NULL) return;
    std::string viejaExt = sin_puntos_iniciales(oldExt);
    std::string nuevaExt = sin_puntos_iniciales(newExt);
    std::string patron = une("", dirBase, viejaExt.empty() ? "*" : "*." + viejaExt);
    std::string dir;
    for (const hallado_t &h : explora(patron.c_str(), &dir)) {
        if (h.directorio || !vdir_extension_coincide(h.nombre.c_str(), viejaExt.c_str())) continue;
        std::string viejo = dir + h.nombre;
        char *nuevo = vdir_cambia_extension(viejo.c_str(), nuevaExt.c_str());
        if (nuevo == NULL) continue;
        // rename replaces an existing file of the new name in one step: there
        // is no moment without it, and a rename that fails leaves it alone.
        vdir_renombra(viejo.c_str(), nuevo);
        cad_libera(nuevo);
    }
}

BOOL vdir_hay_ficheros(const char *patron)
{
    if (patron == NULL) return FALSO;
    vdir_lista_ficheros_t ficheros = {};
    vdir_lista_patron(patron, &ficheros);   // files only
    const BOOL hay = ficheros.numero > 0 ? CIERTO : FALSO;
    vdir_libera_lista(&ficheros);
    return hay;
}
