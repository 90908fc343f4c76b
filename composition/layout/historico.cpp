// historico.cpp - the history of a sheet's free zones.
#define MODULO_FUENTE "historico (COMPOSICION)"

#include "historico.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "defmath.h"
#include "poliar_c.h"
#include "poliarray.h"
#include "polig_c.h"
#include "veassert.h"
#include "velkstr.h"

// The old name is released before the new one is duplicated, so nombre must not be the name h
// already holds. The caller keeps ownership of nombre.
static void pon_nombre(historico_t *h, const char *nombre)
{
    if (h->nom_fich_esp_libre != NULL) cad_libera(h->nom_fich_esp_libre);
    h->nom_fich_esp_libre = nombre != NULL ? cad_duplica(nombre) : NULL;
}

// No directory means the current one. "hojas" and "hojas/" both give "hojas/pla3.his" for
// pla3.his, and an empty directory leaves the name as it is.
static std::string ruta(const char *directorio, const std::string &nombre)
{
    std::string r = directorio != NULL ? directorio : ".";
    if (!r.empty() && r.back() != '/' && r.back() != '\\') r += '/';
    return r + nombre;
}

static BOOL existe(const std::string &r) { return access(r.c_str(), F_OK) == 0; }

// ---------------------------------------------------------------- the check under PATA

static void traza(const char *texto) { fprintf(stderr, "%s\n", texto); }

// Every polygon of positive area and clean, no two overlapping.
static BOOL estado_correcto(const array_t *poligonos)
{
    // Every pair of polygons is intersected below, work that grows with the square of their
    // number; without PATA in the environment each state is accepted unchecked.
    if (getenv("PATA") == NULL) return CIERTO;
    const uint32_t n = arr_GetNumElementos(poligonos);
    for (uint32_t g = 0; g < n; g++) {
        const array_t *p = (const array_t *)arr_GetPuntero(poligonos, g);
        // Cleaning removes points, so it is done on a copy. If the copy ends up shorter, the
        // polygon had spikes or aligned points and is refused.
        array_t *limpio = arr_Copiar(p);
        polig_elimina_picos_y_alineados(limpio);
        const BOOL bien = polig_calcula_area(p) > 0.0 && arr_GetNumElementos(limpio) == arr_GetNumElementos(p);
        arr_Destruir(limpio);
        if (!bien) {
            char texto[64];
            snprintf(texto, sizeof texto, "ERROR: Poligono no correcto.  g=%lu", (unsigned long)g);
            traza(texto);
            return FALSO;
        }
    }
    for (uint32_t a = 0; a < n; a++)
        for (uint32_t b = a + 1; b < n; b++) {
            // A non-empty intersection is an overlap. Starting b after a tests each pair once: 4
            // polygons need 6 intersections.
            array_t *comun = arr_Crear(0, elem_PUNTERO, 0);
            poliar_interseca(comun, (const array_t *)arr_GetPuntero(poligonos, a),
                             (const array_t *)arr_GetPuntero(poligonos, b));
            const BOOL solapan = arr_GetNumElementos(comun) > 0;
            poliarray_destruye(&comun);
            if (solapan) {
                traza("ERROR: Poligonos que se solapan en el historico");
                return FALSO;
            }
        }
    return CIERTO;
}

// ---------------------------------------------------------------- records

historico_t *historico_crea(void)
{
    historico_t *h = new historico_t;
    // new leaves these pointers undefined, while pon_nombre and historico_vacia release whatever
    // is not NULL.
    h->nom_fich_esp_libre = NULL;
    h->direcciones = NULL;
    return h;
}

// Releases memory alone; the file on disk stays until historico_borra_fichero is called, which
// must come first because it needs the name.
void historico_vacia(historico_t *h)
{
    if (h == NULL) return;
    pon_nombre(h, NULL);
    if (h->direcciones != NULL) arr_Destruir(h->direcciones);
    h->direcciones = NULL;
}

// The caller's pointer ends as NULL, so a second call does nothing.
void historico_libera(historico_t **h)
{
    if (h == NULL || *h == NULL) return;
    historico_vacia(*h);
    delete *h;
    *h = NULL;
}

// The positions are the measure of how many states there are, whatever else the file may contain.
uint32_t historico_num_estados(const historico_t *h)
{
    return h != NULL && h->direcciones != NULL ? arr_GetNumElementos(h->direcciones) : 0;
}

// Both records name the same file afterwards. Deleting it through one of them takes the states
// away from the other too.
void historico_copia(historico_t *destino, const historico_t *origen)
{
    if (destino == NULL || origen == NULL || destino == origen) return;
    historico_vacia(destino);
    pon_nombre(destino, origen->nom_fich_esp_libre);
    if (origen->direcciones != NULL) destino->direcciones = arr_Copiar(origen->direcciones);
}

// The record keeps its name and positions, which lead nowhere once the file is gone.
void historico_borra_fichero(const historico_t *h)
{
    if (h != NULL && h->nom_fich_esp_libre != NULL) remove(h->nom_fich_esp_libre);
}

// ---------------------------------------------------------------- names

char *historico_nuevo_nombre(uint32_t *contador, const char *directorio)
{
    if (contador == NULL) return NULL;
    if (*contador <= HISTORICO_MAX_CONTADOR) {
        // Counter 7 gives pla7.his and becomes 8. The number is used up even if the caller then
        // fails to write the file.
        const std::string r = ruta(directorio, "pla" + std::to_string(*contador) + ".his");
        (*contador)++;
        return cad_duplica(r.c_str());
    }
    // Every name of the stored counter was handed out: the first free one.
    for (uint32_t n = 0;; n++) {
        // The counter is not touched here, and a name is taken only once its file exists: a second
        // call before the file is created returns the same one.
        const std::string r = ruta(directorio, "pla" + std::to_string(n) + ".his");
        if (!existe(r)) return cad_duplica(r.c_str());
    }
}

// ---------------------------------------------------------------- states

// Writes one state at the end of the open file; its position, or -1.
static long escribe_estado(FILE *f, const array_t *poligonos, const array_t *claves)
{
    // A file just opened for appending may report position 0 until it is moved, so the move to the
    // end comes before ftell.
    if (fseek(f, 0, SEEK_END) != 0) return -1;
    const long pos = ftell(f);
    // Positions are kept as 32-bit values; a state that would begin beyond that range is refused
    // before it is written.
    if (pos < 0 || pos > INT32_MAX) return -1;
    poliarray_graba(poligonos, claves, NULL, f);
    return ferror(f) ? -1 : pos;
}

static BOOL cierra_escrito(FILE *f)
{
    // fflush hands the buffered data to the system and fsync asks for it to reach the disk. A full
    // disk may show up just here, so a state counts as written after these succeed.
    BOOL ok = fflush(f) == 0 && !ferror(f) && fsync(fileno(f)) == 0;
    // fclose stands first in the condition so that the file is closed even when an earlier step
    // failed.
    return fclose(f) == 0 && ok;
}

BOOL historico_anyade(historico_t *h, const array_t *poligonos, const array_t *claves, uint32_t *contador,
                      const char *directorio)
{
    // A state without polygons is refused on writing, as lee_en refuses it on reading.
    if (h == NULL || poligonos == NULL || claves == NULL || arr_GetNumElementos(poligonos) == 0) return FALSO;
    if (!estado_correcto(poligonos)) return FALSO;
    char *nuevo = NULL;
    // The first state opens a new file; later ones go to the end of the same file. If that file is
    // 1200 bytes long, the next state is recorded at position 1200.
    if (historico_num_estados(h) == 0) nuevo = historico_nuevo_nombre(contador, directorio);
    const char *nombre = nuevo != NULL ? nuevo : h->nom_fich_esp_libre;
    FILE *f = nombre != NULL ? fopen(nombre, "ab") : NULL;
    long pos = f != NULL ? escribe_estado(f, poligonos, claves) : -1;
    if (f != NULL && !cierra_escrito(f)) pos = -1;
    if (pos < 0) {
        // The record has not been touched yet, so a failed write leaves it with the name and
        // states it had.
        if (nuevo != NULL) cad_libera(nuevo);
        return FALSO;
    }
    if (nuevo != NULL) {
        pon_nombre(h, nuevo);
        cad_libera(nuevo);
    }
    if (h->direcciones == NULL) h->direcciones = arr_Crear(0, elem_LONG, 0);
    // The position is added last, after the file was closed without error; a state exists for the
    // readers from this moment.
    arr_AnyadirLong(h->direcciones, (int32_t)pos);
    return CIERTO;
}

// Reads the state at pos of the open file into the empty lists.
static BOOL lee_en(FILE *f, const char *nombre, long pos, array_t *poligonos, array_t *claves, char **etiqueta,
                   std::string *error)
{
    if (fseek(f, pos, SEEK_SET) != 0) {
        if (error != NULL) *error = std::string(nombre) + ": posición de estado fuera del fichero";
        return FALSO;
    }
    ctxt_t t;
    // Reading must yield at least one polygon. The error text lives in the reader, so it is copied
    // before the reader is closed.
    BOOL ok = ctxt_abre(&t, f, nombre) && poliarray_lee(poligonos, claves, etiqueta, &t) > 0;
    if (!ok && error != NULL) *error = t.error;
    ctxt_cierra(&t);
    if (ok && !estado_correcto(poligonos)) {
        ok = FALSO;
        if (error != NULL) *error = std::string(nombre) + ": estado con polígonos no correctos";
    }
    return ok;
}

// The polygons are destroyed along with their places in the list, from the last one back; both
// lists remain usable and belong to the caller.
static void vacia_listas(array_t *poligonos, array_t *claves)
{
    while (arr_GetNumElementos(poligonos) > 0) poliar_borra(poligonos, arr_GetNumElementos(poligonos) - 1);
    arr_Reducir(claves, 0);
}

BOOL historico_lee_estado(const historico_t *h, uint32_t i, array_t *poligonos, array_t *claves, char **etiqueta,
                          std::string *error)
{
    if (poligonos == NULL || claves == NULL) return FALSO;
    // Emptied before the checks, and again after a failed read, so that on FALSO the caller finds
    // empty lists, not the previous state or half of this one.
    vacia_listas(poligonos, claves);
    if (h == NULL || h->nom_fich_esp_libre == NULL || i >= historico_num_estados(h)) {
        if (error != NULL) *error = "historico: no hay estado " + std::to_string(i);
        return FALSO;
    }
    FILE *f = fopen(h->nom_fich_esp_libre, "rb");
    if (f == NULL) {
        if (error != NULL) *error = std::string(h->nom_fich_esp_libre) + ": no se puede abrir";
        return FALSO;
    }
    const BOOL ok = lee_en(f, h->nom_fich_esp_libre, arr_GetLong(h->direcciones, i), poligonos, claves, etiqueta,
                           error);
    fclose(f);
    if (!ok) vacia_listas(poligonos, claves);
    return ok;
}

// Copies states 0..n of origen into the new file nombre; their positions
// in *posiciones.  FALSO (the new file removed) when a state cannot be read
// or written.
static BOOL copia_estados(const historico_t *origen, uint32_t n, const char *nombre, std::vector<int32_t> *posiciones)
{
    // Each state is read and written again instead of copying bytes, so its position in the new
    // file is noted afresh and a state that cannot be read stops the copy.
    FILE *src = fopen(origen->nom_fich_esp_libre, "rb");
    if (src == NULL) return FALSO;
    FILE *dst = fopen(nombre, "wb");
    if (dst == NULL) {
        fclose(src);
        return FALSO;
    }
    BOOL ok = CIERTO;
    // n is the last index, not a count: n = 2 copies three states.
    for (uint32_t k = 0; ok && k <= n; k++) {
        array_t *poligonos = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
        ok = lee_en(src, origen->nom_fich_esp_libre, arr_GetLong(origen->direcciones, k), poligonos, claves, NULL,
                    NULL);
        const long pos = ok ? escribe_estado(dst, poligonos, claves) : -1;
        if (pos < 0) ok = FALSO;
        else posiciones->push_back((int32_t)pos);
        poliarray_destruye(&poligonos);
        arr_Destruir(claves);
    }
    fclose(src);
    // Closed before ok is looked at, so the file is no longer open when a failed copy is removed.
    ok = cierra_escrito(dst) && ok;
    if (!ok) remove(nombre);
    return ok;
}

BOOL historico_copia_prefijo(historico_t *nuevo, const historico_t *origen, uint32_t n, uint32_t *contador,
                             const char *directorio)
{
    ASERTO_TEXTO(nuevo != NULL && nuevo->nom_fich_esp_libre == NULL && nuevo->direcciones == NULL,
                 "historico nuevo vacio");
    if (nuevo == NULL || origen == NULL || nuevo->nom_fich_esp_libre != NULL || nuevo->direcciones != NULL)
        return FALSO;
    // n is an index into the states of origen, so with 5 states the largest accepted is 4, a copy
    // of them all.
    if (origen->nom_fich_esp_libre == NULL || n >= historico_num_estados(origen)) return FALSO;
    char *nombre = historico_nuevo_nombre(contador, directorio);
    std::vector<int32_t> posiciones;
    const BOOL ok = nombre != NULL && copia_estados(origen, n, nombre, &posiciones);
    // nuevo is filled in after the whole file is written; on failure it stays empty and can be
    // used again.
    if (ok) {
        pon_nombre(nuevo, nombre);
        nuevo->direcciones = arr_Crear(0, elem_LONG, 0);
        for (int32_t p : posiciones) arr_AnyadirLong(nuevo->direcciones, p);
    }
    if (nombre != NULL) cad_libera(nombre);
    return ok;
}

BOOL historico_quita_ultimo(historico_t *h, uint32_t *contador, const char *directorio)
{
    ASERTO_TEXTO(h != NULL && h->nom_fich_esp_libre != NULL && historico_num_estados(h) >= 2,
                 "num_poliarrays >= 2");
    // One state has to remain, because a history with none could not be read back by
    // historico_lee.
    if (h == NULL || h->nom_fich_esp_libre == NULL || historico_num_estados(h) < 2) return FALSO;
    // With 5 states, quedan is 4 and the last index passed to copia_estados is 3, so states 0 to 3
    // survive in a new file.
    const uint32_t quedan = historico_num_estados(h) - 1;
    char *nombre = historico_nuevo_nombre(contador, directorio);
    std::vector<int32_t> posiciones;
    // The new file whole before the old one goes.
    if (nombre == NULL || !copia_estados(h, quedan - 1, nombre, &posiciones)) {
        if (nombre != NULL) cad_libera(nombre);
        return FALSO;
    }
    // The old file is removed while the record still holds its name; pon_nombre releases that name
    // on the next line.
    remove(h->nom_fich_esp_libre);
    pon_nombre(h, nombre);
    cad_libera(nombre);
    arr_Reducir(h->direcciones, 0);
    for (int32_t p : posiciones) arr_AnyadirLong(h->direcciones, p);
    return CIERTO;
}

// ---------------------------------------------------------------- text form

void historico_graba(const historico_t *h, FILE *f)
{
    if (h == NULL || f == NULL) return;
    // A history without a file is written with an empty name and 0 states, a form that
    // historico_lee refuses.
    ctxt_graba_nombre(f, h->nom_fich_esp_libre != NULL ? h->nom_fich_esp_libre : "");
    const uint32_t n = historico_num_estados(h);
    ctxt_graba_ulong(f, n);
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < n; i++) {
        // One position a line, in the order of the states, as historico_lee expects them.
        fprintf(f, "%ld\t", (long)arr_GetLong(h->direcciones, i));
        ctxt_fin_linea(f);
    }
}

// The stored file is deleted with its sheet: only a name this module makes
// ("pla<n>.his", in any folder) is taken from a composition file.
static bool es_nombre_de_historico(const std::string &ruta)
{
    // Both separators are accepted, so a path written with backslashes is also reduced to its last
    // part.
    const size_t barra = ruta.find_last_of("/\\");
    const std::string base = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    // The shortest valid name, pla0.his, has 8 characters, which guarantees at least one place
    // between the prefix and the extension.
    if (base.size() < 8 || base.compare(0, 3, "pla") != 0 || base.compare(base.size() - 4, 4, ".his") != 0)
        return false;
    // Looks at what lies between "pla" and ".his": in pla12.his, the characters at 3 and 4.
    for (size_t i = 3; i + 4 < base.size(); i++)
        if (base[i] < '0' || base[i] > '9') return false;
    return true;
}

BOOL historico_lee(historico_t *h, ctxt_t *t)
{
    if (h == NULL || t == NULL) return FALSO;
    // Filling a record in use would lose its states, so it has to come empty.
    if (h->nom_fich_esp_libre != NULL || h->direcciones != NULL) return ctxt_falla(t, "el histórico ya tiene estados");
    std::string nombre;
    uint32_t n;
    if (!ctxt_lee_nombre(t, &nombre) || !ctxt_lee_ulong(t, &n)) return FALSO;
    if (n == 0) return ctxt_falla(t, "histórico sin estados");
    if (nombre.empty()) return ctxt_falla(t, "histórico sin fichero");
    if (!es_nombre_de_historico(nombre)) return ctxt_falla(t, "fichero de histórico que no es pla<n>.his");
    // The count comes from the file, so it is held against the lines left before a vector of that
    // size is reserved.
    if (!ctxt_quedan_lineas(t, n)) return FALSO;
    std::vector<int32_t> posiciones(n);
    for (uint32_t i = 0; i < n; i++) {
        std::vector<std::string> v;
        long long p;
        // The range allows the narrowing to 32 bits below, and matches the limit kept when states
        // are written.
        if (!ctxt_lee_valores(t, &v, 1) || !ctxt_a_long(t, v[0], 0, INT32_MAX, &p)) return FALSO;
        // States are appended one after another, so each must begin beyond the one before: 0, 850,
        // 1700 passes and 0, 850, 850 does not.
        if (i > 0 && p <= posiciones[i - 1]) return ctxt_falla(t, "posiciones de estados que no crecen");
        posiciones[i] = (int32_t)p;
    }
    // Everything has been read and checked by now; a failure before this point leaves h empty.
    pon_nombre(h, nombre.c_str());
    h->direcciones = arr_Crear(0, elem_LONG, 0);
    for (int32_t p : posiciones) arr_AnyadirLong(h->direcciones, p);
    return CIERTO;
}
