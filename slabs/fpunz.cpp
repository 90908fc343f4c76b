// fpunz.cpp - the job's punching reinforcement file <job>.PUL (see fpunz.h).
#include "fpunz.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "velkstr.h"
#include "copiatrab.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

#define MODULO_FUENTE "fpunz"

// The head of the free-element chain sits inside the header and has the layout of a group node, so
// lee_grupo and graba_grupo serve it too. Its fields fill bytes 2 to 15, and the slab count
// follows at 16.
#define POS_LIBRES 2
#define POS_NUM_LOSAS 16
// Slab data is a u16 group count followed by the u32 position of the first group node.
#define TAM_LOSA 6

static FILE *fPunz = NULL;
static BOOL s_en_copia = FALSO;   // fPunz is the working copy (copiatrab_ruta), not the file
static BOOL s_fallo = FALSO;      // a write failed: the copy never replaces the file
static std::string s_ruta;
// graba_en moves this on when a write runs past the end, and new slabs, groups and elements are
// placed at it. A write that went round graba_en would leave it stale, and the next record would
// land on live data.
static uint32_t s_longitud = 0;   // bytes of the open file
static int s_nLosas = 0;
static int s_losa = 0;            // current slab, from 1; 0 none
// It is 0 for a slab whose table entry is still empty and for one past the file's count;
// fpunz_nuevo_grupo and fpunz_lee_grupos refuse to work then.
static uint32_t s_posLosa = 0;    // its slab data
static int s_numGrupos = 0;       // its group count
static uint32_t s_posGrupo = 0;   // the current group node
static int s_grupoNuevo = 0;      // the group fpunz_nuevo_elemento started last; 0 none

/* ---------------------------------------------------------------- raw access */

static void danyado(const char *detalle, uint32_t pos)
{
    aviso_interno("Fichero de punzonamiento %s defectuoso: %s (posicion %u)", FALSO, s_ruta.c_str(), detalle,
                  (unsigned)pos);
}

// The header is 18 fixed bytes plus a 4-byte position per slab, so 3 slabs put the first record at
// 30. s_nLosas must be set before anything that checks a position is called.
static uint32_t inicio_datos(void) { return 18u + 4u * (uint32_t)s_nLosas; }

// Whether a record of n bytes may lie at pos: past the header, inside the file.
static BOOL pos_valida(uint32_t pos, uint32_t n) { return pos >= inicio_datos() && (uint64_t)pos + n <= s_longitud; }

// Most records of n bytes the data area can hold: the bound of every count.
static uint32_t max_registros(uint32_t n) { return s_longitud > inicio_datos() ? (s_longitud - inicio_datos()) / n : 0; }

// The range is checked in 64 bits, so a damaged position near the top of 32 bits cannot wrap round
// and pass. The seek before each read is needed because one stream serves both directions, and C
// asks for a repositioning between a write and a read.
static BOOL lee_en(uint32_t pos, void *buf, uint32_t n)
{
    if ((uint64_t)pos + n > s_longitud) {
        danyado("lectura tras el final", pos);
        return FALSO;
    }
    if (fseek(fPunz, (long)pos, SEEK_SET) != 0 || fread(buf, 1, n, fPunz) != n) {
        danyado("lectura fallida", pos);
        return FALSO;
    }
    return CIERTO;
}

// The first change of a file opened to be read and changed: the stream moves
// to a working copy of it, which replaces the file whole on closing.
static BOOL pasa_a_copia(void)
{
    // graba_en comes through here before each write, so the first change makes the copy and the
    // later ones return at once. A file that is only read never gets a copy.
    if (s_en_copia) return CIERTO;
    FILE *c = copiatrab_crea(fPunz, s_longitud, s_ruta);
    if (c == NULL) {
        aviso_interno("No se puede hacer la copia de trabajo del fichero de punzonamiento %s", FALSO, s_ruta.c_str());
        return FALSO;
    }
    // The original stream is closed only once the copy exists; when the copy cannot be made the
    // file stays open and readable.
    fclose(fPunz);
    fPunz = c;
    s_en_copia = CIERTO;
    return CIERTO;
}

// Every change to the file passes through here, which keeps the working copy, the failure mark and
// the length in step. The flush brings out a full disk at this write, while the caller can still
// be told, and not at closing.
static BOOL graba_en(uint32_t pos, const void *buf, uint32_t n)
{
    if (!pasa_a_copia()) return FALSO;
    if (fseek(fPunz, (long)pos, SEEK_SET) != 0 || fwrite(buf, 1, n, fPunz) != n || fflush(fPunz) != 0) {
        // The mark lasts until closing; later writes that succeed do not clear it, since the copy
        // already lacks a change.
        s_fallo = CIERTO;
        aviso_interno("No se puede escribir el fichero de punzonamiento %s (posicion %u)", FALSO, s_ruta.c_str(),
                      (unsigned)pos);
        return FALSO;
    }
    if (pos + n > s_longitud) s_longitud = pos + n;
    return CIERTO;
}

static uint16_t u16(const uint8_t *b) { return (uint16_t)(b[0] | (b[1] << 8)); }
static uint32_t u32(const uint8_t *b)
{
    // Each byte is widened before its shift, because a top byte of 0x80 or more shifted by 24 as a
    // plain int would overflow the sign. Bytes 1E 00 00 00 give 30.
    return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}
static void p16(uint8_t *b, int v) { b[0] = (uint8_t)(v & 0xFF), b[1] = (uint8_t)((v >> 8) & 0xFF); }
static void p32(uint8_t *b, uint32_t v)
{
    for (int i = 0; i < 4; i++) b[i] = (uint8_t)(v >> (8 * i));
}

// A stored position: a negative one is damage, read as none.
static uint32_t posicion(const uint8_t *b) { return (int32_t)u32(b) < 0 ? 0 : u32(b); }

// With cabeza the data-area check is skipped: the free head at POS_LIBRES lies in the header and
// pos_valida would refuse it. For other nodes a position of 0 is refused as well, so a chain that
// ends too early stops the walk with a report.
static BOOL lee_grupo(uint32_t pos, fpunz_grupo_t *g, BOOL cabeza = FALSO)
{
    uint8_t b[FPUNZ_TAM_NODO];
    if (!cabeza && !pos_valida(pos, FPUNZ_TAM_NODO)) {
        danyado("grupo fuera del fichero", pos);
        return FALSO;
    }
    if (!lee_en(pos, b, FPUNZ_TAM_NODO)) return FALSO;
    // The cast brings the sign back: stored bytes FF FF give -1. Callers either refuse a negative
    // count or take the group as empty.
    g->numElementos = (int16_t)u16(b);
    g->primero = (int32_t)posicion(b + 2), g->ultimo = (int32_t)posicion(b + 6), g->sig = (int32_t)posicion(b + 10);
    return CIERTO;
}

static BOOL graba_grupo(uint32_t pos, const fpunz_grupo_t *g)
{
    uint8_t b[FPUNZ_TAM_NODO];
    p16(b, g->numElementos), p32(b + 2, (uint32_t)g->primero), p32(b + 6, (uint32_t)g->ultimo);
    p32(b + 10, (uint32_t)g->sig);
    return graba_en(pos, b, FPUNZ_TAM_NODO);
}

// The node holds x at 0, y at 4, the diameter index at 8, the mark at 9 and the link at 10. The
// link is a file position, so it is handed back apart and the memory pointer starts as NULL for
// the caller to set.
static void decodifica_elemento(const uint8_t *b, fpunz_elemento_t *e, uint32_t *sig)
{
    memcpy(&e->x, b, 4);
    memcpy(&e->y, b + 4, 4);
    e->indDiam = b[8], e->marca = b[9], e->sig = NULL;
    *sig = posicion(b + 10);
}

static void codifica_elemento(const fpunz_elemento_t *e, uint32_t sig, uint8_t *b)
{
    memcpy(b, &e->x, 4);
    memcpy(b + 4, &e->y, 4);
    b[8] = e->indDiam, b[9] = e->marca;
    p32(b + 10, sig);
}

static BOOL lee_elemento(uint32_t pos, fpunz_elemento_t *e, uint32_t *sig)
{
    uint8_t b[FPUNZ_TAM_NODO];
    if (!pos_valida(pos, FPUNZ_TAM_NODO)) {
        danyado("elemento fuera del fichero", pos);
        return FALSO;
    }
    if (!lee_en(pos, b, FPUNZ_TAM_NODO)) return FALSO;
    decodifica_elemento(b, e, sig);
    return CIERTO;
}

// The stored link of the element node at pos.
static BOOL lee_sig_elemento(uint32_t pos, uint32_t *sig)
{
    fpunz_elemento_t e;
    return lee_elemento(pos, &e, sig);
}

// Only the four link bytes at offset 10 are written, so the coordinates, diameter and mark of the
// node stay.
static BOOL graba_sig_elemento(uint32_t pos, uint32_t sig)
{
    uint8_t b[4];
    p32(b, sig);
    return graba_en(pos + 10, b, 4);
}

static BOOL lee_losa(uint32_t pos, int *numGrupos, uint32_t *primero)
{
    uint8_t b[TAM_LOSA];
    if (!pos_valida(pos, TAM_LOSA)) {
        danyado("losa fuera del fichero", pos);
        return FALSO;
    }
    if (!lee_en(pos, b, TAM_LOSA)) return FALSO;
    *numGrupos = u16(b), *primero = posicion(b + 2);
    // The bound keeps every walk over the groups finite, even when the chain loops. With 3 slabs,
    // a file of 100 bytes and nodes of 14, the data area holds (100 - 30) / 14 = 5 nodes, so a
    // count of 6 is taken as damage.
    if ((uint32_t)*numGrupos > max_registros(FPUNZ_TAM_NODO)) {
        danyado("numero de grupos", pos);
        return FALSO;
    }
    return CIERTO;
}

static BOOL graba_losa(uint32_t pos, int numGrupos, uint32_t primero)
{
    uint8_t b[TAM_LOSA];
    p16(b, numGrupos), p32(b + 2, primero);
    return graba_en(pos, b, TAM_LOSA);
}

// Slabs are numbered from 1, so slab 1 has its entry at 18, just after the fixed header, and slab
// 2 at 22.
static uint32_t pos_entrada_losa(int losa) { return 14u + 4u * (uint32_t)losa; }

// The node of group grupo (from 1) of the current slab, walking its chain.
static BOOL busca_grupo(int grupo, uint32_t *pos)
{
    if (grupo < 1 || grupo > s_numGrupos) {
        danyado("grupo inexistente", s_posLosa);
        return FALSO;
    }
    int n = 0;
    uint32_t p = 0;
    if (!lee_losa(s_posLosa, &n, &p)) return FALSO;
    // For group 3 the loop reads nodes 1 and 2 and leaves p at the third, which is checked for its
    // place but not read.
    for (int k = 1; k < grupo; k++) {
        fpunz_grupo_t g;
        if (!lee_grupo(p, &g)) return FALSO;
        p = (uint32_t)g.sig;
    }
    if (!pos_valida(p, FPUNZ_TAM_NODO)) {
        danyado("grupo fuera del fichero", p);
        return FALSO;
    }
    *pos = p;
    return CIERTO;
}

/* ---------------------------------------------------------------- opening and closing */

char *fpunz_nombre_fichero(const char *obra, BOOL temporal)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return NULL;
    return temporal ? opath_fichero_obra_tmp(obra, ".PUL") : opath_fichero_obra_res(obra, ".PUL");
}

BOOL fpunz_abre_fichero(const char *obra, int *nLosas, char modo)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    // only a file being written makes the results folder: a reader of a job
    // without one finds no file
    char *ruta = modo == 'E' ? fpunz_nombre_fichero(obra, FALSO) : opath_ruta_fichero_obra(obra, "RES", ".PUL", FALSO);
    if (ruta == NULL) return FALSO;
    const BOOL ok = fpunz_abre_ruta(ruta, nLosas, modo);
    cad_libera(ruta);
    return ok;
}

BOOL fpunz_abre_ruta(const char *ruta, int *nLosas, char modo)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL) return FALSO;
    // Closing comes before s_ruta changes, because it uses s_ruta as the file that the previous
    // working copy replaces.
    fpunz_cierra_fichero();
    s_ruta = ruta;
    s_losa = 0, s_posLosa = 0, s_numGrupos = 0, s_posGrupo = 0, s_grupoNuevo = 0;
    if (modo == 'E') {
        ASERTO_TEXTO(nLosas != NULL, "nLosas != NULL");
        // The count is stored in 16 bits, so 65535 slabs is the limit.
        if (nLosas == NULL || *nLosas < 0 || *nLosas > 0xFFFF) return FALSO;
        // a new file is made as its working copy: the one it replaces stays until it is closed
        fPunz = lc_fopen_sin_control(copiatrab_ruta(s_ruta).c_str(), "w+b");
        // Marking the stream as the copy at once stops graba_en from making another one and sends
        // the closing through copiatrab_cierra.
        s_en_copia = fPunz != NULL;
        if (fPunz == NULL) {
            aviso_interno("No se puede crear el fichero de punzonamiento %s", FALSO, ruta);
            return FALSO;
        }
        s_nLosas = *nLosas, s_longitud = 0;
        // A header of zeros is a valid empty file: no free elements, and each slab entry at 0,
        // meaning no data yet. The slab count is set first because it fixes the size of the
        // header.
        std::vector<uint8_t> b(inicio_datos(), 0);
        p16(&b[POS_NUM_LOSAS], s_nLosas);
        if (!graba_en(0, b.data(), (uint32_t)b.size())) {
            fpunz_cierra_fichero();
            return FALSO;
        }
        return CIERTO;
    }
    ASERTO_TEXTO(modo == 'L' || modo == 'R', "modo == 'L' || modo == 'R'");
    if (!vdir_existe_fichero(ruta)) return FALSO;
    fPunz = lc_fopen_sin_control(ruta, "r+b");
    if (fPunz == NULL) fPunz = lc_fopen_sin_control(ruta, "rb");   // a read-only copy is still read
    if (fPunz == NULL) return FALSO;
    fseek(fPunz, 0, SEEK_END);
    const long largo = ftell(fPunz);
    // Links are kept as signed 32-bit values, so a file too long for them counts as 0 bytes and is
    // refused below as an incomplete header.
    s_longitud = largo < 0 || largo > 0x7FFFFFFF ? 0 : (uint32_t)largo;
    s_nLosas = 0;
    uint8_t b[2];
    if (s_longitud < 18 || !lee_en(POS_NUM_LOSAS, b, 2)) {
        danyado("cabecera incompleta", 0);
        fpunz_cierra_fichero();
        return FALSO;
    }
    s_nLosas = u16(b);
    // From here on inicio_datos uses the count just read; a file that claims 3 slabs needs at
    // least 30 bytes.
    if (inicio_datos() > s_longitud) {
        danyado("tabla de losas incompleta", 0);
        fpunz_cierra_fichero();
        return FALSO;
    }
    if (nLosas != NULL) *nLosas = s_nLosas;
    return CIERTO;
}

// It may be called with no file open, when it only clears the state. A file that was never written
// to is just closed; otherwise s_fallo tells copiatrab_cierra whether the copy may take the file's
// place.
void fpunz_cierra_fichero(void)
{
    if (fPunz != NULL && s_en_copia) {
        // the working copy replaces the file whole, or the file stays as it was
        if (!copiatrab_cierra(fPunz, s_ruta, s_fallo)) {
            if (!s_fallo)   // a failed write was said already
                aviso_interno("No se puede reemplazar el fichero de punzonamiento %s: queda como estaba", FALSO,
                              s_ruta.c_str());
        }
    } else if (fPunz != NULL) {
        fclose(fPunz);
    }
    s_en_copia = FALSO;
    s_fallo = FALSO;
    fPunz = NULL;
    s_losa = 0, s_posLosa = 0, s_numGrupos = 0, s_posGrupo = 0, s_grupoNuevo = 0;
}

BOOL fpunz_fichero_abierto(void) { return fPunz != NULL; }

/* ---------------------------------------------------------------- slabs and groups */

// The elements of the group node at pos handed to the free chain; the node
// keeps its link to the next group.
static BOOL libera_elementos_grupo(uint32_t pos)
{
    fpunz_grupo_t g;
    if (!lee_grupo(pos, &g)) return FALSO;
    if (g.numElementos <= 0 || g.primero == 0) return CIERTO;
    fpunz_grupo_t libres;
    if (!lee_grupo(POS_LIBRES, &libres, CIERTO)) return FALSO;
    // The whole chain is joined to the free one through its last node, without walking it, so that
    // node must be a valid one before its link is rewritten.
    if (g.ultimo == 0 || !pos_valida((uint32_t)g.ultimo, FPUNZ_TAM_NODO)) {
        danyado("ultimo elemento del grupo", pos);
        return FALSO;
    }
    if (libres.primero != 0) {
        // The group's elements go in front of the free ones: with a group running from 100 to 142
        // and the first free node at 300, the node at 142 links to 300, the free head becomes 100
        // and the free tail stays.
        if (!graba_sig_elemento((uint32_t)g.ultimo, (uint32_t)libres.primero)) return FALSO;
        libres.primero = g.primero;
    } else {
        if (!graba_sig_elemento((uint32_t)g.ultimo, 0)) return FALSO;
        libres.primero = g.primero, libres.ultimo = g.ultimo;
    }
    if (!graba_grupo(POS_LIBRES, &libres)) return FALSO;
    g.numElementos = 0, g.primero = 0, g.ultimo = 0;
    return graba_grupo(pos, &g);
}

// Selects the slab that the group and element calls then work on, and drops any group in progress.
// A losa of 0 takes the one after the current slab, which is slab 1 just after opening. 'E' gives
// the slab new empty data, 'R' empties the data it has, and any other mode reads its group count.
BOOL fpunz_selecciona_losa(int losa, char modo, int *numGrupos)
{
    if (fPunz == NULL) return FALSO;
    if (losa == 0) losa = s_losa + 1;
    s_posGrupo = 0, s_grupoNuevo = 0;
    if (losa < 1 || losa > s_nLosas) {
        if (modo == 'L' && numGrupos != NULL) {   // the file has fewer slabs
            s_losa = losa, s_posLosa = 0, s_numGrupos = 0, *numGrupos = 0;
            return CIERTO;
        }
        ASERTO_TEXTO(FALSO, "losa <= numero de losas del fichero");
        return FALSO;
    }
    uint8_t b[4];
    if (!lee_en(pos_entrada_losa(losa), b, 4)) return FALSO;
    uint32_t pos = posicion(b);
    s_losa = losa;
    if (modo == 'E') {
        // The empty slab data is appended first and its position entered in the table afterwards,
        // so the entry never points at a record not yet written.
        pos = s_longitud;
        if (!graba_losa(pos, 0, 0)) return FALSO;
        p32(b, pos);
        if (!graba_en(pos_entrada_losa(losa), b, 4)) return FALSO;
        s_posLosa = pos, s_numGrupos = 0;
        if (numGrupos != NULL) *numGrupos = 0;
        return CIERTO;
    }
    if (modo == 'R') {
        if (pos == 0) {   // never written: written now, empty
            return fpunz_selecciona_losa(losa, 'E', numGrupos);
        }
        int n = 0;
        uint32_t p = 0;
        if (!lee_losa(pos, &n, &p)) return FALSO;
        // Elements go to the free chain for reuse, and the link to the next group survives the
        // emptying. The group nodes are not freed: fpunz_nuevo_grupo takes its nodes from the end
        // of the file.
        for (int k = 0; k < n; k++) {
            fpunz_grupo_t g;
            if (!lee_grupo(p, &g) || !libera_elementos_grupo(p)) return FALSO;
            p = (uint32_t)g.sig;
        }
        if (!graba_losa(pos, 0, 0)) return FALSO;
        s_posLosa = pos, s_numGrupos = 0;
        if (numGrupos != NULL) *numGrupos = 0;
        return CIERTO;
    }
    ASERTO_PUNTERO(numGrupos);
    // A slab never written has position 0 and is answered as a success with no groups.
    s_posLosa = pos, s_numGrupos = 0;
    if (pos != 0) {
        uint32_t p = 0;
        if (!lee_losa(pos, &s_numGrupos, &p)) {
            s_numGrupos = 0;
            if (numGrupos != NULL) *numGrupos = 0;
            return FALSO;
        }
    }
    if (numGrupos != NULL) *numGrupos = s_numGrupos;
    return CIERTO;
}

// Appends an empty group node, links it from the group before or from the slab data when it is the
// first, then raises the stored count. The node becomes the one that fpunz_anyade_elemento fills.
BOOL fpunz_nuevo_grupo(int grupo)
{
    if (fPunz == NULL || s_posLosa == 0) return FALSO;
    ASERTO_TEXTO(grupo >= 1 && grupo <= s_numGrupos + 1, "1 <= grupo <= numero de grupos + 1");
    if (grupo < 1 || grupo > s_numGrupos + 1) return FALSO;
    // The position is taken before writing, since graba_en moves s_longitud past the new node.
    const uint32_t pos = s_longitud;
    const fpunz_grupo_t nuevo = {0, 0, 0, 0};
    if (!graba_grupo(pos, &nuevo)) return FALSO;
    int n = 0;
    uint32_t primero = 0;
    if (!lee_losa(s_posLosa, &n, &primero)) return FALSO;
    if (grupo == 1) {
        primero = pos;
    } else {
        uint32_t anterior = 0;
        if (!busca_grupo(grupo - 1, &anterior)) return FALSO;
        fpunz_grupo_t g;
        if (!lee_grupo(anterior, &g)) return FALSO;
        g.sig = (int32_t)pos;
        if (!graba_grupo(anterior, &g)) return FALSO;
    }
    if (!graba_losa(s_posLosa, n + 1, primero)) return FALSO;
    s_numGrupos = n + 1;
    s_posGrupo = pos;
    return CIERTO;
}

// Adds to the end of the group started last by fpunz_nuevo_grupo; the first argument plays no part
// in the choice. The node comes from the front of the free chain when there is one, and otherwise
// from the end of the file.
BOOL fpunz_anyade_elemento(int, int indDiam, double x, double y)
{
    if (fPunz == NULL || s_posGrupo == 0) return FALSO;
    ASERTO_TEXTO(indDiam >= 0 && indDiam <= FPUNZ_DIAMETRO_MAXIMO, "indDiam <= 255");
    if (indDiam < 0 || indDiam > FPUNZ_DIAMETRO_MAXIMO) return FALSO;
    fpunz_grupo_t libres, g;
    if (!lee_grupo(POS_LIBRES, &libres, CIERTO) || !lee_grupo(s_posGrupo, &g)) return FALSO;
    uint32_t pos = s_longitud;
    if (libres.primero != 0 && pos_valida((uint32_t)libres.primero, FPUNZ_TAM_NODO)) {
        pos = (uint32_t)libres.primero;
        uint32_t sig = 0;
        // The free node's own link must be read before the element overwrites it, as it is the new
        // head of the free chain. With free nodes at 200 and then 214, the element takes 200 and
        // the head moves to 214.
        if (!lee_sig_elemento(pos, &sig)) return FALSO;
        libres.primero = (int32_t)sig;
        if (sig == 0) libres.ultimo = 0;
        if (!graba_grupo(POS_LIBRES, &libres)) return FALSO;
    }
    fpunz_elemento_t e = {};
    e.x = (float)x, e.y = (float)y, e.indDiam = (uint8_t)indDiam, e.marca = 0;
    uint8_t b[FPUNZ_TAM_NODO];
    codifica_elemento(&e, 0, b);
    if (!graba_en(pos, b, FPUNZ_TAM_NODO)) return FALSO;
    // The new node is already written with link 0 when the old last element is pointed at it. An
    // empty group has no last element, so its first link is set instead.
    if (g.ultimo != 0) {
        if (!graba_sig_elemento((uint32_t)g.ultimo, pos)) return FALSO;
    } else {
        g.primero = (int32_t)pos;
    }
    g.ultimo = (int32_t)pos;
    g.numElementos++;
    return graba_grupo(s_posGrupo, &g);
}

BOOL fpunz_lee_grupos(fpunz_grupo_t *grupos, int num)
{
    ASERTO_PUNTERO(grupos);
    // num may be smaller than the slab's group count, and then only the first groups are read;
    // grupos must have room for num nodes.
    if (fPunz == NULL || grupos == NULL || s_posLosa == 0 || num > s_numGrupos) return FALSO;
    int n = 0;
    uint32_t p = 0;
    if (!lee_losa(s_posLosa, &n, &p)) return FALSO;
    for (int k = 0; k < num; k++) {
        if (!lee_grupo(p, &grupos[k])) return FALSO;
        p = (uint32_t)grupos[k].sig;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- elements */

void fpunz_libera_elementos(fpunz_elemento_t *lista)
{
    while (lista != NULL) {
        // The link is saved before its node is freed. This suits lists whose elements were
        // allocated one by one; a list read with tabla is a single block, released by one mem_free
        // of the table.
        fpunz_elemento_t *s = lista->sig;
        mem_free(lista);
        lista = s;
    }
}

// The node of group grupo, from the caller's array or from the file.
static BOOL nodo_grupo(const fpunz_grupo_t *grupos, int grupo, fpunz_grupo_t *g)
{
    if (grupos != NULL) {
        // The length of the caller's array is not known here, so the caller must keep grupo within
        // it.
        if (grupo < 1) return FALSO;
        *g = grupos[grupo - 1];
        return CIERTO;
    }
    uint32_t pos = 0;
    return busca_grupo(grupo, &pos) && lee_grupo(pos, g);
}

// Reads a group's elements into a linked list in chain order. Without tabla each element is its
// own allocation; with it they all lie in one array, linked in the same order, and *lista points
// at its first entry. On failure everything is freed and both results stay empty.
BOOL fpunz_lee_elementos(const fpunz_grupo_t *grupos, int grupo, fpunz_elemento_t **lista, int *num,
                         fpunz_elemento_t **tabla)
{
    ASERTO(lista != NULL && num != NULL);
    if (lista == NULL || num == NULL) return FALSO;
    *lista = NULL, *num = 0;
    if (tabla != NULL) *tabla = NULL;
    if (fPunz == NULL) return FALSO;
    fpunz_grupo_t g;
    if (!nodo_grupo(grupos, grupo, &g)) return FALSO;
    if (g.numElementos < 0) return FALSO;
    if (g.numElementos == 0) return CIERTO;
    const uint32_t n = (uint32_t)g.numElementos;
    if (n > max_registros(FPUNZ_TAM_NODO)) {
        danyado("numero de elementos", (uint32_t)g.primero);
        return FALSO;
    }
    fpunz_elemento_t *t = NULL;
    std::vector<uint8_t> bloque;
    uint32_t inicioBloque = 0;
    if (tabla != NULL) {
        t = (fpunz_elemento_t *)mem_calloc(n, sizeof *t);
        // one read of the whole run when it lies inside the file
        inicioBloque = (uint32_t)g.primero;
        const uint64_t fin = (uint64_t)inicioBloque + (uint64_t)n * FPUNZ_TAM_NODO;
        // Elements added one after another with no free nodes lie side by side, so one read
        // usually brings them all. When the run would pass the end of the file, or the read fails,
        // each element is read separately.
        if (pos_valida(inicioBloque, FPUNZ_TAM_NODO) && fin <= s_longitud) {
            bloque.resize((size_t)n * FPUNZ_TAM_NODO);
            if (!lee_en(inicioBloque, bloque.data(), (uint32_t)bloque.size())) bloque.clear();
        }
    }
    fpunz_elemento_t *ultimo = NULL;
    uint32_t pos = (uint32_t)g.primero;
    BOOL bien = CIERTO;
    for (uint32_t k = 0; k < n && bien; k++) {
        fpunz_elemento_t *e = t != NULL ? &t[k] : (fpunz_elemento_t *)mem_calloc(1, sizeof *e);
        uint32_t sig = 0;
        const uint64_t enBloque = (uint64_t)inicioBloque + (uint64_t)k * FPUNZ_TAM_NODO;
        // The block serves an element only while the chain matches the run. With the first at 100
        // and nodes of 14, the second is expected at 114; if the link says 128, that element is
        // read from 128.
        if (!bloque.empty() && pos == enBloque)
            decodifica_elemento(&bloque[(size_t)k * FPUNZ_TAM_NODO], e, &sig);
        else
            bien = lee_elemento(pos, e, &sig);   // not where the run put it: read where it lies
        if (!bien) {
            if (t == NULL) mem_free(e);
            break;
        }
        if (ultimo != NULL) ultimo->sig = e;
        else *lista = e;
        ultimo = e;
        pos = sig;
        // A link of 0 is the proper end only after the last counted element; before that the group
        // has fewer elements than it claims. The link of the last one is not examined.
        if (pos == 0 && k + 1 < n) {
            danyado("cadena de elementos mas corta que su numero", (uint32_t)g.primero);
            bien = FALSO;
        }
    }
    if (!bien) {
        if (t != NULL) mem_free(t);
        else fpunz_libera_elementos(*lista);
        *lista = NULL;
        return FALSO;
    }
    *num = (int)n;
    if (tabla != NULL) *tabla = t;
    return CIERTO;
}

// Overwrites the group's elements in place with the list's values, diameter and coordinates
// included, while keeping each stored link. The list may be longer than the group, and the rest of
// it is ignored; a shorter one is refused.
BOOL fpunz_graba_elementos(const fpunz_grupo_t *grupos, int grupo, const fpunz_elemento_t *lista)
{
    if (fPunz == NULL) return FALSO;
    fpunz_grupo_t g;
    if (!nodo_grupo(grupos, grupo, &g)) return FALSO;
    if (g.numElementos <= 0) return CIERTO;
    int largo = 0;
    for (const fpunz_elemento_t *e = lista; e != NULL && largo < g.numElementos; e = e->sig) largo++;
    ASERTO_TEXTO(largo >= g.numElementos, "la lista tiene los elementos del grupo");
    if (largo < g.numElementos) return FALSO;
    // the stored links first, so that a damaged chain writes nothing
    std::vector<uint32_t> posiciones, siguientes;
    uint32_t pos = (uint32_t)g.primero;
    for (int k = 0; k < g.numElementos; k++) {
        uint32_t sig = 0;
        if (!lee_sig_elemento(pos, &sig)) return FALSO;
        posiciones.push_back(pos), siguientes.push_back(sig);
        pos = sig;
    }
    const fpunz_elemento_t *e = lista;
    for (size_t k = 0; k < posiciones.size(); k++, e = e->sig) {
        uint8_t b[FPUNZ_TAM_NODO];
        codifica_elemento(e, siguientes[k], b);
        if (!graba_en(posiciones[k], b, FPUNZ_TAM_NODO)) return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- items of the punching edits */

BOOL fpunz_graba_elemento(const fpunz_grupo_t *grupos, int grupo, const fpunz_elemento_t *lista)
{
    if (fPunz == NULL) return FALSO;
    fpunz_grupo_t g;
    if (!nodo_grupo(grupos, grupo, &g)) return FALSO;
    // Limiting the count also limits the loop below when the chain turns back on itself.
    if (g.numElementos < 0 || (uint32_t)g.numElementos > max_registros(FPUNZ_TAM_NODO)) {
        danyado("numero de elementos", (uint32_t)g.primero);
        return FALSO;
    }
    // every stored element checked against the list before one byte is written
    std::vector<uint32_t> posiciones;
    uint32_t pos = (uint32_t)g.primero;
    const fpunz_elemento_t *e = lista;
    for (int k = 0; k < g.numElementos; k++, e = e->sig) {
        fpunz_elemento_t guardado;
        uint32_t sig = 0;
        if (!lee_elemento(pos, &guardado, &sig)) return FALSO;
        // The coordinates are compared byte by byte, so they must be the very values read from the
        // file; one recomputed with a different last bit, or -0 against 0, is refused.
        if (e == NULL || memcmp(&guardado.x, &e->x, sizeof e->x) != 0 || memcmp(&guardado.y, &e->y, sizeof e->y) != 0) {
            danyado("el elemento no es el leido", pos);
            return FALSO;
        }
        posiciones.push_back(pos);
        pos = sig;
    }
    // Unlike fpunz_graba_elementos, a list longer than the stored chain is refused here.
    if (e != NULL) {
        danyado("el elemento tiene menos barras que las dadas", (uint32_t)g.primero);
        return FALSO;
    }
    e = lista;
    // Only the diameter byte at offset 8 is written, so coordinates, marks and links stay as
    // stored.
    for (size_t k = 0; k < posiciones.size(); k++, e = e->sig)
        if (!graba_en(posiciones[k] + 8, &e->indDiam, 1)) return FALSO;
    return CIERTO;
}

BOOL fpunz_nuevo_elemento(int n)
{
    if (fPunz == NULL || s_losa < 1 || s_losa > s_nLosas) return FALSO;
    // Only the next number is taken, so the new group goes to the end of the chain: with 4 groups,
    // n must be 5.
    if (n != s_numGrupos + 1) {
        ASERTO_TEXTO(FALSO, "n == numero de elementos + 1");
        return FALSO;
    }
    // Selecting with 'E' sets the group count to 0, which it already was for a slab without data,
    // so n is still 1 and valid for fpunz_nuevo_grupo.
    if (s_posLosa == 0) {   // a slab the punching step left empty: its data first
        int numGrupos = 0;
        if (!fpunz_selecciona_losa(s_losa, 'E', &numGrupos)) return FALSO;
    }
    if (!fpunz_nuevo_grupo(n)) return FALSO;
    // Set last, because selecting the slab above clears it.
    s_grupoNuevo = n;
    return CIERTO;
}

BOOL fpunz_anyade_barra(int n, int indDiam, double x, double y)
{
    if (fPunz == NULL) return FALSO;
    // s_grupoNuevo goes back to 0 on opening, closing or selecting a slab, so bars need a fresh
    // fpunz_nuevo_elemento after any of these. The test for 0 keeps n = 0 from matching that empty
    // state.
    if (n != s_grupoNuevo || n == 0) {
        ASERTO_TEXTO(FALSO, "n es el elemento empezado");
        return FALSO;
    }
    ASERTO_TEXTO(indDiam >= 0 && indDiam <= FPUNZ_DIAMETRO_MAXIMO, "fi <= UCHAR_MAX");
    return fpunz_anyade_elemento(n, indDiam, x, y);
}
