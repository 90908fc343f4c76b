// velkidx.cpp - indexed files: index, keys, free blocks, saves and backups.
//
// The index is read whole into memory in one read and parsed there, every
// count and length checked against the bytes the file still holds before
// anything is allocated; it is written back whole, built in memory first.
// Written records are kept as in-memory copies (the bytes of the buffer the
// caller handed over) until the save writes them to N.DAT, sorted by offset
// so that neighbouring blocks go out in one write.
//
// Keys: ocupado[] is the sorted table as read, and grows at its end while
// new keys come in ascending order.  A new key that belongs inside it goes
// into claves_nuevas instead, an ordered tree of key entries (the entry's
// own key string is the tree's key); every search looks in both.  Before
// anything reads the table by position (the save, idx_posicion_clave) the
// tree is merged into it in one pass from the end: n + k moves for k new
// keys, where inserting each in place would move the table k times.
//
// A save runs under locks on both files:
//   1. the marker N.$$$ is made and put on disk, then the backups N.ID$ and
//      N.DA$ are opened, filled, put on disk, and the marker deleted: from
//      then on backups without a marker are complete;
//   2. the blocks, then the new length of N.DAT, then the index are written
//      and put on disk;
//   3. N.ID$ is deleted (the save now stands), then N.DA$.
// A crash before step 3 leaves complete backups without a marker, which the
// next open for writing copies back over the live files, truncated first; a
// crash inside step 1 leaves the marker, and the live files untouched.
//
// The open files are kept in s_abiertos; the first one registers the exit
// handler that saves and closes what is still open, unless an error report
// is ending the program, when nothing half-built is written.
#define MODULO_FUENTE "velkidx (BASICOS)"

#include "velkidx.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "plat_fichero.h"
#include "plat_proceso.h"
#include "sysdata.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktime.h"

#define MARCA_INDICE 0xFFFF
#define Version_actual IDX_VERSION_ACTUAL
#define MARGEN_BLOQUEO_INDICE 100        // bytes locked beyond the index at a save
#define TAM_ESCRITURA (1u << 20)         // largest single write of neighbouring blocks
#define TAM_MIN_ENTRADA_REGISTRO 24      // a log entry with an empty user name

#define EXT_INDICE ".IDX"
#define EXT_DATOS ".DAT"
#define EXT_COPIA_INDICE ".ID$"
#define EXT_COPIA_DATOS ".DA$"
#define EXT_MARCA ".$$$"

static std::vector<idx_fichero_t *> s_abiertos;   // open files, in the order opened
static void idx_cierra_todos(void);
static BOOL s_salida_registrada = FALSO;
static idx_gancho_guardado_t s_gancho = NULL;
static int s_interrupciones = 0;                  // nesting of idx_ignora_interrupciones
static struct sigaction s_sigint, s_sigquit;


// ---------------------------------------------------------------- names and streams

static std::string ruta(const char *nombre, const char *ext)
{
    return std::string(nombre != NULL ? nombre : "") + ext;
}

static void gancho(idx_fichero_t *f, int paso)
{
    if (s_gancho != NULL) s_gancho(f, paso);
}

// Flushes what is buffered (and drops read-ahead that may be stale since
// another program wrote the file) and positions the stream.
static void posiciona(FILE *f, int32_t offset)
{
    if (fflush(f) != 0) vio_error_escritura(f);
    lc_fseek(f, offset, SEEK_SET);
}

static int64_t longitud(FILE *f)
{
    if (f == NULL) return 0;
    if (fflush(f) != 0) vio_error_escritura(f);
    struct stat st;
    if (fstat(fileno(f), &st) != 0) vio_error_lectura(f);
    return static_cast<int64_t>(st.st_size);
}

static void trunca(FILE *f, int64_t tam)
{
    if (fflush(f) != 0 || ftruncate(fileno(f), static_cast<off_t>(tam)) != 0) vio_error_escritura(f);
}

static void sincroniza(FILE *f)
{
    if (plat_sincroniza(f) != 0) vio_error_escritura(f);
}

// Puts the creation and deletion of names in the folder of N on disk.
static void sincroniza_carpeta(const idx_fichero_t *f)
{
    std::string r = ruta(f->nombre, EXT_INDICE);
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(r.c_str(), sistema, sizeof sistema);
    char *barra = strrchr(sistema, '/');
    if (barra == NULL) strcpy(sistema, ".");
    else if (barra == sistema) barra[1] = '\0';
    else *barra = '\0';
    if (plat_sincroniza_directorio(sistema) != 0 && errno != EINVAL) vio_error_fatal(r.c_str());
}

static void idx_ignora_interrupciones(void)
{
    if (s_interrupciones++ > 0) return;
    struct sigaction ignorar;
    memset(&ignorar, 0, sizeof ignorar);
    ignorar.sa_handler = SIG_IGN;
    sigemptyset(&ignorar.sa_mask);
    sigaction(SIGINT, &ignorar, &s_sigint);
    sigaction(SIGQUIT, &ignorar, &s_sigquit);
}

static void idx_restaura_interrupciones(void)
{
    if (s_interrupciones == 0 || --s_interrupciones > 0) return;
    sigaction(SIGINT, &s_sigint, NULL);
    sigaction(SIGQUIT, &s_sigquit, NULL);
}

// ---------------------------------------------------------------- the in-memory index

static BOOL crece(void **bloque, uint32_t *capacidad, uint32_t necesarios, size_t tam_elemento)
{
    if (necesarios <= *capacidad) return CIERTO;
    uint32_t nueva = *capacidad < 16 ? 16 : *capacidad;
    while (nueva < necesarios) nueva = nueva > UINT32_MAX / 2 ? necesarios : nueva * 2;
    void *p = mem_realloc(*bloque, static_cast<size_t>(nueva) * tam_elemento);
    if (p == NULL) return FALSO;
    *bloque = p;
    *capacidad = nueva;
    return CIERTO;
}

// Grows the pair of in-memory lists together; the capacity is raised only
// once both have it.
static BOOL crece_lista(void ***copias, char ***claves, uint32_t *capacidad, uint32_t necesarios)
{
    if (necesarios <= *capacidad) return CIERTO;
    uint32_t cap = *capacidad;
    void *b = *copias;
    if (!crece(&b, &cap, necesarios, sizeof(void *))) return FALSO;
    *copias = static_cast<void **>(b);
    void *k = *claves;
    uint32_t cap_claves = *capacidad;
    if (!crece(&k, &cap_claves, cap, sizeof(char *))) return FALSO;
    *claves = static_cast<char **>(k);
    *capacidad = std::min(cap, cap_claves);
    return CIERTO;
}

static char *copia_clave(const char *clave, uint16_t tamClave)
{
    // Always tamClave + 1 bytes, so that tamClave bytes can be written from it.
    char *c = mem_crea_bytes(static_cast<size_t>(tamClave) + 1);
    if (c == NULL) return NULL;
    size_t l = strlen(clave);
    memcpy(c, clave, l < tamClave ? l : tamClave);
    return c;
}

static void idx_libera_entrada_registro(void *p)
{
    idx_entrada_registro_t *e = static_cast<idx_entrada_registro_t *>(p);
    if (e == NULL) return;
    if (e->nombre_usuario != NULL) cad_libera(e->nombre_usuario);
    mem_free(e);
}

static void libera_memoria(void **copias, char **claves, uint32_t n)
{
    for (uint32_t i = 0; i < n; i++) {
        if (copias[i] != NULL) mem_free(copias[i]);
        if (claves[i] != NULL) cad_libera(claves[i]);
    }
}

static void libera_claves_nuevas(idx_fichero_t *f);

// Frees keys, free list, in-memory copies and the log, leaving an empty index.
static void libera_indice(idx_fichero_t *f)
{
    for (uint32_t i = 0; i < f->num_bloques_ocupados; i++)
        if (f->ocupado[i].clave != NULL) cad_libera(f->ocupado[i].clave);
    if (f->ocupado != NULL) mem_free(f->ocupado);
    f->ocupado = NULL;
    f->num_bloques_ocupados = f->cap_ocupado = 0;
    libera_claves_nuevas(f);
    if (f->libre != NULL) mem_free(f->libre);
    f->libre = NULL;
    f->num_bloques_libres = f->cap_libre = 0;

    libera_memoria(f->bloques_en_memoria, f->claves_bloques_en_memoria, f->num_bloques_en_memoria);
    libera_memoria(f->relaciones_en_memoria, f->claves_relaciones_en_memoria, f->num_relaciones_en_memoria);
    if (f->bloques_en_memoria != NULL) mem_free(f->bloques_en_memoria);
    if (f->claves_bloques_en_memoria != NULL) mem_free(f->claves_bloques_en_memoria);
    if (f->relaciones_en_memoria != NULL) mem_free(f->relaciones_en_memoria);
    if (f->claves_relaciones_en_memoria != NULL) mem_free(f->claves_relaciones_en_memoria);
    f->bloques_en_memoria = f->relaciones_en_memoria = NULL;
    f->claves_bloques_en_memoria = f->claves_relaciones_en_memoria = NULL;
    f->num_bloques_en_memoria = f->num_relaciones_en_memoria = 0;
    f->cap_bloques = f->cap_relaciones = 0;

    if (f->registro != NULL) arr_DestruirPunteros(f->registro, idx_libera_entrada_registro);
    f->registro = NULL;
}

// Binary search: the position of clave, or where it belongs (*encontrado FALSO).
static uint32_t idx_busca_posicion(const idx_fichero_t *f, const char *clave, BOOL *encontrado)
{
    uint32_t lo = 0, hi = f->num_bloques_ocupados;   // the answer lies in [lo, hi]
    *encontrado = FALSO;
    while (lo < hi) {
        uint32_t mitad = lo + (hi - lo) / 2;
        int c = strcmp(clave, f->ocupado[mitad].clave);
        if (c == 0) {
            *encontrado = CIERTO;
            return mitad;
        }
        if (c < 0) hi = mitad;
        else lo = mitad + 1;
    }
    return lo;
}

struct compara_claves {
    bool operator()(const char *a, const char *b) const { return strcmp(a, b) < 0; }
};

typedef std::map<const char *, idx_clave_t, compara_claves> arbol_claves_t;

struct idx_claves_nuevas_t {
    arbol_claves_t claves;   // by the entry's own key
};

static void inicia_clave(idx_clave_t *e, char *copia)
{
    e->clave = copia;
    e->offset_datos = e->offset_relaciones = IDX_SIN_BLOQUE;
    e->tamanyo_datos = e->tamanyo_relaciones = 0;
    e->bloque_en_memoria = e->relacion_en_memoria = FALSO;
    e->posicion_bloque = e->posicion_relacion = -1;
}

static uint32_t num_claves_nuevas(const idx_fichero_t *f)
{
    return f->claves_nuevas != NULL ? static_cast<uint32_t>(f->claves_nuevas->claves.size()) : 0;
}

static uint64_t num_claves(const idx_fichero_t *f)
{
    return static_cast<uint64_t>(f->num_bloques_ocupados) + num_claves_nuevas(f);
}

// Frees the tree and its keys.
static void libera_claves_nuevas(idx_fichero_t *f)
{
    if (f->claves_nuevas == NULL) return;
    for (auto &c : f->claves_nuevas->claves)
        if (c.second.clave != NULL) cad_libera(c.second.clave);
    delete f->claves_nuevas;
    f->claves_nuevas = NULL;
}

// The entry of a key, in the table or among the new ones; NULL when absent.
static idx_clave_t *idx_busca_clave(const idx_fichero_t *f, const char *clave)
{
    BOOL encontrado;
    uint32_t pos = idx_busca_posicion(f, clave, &encontrado);
    if (encontrado) return &f->ocupado[pos];
    if (f->claves_nuevas == NULL) return NULL;
    auto it = f->claves_nuevas->claves.find(clave);
    return it != f->claves_nuevas->claves.end() ? &it->second : NULL;
}

// Merges the new keys into ocupado[]: both runs are in order and share no
// key, so one pass from the end puts every entry in its place.
static BOOL idx_fusiona_claves(idx_fichero_t *f)
{
    uint32_t k = num_claves_nuevas(f);
    if (k == 0) {
        libera_claves_nuevas(f);
        return CIERTO;
    }
    void *bloque = f->ocupado;
    if (num_claves(f) > UINT32_MAX ||
        !crece(&bloque, &f->cap_ocupado, f->num_bloques_ocupados + k, sizeof(idx_clave_t)))
        return FALSO;
    f->ocupado = static_cast<idx_clave_t *>(bloque);
    auto &nuevas = f->claves_nuevas->claves;
    auto j = nuevas.rbegin();
    uint32_t i = f->num_bloques_ocupados;   // entries of the table still to place
    uint32_t destino = f->num_bloques_ocupados + k;
    while (j != nuevas.rend()) {
        if (i > 0 && strcmp(f->ocupado[i - 1].clave, j->second.clave) > 0)
            f->ocupado[--destino] = f->ocupado[--i];
        else
            f->ocupado[--destino] = (j++)->second;
    }
    f->num_bloques_ocupados += k;
    nuevas.clear();   // the key strings now belong to the table
    libera_claves_nuevas(f);
    return CIERTO;
}

// The entry of clave, made when absent (*nueva CIERTO then).  A new key at
// the end of the table is appended there (keys written in ascending order);
// any other goes into the tree, found and placed in one descent.  NULL when
// the memory could not be had.
static idx_clave_t *idx_inserta_clave(idx_fichero_t *f, const char *clave, BOOL *nueva)
{
    *nueva = FALSO;
    BOOL encontrado;
    uint32_t pos = idx_busca_posicion(f, clave, &encontrado);
    if (encontrado) return &f->ocupado[pos];
    arbol_claves_t *arbol = f->claves_nuevas != NULL ? &f->claves_nuevas->claves : NULL;
    arbol_claves_t::iterator sitio{};
    if (arbol != NULL) {
        sitio = arbol->lower_bound(clave);
        if (sitio != arbol->end() && strcmp(sitio->first, clave) == 0) return &sitio->second;
    }

    if (num_claves(f) >= UINT32_MAX) return NULL;
    char *copia = copia_clave(clave, f->tamClave);
    if (copia == NULL) return NULL;
    *nueva = CIERTO;
    if (pos == f->num_bloques_ocupados && num_claves_nuevas(f) == 0) {
        void *bloque = f->ocupado;
        if (!crece(&bloque, &f->cap_ocupado, f->num_bloques_ocupados + 1, sizeof(idx_clave_t))) {
            cad_libera(copia);
            return NULL;
        }
        f->ocupado = static_cast<idx_clave_t *>(bloque);
        idx_clave_t *e = &f->ocupado[f->num_bloques_ocupados++];
        inicia_clave(e, copia);
        return e;
    }
    if (arbol == NULL) {
        f->claves_nuevas = new idx_claves_nuevas_t;
        arbol = &f->claves_nuevas->claves;
        sitio = arbol->end();
    }
    idx_clave_t e;
    inicia_clave(&e, copia);
    return &arbol->emplace_hint(sitio, copia, e)->second;
}

// End of the furthest occupied data or relation block.
static int32_t idx_calcula_tam_datos(const idx_fichero_t *f)
{
    int64_t fin = 0;
    auto mide = [&fin](const idx_clave_t *e) {
        if (e->tamanyo_datos > 0 && e->offset_datos != IDX_SIN_BLOQUE)
            fin = std::max(fin, static_cast<int64_t>(e->offset_datos) + e->tamanyo_datos);
        if (e->tamanyo_relaciones > 0 && e->offset_relaciones != IDX_SIN_BLOQUE)
            fin = std::max(fin, static_cast<int64_t>(e->offset_relaciones) + e->tamanyo_relaciones);
    };
    for (uint32_t i = 0; i < f->num_bloques_ocupados; i++) mide(&f->ocupado[i]);
    if (f->claves_nuevas != NULL)
        for (const auto &c : f->claves_nuevas->claves) mide(&c.second);
    return fin > INT32_MAX ? INT32_MAX : static_cast<int32_t>(fin);
}

// tam_fdatos after a block ending at `fin` was placed (colocado) or released.
// Once the length is the computed one, a placement can only push the end out
// and only the release of the last block can pull it in, so the whole scan
// is needed only then.
static void actualiza_tam_datos(idx_fichero_t *f, int64_t fin, BOOL colocado)
{
    if (f->tam_exacto && colocado) {
        if (fin > f->tam_fdatos) f->tam_fdatos = static_cast<int32_t>(fin);
    } else if (!f->tam_exacto || fin >= f->tam_fdatos) {
        f->tam_fdatos = idx_calcula_tam_datos(f);
        f->tam_exacto = CIERTO;
    }
}

// Removing a free entry moves the last one into its place.
static void idx_quita_libre(idx_fichero_t *f, uint32_t i)
{
    if (i >= f->num_bloques_libres) return;
    f->libre[i] = f->libre[f->num_bloques_libres - 1];
    f->num_bloques_libres--;
}

static BOOL anyade_libre(idx_fichero_t *f, uint32_t offset, uint32_t tamanyo)
{
    void *bloque = f->libre;
    if (!crece(&bloque, &f->cap_libre, f->num_bloques_libres + 1, sizeof(idx_libre_t))) return FALSO;
    f->libre = static_cast<idx_libre_t *>(bloque);
    f->libre[f->num_bloques_libres].offset = offset;
    f->libre[f->num_bloques_libres].tamanyo = tamanyo;
    f->num_bloques_libres++;
    return CIERTO;
}

// First fit from the end of the free list; a free block that reaches the end
// of the data may grow.  FALSO when the data file would pass 2 GB.
static BOOL idx_asigna_bloque(idx_fichero_t *f, idx_clave_t *e, int32_t tamanyo)
{
    uint32_t i = f->num_bloques_libres;
    BOOL hay = FALSO;
    while (i-- > 0) {
        const idx_libre_t &l = f->libre[i];
        if (l.tamanyo >= static_cast<uint32_t>(tamanyo) ||
            static_cast<int64_t>(l.offset) + l.tamanyo >= f->tam_fdatos) {
            hay = CIERTO;
            break;
        }
    }
    int64_t offset = hay ? static_cast<int64_t>(f->libre[i].offset) : f->tam_fdatos;
    BOOL cabe = offset + tamanyo <= INT32_MAX - 1;
    ASERTO_TEXTO(cabe, "offset + tamanyo <= LONG_MAX");
    if (!cabe) return FALSO;
    if (hay) {
        idx_libre_t &l = f->libre[i];
        if (l.tamanyo > static_cast<uint32_t>(tamanyo)) {
            l.offset += static_cast<uint32_t>(tamanyo);
            l.tamanyo -= static_cast<uint32_t>(tamanyo);
        } else {
            idx_quita_libre(f, i);   // the same size, or the end block that grows
        }
    }
    e->offset_datos = static_cast<int32_t>(offset);
    e->tamanyo_datos = tamanyo;
    actualiza_tam_datos(f, offset + tamanyo, CIERTO);
    f->modificado = CIERTO;
    return CIERTO;
}

static void idx_libera_bloque(idx_fichero_t *f, uint32_t offset, uint32_t tamanyo)
{
    uint64_t fin = static_cast<uint64_t>(offset) + tamanyo;
    for (uint32_t i = 0; i < f->num_bloques_libres; i++) {
        if (static_cast<uint64_t>(f->libre[i].offset) + f->libre[i].tamanyo != offset) continue;
        f->libre[i].tamanyo += tamanyo;
        uint64_t fin_i = static_cast<uint64_t>(f->libre[i].offset) + f->libre[i].tamanyo;
        for (uint32_t j = 0; j < f->num_bloques_libres; j++) {
            if (j != i && f->libre[j].offset == fin_i) {
                f->libre[i].tamanyo += f->libre[j].tamanyo;
                idx_quita_libre(f, j);
                break;
            }
        }
        return;
    }
    for (uint32_t i = 0; i < f->num_bloques_libres; i++) {
        if (f->libre[i].offset == fin) {
            f->libre[i].offset = offset;
            f->libre[i].tamanyo += tamanyo;
            return;
        }
    }
    anyade_libre(f, offset, tamanyo);
}

static void idx_libera_bloque_clave(idx_fichero_t *f, idx_clave_t *e)
{
    if (e->tamanyo_datos <= 0 || e->offset_datos == IDX_SIN_BLOQUE) return;
    int64_t fin = static_cast<int64_t>(e->offset_datos) + e->tamanyo_datos;
    idx_libera_bloque(f, static_cast<uint32_t>(e->offset_datos), static_cast<uint32_t>(e->tamanyo_datos));
    e->offset_datos = IDX_SIN_BLOQUE;
    e->tamanyo_datos = 0;
    actualiza_tam_datos(f, fin, FALSO);
    f->modificado = CIERTO;
}

// Takes over `copia` (the record's bytes) as the key's in-memory block.
static void idx_guarda_bloque_memoria(idx_fichero_t *f, idx_clave_t *e, void *copia)
{
    if (e->bloque_en_memoria && e->posicion_bloque >= 0 &&
        static_cast<uint32_t>(e->posicion_bloque) < f->num_bloques_en_memoria) {
        void *&hueco = f->bloques_en_memoria[e->posicion_bloque];
        if (hueco != NULL) mem_free(hueco);
        hueco = copia;
        return;
    }
    uint32_t n = f->num_bloques_en_memoria;
    if (!crece_lista(&f->bloques_en_memoria, &f->claves_bloques_en_memoria, &f->cap_bloques, n + 1)) {
        mem_free(copia);
        return;
    }
    f->bloques_en_memoria[n] = copia;
    f->claves_bloques_en_memoria[n] = copia_clave(e->clave, f->tamClave);
    f->num_bloques_en_memoria = n + 1;
    e->bloque_en_memoria = CIERTO;
    e->posicion_bloque = static_cast<int32_t>(n);
}

static void quita_bloque_memoria(idx_fichero_t *f, idx_clave_t *e)
{
    if (!e->bloque_en_memoria) return;
    if (e->posicion_bloque >= 0 && static_cast<uint32_t>(e->posicion_bloque) < f->num_bloques_en_memoria) {
        uint32_t p = static_cast<uint32_t>(e->posicion_bloque);
        if (f->bloques_en_memoria[p] != NULL) mem_free(f->bloques_en_memoria[p]);
        if (f->claves_bloques_en_memoria[p] != NULL) cad_libera(f->claves_bloques_en_memoria[p]);
        f->bloques_en_memoria[p] = NULL;
        f->claves_bloques_en_memoria[p] = NULL;
    }
    e->bloque_en_memoria = FALSO;
    e->posicion_bloque = -1;
}

// ---------------------------------------------------------------- the access log

static idx_entrada_registro_t *idx_crea_entrada_registro(void)
{
    idx_entrada_registro_t *e = static_cast<idx_entrada_registro_t *>(mem_calloc(1, sizeof(idx_entrada_registro_t)));
    if (e == NULL) return NULL;
    e->nombre_usuario = sis_nombre_usuario();
    if (e->nombre_usuario != NULL) cad_a_mayusculas(e->nombre_usuario);
    time_t t = time(NULL);
    e->tiempo = static_cast<int32_t>(t);
    struct tm local;
    memset(&local, 0, sizeof local);
    localtime_r(&t, &local);
    e->segundos = static_cast<uint16_t>(local.tm_sec);
    e->minutos = static_cast<uint16_t>(local.tm_min);
    e->hora = static_cast<uint16_t>(local.tm_hour);
    e->dia = static_cast<uint16_t>(local.tm_mday);
    e->mes = static_cast<uint16_t>(local.tm_mon);
    e->anyo = static_cast<uint16_t>(local.tm_year);
    e->dia_semana = static_cast<uint16_t>(local.tm_wday);
    e->dia_anyo = static_cast<uint16_t>(local.tm_yday);
    e->horario_verano = static_cast<int16_t>(local.tm_isdst > 0 ? 1 : local.tm_isdst < 0 ? -1 : 0);
    return e;
}

// ---------------------------------------------------------------- reading the index

namespace {

// The index bytes being parsed; running short stops as a failed read of N.IDX.
struct lector_t {
    const BYTE *p;
    size_t n, pos;
    FILE *f;

    size_t quedan() const { return n - pos; }
    void necesita(size_t k) const
    {
        if (k > n - pos) vio_error_lectura(f);
    }
    uint32_t entero(int bytes)
    {
        necesita(static_cast<size_t>(bytes));
        uint32_t v = 0;
        for (int i = 0; i < bytes; i++) v |= static_cast<uint32_t>(p[pos + i]) << (8 * i);
        pos += static_cast<size_t>(bytes);
        return v;
    }
    uint16_t u16() { return static_cast<uint16_t>(entero(2)); }
    uint32_t u32() { return entero(4); }
    int32_t i32() { return static_cast<int32_t>(entero(4)); }
    const BYTE *bytes(size_t k)
    {
        necesita(k);
        const BYTE *r = p + pos;
        pos += k;
        return r;
    }
};

}   // namespace

// One entry of the access log: user name, time, local broken-down time.
static idx_entrada_registro_t *idx_lee_entrada_registro(lector_t &l)
{
    uint16_t largo = l.u16();
    const BYTE *nombre = l.bytes(largo);
    l.necesita(22);
    idx_entrada_registro_t *e = static_cast<idx_entrada_registro_t *>(mem_calloc(1, sizeof(idx_entrada_registro_t)));
    if (e == NULL) return NULL;
    e->nombre_usuario = mem_crea_bytes(static_cast<size_t>(largo) + 1);
    if (e->nombre_usuario != NULL) memcpy(e->nombre_usuario, nombre, largo);
    e->tiempo = l.i32();
    e->segundos = l.u16();
    e->minutos = l.u16();
    e->hora = l.u16();
    e->dia = l.u16();
    e->mes = l.u16();
    e->anyo = l.u16();
    e->dia_semana = l.u16();
    e->dia_anyo = l.u16();
    e->horario_verano = static_cast<int16_t>(l.u16());
    return e;
}

static BOOL idx_intersecan(int64_t a, int64_t la, int64_t b, int64_t lb)
{
    return a <= b ? (b < a + la ? CIERTO : FALSO) : (a < b + lb ? CIERTO : FALSO);
}

typedef std::vector<std::pair<int64_t, int64_t>> tramos_t;

// Whether two ranges of one sorted list overlap: checking neighbours finds
// any overlapping pair.
static BOOL se_solapan(const tramos_t &t)
{
    for (size_t i = 1; i < t.size(); i++)
        if (idx_intersecan(t[i - 1].first, t[i - 1].second, t[i].first, t[i].second)) return CIERTO;
    return FALSO;
}

static void comprueba_solapes(const idx_fichero_t *f)
{
    tramos_t ocupados, libres;
    for (uint32_t i = 0; i < f->num_bloques_ocupados; i++)
        if (f->ocupado[i].tamanyo_datos > 0 && f->ocupado[i].offset_datos != IDX_SIN_BLOQUE)
            ocupados.push_back({f->ocupado[i].offset_datos, f->ocupado[i].tamanyo_datos});
    for (uint32_t i = 0; i < f->num_bloques_libres; i++)
        libres.push_back({f->libre[i].offset, f->libre[i].tamanyo});
    std::sort(ocupados.begin(), ocupados.end());
    std::sort(libres.begin(), libres.end());
    BOOL interseccionan_ocupados = se_solapan(ocupados);
    BOOL interseccionan_libres = se_solapan(libres);
    BOOL interseccionan_ocupados_libres = FALSO;
    for (const auto &l : libres) {
        auto it = std::lower_bound(ocupados.begin(), ocupados.end(), std::make_pair(l.first, INT64_MIN));
        if (it != ocupados.end() && idx_intersecan(l.first, l.second, it->first, it->second))
            interseccionan_ocupados_libres = CIERTO;
        if (it != ocupados.begin() && idx_intersecan(l.first, l.second, (it - 1)->first, (it - 1)->second))
            interseccionan_ocupados_libres = CIERTO;
    }
    ASERTO(interseccionan_ocupados==FALSO);
    ASERTO(interseccionan_ocupados_libres==FALSO);
    ASERTO(interseccionan_libres==FALSO);
}

// Reads the index (its lock already held).  FALSO for a version that cannot
// be read; a damaged index stops the program naming N.IDX.
static BOOL lee_indice_bloqueado(idx_fichero_t *f)
{
    f->modificado = FALSO;
    libera_indice(f);
    f->registro = arr_Crear(0, elem_PUNTERO, 0);

    int64_t tam_indice = longitud(f->fidx);
    std::vector<BYTE> bytes(static_cast<size_t>(tam_indice));
    posiciona(f->fidx, 0);
    if (tam_indice > 0) lc_fread(bytes.data(), 1, bytes.size(), f->fidx, MODULO_FUENTE, __LINE__);
    lector_t l = {bytes.data(), bytes.size(), 0, f->fidx};

    uint16_t primero = l.u16();
    if (primero == MARCA_INDICE) {
        f->version = l.u16();
        ASERTO_TEXTO(f->version >= 1, "fichero->version >= 1");
        ASERTO_TEXTO(f->version <= Version_actual, "fichero->version <= Version_actual");
        if (f->version < 1 || f->version > Version_actual) return FALSO;
        f->tamClave = l.u16();
    } else {
        f->version = 0;
        f->tamClave = primero;
    }
    int32_t tam_guardado = l.i32();
    uint32_t n = l.u32();
    uint32_t libres = l.u32();

    // Counts must fit in what the index still holds before anything is made.
    size_t min_entrada = static_cast<size_t>(f->tamClave) + (f->version == 0 ? 8 : 12);
    if (n > l.quedan() / min_entrada) vio_error_lectura(f->fidx);
    if (libres > (l.quedan() - n * min_entrada) / 8) vio_error_lectura(f->fidx);

    int64_t tamfich = longitud(f->fdatos);
    f->tam_fdatos = tam_guardado;
    if (n > 0) {
        ASERTO(tamfich > 0);
        if (tamfich != tam_guardado && plat_entorno_definido("COMPROBARTAMANYO"))
            aviso_interno("Se corrige el tamano de datos mal grabado", FALSO);
        f->tam_fdatos = tamfich > INT32_MAX ? INT32_MAX : static_cast<int32_t>(tamfich);
    } else {
        ASERTO_TEXTO(tam_guardado == 0, "fichero->tam_fdatos == 0");
        ASERTO_TEXTO(libres == 0, "fichero->num_bloques_libres == 0");
        f->tam_fdatos = 0;
    }
    f->tam_exacto = FALSO;

    if (n > 0) {
        f->ocupado = static_cast<idx_clave_t *>(mem_calloc(n, sizeof(idx_clave_t)));
        if (f->ocupado == NULL) return FALSO;
        f->cap_ocupado = n;
    }
    for (uint32_t i = 0; i < n; i++) {
        idx_clave_t *e = &f->ocupado[i];
        e->clave = mem_crea_bytes(static_cast<size_t>(f->tamClave) + 1);
        f->num_bloques_ocupados = i + 1;   // freed with the rest from here on
        if (e->clave == NULL) return FALSO;
        memcpy(e->clave, l.bytes(f->tamClave), f->tamClave);
        ASERTO_TEXTO(strlen(e->clave) == f->tamClave, "strlen(clave) == fichero->tamClave");
        if (i > 0) ASERTO_TEXTO(strcmp(f->ocupado[i - 1].clave, e->clave) < 0, "strcmp(clave_anterior, clave) < 0");
        e->offset_datos = l.i32();
        e->tamanyo_datos = l.i32();
        e->offset_relaciones = IDX_SIN_BLOQUE;
        e->tamanyo_relaciones = 0;
        if (f->version >= 1) {
            e->tamanyo_relaciones = l.i32();
            if (e->tamanyo_relaciones != 0) e->offset_relaciones = l.i32();
        }
        // Every block must lie inside the data file.
        BOOL datos_bien = e->tamanyo_datos > 0 && e->offset_datos >= 0 &&
                          static_cast<int64_t>(e->offset_datos) + e->tamanyo_datos <= tamfich;
        BOOL relacion_bien = e->tamanyo_relaciones == 0 ||
                             (e->tamanyo_relaciones > 0 && e->offset_relaciones >= 0 &&
                              static_cast<int64_t>(e->offset_relaciones) + e->tamanyo_relaciones <= tamfich);
        if (!datos_bien || !relacion_bien) vio_error_lectura(f->fidx);
        e->bloque_en_memoria = e->relacion_en_memoria = FALSO;
        e->posicion_bloque = e->posicion_relacion = -1;
    }

    if (libres > 0) {
        f->libre = static_cast<idx_libre_t *>(mem_calloc(libres, sizeof(idx_libre_t)));
        if (f->libre == NULL) return FALSO;
        f->cap_libre = libres;
    }
    for (uint32_t i = 0; i < libres; i++) {
        int32_t offset = l.i32();
        int32_t tamanyo = l.i32();
        if (offset < 0 || tamanyo < 0 || static_cast<int64_t>(offset) + tamanyo >= INT32_MAX)
            vio_error_lectura(f->fidx);
        f->libre[i].offset = static_cast<uint32_t>(offset);
        f->libre[i].tamanyo = static_cast<uint32_t>(tamanyo);
        f->num_bloques_libres = i + 1;
    }

    if (f->version >= 2) {
        uint32_t entradas = l.u32();
        if (entradas > l.quedan() / TAM_MIN_ENTRADA_REGISTRO) vio_error_lectura(f->fidx);
        for (uint32_t i = 0; i < entradas; i++) {
            idx_entrada_registro_t *e = idx_lee_entrada_registro(l);
            if (e == NULL) return FALSO;
            arr_AnyadirPuntero(f->registro, e);
        }
    }

    if (plat_entorno_definido("CHEQUEA_IDX")) comprueba_solapes(f);
    f->fecha_indice = tiempo_fecha_fichero(ruta(f->nombre, EXT_INDICE).c_str());
    return CIERTO;
}

// Reads the index under a lock of the whole file; FALSO (index unread) when
// the user gave up the wait.
static BOOL idx_lee_indice(idx_fichero_t *f)
{
    sem_bloqueo_t *b = sem_bloquea_fichero(f->fidx);
    if (b == NULL || !b->bloqueado) {
        aviso_interno("No se puede bloquear para leer", FALSO);
        if (b != NULL) sem_desbloquea(b);
        return FALSO;
    }
    BOOL leido = lee_indice_bloqueado(f);
    sem_desbloquea(b);
    return leido;
}

// ---------------------------------------------------------------- writing

static void pon_entero(std::vector<BYTE> &s, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; i++) s.push_back(static_cast<BYTE>(v >> (8 * i)));
}

// Bytes the index will take at the next save, at most.
static int64_t tam_indice_previsto(const idx_fichero_t *f)
{
    int64_t t = 18 + 8 * static_cast<int64_t>(f->num_bloques_libres) + 4;
    for (uint32_t i = 0; i < f->num_bloques_ocupados; i++)
        t += f->tamClave + 12 + (f->ocupado[i].tamanyo_relaciones != 0 ? 4 : 0);
    uint32_t n = f->registro != NULL ? arr_GetNumElementos(f->registro) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const idx_entrada_registro_t *e = static_cast<const idx_entrada_registro_t *>(arr_GetPuntero(f->registro, i));
        t += TAM_MIN_ENTRADA_REGISTRO + (e != NULL && e->nombre_usuario != NULL ? strlen(e->nombre_usuario) : 0);
    }
    return t + TAM_MIN_ENTRADA_REGISTRO + SIS_MAX_USUARIO;
}

static void idx_graba_entrada_registro(std::vector<BYTE> &s, const idx_entrada_registro_t *e)
{
    const char *nombre = e->nombre_usuario != NULL ? e->nombre_usuario : "";
    size_t largo = std::min<size_t>(strlen(nombre), UINT16_MAX);
    pon_entero(s, static_cast<uint32_t>(largo), 2);
    s.insert(s.end(), nombre, nombre + largo);
    pon_entero(s, static_cast<uint32_t>(e->tiempo), 4);
    for (uint16_t v : {e->segundos, e->minutos, e->hora, e->dia, e->mes, e->anyo, e->dia_semana, e->dia_anyo})
        pon_entero(s, v, 2);
    pon_entero(s, static_cast<uint16_t>(e->horario_verano), 2);
}

// Writes the in-memory copies at their offsets and gives N.DAT its new length.
static void idx_graba_bloques(idx_fichero_t *f)
{
    if (f->num_bloques_en_memoria == 0 && f->num_relaciones_en_memoria == 0) return;
    int32_t nuevo_tamanyo = idx_calcula_tam_datos(f);

    struct trozo_t {
        int64_t offset;
        int32_t tamanyo;
        const BYTE *bytes;
    };
    std::vector<trozo_t> trozos;
    trozos.reserve(f->num_bloques_en_memoria + f->num_relaciones_en_memoria);
    for (int relacion = 0; relacion < 2; relacion++) {
        uint32_t n = relacion ? f->num_relaciones_en_memoria : f->num_bloques_en_memoria;
        void **copias = relacion ? f->relaciones_en_memoria : f->bloques_en_memoria;
        char **claves = relacion ? f->claves_relaciones_en_memoria : f->claves_bloques_en_memoria;
        for (uint32_t i = 0; i < n; i++) {
            if (copias[i] == NULL || claves[i] == NULL) continue;
            BOOL encontrado;
            uint32_t pos = idx_busca_posicion(f, claves[i], &encontrado);
            ASERTO_TEXTO(encontrado, "pos != ULONG_MAX");
            if (!encontrado) continue;
            idx_clave_t *e = &f->ocupado[pos];
            int32_t offset = relacion ? e->offset_relaciones : e->offset_datos;
            int32_t tamanyo = relacion ? e->tamanyo_relaciones : e->tamanyo_datos;
            ASERTO(tamanyo > 0);
            if (tamanyo > 0 && offset != IDX_SIN_BLOQUE)
                trozos.push_back({offset, tamanyo, static_cast<const BYTE *>(copias[i])});
            if (relacion) {
                e->relacion_en_memoria = FALSO;
                e->posicion_relacion = -1;
            } else {
                e->bloque_en_memoria = FALSO;
                e->posicion_bloque = -1;
            }
        }
    }
    std::sort(trozos.begin(), trozos.end(),
              [](const trozo_t &a, const trozo_t &b) { return a.offset < b.offset; });

    // Neighbouring blocks go out together, through one buffer of bounded size.
    std::vector<BYTE> tanda;
    size_t i = 0;
    while (i < trozos.size()) {
        int64_t inicio = trozos[i].offset;
        int64_t fin = inicio;
        tanda.clear();
        while (i < trozos.size() && trozos[i].offset == fin &&
               (tanda.empty() || tanda.size() + static_cast<size_t>(trozos[i].tamanyo) <= TAM_ESCRITURA)) {
            tanda.insert(tanda.end(), trozos[i].bytes, trozos[i].bytes + trozos[i].tamanyo);
            fin += trozos[i].tamanyo;
            i++;
        }
        posiciona(f->fdatos, static_cast<int32_t>(inicio));
        lc_fwrite(tanda.data(), 1, tanda.size(), f->fdatos, MODULO_FUENTE, __LINE__);
        if (s_gancho != NULL) {
            if (fflush(f->fdatos) != 0) vio_error_escritura(f->fdatos);
            gancho(f, IDX_PASO_BLOQUE);
        }
    }

    libera_memoria(f->bloques_en_memoria, f->claves_bloques_en_memoria, f->num_bloques_en_memoria);
    libera_memoria(f->relaciones_en_memoria, f->claves_relaciones_en_memoria, f->num_relaciones_en_memoria);
    f->num_bloques_en_memoria = f->num_relaciones_en_memoria = 0;

    trunca(f->fdatos, nuevo_tamanyo);
    sincroniza(f->fdatos);
    int64_t tamfich = longitud(f->fdatos);
    ASERTO_TEXTO(nuevo_tamanyo == tamfich, "nuevo_tamanyo == (unsigned long)tamfich");
    f->tam_fdatos = nuevo_tamanyo;
    f->tam_exacto = CIERTO;
    gancho(f, IDX_PASO_DATOS);
}

// The index as it is written: header, keys, free blocks, log.
static std::vector<BYTE> forma_indice(idx_fichero_t *f, int32_t tam_datos)
{
    std::vector<BYTE> s;
    s.reserve(static_cast<size_t>(tam_indice_previsto(f)));
    pon_entero(s, MARCA_INDICE, 2);
    pon_entero(s, f->version, 2);
    pon_entero(s, f->tamClave, 2);
    pon_entero(s, static_cast<uint32_t>(tam_datos), 4);
    pon_entero(s, f->num_bloques_ocupados, 4);
    pon_entero(s, f->num_bloques_libres, 4);
    for (uint32_t i = 0; i < f->num_bloques_ocupados; i++) {
        const idx_clave_t *e = &f->ocupado[i];
        ASERTO_TEXTO(strlen(e->clave) == f->tamClave, "strlen(clave) == fichero->tamClave");
        if (i > 0) ASERTO_TEXTO(strcmp(f->ocupado[i - 1].clave, e->clave) < 0, "strcmp(clave_anterior, clave) < 0");
        s.insert(s.end(), e->clave, e->clave + f->tamClave);   // the key block holds tamClave + 1 bytes
        pon_entero(s, static_cast<uint32_t>(e->offset_datos), 4);
        pon_entero(s, static_cast<uint32_t>(e->tamanyo_datos), 4);
        pon_entero(s, static_cast<uint32_t>(e->tamanyo_relaciones), 4);
        if (e->tamanyo_relaciones != 0) pon_entero(s, static_cast<uint32_t>(e->offset_relaciones), 4);
    }
    for (uint32_t i = 0; i < f->num_bloques_libres; i++) {
        pon_entero(s, f->libre[i].offset, 4);
        pon_entero(s, f->libre[i].tamanyo, 4);
    }
    uint32_t n = arr_GetNumElementos(f->registro);
    pon_entero(s, n, 4);
    for (uint32_t i = 0; i < n; i++)
        idx_graba_entrada_registro(s, static_cast<const idx_entrada_registro_t *>(arr_GetPuntero(f->registro, i)));
    return s;
}

static void idx_graba_indice(idx_fichero_t *f)
{
    if (!f->modificado) return;
    f->version = Version_actual;
    int32_t tam_datos = f->tam_fdatos;
    if (f->num_bloques_ocupados == 0) {
        ASERTO_TEXTO(f->num_bloques_libres == 1, "fichero->num_bloques_libres == 1");
        f->num_bloques_libres = 0;
        tam_datos = 0;
    }

    if (f->registro == NULL) f->registro = arr_Crear(0, elem_PUNTERO, 0);
    while (arr_GetNumElementos(f->registro) > IDX_MAX_REGISTRO - 1) {
        idx_libera_entrada_registro(arr_GetPuntero(f->registro, 0));
        arr_BorrarPuntero(f->registro, 0);
    }
    if (!conf_modo_normal()) {
        while (arr_GetNumElementos(f->registro) > 0) {
            uint32_t ultimo = arr_GetNumElementos(f->registro) - 1;
            idx_libera_entrada_registro(arr_GetPuntero(f->registro, ultimo));
            arr_BorrarPuntero(f->registro, ultimo);
        }
    } else {
        idx_entrada_registro_t *e = idx_crea_entrada_registro();
        if (e != NULL) arr_AnyadirPuntero(f->registro, e);
    }

    std::vector<BYTE> s = forma_indice(f, tam_datos);
    size_t mitad = s.size() / 2;
    posiciona(f->fidx, 0);
    lc_fwrite(s.data(), 1, mitad, f->fidx, MODULO_FUENTE, __LINE__);
    if (s_gancho != NULL) {
        if (fflush(f->fidx) != 0) vio_error_escritura(f->fidx);
        gancho(f, IDX_PASO_INDICE_A_MEDIAS);
    }
    lc_fwrite(s.data() + mitad, 1, s.size() - mitad, f->fidx, MODULO_FUENTE, __LINE__);
    sincroniza(f->fidx);
    f->modificado = FALSO;
    f->fecha_indice = tiempo_fecha_fichero(ruta(f->nombre, EXT_INDICE).c_str());
    gancho(f, IDX_PASO_INDICE);
}

// ---------------------------------------------------------------- backups

// Copies `origen` over `destino`, which is cut to nothing first so that no
// tail of a longer old file is left behind, and puts it on disk.
static void copia_sobre(FILE *origen, FILE *destino, BOOL bloqueando)
{
    trunca(destino, 0);
    posiciona(destino, 0);
    if (bloqueando) fich_copia_bloqueando(origen, destino);
    else fich_copia_contenido_simple(origen, destino);
    sincroniza(destino);
}

static void idx_crea_marca(idx_fichero_t *f)
{
    FILE *m = lc_fopen(ruta(f->nombre, EXT_MARCA).c_str(), "wb", MODULO_FUENTE, __LINE__);
    sincroniza(m);
    lc_fclose(m);
    sincroniza_carpeta(f);
}

// Makes the backups (or, when complete ones were left by a save cut short,
// copies them back first); answers whether they are in place.  They stay
// open in the record until idx_borra_copias.
static BOOL idx_crea_copias(idx_fichero_t *f)
{
    idx_ignora_interrupciones();
    std::string marca = ruta(f->nombre, EXT_MARCA);
    std::string rid = ruta(f->nombre, EXT_COPIA_INDICE);
    std::string rda = ruta(f->nombre, EXT_COPIA_DATOS);
    BOOL m = vdir_existe_fichero(marca.c_str());
    BOOL r = !m && vdir_existe_fichero(rid.c_str());
    const char *modo = r ? "r+b" : "w+b";

    // The marker goes first: backups being made must never be taken for
    // complete ones.
    if (!r && !m) idx_crea_marca(f);
    BOOL nuevo;
    FILE *fid = sem_abre_escritura_exclusiva(rid.c_str(), modo, &nuevo);
    FILE *fda = fid != NULL ? sem_abre_escritura_exclusiva(rda.c_str(), modo, &nuevo) : NULL;
    sem_bloqueo_t *bid = fid != NULL && fda != NULL ? sem_bloquea_fichero(fid) : NULL;
    sem_bloqueo_t *bda = bid != NULL && bid->bloqueado ? sem_bloquea_fichero(fda) : NULL;
    BOOL hechas = bid != NULL && bda != NULL && bid->bloqueado && bda->bloqueado;

    if (hechas && r) {
        copia_sobre(fid, f->fidx, FALSO);
        copia_sobre(fda, f->fdatos, FALSO);
    } else if (hechas) {
        gancho(f, IDX_PASO_MARCA);
        copia_sobre(f->fidx, fid, FALSO);
        gancho(f, IDX_PASO_COPIA_INDICE);
        copia_sobre(f->fdatos, fda, FALSO);
        vdir_borra_fichero(marca.c_str());
        sincroniza_carpeta(f);
        gancho(f, IDX_PASO_COPIAS);
    }
    if (bda != NULL) sem_desbloquea(bda);
    if (bid != NULL) sem_desbloquea(bid);

    if (hechas) {
        f->fcopia_idx = fid;
        f->fcopia_datos = fda;
    } else {
        if (fid != NULL) lc_fclose(fid);
        if (fda != NULL) lc_fclose(fda);
        if (!r) {
            // Backups left half-made stay behind their marker.
            vdir_borra_fichero(rid.c_str());
            vdir_borra_fichero(rda.c_str());
            sincroniza_carpeta(f);
            vdir_borra_fichero(marca.c_str());
        }
    }
    idx_restaura_interrupciones();
    return hechas;
}

// Closes and deletes the backups: the index backup first, since backups
// without it are never taken for complete.
static void idx_borra_copias(idx_fichero_t *f)
{
    idx_ignora_interrupciones();
    if (f->fcopia_idx != NULL) lc_fclose(f->fcopia_idx);
    f->fcopia_idx = NULL;
    vdir_borra_fichero(ruta(f->nombre, EXT_COPIA_INDICE).c_str());
    sincroniza_carpeta(f);
    gancho(f, IDX_PASO_COPIA_BORRADA);
    if (f->fcopia_datos != NULL) lc_fclose(f->fcopia_datos);
    f->fcopia_datos = NULL;
    vdir_borra_fichero(ruta(f->nombre, EXT_COPIA_DATOS).c_str());
    idx_restaura_interrupciones();
}

// At an open for writing: complete backups left by a save cut short are
// copied back over the live files.  FALSO when the user gave up waiting for
// the live files.
static BOOL idx_restaura_copias(idx_fichero_t *f)
{
    std::string rid = ruta(f->nombre, EXT_COPIA_INDICE);
    std::string rda = ruta(f->nombre, EXT_COPIA_DATOS);
    if (vdir_existe_fichero(ruta(f->nombre, EXT_MARCA).c_str()) || !vdir_existe_fichero(rid.c_str()) ||
        !vdir_existe_fichero(rda.c_str()))
        return CIERTO;

    idx_ignora_interrupciones();
    BOOL nuevo;
    BOOL restaurado = CIERTO;
    FILE *fid = sem_abre_escritura_exclusiva(rid.c_str(), "r+b", &nuevo);
    FILE *fda = fid != NULL ? sem_abre_escritura_exclusiva(rda.c_str(), "r+b", &nuevo) : NULL;
    if (fid != NULL && fda != NULL) {
        // Readers must not see the live files while they are rewritten.
        sem_bloqueo_t *bi = sem_bloquea_fichero(f->fidx);
        sem_bloqueo_t *bd = bi != NULL && bi->bloqueado ? sem_bloquea_fichero(f->fdatos) : NULL;
        restaurado = bd != NULL && bd->bloqueado;
        if (restaurado) {
            copia_sobre(fid, f->fidx, CIERTO);
            copia_sobre(fda, f->fdatos, CIERTO);
        }
        if (bd != NULL) sem_desbloquea(bd);
        if (bi != NULL) sem_desbloquea(bi);
    } else {
        restaurado = FALSO;
    }
    if (fid != NULL) lc_fclose(fid);
    if (fda != NULL) lc_fclose(fda);
    if (restaurado) {
        vdir_borra_fichero(rid.c_str());
        sincroniza_carpeta(f);
        vdir_borra_fichero(rda.c_str());
    }
    idx_restaura_interrupciones();
    return restaurado;
}

// ---------------------------------------------------------------- the open-file list

static BOOL esta_abierto(const idx_fichero_t *f)
{
    return std::find(s_abiertos.begin(), s_abiertos.end(), f) != s_abiertos.end();
}

static void idx_registra_abierto(idx_fichero_t *f)
{
    ASERTO(!esta_abierto(f));
    if (esta_abierto(f)) return;
    s_abiertos.push_back(f);
    if (!s_salida_registrada) {
        s_salida_registrada = CIERTO;
        atexit(idx_cierra_todos);
    }
}

static void idx_desregistra_abierto(idx_fichero_t *f)
{
    auto it = std::find(s_abiertos.begin(), s_abiertos.end(), f);
    if (it != s_abiertos.end()) s_abiertos.erase(it);
}

// ---------------------------------------------------------------- freeing and saving

// Closes the streams and frees the record; nothing is written.
static void cierra_y_libera(idx_fichero_t *f, BOOL indice_leido)
{
    if (f->bloqueo_idx != NULL) sem_desbloquea(f->bloqueo_idx);
    f->bloqueo_idx = NULL;
    BOOL sin_claves = indice_leido && num_claves(f) == 0;
    libera_indice(f);
    if (f->fdatos != NULL) {
        if (fflush(f->fdatos) != 0) vio_error_escritura(f->fdatos);
        lc_fclose(f->fdatos);
    }
    if (f->fidx != NULL) lc_fclose(f->fidx);
    if (f->fcopia_idx != NULL) lc_fclose(f->fcopia_idx);
    if (f->fcopia_datos != NULL) lc_fclose(f->fcopia_datos);
    // A file without keys keeps no data file.
    if (sin_claves && f->tipo_acceso == IDX_FICH_ESCRITURA) vdir_borra_fichero(ruta(f->nombre, EXT_DATOS).c_str());
    if (f->nombre != NULL) cad_libera(f->nombre);
    mem_free(f);
}

static void idx_libera(idx_fichero_t *f)
{
    if (f->funcion_aviso != NULL) f->funcion_aviso(f, f->dato_aviso, IDX_AVISO_LIBERA);
    cierra_y_libera(f, CIERTO);
}

static BOOL idx_cierra_fichero(idx_fichero_t *f, BOOL liberar)
{
    ASERTO_TEXTO(f->bloqueo_idx == NULL, "fichero->bloqueo_idx == NULL");
    if (f->tipo_acceso == IDX_FICH_ESCRITURA && f->modificado) {
        if (!idx_fusiona_claves(f)) {
            aviso_interno("No se han guardado los datos modificados", FALSO);
            return FALSO;
        }
        // The index lock covers the index as it will be, grown or not.
        int64_t actual = longitud(f->fidx);
        int64_t extra = std::max<int64_t>(0, tam_indice_previsto(f) - actual) + MARGEN_BLOQUEO_INDICE;
        sem_bloqueo_t *bi = sem_bloquea_fichero_ampliado(f->fidx, static_cast<int32_t>(std::min<int64_t>(extra, INT32_MAX)));
        sem_bloqueo_t *bd = bi != NULL && bi->bloqueado ? sem_bloquea_fichero(f->fdatos) : NULL;
        BOOL bloqueados = bd != NULL && bd->bloqueado;
        if (bloqueados) {
            gancho(f, IDX_PASO_BLOQUEADO);
            BOOL copias = idx_crea_copias(f);
            idx_graba_bloques(f);
            idx_graba_indice(f);
            if (copias) idx_borra_copias(f);
        }
        if (bd != NULL) sem_desbloquea(bd);
        if (bi != NULL) sem_desbloquea(bi);
        if (!bloqueados) {
            aviso_interno("No se han guardado los datos modificados", FALSO);
            return FALSO;
        }
        gancho(f, IDX_PASO_FIN);
    }
    if (liberar) idx_libera(f);
    return CIERTO;
}

// Exit handler: what is still open is saved and closed; while an error report
// ends the program nothing is written, only closed.
static void suelta_niveles(idx_fichero_t *f)
{
    if (f->numNiveles > 0 || f->bloqueo_idx != NULL) {
        if (f->bloqueo_idx != NULL) sem_desbloquea(f->bloqueo_idx);
        f->bloqueo_idx = NULL;
        f->numNiveles = 0;
    }
}

static void idx_cierra_todos(void)
{
    BOOL abortando = error_en_curso();
    while (!s_abiertos.empty()) {
        idx_fichero_t *f = s_abiertos.front();
        suelta_niveles(f);
        if (abortando || !idx_cierra_abierto(f)) {
            // Not saved (the failure was reported): closed as it stands on disk.
            idx_desregistra_abierto(f);
            idx_libera(f);
        }
    }
    std::vector<idx_fichero_t *>().swap(s_abiertos);
}

uint32_t idx_num_abiertos(void)
{
    return static_cast<uint32_t>(s_abiertos.size());
}

idx_fichero_t *idx_abierto(uint32_t i)
{
    return i < s_abiertos.size() ? s_abiertos[i] : NULL;
}

void idx_abandona(idx_fichero_t *f)
{
    if (f == NULL || !esta_abierto(f)) return;
    suelta_niveles(f);
    idx_desregistra_abierto(f);
    idx_libera(f);
}

// ---------------------------------------------------------------- opening

static idx_fichero_t *idx_abre_fichero(const char *nombre, int16_t tipo_acceso, BOOL exclusivo, BOOL exigir)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return NULL;
    idx_fichero_t *f = static_cast<idx_fichero_t *>(mem_calloc(1, sizeof(idx_fichero_t)));
    if (f == NULL) return NULL;
    f->bloqueo_idx = NULL;
    f->numNiveles = 0;
    f->funcion_aviso = NULL;
    f->nombre = cad_duplica(nombre);
    f->tipo_acceso = IDX_FICH_NO_ACCESIBLE;
    if (tipo_acceso != IDX_FICH_ESCRITURA) tipo_acceso = IDX_FICH_LECTURA;

    std::string ridx = ruta(nombre, EXT_INDICE);
    BOOL nuevo = FALSO;
    int16_t concedido_idx = SEM_ACC_NO_ACCESIBLE;
    if (exclusivo) {
        ASERTO(tipo_acceso == IDX_FICH_ESCRITURA);
        f->fidx = sem_abre_escritura_exclusiva(ridx.c_str(), "r+b", &nuevo);
        if (f->fidx != NULL) concedido_idx = SEM_ACC_ESCRITURA;
    } else {
        f->fidx = sem_abre(ridx.c_str(), tipo_acceso == IDX_FICH_ESCRITURA ? "r+b" : "rb", tipo_acceso,
                           &concedido_idx, &nuevo);
    }
    ASERTO_TEXTO(nuevo == FALSO, "se_ha_creado_nuevo == FALSO");
    ASERTO_TEXTO(f->fidx != NULL, "fichero->fidx != NULL");
    if (f->fidx == NULL) {
        cierra_y_libera(f, FALSO);
        return NULL;
    }

    // The data file is asked for the access the index got.
    std::string rdat = ruta(nombre, EXT_DATOS);
    BOOL existe = vdir_existe_fichero(rdat.c_str());
    int16_t concedido_dat = SEM_ACC_NO_ACCESIBLE;
    if (concedido_idx == SEM_ACC_ESCRITURA) {
        const char *modo = existe ? "r+b" : "w+b";
        nuevo = FALSO;
        if (exclusivo) {
            f->fdatos = sem_abre_escritura_exclusiva(rdat.c_str(), modo, &nuevo);
            if (f->fdatos != NULL) concedido_dat = SEM_ACC_ESCRITURA;
        } else {
            f->fdatos = sem_abre(rdat.c_str(), modo, SEM_ACC_ESCRITURA, &concedido_dat, &nuevo);
        }
        if (!existe) ASERTO_TEXTO(nuevo == CIERTO, "se_ha_creado_nuevo == CIERTO");
        else ASERTO_TEXTO(nuevo == FALSO, "se_ha_creado_nuevo == FALSO");
        ASERTO_TEXTO(f->fdatos != NULL, "fichero->fdatos != NULL");
        if (f->fdatos == NULL) {
            cierra_y_libera(f, FALSO);
            return NULL;
        }
    } else if (existe) {
        f->fdatos = sem_abre(rdat.c_str(), "rb", SEM_ACC_LECTURA, &concedido_dat, &nuevo);
    } else {
        // A file without keys keeps no data file: a reader has none to open.
        concedido_dat = SEM_ACC_LECTURA;
    }
    f->tipo_acceso = concedido_idx == SEM_ACC_ESCRITURA && concedido_dat == SEM_ACC_ESCRITURA
                         ? IDX_FICH_ESCRITURA
                         : IDX_FICH_LECTURA;
    if (exigir) ASERTO_TEXTO(f->tipo_acceso == tipo_acceso, "fichero->tipo_acceso == tipo_acceso");

    if (f->tipo_acceso == IDX_FICH_ESCRITURA && !idx_restaura_copias(f)) {
        cierra_y_libera(f, FALSO);
        return NULL;
    }
    if (!idx_lee_indice(f)) {
        // An unread index is never handed out: a save of it would lose
        // every record the file holds.
        cierra_y_libera(f, FALSO);
        return NULL;
    }
    idx_registra_abierto(f);
    return f;
}

// ---------------------------------------------------------------- public: files

BOOL idx_existe_fichero(const char *nombre)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return FALSO;
    return vdir_existe_fichero(ruta(nombre, EXT_INDICE).c_str());
}

void idx_crea_fichero(const char *nombre, uint16_t tamClave)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return;
    BOOL existe = idx_existe_fichero(nombre);
    ASERTO(existe == FALSO);
    if (existe) return;
    std::vector<BYTE> s;
    pon_entero(s, MARCA_INDICE, 2);
    pon_entero(s, Version_actual, 2);
    pon_entero(s, tamClave, 2);
    pon_entero(s, 0, 4);   // data length
    pon_entero(s, 0, 4);   // keys
    pon_entero(s, 0, 4);   // free blocks
    pon_entero(s, 0, 4);   // log entries
    // backups left by an earlier file of this name would be taken as an
    // interrupted save of the new one
    for (const char *ext : {EXT_COPIA_INDICE, EXT_COPIA_DATOS})
        if (vdir_existe_fichero(ruta(nombre, ext).c_str())) vdir_borra_fichero(ruta(nombre, ext).c_str());
    std::string ridx = ruta(nombre, EXT_INDICE);
    char *temporal = NULL;
    FILE *t = fich_abre_temporal(ridx.c_str(), "wb", &temporal);
    lc_fwrite(s.data(), 1, s.size(), t, MODULO_FUENTE, __LINE__);
    fich_cierra_sustituyendo(t, temporal, ridx.c_str());
    cad_libera(temporal);
}

void idx_borra(const char *nombre)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return;
    vdir_borra_fichero(ruta(nombre, EXT_DATOS).c_str());
    vdir_borra_fichero_avisa(ruta(nombre, EXT_INDICE).c_str());
}

BOOL idx_copia(const char *nombreBase, const char *nombreCopia)
{
    ASERTO_PUNTERO(nombreBase);
    ASERTO_PUNTERO(nombreCopia);
    if (nombreBase == NULL || nombreCopia == NULL || !idx_existe_fichero(nombreBase)) return FALSO;
    fich_copia(ruta(nombreBase, EXT_INDICE).c_str(), ruta(nombreCopia, EXT_INDICE).c_str());
    std::string dat = ruta(nombreBase, EXT_DATOS);
    if (vdir_existe_fichero(dat.c_str())) fich_copia(dat.c_str(), ruta(nombreCopia, EXT_DATOS).c_str());
    else vdir_borra_fichero(ruta(nombreCopia, EXT_DATOS).c_str());   // no old data under the new index
    return CIERTO;
}

// ---------------------------------------------------------------- public: opening and closing

idx_fichero_t *idx_abre(const char *nombre, int16_t tipo_acceso, BOOL exclusivo)
{
    return idx_abre_fichero(nombre, tipo_acceso, exclusivo, FALSO);
}

idx_fichero_t *idx_abre_exigiendo(const char *nombre, int16_t tipo_acceso, BOOL exclusivo)
{
    return idx_abre_fichero(nombre, tipo_acceso, exclusivo, CIERTO);
}

int16_t idx_tipo_acceso(const idx_fichero_t *fichero)
{
    ASERTO_PUNTERO(fichero);
    return fichero != NULL ? fichero->tipo_acceso : IDX_FICH_NO_ACCESIBLE;
}

BOOL idx_guarda(idx_fichero_t *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    return idx_cierra_fichero(fichero, FALSO);
}

BOOL idx_cierra_abierto(idx_fichero_t *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    // The record leaves the open list only once saved, so that a failed save
    // is tried again (and reported) at exit instead of being lost.
    if (!idx_cierra_fichero(fichero, FALSO)) return FALSO;
    idx_desregistra_abierto(fichero);
    idx_libera(fichero);
    return CIERTO;
}

// ---------------------------------------------------------------- public: read levels

BOOL idx_abre_nivel_lectura(idx_fichero_t *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    if (fichero->numNiveles == 0 && fichero->tipo_acceso != IDX_FICH_ESCRITURA) {
        sem_bloqueo_t *b = sem_bloquea_fichero(fichero->fidx);
        if (b == NULL || !b->bloqueado) {
            aviso_interno("No se puede bloquear para leer", FALSO);
            if (b != NULL) sem_desbloquea(b);
            return FALSO;
        }
        // Another program may have saved since the index was read.
        if (!lee_indice_bloqueado(fichero)) {
            sem_desbloquea(b);
            return FALSO;
        }
        fichero->bloqueo_idx = b;
    }
    ASERTO(fichero->numNiveles < UINT16_MAX);
    if (fichero->numNiveles < UINT16_MAX) fichero->numNiveles++;
    return CIERTO;
}

void idx_cierra_nivel_lectura(idx_fichero_t *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    ASERTO(fichero->numNiveles > 0);
    if (fichero->numNiveles == 0) return;
    fichero->numNiveles--;
    if (fichero->numNiveles == 0 && fichero->bloqueo_idx != NULL) {
        sem_desbloquea(fichero->bloqueo_idx);
        fichero->bloqueo_idx = NULL;
    }
}

// ---------------------------------------------------------------- public: keys and records

// The key's length is checked; FALSO (after the report) when it is wrong.
static BOOL clave_valida(const idx_fichero_t *fichero, const char *clave)
{
    ASERTO_PUNTERO(fichero);
    ASERTO_PUNTERO(clave);
    if (fichero == NULL || clave == NULL) return FALSO;
    BOOL largo = strlen(clave) == fichero->tamClave;
    ASERTO_TEXTO(largo, "strlen(clave) == fichero->tamClave");
    return largo;
}

unsigned long idx_posicion_clave(const idx_fichero_t *fichero, const char *clave)
{
    if (!clave_valida(fichero, clave)) return ULONG_MAX;
    // A position is one in the whole table: the new keys join it first.  The
    // keys themselves do not change, only where they are kept.
    if (!idx_fusiona_claves(const_cast<idx_fichero_t *>(fichero))) return ULONG_MAX;
    BOOL encontrado;
    uint32_t pos = idx_busca_posicion(fichero, clave, &encontrado);
    return encontrado ? pos : ULONG_MAX;
}

void idx_ordena_claves(idx_fichero_t *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero != NULL) idx_fusiona_claves(fichero);
}

BOOL idx_existe_clave(const idx_fichero_t *fichero, const char *clave)
{
    if (!clave_valida(fichero, clave)) return FALSO;
    return idx_busca_clave(fichero, clave) != NULL ? CIERTO : FALSO;
}

idx_datos_t *idx_lee_datos(idx_fichero_t *fichero, const char *clave)
{
    const idx_clave_t *e = clave_valida(fichero, clave) ? idx_busca_clave(fichero, clave) : NULL;
    ASERTO_TEXTO(e != NULL, "pos != ULONG_MAX");
    if (e == NULL) return NULL;
    ASERTO(e->tamanyo_datos > 0);
    if (e->tamanyo_datos <= 0) return NULL;
    idx_datos_t *datos = idx_crea_datos(static_cast<uint32_t>(e->tamanyo_datos));
    if (datos == NULL) return NULL;
    if (e->bloque_en_memoria && fichero->bloques_en_memoria[e->posicion_bloque] != NULL) {
        memcpy(datos->datos, fichero->bloques_en_memoria[e->posicion_bloque], static_cast<size_t>(e->tamanyo_datos));
    } else {
        if (fichero->tipo_acceso != IDX_FICH_ESCRITURA) ASERTO_TEXTO(fichero->numNiveles != 0, "fichero->numNiveles != 0");
        if (fichero->fdatos == NULL) vio_error_lectura(fichero->fidx);
        posiciona(fichero->fdatos, e->offset_datos);
        lc_fread(datos->datos, 1, static_cast<size_t>(e->tamanyo_datos), fichero->fdatos, MODULO_FUENTE, __LINE__);
    }
    datos->ocupado = static_cast<uint32_t>(e->tamanyo_datos);
    datos->offset = 0;
    return datos;
}

void idx_graba_datos(idx_fichero_t *fichero, const char *clave, idx_datos_t *datos)
{
    ASERTO_PUNTERO(fichero);
    ASERTO_PUNTERO(clave);
    ASERTO_PUNTERO(datos);
    if (fichero == NULL || clave == NULL || datos == NULL) {
        if (datos != NULL) idx_libera_datos(datos);
        return;
    }
    ASERTO_TEXTO(fichero->tipo_acceso == IDX_FICH_ESCRITURA, "fichero->tipo_acceso == IDX_FICH_ESCRITURA");
    ASERTO(datos->ocupado > 0);
    BOOL largo = strlen(clave) == fichero->tamClave;
    ASERTO_TEXTO(largo, "strlen(clave) == fichero->tamClave");
    if (fichero->tipo_acceso != IDX_FICH_ESCRITURA || datos->ocupado == 0 || !largo ||
        datos->ocupado > static_cast<uint32_t>(INT32_MAX) || datos->datos == NULL) {
        idx_libera_datos(datos);
        return;
    }

    // The buffer's bytes become the in-memory copy: the buffer is consumed.
    int32_t tamanyo = static_cast<int32_t>(datos->ocupado);
    void *copia = datos->datos;
    datos->datos = NULL;
    mem_free(datos);

    BOOL nueva;
    idx_clave_t *e = idx_inserta_clave(fichero, clave, &nueva);
    if (e == NULL) {
        mem_free(copia);
        return;
    }
    if (!nueva) {
        if (e->tamanyo_datos == tamanyo) {
            idx_guarda_bloque_memoria(fichero, e, copia);
            fichero->modificado = CIERTO;
            return;
        }
        quita_bloque_memoria(fichero, e);
        idx_libera_bloque_clave(fichero, e);
    }
    if (!idx_asigna_bloque(fichero, e, tamanyo)) {
        mem_free(copia);
        return;
    }
    idx_guarda_bloque_memoria(fichero, e, copia);
}

char *idx_clave_rellena(const idx_fichero_t *fichero, const char *texto)
{
    ASERTO_PUNTERO(fichero);
    ASERTO_PUNTERO(texto);
    if (fichero == NULL || texto == NULL) return NULL;
    size_t l = strlen(texto);
    ASERTO_TEXTO(l <= fichero->tamClave, "strlen(texto) <= fichero->tamClave");
    char *clave = mem_crea_bytes(static_cast<size_t>(fichero->tamClave) + 1);
    if (clave == NULL) return NULL;
    size_t n = l < fichero->tamClave ? l : fichero->tamClave;
    memcpy(clave, texto, n);
    memset(clave + n, ' ', fichero->tamClave - n);
    return clave;
}

// ---------------------------------------------------------------- for tests

void idx_pon_gancho_guardado(idx_gancho_guardado_t gancho_nuevo)
{
    s_gancho = gancho_nuevo;
}

BOOL idx_compara_punteros(void *a, void *b)
{
    return a == b ? CIERTO : FALSO;
}

void idx_libera_clave(char *clave)
{
    if (clave != NULL) mem_free(clave);
}
