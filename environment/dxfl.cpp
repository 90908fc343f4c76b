// dxfl.cpp - sections, tables, layer store, blocks, insertions and entities
// of the DXF reader.
#define MODULO_FUENTE "dxfl (ENTORNO)"

#include "dxfl.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dxfentf.h"
#include "dxflgrup.h"
#include "memintento.h"
#include "progreso.h"
#include "veassert.h"
#include "velkdir.h"

static const int MAXTIPOS = 40;
static const int CAPA_DISCO = 104;         // layer store record in its file
// An entry holds the int32 offset of the layer's data at 0, its name at 4, the pattern at 94, the
// colour at 96 and two flags at 98 and 100.
static const int ENTRADA_CAPA = 102;       // layer entry of the set
static const double PI = 3.14159265358979323846;

// A block definition is kept as a name, a base point and a byte range; its records stay in
// s.fbloques and are read again at each insertion.
typedef struct dxf_bloque_t {
    char nombre[MAXCADENA];
    double bx, by;
    int32_t inicio, fin;   // range of its records in the block file
    BOOL activo;           // being expanded now (a cycle when met again)
} dxf_bloque_t;

typedef struct matriz_t { double a, b, c, d, e, f; } matriz_t;   // x' = a x + b y + c

static struct {
    FILE *juego;
    // Offsets in the set file: the block's start, its layer count at + 32 and the layer table at +
    // 36.
    int32_t inicio, pos_ncapas, inicio_tabla;
    struct { char nombre[MAXCADENA]; uint16_t patron; } tipos[MAXTIPOS];
    int ntipos;
    dxf_capa_t *capas;            // memory mode
    // Whether this is NULL selects the mode in dxf_lee_capa and dxf_graba_capa, so it must be set
    // before the first disk write.
    FILE *fcapas;             // disk mode, NULL in memory mode
    int32_t ncapas, capcapas, ultima;
    dxf_bloque_t *bloques;
    int32_t nbloques, capbloques;
    FILE *fbloques;           // the block file
    FILE *frun;               // the layer-run file
    // tramo is the layer receiving records, -1 before the first; bytes_tramo counts what it got
    // since the run began and has not yet been added to the layer's valor.
    int32_t tramo, bytes_tramo;
    BOOL en_bloque;           // writing a block definition
    double xmin, ymin, xmax, ymax;
    char entidad[MAXCADENA];  // the value of the pending group 0
    // polyline state
    BOOL en_poli, primero, cerrada;
    double px0, py0, px, py, pb;
    int32_t capa_poli;
    int16_t patron_poli;
    dxfe_registro_t reg;
    // the progress bar: its range is 0 .. barra_max, and it moves by whole hundredths
    progreso_t *progreso;
    double barra_max;
    int centesimas;
} s;

// Kept outside s, so the reset at the start of a conversion does not drop the observer.
static dxf_observador_avance_t s_observador = NULL;

// --- private temporary files ---

// An unnamed file in the suite's temporary folder (or the system's): it is
// private to this conversion and goes when closed, even after a kill.
static FILE *abre_temporal(void)
{
    char dir[4096];
    vdir_ruta_sistema("/usr/VELK/TEMPORAL", dir, sizeof dir);
    char plantilla[4200];
    snprintf(plantilla, sizeof plantilla, "%s/DXFXXXXXX", dir);
    int fd = mkstemp(plantilla);
    if (fd < 0) return tmpfile();
    // Unlinked while open: the name goes at once and the data lasts until the descriptor closes.
    unlink(plantilla);
    FILE *f = fdopen(fd, "w+b");
    if (f == NULL) close(fd);
    return f;
}

static void cierra(FILE **f)
{
    if (*f != NULL) fclose(*f);
    *f = NULL;
}

// --- the progress bar ---

void dxf_pon_observador_avance(dxf_observador_avance_t observador) { s_observador = observador; }

// A new phase of the bar, over 0 .. max (at least 1, so an empty file has a range).
static void barra_rango(double max)
{
    s.barra_max = max > 1 ? max : 1;
    s.centesimas = 0;
    if (s.progreso == NULL) return;
    prg_pon_rango(s.progreso, 0, s.barra_max);
    if (s_observador != NULL) s_observador(0, s.barra_max);
}

// Moves the bar to the counter, never past its range; only when it moves
// by a hundredth at least, since every move dispatches the window's messages.
static void barra_avance(double contador)
{
    if (s.progreso == NULL) return;
    double v = contador < 0 ? 0 : contador > s.barra_max ? s.barra_max : contador;
    // Truncated to whole hundredths: over a range of 5000, counters 50 to 99 all give 1, so the
    // bar moves once for them.
    int c = (int)(v * 100 / s.barra_max);
    if (c == s.centesimas) return;
    s.centesimas = c;
    prg_pon_avance(s.progreso, v);
    if (s_observador != NULL) s_observador(v, s.barra_max);
}

static void barra_lectura(void) { barra_avance((double)dxf_bytes_leidos()); }

// --- extents ---

void dxf_amplia_limites(double x, double y)
{
    if (x < s.xmin) s.xmin = x;
    if (x > s.xmax) s.xmax = x;
    if (y < s.ymin) s.ymin = y;
    if (y > s.ymax) s.ymax = y;
}

// Adds the axis extremes the arc crosses, then its two ends. It needs a2 not below a1; the tests
// go past 360 because a start below 360 can sweep into a second turn. From 300 to 400, the test at
// 360 adds the right-hand extreme and those at 90 and 450 add nothing.
void dxf_limites_arco(double cx, double cy, double rx, double ry, double a1, double a2)
{
    if (a1 <= 90 && 90 <= a2) dxf_amplia_limites(cx, cy + ry);
    if (a1 <= 180 && 180 <= a2) dxf_amplia_limites(cx - rx, cy);
    if (a1 <= 270 && 270 <= a2) dxf_amplia_limites(cx, cy - ry);
    if ((a1 <= 0 && 0 <= a2) || (a1 <= 360 && 360 <= a2)) dxf_amplia_limites(cx + rx, cy);
    if (a1 <= 450 && 450 <= a2) dxf_amplia_limites(cx, cy + ry);
    if (a1 <= 540 && 540 <= a2) dxf_amplia_limites(cx - rx, cy);
    if (a1 <= 630 && 630 <= a2) dxf_amplia_limites(cx, cy - ry);
    dxf_amplia_limites(cx + rx * cos(a1 * PI / 180), cy + ry * sin(a1 * PI / 180));
    dxf_amplia_limites(cx + rx * cos(a2 * PI / 180), cy + ry * sin(a2 * PI / 180));
}

void dxf_limites_texto(double x, double y, size_t n, double ang, double alto, double ancho)
{
    // The length is estimated as characters times width, so 8 characters of width 2 take 16 along
    // the baseline.
    double l = (double)n * ancho, t = ang * PI / 180, t90 = (ang + 90) * PI / 180;
    if (ang == 0) {
        dxf_amplia_limites(x, y);
        dxf_amplia_limites(x + l, y + alto);
    } else if (ang > 0) {
        dxf_amplia_limites(x - alto * cos(t90), y);
        dxf_amplia_limites(x + l * cos(t), y + l * sin(t) + alto * sin(t90));
    } else {
        dxf_amplia_limites(x, y + alto * sin(t90));
        dxf_amplia_limites(x + l * cos(t) + alto * cos(t90), y + alto * sin(t90) + l * sin(t));
    }
}

// Runs after emite has raised an arc's end to at least its start, as dxf_limites_arco requires. A
// circle needs no angles, its box being the centre plus and minus the radius.
static void limites_registro(const dxfe_registro_t *r)
{
    switch (r->tag) {
    case 'L': dxf_amplia_limites(r->v[0], r->v[1]); dxf_amplia_limites(r->v[2], r->v[3]); break;
    case 'C':
        dxf_amplia_limites(r->v[0] - r->v[2], r->v[1] - r->v[2]);
        dxf_amplia_limites(r->v[0] + r->v[2], r->v[1] + r->v[2]);
        break;
    case 'A': dxf_limites_arco(r->v[0], r->v[1], r->v[2], r->v[2], r->v[4], r->v[5]); break;
    case 'E': dxf_limites_arco(r->v[0], r->v[1], r->v[2], r->v[3], r->v[4], r->v[5]); break;
    case 'P': for (int32_t i = 0; i < r->n; i++) dxf_amplia_limites(r->ptos[2 * i], r->ptos[2 * i + 1]); break;
    case 'T': dxf_limites_texto(r->v[0], r->v[1], strlen(r->texto), r->v[2], r->v[3], r->v[4]); break;
    default: break;
    }
}

// --- line types ---

// The bits of one element, 16 x / L rounded half away from zero; FALSO when
// that is no number or beyond what a pattern can mean (a 32-bit count).
static BOOL bits_de(double x, double largo, long *bits)
{
    double q = 16.0 * x / fabs(largo);
    if (std::isnan(q) || fabs(q) >= 2147483647.0) return FALSO;
    *bits = (long)(q < 0 ? q - 0.5 : q + 0.5);
    return CIERTO;
}

// Builds the 16-bit pattern from the top bit down, bits being the places still free: an element
// from 0 up sets bits, a negative one leaves a gap. With length 1 and elements 0.5, -0.25, 0,
// -0.25, the dash sets FF00, the gap takes 4 bits, the dot sets bit 3 and the result is FF08.
BOOL dxf_patron_linea(int n, const double *el, double largo, uint16_t *patron_linea)
{
    *patron_linea = 0xFFFF;
    if (n == 0 || largo == 0.0) return CIERTO;   // no elements, or no length: continuous
    long bits = 16;
    uint32_t patron = 0;
    for (int i = 0; i < n; i++) {
        double x = el[i];
        long nb;
        if (x >= 0) {
            if (x == 0.0) nb = 1;
            else if (!bits_de(x, largo, &nb)) return FALSO;
            // A dash longer than the pattern counts as 16 bits, which also keeps the shift below
            // in range.
            if (nb > 16) nb = 16;
            uint32_t m = (1u << nb) - 1;
            if (bits != 0 && bits - nb > 0) patron += m << (bits - nb);
            else patron += m;
            bits -= nb;
        } else {
            if (!bits_de(-x, largo, &nb)) return FALSO;   // NaN lands here too
            bits -= nb;
        }
    }
    *patron_linea = (uint16_t)(patron & 0xFFFF);
    return CIERTO;
}

// The first type of that name wins. An unknown name means continuous, so the LTYPE table has to be
// read before the layers and entities that refer to it.
uint16_t dxf_patron_de_tipo(const char *nombre)
{
    for (int i = 0; i < s.ntipos; i++)
        if (strcmp(s.tipos[i].nombre, nombre) == 0) return s.tipos[i].patron;
    return 0xFFFF;
}

// --- the layer store ---

void dxf_lee_capa(int32_t i, dxf_capa_t *c)
{
    ASERTO_TEXTO(i >= 0 && i < s.ncapas, "ncapa >= 0");
    // Out of range, c is still filled, with an empty name and valor 0.
    if (i < 0 || i >= s.ncapas) {
        memset(c, 0, sizeof *c);
        return;
    }
    if (s.fcapas == NULL) {
        *c = s.capas[i];
        return;
    }
    unsigned char b[CAPA_DISCO] = {0};
    fseek(s.fcapas, (long)i * CAPA_DISCO, SEEK_SET);
    if (fread(b, 1, CAPA_DISCO, s.fcapas) != CAPA_DISCO) memset(b, 0, sizeof b);
    memcpy(c->nombre, b, MAXCADENA);
    c->nombre[MAXCADENA - 1] = '\0';
    c->valor = dxfe_toma32(b + 100);
}

BOOL dxf_graba_capa(int32_t i, const dxf_capa_t *c)
{
    ASERTO_TEXTO(i >= 0 && i < s.ncapas, "ncapa >= 0");
    if (i < 0 || i >= s.ncapas) return FALSO;
    if (s.fcapas == NULL) {
        s.capas[i] = *c;
        return CIERTO;
    }
    unsigned char b[CAPA_DISCO] = {0};
    memcpy(b, c->nombre, strlen(c->nombre));
    dxfe_pon32(b + 100, c->valor);
    fseek(s.fcapas, (long)i * CAPA_DISCO, SEEK_SET);
    return fwrite(b, 1, CAPA_DISCO, s.fcapas) == CAPA_DISCO;
}

// Moves the store to its file: every record in index order.
static BOOL capas_a_disco(void)
{
    // Setting s.fcapas switches the store to disk mode, so the dxf_graba_capa calls below write to
    // the file; the old array is held in m until its records are out.
    s.fcapas = abre_temporal();
    if (s.fcapas == NULL) return FALSO;
    dxf_capa_t *m = s.capas;
    s.capas = NULL;
    for (int32_t i = 0; i < s.ncapas; i++) {
        if (!dxf_graba_capa(i, &m[i])) { mint_libera(m); return FALSO; }
    }
    mint_libera(m);
    return CIERTO;
}

static int32_t busca_capa_existente(const char *nombre)
{
    // The last layer found is tried first, but the store may hold a name twice, because LAYER
    // entries are added without a search. If an earlier equal exists, the full scan below returns
    // it and remembers it.
    if (s.ultima >= 0 && s.ultima < s.ncapas) {
        dxf_capa_t c;
        dxf_lee_capa(s.ultima, &c);
        if (strcmp(c.nombre, nombre) == 0) {
            // the first of equal names is the one found
            int32_t primera = s.ultima;
            for (int32_t i = 0; i < s.ultima; i++) {
                dxf_capa_t d;
                dxf_lee_capa(i, &d);
                if (strcmp(d.nombre, nombre) == 0) { primera = i; break; }
            }
            if (primera == s.ultima) return s.ultima;
        }
    }
    for (int32_t i = 0; i < s.ncapas; i++) {
        dxf_capa_t c;
        dxf_lee_capa(i, &c);
        if (strcmp(c.nombre, nombre) == 0) { s.ultima = i; return i; }
    }
    return -1;
}

static BOOL escribe_ncapas(void)
{
    unsigned char b[2];
    dxfe_pon16(b, (int16_t)s.ncapas);
    fseek(s.juego, s.pos_ncapas, SEEK_SET);
    return fwrite(b, 1, 2, s.juego) == 2;
}

// Adds a layer to the store and its entry to the set's layer table.
static int32_t dxf_nueva_capa(const char *nombre, uint16_t patron, int16_t color)
{
    // The count in the file and the layer index of a run record are int16, hence the ceiling.
    if (s.ncapas >= 32767) return -1;
    // Room grows 40, 60, 80 and so on. If memory gives out, the records still in s.capas move to a
    // file and the store goes on from there.
    if (s.fcapas == NULL && s.ncapas >= s.capcapas) {
        int32_t cap = s.capcapas == 0 ? 40 : s.capcapas + 20;
        dxf_capa_t *n = (dxf_capa_t *)mint_realloc(s.capas, (size_t)cap * sizeof(dxf_capa_t));
        if (n != NULL) {
            s.capas = n;
            s.capcapas = cap;
        } else if (!capas_a_disco()) {
            return -1;
        }
    }
    dxf_capa_t c;
    memset(&c, 0, sizeof c);
    dxf_copia(c.nombre, nombre, MAXCADENA);
    // Counted before it is stored, since dxf_graba_capa refuses an index not below s.ncapas.
    int32_t i = s.ncapas++;
    if (!dxf_graba_capa(i, &c)) return -1;
    // The first 4 bytes stay 0 until dxf_ordena_por_capas knows where the layer's data begins.
    unsigned char e[ENTRADA_CAPA] = {0};
    memcpy(e + 4, c.nombre, strlen(c.nombre));
    dxfe_pon16(e + 94, (int16_t)patron);
    dxfe_pon16(e + 96, color);
    dxfe_pon16(e + 98, 1);
    dxfe_pon16(e + 100, 1);
    // The table can grow at the end of the set file because no entity data goes there before the
    // sort.
    fseek(s.juego, s.inicio_tabla + (long)ENTRADA_CAPA * i, SEEK_SET);
    if (fwrite(e, 1, sizeof e, s.juego) != sizeof e) return -1;
    if (!escribe_ncapas()) return -1;
    return i;
}

int32_t dxf_busca_capa(const char *nombre)
{
    // A layer used but not declared is created with a continuous pattern and colour 1.
    int32_t i = busca_capa_existente(nombre);
    return i >= 0 ? i : dxf_nueva_capa(nombre, 0xFFFF, 1);
}

// --- layer runs ---

void dxf_termina_tramo_capa(void)
{
    // While the DXF file is read, valor is the number of bytes the layer will need in the set. The
    // run's total is added here, and clearing bytes_tramo makes a second call add nothing.
    if (s.tramo >= 0 && s.bytes_tramo > 0) {
        dxf_capa_t c;
        dxf_lee_capa(s.tramo, &c);
        c.valor += s.bytes_tramo;
        dxf_graba_capa(s.tramo, &c);
    }
    s.bytes_tramo = 0;
}

void dxf_comienza_tramo_capa(int32_t capa)
{
    if (capa == s.tramo) return;
    dxf_termina_tramo_capa();
    s.tramo = capa;
}

// Writes a record to the current output: the block file inside a block
// definition, else the layer-run file with the run's layer (extents grow).
static BOOL emite(dxfe_registro_t *r)
{
    // An end below the start is raised by full turns, so 270 to 90 becomes 270 to 450.
    if (r->tag == 'A' || r->tag == 'E')
        while (r->v[5] < r->v[4]) r->v[5] += 360.0;
    // Block records count neither towards a layer nor towards the extents; that happens when an
    // insertion expands them.
    if (s.en_bloque) return dxfe_graba(s.fbloques, r, FALSO);
    if (s.frun == NULL && (s.frun = abre_temporal()) == NULL) return FALSO;
    r->capa = (int16_t)s.tramo;
    if (!dxfe_graba(s.frun, r, CIERTO)) return FALSO;
    // The size leaves out the 2-byte layer prefix, which the run file has and the set file does
    // not.
    s.bytes_tramo += dxfe_tamanyo(r);
    if (r->tag != 'I') limites_registro(r);
    return CIERTO;
}

// --- the final sort ---

BOOL dxf_ordena_por_capas(void)
{
    // The open run's bytes must be in its layer's total before the totals are read.
    dxf_termina_tramo_capa();
    fseek(s.juego, 0, SEEK_END);
    int32_t d = (int32_t)ftell(s.juego);
    int32_t pos = d;
    // First pass: valor changes from a byte count to a start offset, which also goes into the
    // table entry, and one byte per layer is kept for its 'f'. With the table ending at 1000 and
    // layers of 70, 0 and 51 bytes, they start at 1000, 1071 and 1072, and the 'F' falls at 1124.
    for (int32_t i = 0; i < s.ncapas; i++) {
        dxf_capa_t c;
        dxf_lee_capa(i, &c);
        int32_t bytes = c.valor;
        c.valor = pos;
        dxf_graba_capa(i, &c);
        unsigned char b[4];
        dxfe_pon32(b, pos);
        fseek(s.juego, s.inicio_tabla + (long)ENTRADA_CAPA * i, SEEK_SET);
        if (fwrite(b, 1, 4, s.juego) != 4) return FALSO;
        pos += bytes + 1;
    }
    int32_t fin = pos;
    // No run file means that no record was emitted; the layers then get just their end marks.
    if (s.frun != NULL) {
        fseek(s.frun, 0, SEEK_END);
        barra_rango((double)ftell(s.frun));   // the sort moves the bar afresh
        rewind(s.frun);
        dxfe_registro_t *r = &s.reg;
        int32_t capa = -1, en = 0;
        fseek(s.juego, 0, SEEK_END);
        BOOL colocado = FALSO;
        while (dxfe_lee(s.frun, r, CIERTO)) {
            barra_avance((double)ftell(s.frun));
            if (r->capa < 0 || r->capa >= s.ncapas) return FALSO;
            // A layer can come back in several runs, so the write offset is saved in valor on
            // leaving and taken up again on return; the records keep their order within the layer.
            if (r->capa != capa) {
                if (capa >= 0) {
                    dxf_capa_t c;
                    dxf_lee_capa(capa, &c);
                    c.valor = en;
                    dxf_graba_capa(capa, &c);
                }
                capa = r->capa;
                dxf_capa_t c;
                dxf_lee_capa(capa, &c);
                en = c.valor;
                colocado = FALSO;
            }
            if (!colocado) {
                fseek(s.juego, en, SEEK_SET);
                colocado = CIERTO;
            }
            if (!dxfe_graba(s.juego, r, FALSO)) return FALSO;
            en += dxfe_tamanyo(r);
        }
        if (r->tag != 0) return FALSO;   // a damaged run file
        if (capa >= 0) {
            dxf_capa_t c;
            dxf_lee_capa(capa, &c);
            c.valor = en;
            dxf_graba_capa(capa, &c);
        }
    }
    // By now valor points just past each layer's last record, at the byte reserved for its mark.
    for (int32_t i = 0; i < s.ncapas; i++) {
        dxf_capa_t c;
        dxf_lee_capa(i, &c);
        fseek(s.juego, c.valor, SEEK_SET);
        if (fputc('f', s.juego) == EOF) return FALSO;
    }
    fseek(s.juego, fin, SEEK_SET);
    return fputc('F', s.juego) != EOF;
}

// --- groups of one entity or table entry ---

typedef struct ent_t {
    char capa[MAXCADENA], tipo[MAXCADENA], texto[DXF_MAXVALOR], estilo[MAXCADENA], nombre[MAXCADENA];
    BOOL con_tipo;
    double x[4], y[4];
    int nx, ny;               // coordinate groups 10..13 and 20..23 seen
    double g40, g41, g42, g44, g45, g50, g51;
    // Set when the group was present, so that an absent scale can default to 1 instead of 0.
    BOOL h41, h42, h50;
    int32_t g62, g70, g71, g73;
    BOOL h62;
    int nel;                  // line type elements (49)
    double el[64];
    dxfe_registro_t *lw;      // light polyline points
} ent_t;

static void ent_inicia(ent_t *e)
{
    // Zero is the default for the numbers, and an entity without group 8 falls on layer "0".
    memset(e, 0, sizeof *e);
    strcpy(e->capa, "0");
    e->g71 = 0;
}

// The groups every entity may carry and no entity's own data uses: line
// type, elevation, thickness, colour, paper space, extrusion, handle and
// extended data.
static BOOL es_grupo_comun(int32_t c)
{
    return c == 6 || c == 38 || c == 39 || c == 62 || c == 67 || c == 210 || c == 220 || c == 230 || c == 5 ||
           c >= 1000;
}

BOOL dxf_salta_comunes(int16_t *patron, BOOL desde_actual)
{
    dxf_grupo_t *g = dxf_grupo();
    int32_t c = g->codigo;
    // With desde_actual the current group is tested first; otherwise the next one is read. On
    // success the current group is the first one that is not common, and *patron has changed only
    // if a group 6 was met.
    if (!desde_actual && !dxf_lee_grupo(&c)) {
        dxf_aviso("#1359#");
        return FALSO;
    }
    while (es_grupo_comun(c)) {
        if (c == 6) *patron = (int16_t)dxf_patron_de_tipo(g->cadena);
        if (!dxf_lee_grupo(&c)) {
            dxf_aviso("#1359#");
            return FALSO;
        }
    }
    return CIERTO;
}

// Reads the groups up to the next group 0, which becomes the entity name.
// With patron (an entity's groups), the common groups go through
// dxf_salta_comunes, which gives the line type's pattern and reports its own
// failure (*avisado set).
static BOOL lee_hasta_cero(ent_t *e, int16_t *patron = NULL, BOOL *avisado = NULL)
{
    dxf_grupo_t *g = dxf_grupo();
    int32_t c;
    for (;;) {
        if (!dxf_lee_grupo(&c)) return FALSO;
        if (patron != NULL && es_grupo_comun(c)) {
            // The skip ends on a group already read, so its code is taken again from g instead of
            // reading on.
            if (!dxf_salta_comunes(patron, CIERTO)) {
                *avisado = CIERTO;
                return FALSO;
            }
            c = g->codigo;
        }
        if (c == 0) {
            dxf_copia(s.entidad, g->cadena, MAXCADENA);
            return CIERTO;
        }
        if (e == NULL) continue;
        switch (c) {
        case 1: dxf_copia(e->texto, g->cadena, sizeof e->texto); break;
        case 2: dxf_copia(e->nombre, g->cadena, MAXCADENA); break;
        // With patron given, groups 6 and 62 were used up above; tipo and g62 are thus filled for
        // headers and table entries.
        case 6: dxf_copia(e->tipo, g->cadena, MAXCADENA); e->con_tipo = CIERTO; break;
        case 7: dxf_copia(e->estilo, g->cadena, MAXCADENA); break;
        case 8: dxf_copia(e->capa, g->cadena, MAXCADENA); break;
        case 10: case 11: case 12: case 13:
            // A light polyline repeats group 10 once per vertex: each adds a point with y 0, and
            // the following 20 sets the y at 2n - 1, n being already advanced.
            if (e->lw != NULL && c == 10) {
                if (!dxfe_reserva(e->lw, e->lw->n + 1)) return FALSO;
                e->lw->ptos[2 * e->lw->n] = g->real;
                e->lw->ptos[2 * e->lw->n + 1] = 0.0;
                e->lw->n++;
            }
            e->x[c - 10] = g->real;
            e->nx++;
            break;
        case 20: case 21: case 22: case 23:
            if (e->lw != NULL && c == 20 && e->lw->n > 0) e->lw->ptos[2 * e->lw->n - 1] = g->real;
            e->y[c - 20] = g->real;
            e->ny++;
            break;
        case 40: e->g40 = g->real; break;
        case 41: e->g41 = g->real; e->h41 = CIERTO; break;
        case 42: e->g42 = g->real; e->h42 = CIERTO; break;
        case 44: e->g44 = g->real; break;
        case 45: e->g45 = g->real; break;
        case 49: if (e->nel < 64) e->el[e->nel++] = g->real; break;
        case 50: e->g50 = g->real; e->h50 = CIERTO; break;
        case 51: e->g51 = g->real; break;
        case 62: e->g62 = g->entero; e->h62 = CIERTO; break;
        case 70: e->g70 = g->entero; break;
        case 71: e->g71 = g->entero; break;
        case 73: e->g73 = g->entero; break;
        default: break;
        }
    }
}

// --- tables ---

// An LTYPE entry, its groups read: stored while fewer than 40 are.
static BOOL dxf_lee_tipo_linea(const ent_t *e)
{
    int n = e->g73 < e->nel ? e->g73 : e->nel;
    if (n < 0) n = 0;
    if (s.ntipos >= MAXTIPOS) return CIERTO;   // read and dropped
    dxf_copia(s.tipos[s.ntipos].nombre, e->nombre, MAXCADENA);
    if (!dxf_patron_linea(n, e->el, e->g40, &s.tipos[s.ntipos].patron)) {
        dxf_aviso("#1349#");   // an element no pattern can hold
        return FALSO;
    }
    s.ntipos++;
    return CIERTO;
}

// A LAYER entry, its groups read: the layer joins the store with its colour
// and the pattern of its line type.
static BOOL dxf_lee_capa_tabla(const ent_t *e)
{
    if (e->nombre[0] == '\0') {
        dxf_aviso("#1347#");
        return FALSO;
    }
    int32_t color = e->h62 ? e->g62 : 1;
    // Colour 7 is stored as 0 and higher numbers are folded into 16 colours, 18 giving 2.
    if (color == 7) color = 0;
    color %= 16;
    // A layer without a line type gets the pattern of a type called STANDARD, or continuous if the
    // file has declared none.
    uint16_t p = dxf_patron_de_tipo(e->con_tipo ? e->tipo : "STANDARD");
    return dxf_nueva_capa(e->nombre, p, (int16_t)color) >= 0;
}

// Each turn of the outer loop expects TABLE or ENDSEC in s.entidad: the header's groups lead to
// the first entry, an entry's groups to the next, and ENDTAB's own groups to the following table.
// Entries of tables other than LTYPE and LAYER are read through and dropped.
static BOOL dxf_lee_tablas(void)
{
    char v[MAXCADENA];
    if (!dxf_busca_grupo(0, v)) return FALSO;
    dxf_copia(s.entidad, v, MAXCADENA);
    for (;;) {
        if (strcmp(s.entidad, "ENDSEC") == 0) return CIERTO;
        if (strcmp(s.entidad, "TABLE") != 0) return FALSO;
        ent_t cab;
        ent_inicia(&cab);
        if (!lee_hasta_cero(&cab)) return FALSO;   // header: name, handle, owner...
        char tabla[MAXCADENA];
        dxf_copia(tabla, cab.nombre, MAXCADENA);
        while (strcmp(s.entidad, "ENDTAB") != 0) {
            if (strcmp(s.entidad, "ENDSEC") == 0 || strcmp(s.entidad, "EOF") == 0) return FALSO;
            barra_lectura();
            BOOL ltype = strcmp(tabla, "LTYPE") == 0 && strcmp(s.entidad, "LTYPE") == 0;
            BOOL layer = strcmp(tabla, "LAYER") == 0 && strcmp(s.entidad, "LAYER") == 0;
            ent_t e;
            ent_inicia(&e);
            e.capa[0] = '\0';
            if (!lee_hasta_cero(&e)) {
                if (ltype) dxf_aviso("#1349#");
                if (layer) dxf_aviso("#1347#");
                return FALSO;
            }
            if (ltype && !dxf_lee_tipo_linea(&e)) return FALSO;
            if (layer && !dxf_lee_capa_tabla(&e)) return FALSO;
        }
        if (!lee_hasta_cero(NULL)) return FALSO;   // ENDTAB's own groups
    }
}

// --- transformations ---

void dxf_gira_punto(double *x, double *y, double cx, double cy, double angulo)
{
    if (angulo == 0.0) return;
    double t = angulo * PI / 180, dx = *x - cx, dy = *y - cy;
    *x = cx + dx * cos(t) - dy * sin(t);
    *y = cy + dx * sin(t) + dy * cos(t);
}

// The order matters: scale about the origin, turn about it, then move. (1, 0) with scale 2, 90
// degrees and displacement (5, 0) goes to (2, 0), (0, 2) and then (5, 2).
void dxf_transforma_punto(double *x, double *y, double dx, double dy, double escx, double escy,
                          double angulo)
{
    *x *= escx;
    *y *= escy;
    dxf_gira_punto(x, y, 0, 0, angulo);
    *x += dx;
    *y += dy;
}

// The translation is chosen so that the base point lands on the insertion point. At (10, 0) with
// scales 2, no turn and base (3, 1), c is 4 and f is -2, which takes (3, 1) to (10, 0).
static matriz_t matriz_insercion(double ix, double iy, double sx, double sy, double ang,
                                 double bx, double by)
{
    double t = ang * PI / 180, co = ang == 0.0 ? 1.0 : cos(t), si = ang == 0.0 ? 0.0 : sin(t);
    matriz_t m;
    m.a = co * sx; m.b = -si * sy;
    m.d = si * sx; m.e = co * sy;
    m.c = ix - (m.a * bx + m.b * by);
    m.f = iy - (m.d * bx + m.e * by);
    return m;
}

static matriz_t compone(const matriz_t &p, const matriz_t &q)   // p after q
{
    matriz_t m;
    m.a = p.a * q.a + p.b * q.d; m.b = p.a * q.b + p.b * q.e;
    m.d = p.d * q.a + p.e * q.d; m.e = p.d * q.b + p.e * q.e;
    m.c = p.a * q.c + p.b * q.f + p.c;
    m.f = p.d * q.c + p.e * q.f + p.f;
    return m;
}

static void aplica(const matriz_t &m, double *x, double *y)
{
    double nx = m.a * *x + m.b * *y + m.c;
    *y = m.d * *x + m.e * *y + m.f;
    *x = nx;
}

static double normaliza(double a)
{
    while (a >= 360.0) a -= 360.0;
    while (a < 0.0) a += 360.0;
    return a;
}

// Transforms a record in place.  The linear part is taken as a rotation phi
// after a scale (sx, sy) with sx negative when it mirrors.
static void transforma(const matriz_t &m, dxfe_registro_t *r)
{
    // s1 and s2 are the lengths the unit x and y vectors get, and a negative det means a mirror.
    // Circles and arcs keep their kind only when the two lengths agree and the images stay
    // perpendicular.
    double s1 = hypot(m.a, m.d), s2 = hypot(m.b, m.e), det = m.a * m.e - m.b * m.d;
    double phi = atan2(m.e, m.b) * 180 / PI - 90.0;
    BOOL semejanza = fabs(s1 - s2) <= 0.00005 && fabs(m.a * m.b + m.d * m.e) <= 1e-9 * (1 + s1 * s2);
    switch (r->tag) {
    case 'L':
        aplica(m, &r->v[0], &r->v[1]);
        aplica(m, &r->v[2], &r->v[3]);
        break;
    case 'P':
        for (int32_t i = 0; i < r->n; i++) aplica(m, &r->ptos[2 * i], &r->ptos[2 * i + 1]);
        break;
    case 'C': case 'A': case 'E': {
        aplica(m, &r->v[0], &r->v[1]);
        double rx = fabs(r->v[2]), ry = r->tag == 'E' ? fabs(r->v[3]) : rx;
        double a1 = r->tag == 'C' ? 0.0 : r->v[4], a2 = r->tag == 'C' ? 360.0 : r->v[5];
        while (a2 < a1) a2 += 360.0;
        double barrido = a2 - a1;
        // A mirror runs the arc backwards, so its old end gives the new start. The arc 0 to 90
        // mirrored in x has phi 0, starts at 180 - 90 = 90 and keeps its sweep, ending at 180.
        double ini = (det >= 0 ? a1 : 180.0 - a2) + phi;
        if (barrido >= 360.0) ini = 0.0;   // a full circle stays full
        ini = normaliza(ini);
        if (r->tag == 'C' && semejanza) {
            r->v[2] = rx * s1;
        } else if (r->tag != 'E' && semejanza) {
            r->v[2] = rx * s1;
            r->v[4] = ini;
            r->v[5] = ini + barrido;
        } else {
            r->tag = 'E';
            r->v[2] = rx * s1;
            r->v[3] = ry * s2;
            r->v[4] = ini;
            r->v[5] = ini + barrido;
        }
        break;
    }
    case 'T': {
        aplica(m, &r->v[0], &r->v[1]);
        // The baseline direction is carried through the matrix and the rotation read back from it;
        // rounding noise becomes exactly 0, so that dxf_limites_texto takes its unrotated case.
        double t = r->v[2] * PI / 180, dx = m.a * cos(t) + m.b * sin(t), dy = m.d * cos(t) + m.e * sin(t);
        double rot = atan2(dy, dx) * 180 / PI;
        r->v[2] = fabs(rot) < 1e-12 ? 0.0 : rot;
        r->v[3] *= s2;
        r->v[4] *= s1;
        break;
    }
    default: break;
    }
}

// One record of a block, its coordinates already taken from the block's base
// point, inserted at (dx, dy) with the scales and the rotation.
static void transforma_insercion(dxfe_registro_t *r, double dx, double dy, double escx, double escy,
                                 double angulo)
{
    transforma(matriz_insercion(dx, dy, escx, escy, angulo, 0, 0), r);
}

void dxf_transforma_linea(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo)
{
    ASERTO(r->tag == 'L');
    transforma_insercion(r, dx, dy, escx, escy, angulo);
}

// The tag is checked on entry only: with unequal scales the record comes back as an 'E'.
void dxf_transforma_circulo(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo)
{
    ASERTO(r->tag == 'C');
    transforma_insercion(r, dx, dy, escx, escy, angulo);
}

void dxf_transforma_arco(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo)
{
    ASERTO(r->tag == 'A');
    transforma_insercion(r, dx, dy, escx, escy, angulo);
}

void dxf_transforma_elipse(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo)
{
    ASERTO(r->tag == 'E');
    transforma_insercion(r, dx, dy, escx, escy, angulo);
}

void dxf_transforma_texto(dxfe_registro_t *r, double dx, double dy, double escx, double escy, double angulo)
{
    ASERTO(r->tag == 'T');
    transforma_insercion(r, dx, dy, escx, escy, angulo);
}

// --- blocks ---

int32_t dxf_busca_bloque(const char *nombre)
{
    ASERTO_TEXTO(nombre != NULL, "nombrebloque");
    if (nombre == NULL) return -1;
    for (int32_t i = 0; i < s.nbloques; i++)
        if (strcmp(s.bloques[i].nombre, nombre) == 0) return i;
    return -1;
}

// Writes the records of block nb transformed by m to the current output.
static BOOL expande(int32_t nb, const matriz_t &m)
{
    // A block still being expanded is met again when A inserts B and B inserts A; stopping here
    // ends what would be endless recursion.
    if (s.bloques[nb].activo) {
        dxf_aviso("#1339#");   // the block inserts itself
        return FALSO;
    }
    s.bloques[nb].activo = CIERTO;
    int32_t pos = s.bloques[nb].inicio, fin = s.bloques[nb].fin;
    dxfe_registro_t r;
    dxfe_inicia(&r);
    BOOL bien = CIERTO;
    while (bien && pos < fin) {
        // Each record is reached by its own offset because a nested expansion reads the same file
        // and moves its position.
        fseek(s.fbloques, pos, SEEK_SET);
        if (!dxfe_lee(s.fbloques, &r, FALSO)) { bien = FALSO; break; }
        pos = (int32_t)ftell(s.fbloques);
        if (r.tag == 'I') {
            // Names are resolved at expansion, so a block may insert one defined after it.
            int32_t j = dxf_busca_bloque(r.texto);
            if (j < 0) { bien = FALSO; break; }
            matriz_t mi = matriz_insercion(r.v[0], r.v[1], r.v[2], r.v[3], r.v[4],
                                           s.bloques[j].bx, s.bloques[j].by);
            bien = expande(j, compone(m, mi));
        } else {
            transforma(m, &r);
            bien = emite(&r);
        }
    }
    dxfe_libera(&r);
    // Cleared on failure too, which is why the loop breaks instead of returning.
    s.bloques[nb].activo = FALSO;
    return bien;
}


BOOL dxf_inserta_bloque(const char *nombre, double x, double y, double escx, double escy, double angulo)
{
    int32_t nb = dxf_busca_bloque(nombre);
    if (nb < 0) return FALSO;
    // The records go to the layer run open at the call, which for an INSERT is its own layer;
    // layers named inside the block are not used.
    return expande(nb, matriz_insercion(x, y, escx, escy, angulo, s.bloques[nb].bx, s.bloques[nb].by));
}

// One block definition, its BLOCK group pending: the header's groups, the
// entities up to ENDBLK into the block file, and ENDBLK's own groups.
static BOOL dxf_lee_bloque(void)
{
    ent_t e;
    ent_inicia(&e);
    if (!lee_hasta_cero(&e)) return FALSO;
    if (s.nbloques >= s.capbloques) {
        int32_t cap = s.capbloques == 0 ? 50 : s.capbloques + 20;
        dxf_bloque_t *n = (dxf_bloque_t *)mint_realloc(s.bloques, (size_t)cap * sizeof(dxf_bloque_t));
        if (n == NULL) {
            dxf_aviso("#1368#");
            return FALSO;
        }
        s.bloques = n;
        s.capbloques = cap;
    }
    if (dxf_busca_capa(e.capa) < 0) return FALSO;
    if (s.fbloques == NULL && (s.fbloques = abre_temporal()) == NULL) return FALSO;
    // Definitions follow one another in the file, so inicio is its end now and fin its end after
    // the last entity.
    fseek(s.fbloques, 0, SEEK_END);
    dxf_bloque_t *b = &s.bloques[s.nbloques++];
    memset(b, 0, sizeof *b);
    dxf_copia(b->nombre, e.nombre, MAXCADENA);
    b->bx = e.x[0];
    b->by = e.y[0];
    b->inicio = (int32_t)ftell(s.fbloques);
    // From here emite writes to the block file and insertions are stored as 'I' records; the flag
    // is cleared on both ways out.
    s.en_bloque = CIERTO;
    while (strcmp(s.entidad, "ENDBLK") != 0) {
        if (strcmp(s.entidad, "BLOCK") == 0 || strcmp(s.entidad, "ENDSEC") == 0 ||
            strcmp(s.entidad, "EOF") == 0 || !dxf_lee_entidad()) {
            s.en_bloque = FALSO;
            return FALSO;
        }
    }
    s.en_bloque = FALSO;
    fflush(s.fbloques);
    fseek(s.fbloques, 0, SEEK_END);
    s.bloques[s.nbloques - 1].fin = (int32_t)ftell(s.fbloques);
    return lee_hasta_cero(NULL);   // ENDBLK's own groups
}

static BOOL dxf_lee_bloques(void)
{
    char v[MAXCADENA];
    if (!dxf_busca_grupo(0, v)) return FALSO;
    dxf_copia(s.entidad, v, MAXCADENA);
    for (;;) {
        if (strcmp(s.entidad, "ENDSEC") == 0) return CIERTO;
        if (strcmp(s.entidad, "BLOCK") != 0) {
            dxf_aviso("#1351#");
            return FALSO;
        }
        if (!dxf_lee_bloque()) return FALSO;
    }
}

// --- entities ---

void dxf_convierte_texto(char *d, size_t largo, const char *o)
{
    size_t n = 0;
    // pct counts the % signs held back. After two, the next character selects a code and an
    // unknown one is dropped; after one, the % is written as plain text. "5%%d" gives 5 and the
    // byte F8, while "5%x" stays as it is.
    int pct = 0;
    auto pon = [&](char c) { if (n + 1 < largo) d[n++] = c; };
    for (; *o; o++) {
        char c = *o;
        if (c == '%' && pct < 2) {
            pct++;
            continue;
        }
        if (pct == 2) {
            switch (c) {
            case '%': pon('%'); break;
            case 'c': pon((char)0xED); break;
            case 'd': pon((char)0xF8); break;
            case 'p': pon((char)0xF1); break;
            default: break;
            }
        } else {
            if (pct == 1) pon('%');
            pon(c);
        }
        pct = 0;
    }
    while (pct-- > 0) pon('%');
    d[n] = '\0';
}

// The bulge is the tangent of a quarter of the arc's angle, so h is half that angle, rr the radius
// and u the distance from the chord's middle to the centre. From (0, 0) to (2, 0) with b 1, h is
// 90 degrees, the centre (1, 0), the radius 1 and the angles 180 and 0: the lower half, once emite
// raises 0 to 360.
void dxf_arco_de_combadura(double x1, double y1, double x2, double y2, double b,
                           double *cx, double *cy, double *r, double *a1, double *a2)
{
    double h = acos((1 - b * b) / (1 + b * b));
    double c = hypot(x2 - x1, y2 - y1);
    if (c == 0.0) {
        *cx = x1; *cy = y1; *r = 0; *a1 = *a2 = 0;
        return;
    }
    double rr = (c / 2) / sin(h), u = rr * cos(h);
    double ux = (x2 - x1) / c, uy = (y2 - y1) / c, mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    double sx, sy, ex, ey;
    if (b >= 0) {
        *cx = mx - u * uy; *cy = my + u * ux;
        sx = x1; sy = y1; ex = x2; ey = y2;
    } else {
        *cx = mx + u * uy; *cy = my - u * ux;
        // A negative bulge runs clockwise while stored arcs run counter-clockwise, so the ends are
        // swapped.
        sx = x2; sy = y2; ex = x1; ey = y1;
    }
    auto ang = [&](double x, double y) {
        double a = atan2(y - *cy, x - *cx) * 180 / PI;
        if (a < 0) a += 360;
        return a;
    };
    *r = fabs(rr);
    *a1 = ang(sx, sy);
    *a2 = ang(ex, ey);
    if (*a1 >= 360) *a1 -= 360;
    if (*a1 > 360 - 0.001) *a1 = 0;
}

// In ENTITIES, switches the layer run to the entity's layer.
static BOOL capa_de(const char *capa)
{
    if (s.en_bloque) return CIERTO;
    int32_t i = dxf_busca_capa(capa);
    if (i < 0) return FALSO;
    dxf_comienza_tramo_capa(i);
    return CIERTO;
}

static BOOL dxf_segmento_polilinea(double x1, double y1, double x2, double y2, double bulge)
{
    dxfe_registro_t *r = &s.reg;
    r->patron = s.patron_poli;
    if (!s.en_bloque) dxf_comienza_tramo_capa(s.capa_poli);
    // A straight segment must not reach dxf_arco_de_combadura, where bulge 0 would divide by the
    // sine of 0.
    if (bulge == 0.0) {
        r->tag = 'L';
        r->v[0] = x1; r->v[1] = y1; r->v[2] = x2; r->v[3] = y2;
    } else {
        r->tag = 'A';
        dxf_arco_de_combadura(x1, y1, x2, y2, bulge, &r->v[0], &r->v[1], &r->v[2], &r->v[4], &r->v[5]);
        r->v[3] = 0.0;
    }
    return emite(r);
}

static BOOL falla(const char *mensaje)
{
    if (mensaje != NULL) dxf_aviso(mensaje);
    return FALSO;
}

// Reads the entity named s.entidad and writes its records.
BOOL dxf_lee_entidad(void)
{
    barra_lectura();
    char nombre[MAXCADENA];
    // Copied because lee_hasta_cero replaces s.entidad with the name of the next entity.
    dxf_copia(nombre, s.entidad, MAXCADENA);
    ent_t e;
    ent_inicia(&e);
    BOOL lw = strcmp(nombre, "LWPOLYLINE") == 0;
    dxfe_registro_t puntos;
    dxfe_inicia(&puntos);
    if (lw) e.lw = &puntos;
    const char *mensaje = strcmp(nombre, "LINE") == 0 || strcmp(nombre, "3DLINE") == 0 ? "#1361#"
                          : strcmp(nombre, "POINT") == 0                               ? "#1362#"
                          : strcmp(nombre, "CIRCLE") == 0                              ? "#1363#"
                          : strcmp(nombre, "ARC") == 0                                 ? "#1364#"
                          : strcmp(nombre, "TEXT") == 0                                ? "#1365#"
                          : strcmp(nombre, "SOLID") == 0 || strcmp(nombre, "TRACE") == 0 ? "#1366#"
                          : strcmp(nombre, "INSERT") == 0                              ? "#1367#"
                          : lw                                                         ? "#1359#"
                                                                                       : NULL;
    int16_t patron = 0;   // no line type: continuous
    BOOL avisado = FALSO;
    if (!lee_hasta_cero(&e, &patron, &avisado)) {
        dxfe_libera(&puntos);
        return falla(avisado ? NULL : mensaje);
    }
    dxfe_registro_t *r = &s.reg;
    r->patron = patron;
    BOOL bien = CIERTO;
    if (strcmp(nombre, "LINE") == 0 || strcmp(nombre, "3DLINE") == 0 || strcmp(nombre, "POINT") == 0) {
        BOOL punto = nombre[0] == 'P';
        r->tag = 'L';
        r->v[0] = e.x[0]; r->v[1] = e.y[0];
        r->v[2] = punto ? e.x[0] : e.x[1];
        r->v[3] = punto ? e.y[0] : e.y[1];
        if (punto) r->patron = 0;
        // The layer run must be switched before emite, which tags the record with s.tramo; the
        // other kinds keep the same order.
        bien = capa_de(e.capa) && emite(r);
    } else if (strcmp(nombre, "CIRCLE") == 0 || strcmp(nombre, "ARC") == 0) {
        BOOL arco = nombre[0] == 'A';
        r->tag = arco ? 'A' : 'C';
        r->v[0] = e.x[0]; r->v[1] = e.y[0]; r->v[2] = e.g40; r->v[3] = 0;
        r->v[4] = arco ? e.g50 : 0; r->v[5] = arco ? e.g51 : 0;
        bien = capa_de(e.capa) && emite(r);
    } else if (strcmp(nombre, "TEXT") == 0) {
        r->tag = 'T';
        r->v[0] = e.x[0]; r->v[1] = e.y[0]; r->v[2] = e.g50;
        double alto = e.g40 != 0.0 ? e.g40 : 1.0, factor = e.h41 ? e.g41 : 1.0;
        r->v[3] = alto;
        // Height 5 and width factor 0.8 give a character width of 3.48.
        r->v[4] = 0.87 * alto * factor;
        dxf_convierte_texto(r->texto, sizeof r->texto, e.texto);
        dxf_copia(r->estilo, e.estilo[0] ? e.estilo : "STANDARD", sizeof r->estilo);
        bien = capa_de(e.capa) && emite(r);
    } else if (strcmp(nombre, "SOLID") == 0 || strcmp(nombre, "TRACE") == 0) {
        r->tag = 'P';
        // DXF gives the corners in zigzag order, so 0, 1, 3, 2 walks the outline and returns to
        // the first. Equal third and fourth corners mean a triangle, written with 4 points instead
        // of 5.
        BOOL tri = fabs(e.x[2] - e.x[3]) <= 0.00005 && fabs(e.y[2] - e.y[3]) <= 0.00005;
        static const int orden4[] = {0, 1, 2, 0}, orden5[] = {0, 1, 3, 2, 0};
        const int *o = tri ? orden4 : orden5;
        r->n = tri ? 4 : 5;
        bien = dxfe_reserva(r, r->n);
        for (int i = 0; bien && i < r->n; i++) {
            r->ptos[2 * i] = e.x[o[i]];
            r->ptos[2 * i + 1] = e.y[o[i]];
        }
        bien = bien && capa_de(e.capa) && emite(r);
    } else if (strcmp(nombre, "INSERT") == 0) {
        double sx = e.h41 ? e.g41 : 1.0, sy = e.h42 ? e.g42 : 1.0, th = e.g50;
        // A missing or zero count means a single column or row.
        int32_t cols = e.g70 > 0 ? e.g70 : 1, filas = e.g71 > 0 ? e.g71 : 1;
        int32_t nb = dxf_busca_bloque(e.nombre);
        // Inside a block the name may still be unknown, as it is resolved when expanded; outside,
        // it must exist now.
        if (!s.en_bloque && (nb < 0 || !capa_de(e.capa))) bien = FALSO;
        double t = th * PI / 180;
        for (int32_t c = 0; bien && c < cols; c++)
            for (int32_t f = 0; bien && f < filas; f++) {
                // Columns run along the insertion's rotation and rows at 90 degrees to it: turned
                // 90 with column spacing 10, the second column is 10 above the first.
                double ix = e.x[0] + c * e.g44 * cos(t) + f * e.g45 * cos(t + PI / 2);
                double iy = e.y[0] + c * e.g44 * sin(t) + f * e.g45 * sin(t + PI / 2);
                if (s.en_bloque) {
                    r->tag = 'I';
                    dxf_copia(r->texto, e.nombre, sizeof r->texto);
                    r->v[0] = ix; r->v[1] = iy; r->v[2] = sx; r->v[3] = sy; r->v[4] = th;
                    bien = emite(r);
                } else {
                    bien = dxf_inserta_bloque(e.nombre, ix, iy, sx, sy, th);
                }
            }
        if (!bien) mensaje = "#1367#";
    } else if (strcmp(nombre, "POLYLINE") == 0) {
        // The header writes nothing; it opens the state that VERTEX entities use until SEQEND.
        s.en_poli = CIERTO;
        s.primero = CIERTO;
        s.cerrada = (e.g70 & 1) != 0;   // bit 1 closes it, whatever other flags it carries
    } else if (strcmp(nombre, "VERTEX") == 0) {
        if (e.nx < 1 || e.ny < 1) {
            mensaje = NULL;
            bien = FALSO;
        } else if (s.en_poli) {
            s.patron_poli = r->patron;
            if (!s.en_bloque) {
                s.capa_poli = dxf_busca_capa(e.capa);
                bien = s.capa_poli >= 0;
            }
            double b = e.h42 ? e.g42 : 0.0;
            // The first vertex is just remembered. Each later one writes the segment from the
            // previous vertex with that vertex's bulge, so s.pb is replaced afterwards.
            if (bien && s.primero) {
                s.px0 = s.px = e.x[0];
                s.py0 = s.py = e.y[0];
                s.primero = FALSO;
            } else if (bien) {
                bien = dxf_segmento_polilinea(s.px, s.py, e.x[0], e.y[0], s.pb);
                s.px = e.x[0];
                s.py = e.y[0];
            }
            s.pb = b;
        }
    } else if (strcmp(nombre, "SEQEND") == 0) {
        // Closes from the last vertex to the first with the last one's bulge; primero still set
        // means there were no vertices.
        if (s.en_poli && s.cerrada && !s.primero) bien = dxf_segmento_polilinea(s.px, s.py, s.px0, s.py0, s.pb);
        s.en_poli = FALSO;
    } else if (lw) {
        BOOL cerrada = (e.g70 & 1) != 0;   // as for POLYLINE: bit 1
        if (puntos.n >= 1) bien = capa_de(e.capa);
        r->tag = 'L';
        // n points give n - 1 lines, and a closed polyline one more from the last to the first.
        for (int32_t i = 0; bien && i + 1 < puntos.n; i++) {
            r->v[0] = puntos.ptos[2 * i]; r->v[1] = puntos.ptos[2 * i + 1];
            r->v[2] = puntos.ptos[2 * i + 2]; r->v[3] = puntos.ptos[2 * i + 3];
            bien = emite(r);
        }
        if (bien && cerrada && puntos.n >= 2) {
            r->v[0] = puntos.ptos[2 * (puntos.n - 1)]; r->v[1] = puntos.ptos[2 * (puntos.n - 1) + 1];
            r->v[2] = puntos.ptos[0]; r->v[3] = puntos.ptos[1];
            bien = emite(r);
        }
    }
    dxfe_libera(&puntos);
    // An entity of a kind not handled above has had its groups read and counts as success without
    // writing a record.
    return bien ? CIERTO : falla(mensaje);
}

BOOL dxf_lee_entidades(BOOL *hay)
{
    char v[MAXCADENA];
    if (!dxf_busca_grupo(0, v)) return FALSO;
    dxf_copia(s.entidad, v, MAXCADENA);
    for (;;) {
        if (strcmp(s.entidad, "ENDSEC") == 0) return CIERTO;
        // Block marks have no place among entities; they are caught here because dxf_lee_entidad
        // would take the names for unknown kinds and go on.
        if (strcmp(s.entidad, "BLOCK") == 0 || strcmp(s.entidad, "ENDBLK") == 0) return falla("#1354#");
        if (strcmp(s.entidad, "EOF") == 0) return falla("#1353#");
        if (!dxf_lee_entidad()) return FALSO;
        *hay = CIERTO;
    }
}

// --- the conversion ---

static BOOL pasa_seccion(void)
{
    for (;;) {
        dxf_grupo_t *g = dxf_grupo();
        if (!dxf_salta_seccion()) {
            if (g->codigo == -1) return FALSO;
            if (g->codigo == 0 && strcmp(g->cadena, "EOF") == 0) return FALSO;
            continue;
        }
        return CIERTO;
    }
}

// Runs after success and failure alike; closing the temporary files also deletes them.
static void libera_todo(void)
{
    cierra(&s.frun);
    cierra(&s.fbloques);
    cierra(&s.fcapas);
    mint_libera(s.capas);
    mint_libera(s.bloques);
    dxfe_libera(&s.reg);
    s.capas = NULL;
    s.bloques = NULL;
}

// Converts the open DXF file *dxf; *dxf is NULL afterwards when the end of
// the drawing closed it.
static BOOL convierte(FILE **dxf, BOOL *hay)
{
    // Extents and layer count start at 0 and are filled in later; the flag at 34 marks the drawing
    // visible.
    unsigned char cab[36] = {0};
    dxfe_pon16(cab + 34, 1);
    // juego must stand at its end: the layer table and the sorted data are laid after this header.
    s.inicio = (int32_t)ftell(s.juego);
    if (fwrite(cab, 1, sizeof cab, s.juego) != sizeof cab) return FALSO;
    s.pos_ncapas = s.inicio + 32;
    s.inicio_tabla = s.inicio + 36;
    dxf_fuente_abre(*dxf);
    char seccion[MAXCADENA];
    for (;;) {
        if (!dxf_busca_grupo(0, seccion)) return FALSO;
        if (strcmp(seccion, "EOF") == 0) break;   // left for dxf_cierra
        if (strcmp(seccion, "SECTION") != 0 || !dxf_busca_grupo(2, seccion)) return FALSO;
        barra_lectura();
        BOOL bien;
        // Sections are handled in the order the file has them, so blocks must come before the
        // entities that insert them.
        if (strcmp(seccion, "TABLES") == 0) bien = dxf_lee_tablas();
        else if (strcmp(seccion, "BLOCKS") == 0) bien = dxf_lee_bloques();
        else if (strcmp(seccion, "ENTITIES") == 0) bien = dxf_lee_entidades(hay);
        else bien = pasa_seccion();   // HEADER, CLASSES, OBJECTS and the rest
        if (!bien) return FALSO;
    }
    *dxf = NULL;
    // *dxf is cleared first so that the caller does not close the file a second time, even if this
    // fails.
    if (!dxf_cierra()) return FALSO;
    if (s.ncapas == 0 && !escribe_ncapas()) return FALSO;
    if (!*hay) return CIERTO;
    if (!dxf_ordena_por_capas()) return FALSO;
    unsigned char lim[32];
    dxfe_pon_doble(lim, s.xmin);
    dxfe_pon_doble(lim + 8, s.ymin);
    dxfe_pon_doble(lim + 16, s.xmax);
    dxfe_pon_doble(lim + 24, s.ymax);
    fseek(s.juego, s.inicio, SEEK_SET);
    if (fwrite(lim, 1, 32, s.juego) != 32) return FALSO;
    return fflush(s.juego) == 0;
}

BOOL dxf_a_plantilla(struct progreso_t *progreso, const char *ruta, FILE *juego)
{
    ASERTO_TEXTO(ruta != NULL, "nombre");
    if (ruta == NULL || juego == NULL) return FALSO;
    char sistema[4096];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    FILE *dxf = fopen(sistema, "rb");
    if (dxf == NULL) {
        dxf_aviso("#1356#");
        return FALSO;
    }
    memset(&s, 0, sizeof s);
    s.juego = juego;
    s.tramo = -1;
    s.ultima = -1;
    s.xmin = s.ymin = 1.0e38;
    s.xmax = s.ymax = -1.0e38;
    s.progreso = progreso;
    fseek(dxf, 0, SEEK_END);
    long largo = ftell(dxf);
    rewind(dxf);
    barra_rango(largo > 0 ? (double)largo : 0);
    if (progreso != NULL) prg_muestra_barra(progreso, CIERTO);
    BOOL hay = FALSO;
    BOOL bien = convierte(&dxf, &hay);
    if (s.frun == NULL || !bien) barra_lectura();   // the sort left the bar at its end
    if (progreso != NULL) prg_muestra_barra(progreso, FALSO);
    // Still set when the conversion stopped before the end of the drawing.
    if (dxf != NULL) {
        dxf_fuente_cierra();
        fclose(dxf);
    }
    libera_todo();
    s.progreso = NULL;
    if (!bien) {
        dxf_aviso("#1357#");
        return FALSO;
    }
    // A file without entities counts as a failure, though it was read to the end. juego stays open
    // and belongs to the caller.
    if (!hay) {
        dxf_aviso("#1049#");
        return FALSO;
    }
    return CIERTO;
}
