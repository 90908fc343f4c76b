// fal.cpp - the slab reinforcement file MA<nnn>.ALO (see fal.h).
#include "fal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "copiatrab.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"

#define MODULO_FUENTE "fal"

#define TAM_CABECERA 10
#define TAM_AGRUPACION 14
#define TAM_NODO 10
#define CLAVE_POR_NUMERO (-10)   // key 1 of a grouping made by number

// One file is open at a time, and the statics below describe it; NULL means none is open.
static FILE *fArmL = NULL;
static BOOL s_en_copia = FALSO;   // fArmL is the working copy (copiatrab_ruta), not the file
// Stays set until the file is closed, so later writes that succeed do not make a damaged copy
// acceptable.
static BOOL s_fallo = FALSO;      // a write failed: the copy never replaces the file
static std::string s_ruta;
// Version of the open file, not of the program: it fixes the record size through tam_registro, and
// an older file goes on being written in its own size.
static int s_version = FAL_VERSION;
static int s_nLosas = 0, s_nAlinH = 0, s_nAlinV = 0;
// Upper bound for reads, and the place where a new record goes when no freed one can be reused.
static uint32_t s_longitud = 0;   // bytes of the open file
// The open file's bytes as read at the open and kept by every write, so that
// drawing a floor reads its bar chains without a seek and a read a record;
// s_en_memoria is FALSO for a file too large to hold, read from the stream.
#define FAL_MAX_EN_MEMORIA (64u << 20)
static std::vector<uint8_t> s_datos;
static BOOL s_en_memoria = FALSO;
// Counts calls of fal_abre_ruta; fal_abre_fichero makes a file name from it when the mesh number
// is 0.
static int s_aperturas = 0;
// A grouping's number is its place in its list counted from 1; an empty vector makes
// miembros_agrupacion read the list again.
static std::vector<uint32_t> s_agrupaciones[4];   // grouping positions by number - 1

// Head of a chain: count, first and last position, with 0 for none. It takes 10 bytes in the file
// but may be padded in memory, so it is packed field by field. The two free chains use the
// positions and leave num alone.
typedef struct {
    uint16_t num;
    uint32_t primero, ultimo;
} cabecera_t;

// A grouping is a link in the list of its family and also the head of its own chain of member
// nodes, whose first node is primero.
typedef struct {
    uint16_t miembros;
    int16_t clave1, clave2;
    uint32_t primero, sig;
} agrupacion_t;

typedef fal_nodo_t nodo_t;

/* ---------------------------------------------------------------- raw access */

static void danyado(const char *detalle, uint32_t pos)
{
    aviso_interno("Fichero de armado de losas %s defectuoso: %s (posicion %u)", FALSO, s_ruta.c_str(), detalle,
                  (unsigned)pos);
}

// Record size by version 0 to 3; later versions add fields at the end, so the leading bytes mean
// the same in the four. s_version must be within the table.
static int tam_registro(void)
{
    static const int t[4] = {50, 54, 58, 60};
    return t[s_version];
}

static BOOL lee_en(uint32_t pos, void *buf, uint32_t n)
{
    // Added in 64 bits: a damaged position near 0xFFFFFFFF plus n would wrap round in 32 bits and
    // pass as a small one.
    if ((uint64_t)pos + n > s_longitud) {
        danyado("lectura tras el final", pos);
        return FALSO;
    }
    if (s_en_memoria) {
        memcpy(buf, s_datos.data() + pos, n);
        return CIERTO;
    }
    // Used for a file above the memory limit or one whose whole read failed at the open.
    if (fseek(fArmL, (long)pos, SEEK_SET) != 0 || fread(buf, 1, n, fArmL) != n) {
        danyado("lectura fallida", pos);
        return FALSO;
    }
    return CIERTO;
}

// The first change of a file opened to be read and changed: the stream moves
// to a working copy of it, so that the file itself keeps its bars until the
// copy replaces it whole on closing (a stop half way loses the changes of
// that opening, never the mesh's bars).
static BOOL pasa_a_copia(void)
{
    if (s_en_copia) return CIERTO;
    FILE *c = copiatrab_crea(fArmL, s_longitud, s_ruta);
    if (c == NULL) {
        aviso_interno("No se puede hacer la copia de trabajo del fichero de armado de losas %s", FALSO,
                      s_ruta.c_str());
        return FALSO;
    }
    // The old stream is closed only once the copy exists; if the copy fails, fArmL still reads the
    // untouched file. The copy has the same bytes at the same positions, so positions already read
    // stay valid.
    fclose(fArmL);
    fArmL = c;
    s_en_copia = CIERTO;
    return CIERTO;
}

// Path of the module's writes: it moves to the working copy first, then writes the stream, then
// the bytes in memory, then the length. A failed write leaves memory and length as they were.
static BOOL graba_en(uint32_t pos, const void *buf, uint32_t n)
{
    if (!pasa_a_copia()) return FALSO;
    // The flush makes a full disk show at the write that met it, and leaves the stream ready to be
    // read.
    if (fseek(fArmL, (long)pos, SEEK_SET) != 0 || fwrite(buf, 1, n, fArmL) != n || fflush(fArmL) != 0) {
        s_fallo = CIERTO;
        aviso_interno("No se puede escribir el fichero de armado de losas %s (posicion %u)", FALSO, s_ruta.c_str(),
                      (unsigned)pos);
        return FALSO;
    }
    if (s_en_memoria) {
        if ((uint64_t)pos + n > FAL_MAX_EN_MEMORIA) {
            s_en_memoria = FALSO;   // grown past what is held: the stream from now on
            std::vector<uint8_t>().swap(s_datos);
        } else {
            // A write at the end makes the vector grow; the limit tested above keeps this sum
            // within 32 bits.
            if (pos + n > s_datos.size()) s_datos.resize(pos + n, 0);
            memcpy(s_datos.data() + pos, buf, n);
        }
    }
    if (pos + n > s_longitud) s_longitud = pos + n;
    return CIERTO;
}

// Numbers are put together byte by byte, lowest first, so neither the machine's byte order nor the
// alignment of b matters.
static uint16_t u16(const uint8_t *b) { return (uint16_t)(b[0] | (b[1] << 8)); }
static uint32_t u32(const uint8_t *b) { return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24); }
static float f32(const uint8_t *b)
{
    uint32_t u = u32(b);
    float f;
    memcpy(&f, &u, 4);
    return f;
}
// Keeps the low 16 bits, so a negative key survives: -10 is stored as F6 FF and comes back as -10
// through the int16_t cast of the reader.
static void p16(uint8_t *b, int v) { b[0] = (uint8_t)(v & 0xFF), b[1] = (uint8_t)((v >> 8) & 0xFF); }
static void p32(uint8_t *b, uint32_t v)
{
    for (int i = 0; i < 4; i++) b[i] = (uint8_t)(v >> (8 * i));
}
static void pf(uint8_t *b, double v)
{
    // Coordinates and leg lengths are doubles in memory but 4-byte floats in the file, so a value
    // read back may differ from the one written.
    float f = (float)v;
    uint32_t u;
    memcpy(&u, &f, 4);
    p32(b, u);
}

static uint32_t pos_A(void) { return 8u + 8u * s_nLosas + 20u * (uint32_t)(s_nAlinH + s_nAlinV); }
// The 60 bytes are six heads of 10: free bar records, the four grouping lists and free nodes. In
// the example above, records start at 152.
static uint32_t inicio_datos(void) { return pos_A() + 60u; }

// Index of a grouping list: HI 0, HS 1, VI 2, VS 3. It also orders the heads in the file, so
// changing it would make existing files be read wrongly.
static int familia(char HoV, char IoS) { return (HoV == 'V' ? 2 : 0) + (IoS == 'S' ? 1 : 0); }

// Whether a record of n bytes may lie at pos (past the fixed areas, inside the file).
static BOOL pos_valida(uint32_t pos, uint32_t n) { return pos >= inicio_datos() && (uint64_t)pos + n <= s_longitud; }

// Most records of n bytes the data area can hold: the bound of every chain.
static uint32_t max_registros(uint32_t n) { return (s_longitud - inicio_datos()) / n; }

static BOOL lee_cabecera(uint32_t pos, cabecera_t *c)
{
    uint8_t b[TAM_CABECERA];
    if (!lee_en(pos, b, sizeof b)) return FALSO;
    c->num = u16(b), c->primero = u32(b + 2), c->ultimo = u32(b + 6);
    return CIERTO;
}

static BOOL graba_cabecera(uint32_t pos, const cabecera_t *c)
{
    uint8_t b[TAM_CABECERA];
    p16(b, c->num), p32(b + 2, c->primero), p32(b + 6, c->ultimo);
    return graba_en(pos, b, sizeof b);
}

static BOOL lee_agrupacion(uint32_t pos, agrupacion_t *a)
{
    uint8_t b[TAM_AGRUPACION];
    // Positions come from chains in the file, so they are checked against the data area; one
    // pointing into the heads is refused even though its bytes could be read.
    if (!pos_valida(pos, TAM_AGRUPACION)) {
        danyado("agrupacion fuera del fichero", pos);
        return FALSO;
    }
    if (!lee_en(pos, b, sizeof b)) return FALSO;
    a->miembros = u16(b), a->clave1 = (int16_t)u16(b + 2), a->clave2 = (int16_t)u16(b + 4);
    a->primero = u32(b + 6), a->sig = u32(b + 10);
    return CIERTO;
}

static BOOL graba_agrupacion(uint32_t pos, const agrupacion_t *a)
{
    uint8_t b[TAM_AGRUPACION];
    p16(b, a->miembros), p16(b + 2, a->clave1), p16(b + 4, a->clave2), p32(b + 6, a->primero), p32(b + 10, a->sig);
    return graba_en(pos, b, sizeof b);
}

static BOOL lee_nodo(uint32_t pos, nodo_t *n)
{
    uint8_t b[TAM_NODO];
    if (!pos_valida(pos, TAM_NODO)) {
        danyado("miembro de agrupacion fuera del fichero", pos);
        return FALSO;
    }
    if (!lee_en(pos, b, sizeof b)) return FALSO;
    n->alin = u16(b), n->posFal = u32(b + 2), n->sig = u32(b + 6);
    return CIERTO;
}

static BOOL graba_nodo(uint32_t pos, const nodo_t *n)
{
    uint8_t b[TAM_NODO];
    p16(b, n->alin), p32(b + 2, n->posFal), p32(b + 6, n->sig);
    return graba_en(pos, b, sizeof b);
}

/* ---------------------------------------------------------------- records */

static BOOL lee_fal(uint32_t pos, fal_t *f)
{
    const int n = tam_registro();
    // Sized for the longest record; an older file fills just its first n bytes.
    uint8_t b[FAL_TAM_REGISTRO];
    if (!pos_valida(pos, (uint32_t)n)) {
        danyado("barra fuera del fichero", pos);
        return FALSO;
    }
    if (!lee_en(pos, b, (uint32_t)n)) return FALSO;
    memset(f, 0, sizeof *f);
    f->indDiam = b[0], f->cada = b[1];
    const int paq = (int8_t)b[2];
    // The negation below turns -3 into 3, but 128 does not fit in the int8_t field, so this value
    // is refused first.
    if (paq == -128) {   // no place of a bundle: the record is damaged
        danyado("lugar en el paquete -128", pos);
        return FALSO;
    }
    f->numero_en_paquete = (int8_t)(paq < 0 ? -paq : paq);
    f->con_texto = b[3];
    f->pataI = f32(b + 4), f->pataD = f32(b + 8);
    f->xgi = f32(b + 12), f->ygi = f32(b + 16), f->xgd = f32(b + 20), f->ygd = f32(b + 24);
    f->nAgrupacion = (int16_t)u16(b + 28);
    for (int i = 0; i < 4; i++) f->lin_agrup[i] = f32(b + 30 + 4 * i);
    const uint32_t sig = u32(b + 46);
    // The stored link is a file position and sig a pointer in memory, so it starts empty and the
    // callers link the bars themselves.
    f->sig = NULL;
    // Fields missing from an older record get fixed values. A 54-byte record has the two groups,
    // but takes -1 for both dat_aux and 0 for the two patX_desnivel.
    f->grupoI = n > 50 ? (int16_t)u16(b + 50) : 0;
    f->grupoD = n > 50 ? (int16_t)u16(b + 52) : 0;
    f->dat_aux1 = n > 54 ? (int16_t)u16(b + 54) : -1;
    f->dat_aux2 = n > 54 ? (int16_t)u16(b + 56) : -1;
    f->patI_desnivel = n > 58 ? b[58] : 0;
    f->patD_desnivel = n > 58 ? b[59] : 0;
    f->pos = sig;   // the caller swaps it for the record's own place
    return CIERTO;
}

// Writes f at pos with sig as its stored next record.
static BOOL graba_fal(uint32_t pos, const fal_t *f, uint32_t sig)
{
    uint8_t b[FAL_TAM_REGISTRO];
    // The full layout is built and then cut to tam_registro: in a 54-byte file dat_aux1, dat_aux2
    // and the two last flags are not stored.
    memset(b, 0, sizeof b);
    b[0] = f->indDiam, b[1] = f->cada, b[2] = (uint8_t)f->numero_en_paquete, b[3] = f->con_texto;
    pf(b + 4, f->pataI), pf(b + 8, f->pataD);
    pf(b + 12, f->xgi), pf(b + 16, f->ygi), pf(b + 20, f->xgd), pf(b + 24, f->ygd);
    p16(b + 28, f->nAgrupacion);
    for (int i = 0; i < 4; i++) pf(b + 30 + 4 * i, f->lin_agrup[i]);
    p32(b + 46, sig);
    p16(b + 50, f->grupoI), p16(b + 52, f->grupoD), p16(b + 54, f->dat_aux1), p16(b + 56, f->dat_aux2);
    b[58] = f->patI_desnivel, b[59] = f->patD_desnivel;
    return graba_en(pos, b, (uint32_t)tam_registro());
}

// Reads the record at pos: *f with its own place, *sig its stored next.
static BOOL lee_fal_en(uint32_t pos, fal_t *f, uint32_t *sig)
{
    if (!lee_fal(pos, f)) return FALSO;
    *sig = f->pos;
    f->pos = pos;
    return CIERTO;
}

/* ---------------------------------------------------------------- positions */

static BOOL alineacion_valida(int nAlin, char HoV, char IoS)
{
    // Alignments are numbered from 0, separately for H and V, so the same number may be valid in
    // one direction and not in the other.
    const int n = HoV == 'V' ? s_nAlinV : s_nAlinH;
    if ((HoV != 'H' && HoV != 'V') || (IoS != 'I' && IoS != 'S') || nAlin < 0 || nAlin >= n) {
        aviso_interno("Alineacion %d %c%c fuera del fichero de armado de losas %s", FALSO, nAlin, HoV, IoS,
                      s_ruta.c_str());
        return FALSO;
    }
    return CIERTO;
}

// Heads lie in four runs: HI, HS, VI, VS. With 3 slabs, 2 H and 1 V alignments, head 0 of VS is at
// 32 + 40 + 10 = 82 and ends at 92, where pos_A starts.
static uint32_t pos_alineacion(int nAlin, char HoV, char IoS)
{
    uint32_t p = 8u + 8u * s_nLosas + 10u * (uint32_t)nAlin;
    if (HoV == 'H' && IoS == 'S') p += 10u * s_nAlinH;
    if (HoV == 'V') p += 20u * s_nAlinH + (IoS == 'S' ? 10u * s_nAlinV : 0u);
    return p;
}

static uint32_t pos_libres(void) { return pos_A(); }
// List k follows the free-record head: list 0 is at pos_A + 10 and list 3 at pos_A + 40, just
// before the free nodes at pos_A + 50.
static uint32_t pos_cabecera_agrupaciones(int k) { return pos_A() + 10u * (uint32_t)(k + 1); }
static uint32_t pos_nodos_libres(void) { return pos_A() + 50u; }

// Positions of the groupings of list k, checked: exactly the head's count
// of groupings, every one inside the file.
static BOOL lee_lista_agrupaciones(int k, std::vector<uint32_t> *posiciones)
{
    cabecera_t c;
    posiciones->clear();
    if (!lee_cabecera(pos_cabecera_agrupaciones(k), &c)) return FALSO;
    // More groupings than the data area could hold means a damaged count; refusing it here avoids
    // a long walk.
    if (c.num > max_registros(TAM_AGRUPACION)) {
        danyado("cuenta de agrupaciones mayor que el fichero", pos_cabecera_agrupaciones(k));
        return FALSO;
    }
    uint32_t p = c.primero;
    for (int i = 0; i < c.num; i++) {
        agrupacion_t a;
        if (p == 0) {
            danyado("cadena de agrupaciones mas corta que su cuenta", pos_cabecera_agrupaciones(k));
            return FALSO;
        }
        if (!lee_agrupacion(p, &a)) return FALSO;
        posiciones->push_back(p);
        p = a.sig;
    }
    // The walk takes exactly num steps, so a looped chain ends it too, and shows here as a link
    // that is not 0.
    if (p != 0) {
        danyado("cadena de agrupaciones mas larga que su cuenta", p);
        return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- opening */

BOOL fal_abre_ruta(const char *ruta, char modo, int *nLosas, int *nAlinH, int *nAlinV, int *numAgrupaciones)
{
    ASERTO(ruta != NULL);
    ASERTO(nLosas && nAlinH && nAlinV);
    if (ruta == NULL || nLosas == NULL || nAlinH == NULL || nAlinV == NULL) return FALSO;
    // Ends the earlier opening first, which may put its working copy in place; this must come
    // before s_ruta changes, since the closing renames to that path.
    fal_cierra_fichero();
    s_aperturas++;
    s_ruta = ruta;
    if (modo == 'E') {
        // The counts are input when modo is 'E' and output otherwise. In the header they take 16
        // bits, hence the limit of 65535.
        if (*nLosas < 0 || *nAlinH < 0 || *nAlinV < 0 || *nLosas > 0xFFFF || *nAlinH > 0xFFFF || *nAlinV > 0xFFFF)
            return FALSO;
        // a new file is made as its working copy: the one it replaces stays until it is closed
        fArmL = lc_fopen_sin_control(copiatrab_ruta(s_ruta).c_str(), "w+b");
        if (fArmL == NULL) return FALSO;
        // Must be set before the first write, or graba_en would try to make a copy of this new
        // stream.
        s_en_copia = CIERTO;
        s_version = FAL_VERSION, s_nLosas = *nLosas, s_nAlinH = *nAlinH, s_nAlinV = *nAlinV, s_longitud = 0;
        s_datos.clear();
        s_en_memoria = CIERTO;
        // The zeros are already valid heads: count 0 and no first or last record for the
        // alignments, the groupings and the two free chains.
        std::vector<uint8_t> b(inicio_datos(), 0);
        p16(&b[0], FAL_VERSION), p16(&b[2], s_nLosas), p16(&b[4], s_nAlinH), p16(&b[6], s_nAlinV);
        // The failed write has set s_fallo, so closing drops the new file and the one already
        // under that name remains.
        if (!graba_en(0, b.data(), (uint32_t)b.size())) {
            fal_cierra_fichero();
            return FALSO;
        }
        return CIERTO;
    }
    fArmL = lc_fopen_sin_control(ruta, "r+b");
    if (fArmL == NULL) return FALSO;
    fseek(fArmL, 0, SEEK_END);
    const long largo = ftell(fArmL);
    s_longitud = largo < 0 || largo > 0x7FFFFFFF ? 0 : (uint32_t)largo;
    if (s_longitud == 0) {   // left empty by a failed run: nothing to draw
        fclose(fArmL);
        fArmL = NULL;
        vdir_borra_fichero(ruta);
        *nLosas = *nAlinH = *nAlinV = 0;
        if (numAgrupaciones) numAgrupaciones[0] = numAgrupaciones[1] = numAgrupaciones[2] = numAgrupaciones[3] = 0;
        // Answers CIERTO with zero counts but with no file open, so a caller has to look at the
        // counts or at fal_fichero_abierto before it asks for bars.
        return CIERTO;
    }
    s_datos.clear();
    s_en_memoria = FALSO;
    if (s_longitud <= FAL_MAX_EN_MEMORIA) {
        s_datos.resize(s_longitud);
        // A failed read here is not an error yet: s_en_memoria stays FALSO and lee_en goes to the
        // stream, which reports if it fails again.
        if (fseek(fArmL, 0, SEEK_SET) == 0 && fread(s_datos.data(), 1, s_longitud, fArmL) == s_longitud)
            s_en_memoria = CIERTO;
        else
            std::vector<uint8_t>().swap(s_datos);
    }
    uint8_t b[8];
    s_nLosas = s_nAlinH = s_nAlinV = 0;
    if (s_longitud < 8 || !lee_en(0, b, 8)) {
        danyado("cabecera incompleta", 0);
        fal_cierra_fichero();
        return FALSO;
    }
    s_version = u16(b);
    s_nLosas = u16(b + 2), s_nAlinH = u16(b + 4), s_nAlinV = u16(b + 6);
    if (s_version > FAL_VERSION) {
        // tam_registro uses s_version as an index, so a number beyond its table must not stay in
        // the state.
        s_version = FAL_VERSION;
        danyado("version desconocida", 0);
        fal_cierra_fichero();
        return FALSO;
    }
    // Also protects max_registros, which subtracts inicio_datos from the length without a sign and
    // would wrap round in a shorter file.
    if (inicio_datos() > s_longitud) {
        danyado("cuentas de losas y alineaciones mayores que el fichero", 2);
        fal_cierra_fichero();
        return FALSO;
    }
    // The four grouping lists are walked at the open, so a broken one refuses the file before a
    // bar is read; the bar chains are checked when they are used.
    for (int k = 0; k < 4; k++) {
        if (!lee_lista_agrupaciones(k, &s_agrupaciones[k])) {
            fal_cierra_fichero();
            return FALSO;
        }
        if (numAgrupaciones) numAgrupaciones[k] = (int)s_agrupaciones[k].size();
    }
    *nLosas = s_nLosas, *nAlinH = s_nAlinH, *nAlinV = s_nAlinV;
    return CIERTO;
}

BOOL fal_abre_fichero(const char *obra, int nMalla, char modo, int *nLosas, int *nAlinH, int *nAlinV,
                      int *numAgrupaciones)
{
    ASERTO(obra != NULL);
    if (obra == NULL) return FALSO;
    char nombre[16];
    // Mesh 7 gives MA007.ALO. Mesh 0 takes the number of the coming opening, which fal_abre_ruta
    // then counts, so two such calls in a row get different names.
    snprintf(nombre, sizeof nombre, "MA%03d.ALO", nMalla == 0 ? s_aperturas + 1 : nMalla);
    // only a file being written makes the results folder: a reader of a job
    // without one finds no file
    char *ruta = modo == 'E' ? opath_fichero_res(obra, nombre) : opath_ruta_fichero(obra, "RES", nombre, FALSO);
    if (ruta == NULL) return FALSO;
    const BOOL ok = fal_abre_ruta(ruta, modo, nLosas, nAlinH, nAlinV, numAgrupaciones);
    // The path belongs to this function; fal_abre_ruta has kept its own copy in s_ruta.
    free(ruta);
    return ok;
}

// Changes reach the file under its own name only here, so a caller that writes must close. It can
// be called with nothing open, and the failed openings use it to reset the state.
void fal_cierra_fichero(void)
{
    if (fArmL && s_en_copia) {
        // the working copy replaces the file whole, or the file stays as it was
        if (!copiatrab_cierra(fArmL, s_ruta, s_fallo)) {
            if (!s_fallo)   // a failed write was said already
                aviso_interno("No se puede reemplazar el fichero de armado de losas %s: queda como estaba", FALSO,
                              s_ruta.c_str());
        }
    } else if (fArmL) {
        fclose(fArmL);
    }
    s_en_copia = FALSO;
    s_fallo = FALSO;
    fArmL = NULL;
    // The swap gives the memory back, which clear alone need not do.
    std::vector<uint8_t>().swap(s_datos);
    s_en_memoria = FALSO;
    for (auto &t : s_agrupaciones) t.clear();
    s_longitud = 0;
}

BOOL fal_fichero_abierto(void) { return fArmL != NULL; }
const char *fal_ruta_abierta(void) { return fArmL ? s_ruta.c_str() : ""; }

static BOOL abierto(void)
{
    ASERTO(fArmL);
    return fArmL != NULL;
}

/* ---------------------------------------------------------------- chains */

// The positions of an alignment's chain, checked against its head: exactly
// the head's count of records, each inside the file, the last one the head's.
static BOOL posiciones_alineacion(int nAlin, char HoV, char IoS, std::vector<uint32_t> *pos)
{
    pos->clear();
    if (!abierto() || !alineacion_valida(nAlin, HoV, IoS)) return FALSO;
    cabecera_t c;
    const uint32_t pc = pos_alineacion(nAlin, HoV, IoS);
    if (!lee_cabecera(pc, &c)) return FALSO;
    // The bound comes from the record size of this file's version, so the count cannot ask for
    // more steps than there is room for records.
    if (c.num > max_registros((uint32_t)tam_registro())) {
        danyado("cuenta de barras mayor que el fichero", pc);
        return FALSO;
    }
    uint32_t p = c.primero;
    for (int i = 0; i < c.num; i++) {
        fal_t f;
        uint32_t sig;
        if (p == 0) {
            danyado("cadena de barras mas corta que su cuenta", pc);
            return FALSO;
        }
        // Reads the whole record, not just its link, so a damaged bar stops the caller before it
        // changes the chain.
        if (!lee_fal_en(p, &f, &sig)) return FALSO;
        pos->push_back(p);
        p = sig;
    }
    if (p != 0) {   // a loop or a chain past its count
        danyado("cadena de barras mas larga que su cuenta", p);
        pos->clear();
        return FALSO;
    }
    return CIERTO;
}

void fal_libera_barras(fal_t *lista)
{
    // The bars are deleted one by one through sig, so the list must hold bars made with new, as
    // those of fal_lee_barras_alineacion and fal_lee_agrupacion are.
    while (lista) {
        fal_t *s = lista->sig;
        delete lista;
        lista = s;
    }
}

BOOL fal_sigue_en_paquete(const fal_t *fal, const fal_t *otra, int dir)
{
    // otra must hold the place just before fal's in the bundle, and the middle of fal must fall
    // strictly inside otra along dir. A bar of place 2 from x 2 to 6 has its middle at 4, so it
    // follows a bar of place 1 from 0 to 10.
    if (std::abs(otra->numero_en_paquete) != std::abs(fal->numero_en_paquete) - 1) return FALSO;
    const double mx = (fal->xgi + fal->xgd) / 2, my = (fal->ygi + fal->ygd) / 2;
    switch (dir) {
    case 1: return otra->xgi < mx && mx < otra->xgd;
    case -1: return otra->xgd < mx && mx < otra->xgi;
    case 2: return otra->ygi < my && my < otra->ygd;
    default: return otra->ygd < my && my < otra->ygi;
    }
}

// True when nueva starts before f in the sense of travel dir: 1 and -1 are x rising and falling, 2
// is y rising, and other values y falling. Equal starts give false, which keeps the order of
// arrival.
static BOOL origen_despues(const fal_t *nueva, const fal_t *f, int dir)
{
    switch (dir) {
    case 1: return nueva->xgi < f->xgi;
    case -1: return nueva->xgi > f->xgi;
    case 2: return nueva->ygi < f->ygi;
    default: return nueva->ygi > f->ygi;
    }
}

void fal_inserta_en_lista(fal_t *fal, fal_t **lista, fal_t *despues, BOOL sinPaquetes, int dir)
{
    // A given despues decides the place by itself, and lista is not touched, so despues must
    // already be in that list.
    if (despues) {
        fal->sig = despues->sig;
        despues->sig = fal;
        return;
    }
    fal_t **p = lista;
    while (*p) {
        // Only a bar of place 1 can stop the search, so the new bar lands in front of a whole
        // bundle and does not split one. With sinPaquetes nothing stops it and the bar goes to the
        // end.
        if (!sinPaquetes && (*p)->numero_en_paquete == 1 && origen_despues(fal, *p, dir)) break;
        p = &(*p)->sig;
    }
    fal->sig = *p;
    *p = fal;
}

BOOL fal_lee_barras_alineacion(int nAlin, char HoV, char IoS, fal_t **lista, int *num, BOOL ordenFichero, fal_t ***tabla)
{
    if (lista) *lista = NULL;
    if (num) *num = 0;
    if (tabla) *tabla = NULL;
    std::vector<uint32_t> pos;
    if (!posiciones_alineacion(nAlin, HoV, IoS, &pos)) return FALSO;
    std::vector<fal_t *> leidas;
    // The bars are read first and linked afterwards, so a failed read frees them all and the
    // caller gets an empty list.
    for (uint32_t p : pos) {
        fal_t *f = new fal_t;
        uint32_t sig;
        if (!lee_fal_en(p, f, &sig)) {
            delete f;
            for (fal_t *g : leidas) delete g;
            return FALSO;
        }
        leidas.push_back(f);
    }
    fal_t *cabeza = NULL, *anterior = NULL;
    int dir = 1;
    if (!leidas.empty()) {
        const double dx = leidas[0]->xgd - leidas[0]->xgi, dy = leidas[0]->ygd - leidas[0]->ygi;
        // The first bar gives the direction for the whole alignment, by its longer component: dx
        // -3 and dy 1 give -1, and dx 0 with dy 4 gives 2.
        dir = std::fabs(dx) >= std::fabs(dy) ? (dx < 0 ? -1 : 1) : (dy < 0 ? -2 : 2);
    }
    for (fal_t *f : leidas) {
        fal_t *despues = NULL;
        // A bar of place 2 or more goes right after the bar it follows: the one read just before
        // is tried first, then the whole list, and failing both it still goes after the one just
        // read.
        if (!ordenFichero && f->numero_en_paquete > 1) {
            if (anterior && fal_sigue_en_paquete(f, anterior, dir))
                despues = anterior;
            else {
                for (fal_t *o = cabeza; o && !despues; o = o->sig)
                    if (fal_sigue_en_paquete(f, o, dir)) despues = o;
                if (!despues) despues = anterior;
            }
        }
        fal_inserta_en_lista(f, &cabeza, despues, ordenFichero, dir);
        anterior = f;
    }
    if (tabla) {
        *tabla = (fal_t **)malloc(sizeof(fal_t *) * (leidas.empty() ? 1 : leidas.size()));
        // The table keeps the order of the file whatever the order of lista, and points to the
        // same bars. It comes from malloc, so it is released with free, apart from the bars.
        if (*tabla && !leidas.empty()) memcpy(*tabla, leidas.data(), sizeof(fal_t *) * leidas.size());
    }
    if (num) *num = (int)leidas.size();
    if (lista)
        *lista = cabeza;
    else
        fal_libera_barras(cabeza);
    return CIERTO;
}

/* ---------------------------------------------------------------- base reinforcement */

static BOOL celda_base(char HoV, char IoS, int nLosa, uint32_t *pos)
{
    if (!abierto()) return FALSO;
    ASERTO(nLosa > 0);
    if (nLosa <= 0 || nLosa > s_nLosas || (HoV != 'H' && HoV != 'V') || (IoS != 'I' && IoS != 'S')) {
        aviso_interno("Losa %d fuera del fichero de armado de losas %s", FALSO, nLosa, s_ruta.c_str());
        return FALSO;
    }
    *pos = 8u * (uint32_t)nLosa + (IoS == 'S' ? 2u : 0u) + (HoV == 'V' ? 4u : 0u);
    return CIERTO;
}

BOOL fal_armadura_base(char modo, char HoV, char IoS, int nLosa, int *indDiam, int *cada, char tipo)
{
    ASERTO(indDiam && cada);
    ASERTO(tipo == 'L' || tipo == 'R');
    uint32_t pos;
    if (indDiam == NULL || cada == NULL || (tipo != 'L' && tipo != 'R') || !celda_base(HoV, IoS, nLosa, &pos))
        return FALSO;
    if (modo == 'E') {
        // Kind 'L' is stored in steps of 5, rounded: 20 becomes 4 and reads back as 20, while 22
        // also becomes 4 and reads back as 20. Kind 'R' is stored as it is. The code must fit in
        // one byte, so an 'L' value ends at 1275.
        const int codigo = tipo == 'L' ? (int)std::floor(*cada / 5.0 + 0.5) : *cada;
        if (*indDiam < 0 || *indDiam > 255 || codigo < 0 || codigo > 255) return FALSO;
        const uint8_t b[2] = {(uint8_t)*indDiam, (uint8_t)codigo};
        return graba_en(pos, b, 2);
    }
    uint8_t b[2];
    if (!lee_en(pos, b, 2)) return FALSO;
    *indDiam = b[0];
    *cada = tipo == 'L' ? (int)std::floor(b[1] * 5 + 0.5) : b[1];
    return CIERTO;
}

/* ---------------------------------------------------------------- groupings */

static BOOL nuevo_nodo(const nodo_t *nodo, uint32_t *pos)
{
    cabecera_t libres;
    if (!lee_cabecera(pos_nodos_libres(), &libres)) return FALSO;
    uint32_t p = s_longitud;
    if (libres.primero != 0) {
        nodo_t viejo;
        p = libres.primero;
        // The old node is read before it is overwritten, because its link is the next free place.
        if (!lee_nodo(p, &viejo)) return FALSO;
        if (libres.primero == libres.ultimo)
            libres.primero = libres.ultimo = 0;
        else
            libres.primero = viejo.sig;
        if (!graba_cabecera(pos_nodos_libres(), &libres)) return FALSO;
    }
    *pos = p;
    return graba_nodo(p, nodo);
}

// Adds member (alin, posFal) to the grouping of keys (clave1, clave2) of
// list k, or to grouping number clave2 when clave1 is CLAVE_POR_NUMERO;
// creates it when missing.  *nAgrupacion its number, 0 when none joined.
static BOOL anyade_a_agrupacion(int clave1, int clave2, int alin, int k, uint32_t posFal, int *nAgrupacion)
{
    *nAgrupacion = 0;
    // Negative keys, or number 0, mean that the bar belongs to no grouping: this is a success with
    // *nAgrupacion 0, not an error.
    if ((clave1 != CLAVE_POR_NUMERO && (clave1 < 0 || clave2 < 0)) || (clave1 == CLAVE_POR_NUMERO && clave2 == 0))
        return CIERTO;
    std::vector<uint32_t> lista;
    if (!lee_lista_agrupaciones(k, &lista)) return FALSO;
    int encontrada = -1;
    for (size_t i = 0; i < lista.size() && encontrada < 0; i++) {
        agrupacion_t a;
        if (!lee_agrupacion(lista[i], &a)) return FALSO;
        // By number, the place in the list counts and the stored keys are not looked at; otherwise
        // both keys must match, in the same order.
        if (clave1 == CLAVE_POR_NUMERO ? (int)i + 1 == clave2 : (a.clave1 == clave1 && a.clave2 == clave2))
            encontrada = (int)i;
    }
    if (encontrada >= 0) {
        agrupacion_t a;
        const uint32_t pa = lista[(size_t)encontrada];
        if (!lee_agrupacion(pa, &a)) return FALSO;
        uint32_t anterior = 0, p = a.primero;
        for (uint32_t pasos = 0; p != 0; pasos++) {   // the members stay in ascending alignment order
            nodo_t n;
            // The walk has no count to stop it, so more steps than nodes could fit in the file are
            // taken as a loop.
            if (pasos > max_registros(TAM_NODO) || !lee_nodo(p, &n)) {
                if (pasos > max_registros(TAM_NODO)) danyado("cadena de miembros en bucle", pa);
                return FALSO;
            }
            // An equal alignment does not stop the walk: adding 5 to 2, 5, 9 puts the new node
            // after the stored 5.
            if (n.alin > alin) break;
            anterior = p, p = n.sig;
        }
        nodo_t nuevo = {(uint16_t)alin, posFal, p};
        uint32_t pn;
        // The node is written with its link to p before anything points to it, so the chain stays
        // whole if this write fails.
        if (!nuevo_nodo(&nuevo, &pn)) return FALSO;
        if (anterior) {
            nodo_t n;
            if (!lee_nodo(anterior, &n)) return FALSO;
            n.sig = pn;
            if (!graba_nodo(anterior, &n)) return FALSO;
        } else
            a.primero = pn;
        a.miembros++;
        if (!graba_agrupacion(pa, &a)) return FALSO;
        *nAgrupacion = encontrada + 1;
        return CIERTO;
    }
    // Emptied before the list changes, so that if a later step fails the numbers are read again
    // from the file and not from an old cache.
    s_agrupaciones[k].clear();
    nodo_t nuevo = {(uint16_t)alin, posFal, 0};
    uint32_t pn, pa;
    if (!nuevo_nodo(&nuevo, &pn)) return FALSO;
    agrupacion_t a = {1, (int16_t)clave1, (int16_t)clave2, pn, 0};
    // Taken after nuevo_nodo, which may have added the node at the end of the file; an earlier
    // s_longitud would put the grouping on top of that node.
    pa = s_longitud;
    if (!graba_agrupacion(pa, &a)) return FALSO;
    cabecera_t c;
    if (!lee_cabecera(pos_cabecera_agrupaciones(k), &c)) return FALSO;
    if (lista.empty())
        c.primero = pa;
    else {
        agrupacion_t u;
        // The new grouping goes at the end of the list, so the numbers of the existing ones,
        // already stored in bars, do not change.
        if (!lee_agrupacion(lista.back(), &u)) return FALSO;
        u.sig = pa;
        if (!graba_agrupacion(lista.back(), &u)) return FALSO;
    }
    c.num++;
    if (!graba_cabecera(pos_cabecera_agrupaciones(k), &c)) return FALSO;
    *nAgrupacion = c.num;
    lista.push_back(pa);
    s_agrupaciones[k] = lista;
    return CIERTO;
}

// Unlinks every member of alignment alin from the groupings of list k; the
// nodes go to the front of the free nodes.
static BOOL quita_alineacion_de_agrupaciones(int alin, int k)
{
    std::vector<uint32_t> lista;
    if (!lee_lista_agrupaciones(k, &lista)) return FALSO;
    for (uint32_t pa : lista) {
        agrupacion_t a;
        if (!lee_agrupacion(pa, &a)) return FALSO;
        uint32_t anterior = 0, p = a.primero;
        for (uint32_t pasos = 0; p != 0; pasos++) {
            nodo_t n;
            if (pasos > max_registros(TAM_NODO)) {
                danyado("cadena de miembros en bucle", pa);
                return FALSO;
            }
            if (!lee_nodo(p, &n)) return FALSO;
            // Kept apart because n.sig is overwritten below with the link of the free chain.
            const uint32_t siguiente = n.sig;
            if (n.alin == alin) {
                if (anterior) {
                    nodo_t m;
                    if (!lee_nodo(anterior, &m)) return FALSO;
                    m.sig = siguiente;
                    if (!graba_nodo(anterior, &m)) return FALSO;
                } else
                    a.primero = siguiente;
                if (a.miembros > 0) a.miembros--;
                // Written even when no member is left: the emptied grouping stays in the list, as
                // taking it out would shift the numbers of those after it.
                if (!graba_agrupacion(pa, &a)) return FALSO;
                cabecera_t libres;
                if (!lee_cabecera(pos_nodos_libres(), &libres)) return FALSO;
                // The node goes in front of the free chain; in an empty chain it is also the last
                // one, and its link becomes 0.
                n.sig = libres.primero;
                if (libres.primero == 0) libres.ultimo = p;
                libres.primero = p;
                if (!graba_nodo(p, &n) || !graba_cabecera(pos_nodos_libres(), &libres)) return FALSO;
            } else
                anterior = p;
            p = siguiente;
        }
    }
    return CIERTO;
}

BOOL fal_borra_alineacion(int nAlin, char HoV, char IoS)
{
    std::vector<uint32_t> pos;
    if (!posiciones_alineacion(nAlin, HoV, IoS, &pos)) return FALSO;
    // Done before the records are freed, since the nodes hold their positions and would otherwise
    // lead a grouping to a record reused by another bar.
    if (!quita_alineacion_de_agrupaciones(nAlin, familia(HoV, IoS))) return FALSO;
    if (pos.empty()) return CIERTO;
    cabecera_t libres;
    if (!lee_cabecera(pos_libres(), &libres)) return FALSO;
    if (libres.primero != 0) {   // the chain goes in front of the free records
        fal_t f;
        uint32_t sig;
        // Only the last record is rewritten, to link to the old free chain; the others keep their
        // links, so the alignment's chain passes over whole. With no free records its last link is
        // already 0.
        if (!lee_fal_en(pos.back(), &f, &sig) || !graba_fal(pos.back(), &f, libres.primero)) return FALSO;
        libres.primero = pos.front();
    } else
        libres.primero = pos.front(), libres.ultimo = pos.back();
    const cabecera_t vacia = {0, 0, 0};
    return graba_cabecera(pos_libres(), &libres) && graba_cabecera(pos_alineacion(nAlin, HoV, IoS), &vacia);
}

BOOL fal_anyade_barra(int nAlin, char HoV, char IoS, int indDiam, int cada, double pataI, double pataD, double xgi,
                     double ygi, double xgd, double ygd, int grupoI, int grupoD, int numero_en_paquete, char clase,
                     double lx1, double ly1, double lx2, double ly2, int modo, int nAgrupacion, int dat_aux1,
                     int dat_aux2, int patI_desnivel, int patD_desnivel, int con_texto)
{
    if (!abierto() || !alineacion_valida(nAlin, HoV, IoS)) return FALSO;
    fal_t f;
    memset(&f, 0, sizeof f);
    // Class 'L' takes multiples of 5 up to 1275 and stores the fifth part, so 20 is kept as 4;
    // class 'R' stores 0 to 255 unchanged. The checks repeat the assertions so that a bad value is
    // refused as well as reported.
    if (clase == 'L') {
        ASERTO(cada % 5 == 0);
        ASERTO(cada / 5 < 256);
        if (cada % 5 != 0 || cada < 0 || cada / 5 >= 256) return FALSO;
        f.cada = (uint8_t)(cada / 5);
    } else if (clase == 'R') {
        ASERTO(cada < 256);
        if (cada < 0 || cada >= 256) return FALSO;
        f.cada = (uint8_t)cada;
    } else {
        ASERTO(clase == 'L' || clase == 'R');
        return FALSO;
    }
    ASERTO(numero_en_paquete >= 0 && numero_en_paquete <= 127);
    ASERTO(nAgrupacion != FAL_FICTICIA);
    if (numero_en_paquete < 0 || numero_en_paquete > 127 || nAgrupacion == FAL_FICTICIA || indDiam < 0 ||
        indDiam > 255)
        return FALSO;
    f.indDiam = (uint8_t)indDiam, f.numero_en_paquete = (int8_t)numero_en_paquete, f.con_texto = (uint8_t)con_texto;
    f.pataI = pataI, f.pataD = pataD, f.xgi = xgi, f.ygi = ygi, f.xgd = xgd, f.ygd = ygd;
    // A first value only: the number that the grouping step really gives replaces it further down.
    f.nAgrupacion = (int16_t)(modo != 0 && nAgrupacion != 0 ? nAgrupacion : 0);
    f.lin_agrup[0] = lx1, f.lin_agrup[1] = ly1, f.lin_agrup[2] = lx2, f.lin_agrup[3] = ly2;
    f.grupoI = (int16_t)grupoI, f.grupoD = (int16_t)grupoD;
    f.dat_aux1 = (int16_t)dat_aux1, f.dat_aux2 = (int16_t)dat_aux2;
    f.patI_desnivel = patI_desnivel ? 1 : 0, f.patD_desnivel = patD_desnivel ? 1 : 0;

    std::vector<uint32_t> cadena;   // checks the chain before it grows
    if (!posiciones_alineacion(nAlin, HoV, IoS, &cadena)) return FALSO;
    cabecera_t libres;
    if (!lee_cabecera(pos_libres(), &libres)) return FALSO;
    uint32_t pos = s_longitud;
    if (libres.primero != 0) {
        fal_t libre;
        uint32_t sig;
        pos = libres.primero;
        // The next free place is inside the record about to be overwritten, so it is read first
        // and the free head moved on to it.
        if (!lee_fal_en(pos, &libre, &sig)) return FALSO;
        libres.primero = sig;
        if (sig == 0) libres.ultimo = 0;
        if (!graba_cabecera(pos_libres(), &libres)) return FALSO;
    }
    // Stored with link 0 because it will be the last of its chain. It is not yet reachable from
    // the alignment, whose links are written at the end.
    if (!graba_fal(pos, &f, 0)) return FALSO;

    int nAgru = 0;
    const int k = familia(HoV, IoS);
    // Mode 1 joins the grouping numbered nAgrupacion; the other modes look for the pair grupoI,
    // grupoD and create the grouping if it is missing. A negative group joins none.
    if (!anyade_a_agrupacion(modo == 1 ? CLAVE_POR_NUMERO : grupoI, modo == 1 ? nAgrupacion : grupoD, nAlin, k, pos,
                             &nAgru))
        return FALSO;
    // In mode 2 the caller expects a certain number; a different one is reported, but the bar
    // keeps the number found in the file.
    if (modo == 2 && nAgru != nAgrupacion) {
        aviso_interno("Agrupacion %d en lugar de %d en el fichero de armado de losas %s", FALSO, nAgru, nAgrupacion,
                      s_ruta.c_str());
    }
    if (nAgru != f.nAgrupacion) {
        f.nAgrupacion = (int16_t)nAgru;
        // The grouping needs the record's position and the record needs the grouping's number,
        // hence the second write when the first value was not right.
        if (!graba_fal(pos, &f, 0)) return FALSO;
    }
    const uint32_t pc = pos_alineacion(nAlin, HoV, IoS);
    cabecera_t c;
    if (!lee_cabecera(pc, &c)) return FALSO;
    if (!cadena.empty()) {
        fal_t u;
        uint32_t sig;
        // The former last record is rewritten with its own data and the new position as its link;
        // in an empty alignment the head takes the position instead.
        if (!lee_fal_en(cadena.back(), &u, &sig) || !graba_fal(cadena.back(), &u, pos)) return FALSO;
    } else
        c.primero = pos;
    c.ultimo = pos;
    c.num++;
    return graba_cabecera(pc, &c);
}

BOOL fal_graba_alineacion(int nAlin, char HoV, char IoS, const fal_t *lista, BOOL todas)
{
    std::vector<uint32_t> pos;
    if (!posiciones_alineacion(nAlin, HoV, IoS, &pos)) return FALSO;
    const fal_t *b = lista;
    for (size_t i = 0; i < pos.size() && b; i++) {
        fal_t guardada;
        uint32_t sig;
        if (!lee_fal_en(pos[i], &guardada, &sig)) return FALSO;
        if (todas) {
            // Bars are matched by order, the first of lista with the first record, and the stored
            // link is kept. The list must therefore be in file order, as fal_lee_barras_alineacion
            // gives it with ordenFichero. Bars beyond the records stored are not added.
            if (!graba_fal(pos[i], b, sig)) return FALSO;
            b = b->sig;
            continue;
        }
        // Ungrouped records are matched with ungrouped bars: if the file and lista both hold
        // groupings 0, 3, 0, the first and third bars are written and the second is passed over in
        // both.
        if (guardada.nAgrupacion != 0) continue;   // written through its grouping
        while (b && b->nAgrupacion != 0) b = b->sig;
        if (!b) break;
        if (!graba_fal(pos[i], b, sig)) return FALSO;
        b = b->sig;
    }
    return CIERTO;
}

// The members of grouping nAgru (1 on) of list k, checked.
static BOOL miembros_agrupacion(int nAgru, int k, agrupacion_t *a, std::vector<nodo_t> *miembros)
{
    miembros->clear();
    if (!abierto()) return FALSO;
    std::vector<uint32_t> &lista = s_agrupaciones[k];
    // The cache is empty after a grouping was being created and a step failed, or when the list
    // has none; then it is read again.
    if (lista.empty() && !lee_lista_agrupaciones(k, &lista)) return FALSO;
    if (nAgru <= 0 || (size_t)nAgru > lista.size()) return FALSO;
    const uint32_t pa = lista[(size_t)nAgru - 1];
    if (!lee_agrupacion(pa, a)) return FALSO;
    if (a->miembros > max_registros(TAM_NODO)) {
        danyado("cuenta de miembros mayor que el fichero", pa);
        return FALSO;
    }
    uint32_t p = a->primero;
    for (int i = 0; i < a->miembros; i++) {
        nodo_t n;
        if (p == 0) {
            danyado("cadena de miembros mas corta que su cuenta", pa);
            return FALSO;
        }
        // The member count drives the walk, so a looped chain ends after that many nodes and is
        // caught by the check that follows.
        if (!lee_nodo(p, &n)) return FALSO;
        miembros->push_back(n);
        p = n.sig;
    }
    if (p != 0) {
        danyado("cadena de miembros mas larga que su cuenta", p);
        return FALSO;
    }
    return CIERTO;
}

BOOL fal_lee_agrupacion(int nAgru, char HoV, char IoS, fal_t **lista, int *miembros, int *clave1, int *clave2)
{
    ASERTO(nAgru > 0);
    *lista = NULL;
    agrupacion_t a;
    std::vector<nodo_t> nodos;
    if (!miembros_agrupacion(nAgru, familia(HoV, IoS), &a, &nodos)) return FALSO;
    fal_t **fin = lista;
    for (const nodo_t &n : nodos) {
        fal_t *f = new fal_t;
        uint32_t sig;
        if (!lee_fal_en(n.posFal, f, &sig)) {
            delete f;
            fal_libera_barras(*lista);
            *lista = NULL;
            return FALSO;
        }
        // In this list nAgrupacion carries the alignment of the bar, not the grouping, which the
        // caller already knows. Such bars must go back through fal_graba_agrupacion;
        // fal_graba_alineacion would store the alignment as a grouping number.
        f->nAgrupacion = (int16_t)n.alin;
        *fin = f, fin = &f->sig;
    }
    if (miembros) *miembros = a.miembros;
    if (clave1) *clave1 = a.clave1;
    if (clave2) *clave2 = a.clave2;
    return CIERTO;
}

BOOL fal_graba_agrupacion(int nAgru, char HoV, char IoS, const fal_t *lista)
{
    agrupacion_t a;
    std::vector<nodo_t> nodos;
    if (!miembros_agrupacion(nAgru, familia(HoV, IoS), &a, &nodos)) return FALSO;
    const fal_t *b = lista;
    for (const nodo_t &n : nodos) {
        if (!b) break;
        fal_t guardada;
        uint32_t sig;
        if (!lee_fal_en(n.posFal, &guardada, &sig)) return FALSO;
        fal_t nueva = *b;
        // Puts the grouping number back in the place where fal_lee_agrupacion left the alignment;
        // it is done on a copy, so the caller's list is unchanged.
        nueva.nAgrupacion = (int16_t)nAgru;
        if (!graba_fal(n.posFal, &nueva, sig)) return FALSO;
        // Bars and members are matched by order, so lista must keep the order of
        // fal_lee_agrupacion; a shorter list leaves the remaining records as they were.
        b = b->sig;
    }
    return CIERTO;
}

int fal_nuevo_grupo(char HoV, char IoS, int *numAgrupaciones)
{
    if (numAgrupaciones) *numAgrupaciones = 0;
    if (!abierto()) return 0;
    std::vector<uint32_t> lista;
    if (!lee_lista_agrupaciones(familia(HoV, IoS), &lista)) return 0;
    int maximo = 0;
    for (uint32_t p : lista) {
        agrupacion_t a;
        if (!lee_agrupacion(p, &a)) return 0;
        // Keys from 0x3FFF up are left out of the search: with pairs (3, 7) and (12, 16383) the
        // largest is 12 and the answer 13. Negative keys do not count either, as maximo starts at
        // 0.
        if (a.clave1 < 0x3FFF && a.clave1 > maximo) maximo = a.clave1;
        if (a.clave2 < 0x3FFF && a.clave2 > maximo) maximo = a.clave2;
    }
    ASERTO((maximo + 1) < (0x7FFF / 2 - 1));
    if (numAgrupaciones) *numAgrupaciones = (int)lista.size();
    // The number is not reserved: until a bar is stored with it, another call gives the same one.
    // The answer is at least 1, so 0 is left to mean failure.
    return maximo + 1;
}

BOOL fal_es_ficticia(const fal_t *fal) { return fal != NULL && fal->nAgrupacion == FAL_FICTICIA; }

/* ---------------------------------------------------------------- the store's own steps */

uint32_t fal_pos_alineacion(int alin, char HoV, char IoS)
{
    // 0 can stand for failure because the file's header is there, so no head has that position.
    if (!abierto() || !alineacion_valida(alin, HoV, IoS)) return 0;
    return pos_alineacion(alin, HoV, IoS);
}

uint32_t fal_pos_libres(void) { return abierto() ? pos_libres() : 0; }

uint32_t fal_pos_cabecera_agrupaciones(char HoV, char IoS)
{
    if (!abierto()) return 0;
    if ((HoV != 'H' && HoV != 'V') || (IoS != 'I' && IoS != 'S')) {
        aviso_interno("Lista de agrupaciones %c%c fuera del fichero de armado de losas %s", FALSO, HoV, IoS,
                      s_ruta.c_str());
        return 0;
    }
    return pos_cabecera_agrupaciones(familia(HoV, IoS));
}

uint32_t fal_pos_nodos_libres(void) { return abierto() ? pos_nodos_libres() : 0; }

uint32_t fal_nuevo_nodo(const fal_nodo_t *nodo)
{
    uint32_t pos = 0;
    // Position 0 means failure here too, as nodes lie past the fixed areas. The node is stored but
    // belongs to no grouping until the caller links it.
    if (nodo == NULL || !abierto() || !nuevo_nodo(nodo, &pos)) return 0;
    return pos;
}

BOOL fal_quita_alineacion_de_agrupaciones(int alin, char HoV, char IoS)
{
    if (!abierto() || !alineacion_valida(alin, HoV, IoS)) return FALSO;
    return quita_alineacion_de_agrupaciones(alin, familia(HoV, IoS));
}

BOOL fal_anyade_a_agrupacion(int clave1, int clave2, int alin, char HoV, char IoS, uint32_t posFal,
                             int *nAgrupacion)
{
    int n = 0;
    if (nAgrupacion) *nAgrupacion = 0;
    if (!abierto() || !alineacion_valida(alin, HoV, IoS)) return FALSO;
    // The position is stored in a node and followed later by the grouping reads, so one outside
    // the data area is refused before it is written.
    if (!pos_valida(posFal, (uint32_t)tam_registro())) {
        danyado("registro de barra fuera del fichero", posFal);
        return FALSO;
    }
    if (!anyade_a_agrupacion(clave1, clave2, alin, familia(HoV, IoS), posFal, &n)) return FALSO;
    if (nAgrupacion) *nAgrupacion = n;
    // Asking for number 9 in a list of 4 creates grouping 5: the answer is FALSO, but *nAgrupacion
    // holds 5 and the grouping remains in the file.
    if (clave1 == CLAVE_POR_NUMERO && clave2 != 0 && n != clave2) {
        aviso_interno("Agrupacion %d en lugar de %d en el fichero de armado de losas %s", FALSO, n, clave2,
                      s_ruta.c_str());
        return FALSO;
    }
    return CIERTO;
}
