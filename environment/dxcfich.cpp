// dxcfich.cpp - template sets: create, open and check, add, remove, walk.
#include "dxcfich.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dxfentf.h"
#include "progreso.h"
#include "velkmsg.h"
#include "dxfl.h"
#include "dxflgrup.h"
#include "memintento.h"
#include "velkdir.h"

// Keeps one open template set: the state in s_dxc holds the file handle, its path, the drawing
// count and, in memory mode, the decoded directory and layer tables. Opening checks the file and
// then loads the lists; adding and removing change the file first, adjust the count and then go
// through dxc_reabre, which rebuilds the lists. The accessors hand out either pointers into those
// lists or records freshly read from disk, so callers pass what they get to dxc_suelta and keep no
// record across an add, a remove or a reopen.
static const int ENTRADA = 14;
static const int CAPA = 102;
static const int BLOQUE = 36;

static struct {
    FILE *f;
    char ruta[4096];          // Linux path of the open set
    char nombre[1024];        // the set's path as the suite gave it
    int16_t num;
    BOOL disco;
    BOOL con_DXF;
    dxc_fichero_t *lista;     // memory mode: num records
    dxc_gancho_confirma_t confirma;
    dxc_gancho_quita_t quita;
} s_dxc = {NULL, {0}, {0}, 0, FALSO, FALSO, NULL, NULL, NULL};

// --- file helpers ---

static BOOL lee_en(FILE *f, long pos, void *b, size_t n)
{
    // The seek before the read also meets the C rule for update streams, which need a positioning
    // call when switching between writing and reading. A short read counts as failure.
    return fseek(f, pos, SEEK_SET) == 0 && fread(b, 1, n, f) == n;
}

static BOOL graba_en(FILE *f, long pos, const void *b, size_t n)
{
    return fseek(f, pos, SEEK_SET) == 0 && fwrite(b, 1, n, f) == n;
}

static long largo_de(FILE *f)
{
    struct stat st;
    // fstat sees just what has reached the system, so buffered writes are flushed first or the
    // length would come out short.
    fflush(f);
    return fstat(fileno(f), &st) == 0 ? (long)st.st_size : -1;
}

static void libera_lista(void)
{
    if (s_dxc.lista != NULL) {
        // Walks all the slots, not num of them: the list is calloc'ed to full size, so unused
        // slots hold NULL tables, and a load that stopped halfway is freed the same way.
        for (int i = 0; i < DXC_MAXFICHEROS; i++) mint_libera(s_dxc.lista[i].capas);
        mint_libera(s_dxc.lista);
    }
    s_dxc.lista = NULL;
}

// A layer entry of the set, 102 bytes: offset of its records, name (90),
// pattern, colour (stored negative by some writers: its magnitude counts),
// visible, texts.
static void decodifica_capa(const unsigned char *c, dxc_capa_t *k)
{
    k->posicion = dxfe_toma32(c);
    memcpy(k->nombre, c + 4, 90);
    // Forces an end on the name, since the 90 bytes from the file may be filled without a NUL.
    k->nombre[89] = '\0';
    k->patron = dxfe_toma16(c + 94);
    int16_t col = dxfe_toma16(c + 96);
    k->color = (int16_t)(col < 0 ? -col : col);
    k->visible = dxfe_toma16(c + 98);
    k->textos = dxfe_toma16(c + 100);
}

// Reads drawing nf (directory entry, block header) and, when capas is
// given, its layer table into memory from this module.
static BOOL lee_fichero(int16_t nf, dxc_fichero_t *d, BOOL con_capas)
{
    unsigned char e[ENTRADA], b[BLOQUE];
    // Clears capas too, so a record that fails early carries no stray table pointer.
    memset(d, 0, sizeof *d);
    // Directory entries start after the 2-byte count: drawing 3 is at 2 + 14 * 3 = 44.
    if (!lee_en(s_dxc.f, 2 + (long)ENTRADA * nf, e, sizeof e)) return FALSO;
    d->posicion = dxfe_toma32(e);
    memcpy(d->nombre, e + 4, 8);
    d->nombre[8] = '\0';
    // The layer count comes from the directory; juego_sano has already required the copy in the
    // block header (offset 32) to match when the set was opened.
    d->ncapas = dxfe_toma16(e + 12);
    if (!lee_en(s_dxc.f, d->posicion, b, sizeof b)) return FALSO;
    d->xmin = dxfe_toma_doble(b);
    d->ymin = dxfe_toma_doble(b + 8);
    d->xmax = dxfe_toma_doble(b + 16);
    d->ymax = dxfe_toma_doble(b + 24);
    d->visible = dxfe_toma16(b + 34);
    // Without the tables capas stays NULL, which is how dxc_capa knows it must read the entry from
    // the file.
    if (!con_capas || d->ncapas == 0) return CIERTO;
    d->capas = (dxc_capa_t *)mint_calloc((size_t)d->ncapas, sizeof(dxc_capa_t));
    if (d->capas == NULL) return FALSO;
    for (int16_t i = 0; i < d->ncapas; i++) {
        unsigned char c[CAPA];
        // On failure the partly filled table stays in d->capas; carga_lista releases it through
        // libera_lista.
        if (!lee_en(s_dxc.f, d->posicion + BLOQUE + (long)CAPA * i, c, sizeof c)) return FALSO;
        decodifica_capa(c, &d->capas[i]);
    }
    return CIERTO;
}

// Loads the directory and the layer tables; memory failure: disk mode.
static void carga_lista(void)
{
    libera_lista();
    // An empty set needs no list, because dxc_fichero refuses every index while num is 0.
    if (s_dxc.disco || s_dxc.num == 0) return;
    s_dxc.lista = (dxc_fichero_t *)mint_calloc(DXC_MAXFICHEROS, sizeof(dxc_fichero_t));
    BOOL bien = s_dxc.lista != NULL;
    for (int16_t i = 0; bien && i < s_dxc.num; i++) bien = lee_fichero(i, &s_dxc.lista[i], CIERTO);
    // All or nothing: one failed allocation or read drops the whole list. The switch to disk mode
    // lasts until dxc_inicia clears the flag, so later sets are not loaded into memory either.
    if (!bien) {
        libera_lista();
        s_dxc.disco = CIERTO;
    }
}

// Checks a set before it is used: every count and offset must lie in the
// file, blocks in increasing order, layer counts alike in both places.
static BOOL juego_sano(FILE *f)
{
    long largo = largo_de(f);
    unsigned char c[DXC_CABECERA];
    // The file must hold at least the full directory, which has its fixed size even in an empty
    // set.
    if (largo < DXC_CABECERA || !lee_en(f, 0, c, sizeof c)) return FALSO;
    int16_t n = dxfe_toma16(c);
    if (n < 0 || n > DXC_MAXFICHEROS) return FALSO;
    // Starting at 701 lets the first block begin at 702, right after the directory, and not
    // before.
    long anterior = DXC_CABECERA - 1;
    for (int i = 0; i < n; i++) {
        const unsigned char *e = c + 2 + ENTRADA * i;
        long pos = dxfe_toma32(e);
        int16_t nc = dxfe_toma16(e + 12);
        // The + 1 asks for at least one byte of records after the layer table. A block at 702 with
        // 2 layers has its table end at 702 + 36 + 204 = 942, so the file must be 943 bytes or
        // longer.
        if (pos <= anterior || nc < 0 || pos + BLOQUE + (long)CAPA * nc + 1 > largo) return FALSO;
        unsigned char b[BLOQUE];
        if (!lee_en(f, pos, b, sizeof b) || dxfe_toma16(b + 32) != nc) return FALSO;
        long fin_tabla = pos + BLOQUE + (long)CAPA * nc;
        for (int k = 0; k < nc; k++) {
            unsigned char p[4];
            if (!lee_en(f, pos + BLOQUE + (long)CAPA * k, p, 4)) return FALSO;
            long pc = dxfe_toma32(p);
            // A layer's records start after its own block's table and inside the file; with the
            // table ending at 942, offset 941 is refused.
            if (pc < fin_tabla || pc >= largo) return FALSO;
        }
        anterior = pos;
    }
    return CIERTO;
}

// --- the module ---

int16_t plantillasDXF = 0;

BOOL dxc_con_DXF(void) { return s_dxc.con_DXF; }

void dxc_inicia(BOOL con_DXF)
{
    dxc_cierra_juego();
    plantillasDXF = 0;
    s_dxc.con_DXF = con_DXF;
    s_dxc.disco = FALSO;
}

void dxc_termina(void) { dxc_cierra_juego(); }

// --- sets ---

void dxc_cierra_juego(void)
{
    // Can be called with nothing open. ruta and nombre are kept on purpose: dxc_ruta_juego still
    // answers after closing.
    libera_lista();
    if (s_dxc.f != NULL) fclose(s_dxc.f);
    s_dxc.f = NULL;
    s_dxc.num = 0;
}

static void al_salir(void) { dxc_cierra_juego(); }

static void registra_salida(void)
{
    static BOOL hecho = FALSO;
    // Registers the exit handler once, however many sets are opened; if atexit fails, the next
    // open or create tries again.
    if (!hecho && atexit(al_salir) == 0) hecho = CIERTO;
}

BOOL dxc_crea_juego(const char *ruta)
{
    dxc_cierra_juego();
    vdir_ruta_sistema(ruta, s_dxc.ruta, sizeof s_dxc.ruta);
    // ruta must not be the pointer that dxc_ruta_juego returns, since source and target of this
    // copy would overlap.
    snprintf(s_dxc.nombre, sizeof s_dxc.nombre, "%s", ruta);
    // Mode w+b empties an existing file at once, so any question about overwriting has to come
    // before this call.
    s_dxc.f = fopen(s_dxc.ruta, "w+b");
    if (s_dxc.f == NULL) return FALSO;
    registra_salida();
    unsigned char c[DXC_CABECERA];
    memset(c, 0, sizeof c);
    // The memset has already set count, offsets and layer counts to 0; the names alone are padded
    // with blanks.
    for (int i = 0; i < DXC_MAXFICHEROS; i++) memset(c + 2 + ENTRADA * i + 4, ' ', 8);
    if (fwrite(c, 1, sizeof c, s_dxc.f) != sizeof c || fflush(s_dxc.f) != 0) {
        dxc_cierra_juego();
        return FALSO;
    }
    return CIERTO;
}

// The small progress window of a set being read or a drawing being added,
// with text 2337 and the path; none without a main window.
static progreso_t *abre_progreso(const char *ruta, BOOL anyadiendo)
{
    if (bucle_GetVentanaPrincipal() == NULL)
        return NULL;
    // The title tells adding (2336) from reading (2337), while the message line uses 2337 in both
    // cases. A missing text is replaced by an empty one.
    char *titulo = msg_copia_texto_entorno(anyadiendo ? 2336 : 2337, 0);
    progreso_t *p = prg_crea_pequenyo(bucle_GetVentanaPrincipal(), NULL, titulo != NULL ? titulo : "");
    msg_libera_copia(titulo);
    if (p != NULL) {
        char *leyendo = msg_copia_texto_entorno(2337, 0);
        prg_mensaje(p, "%s %s", leyendo != NULL ? leyendo : "", ruta != NULL ? ruta : "");
        msg_libera_copia(leyendo);
    }
    return p;
}

static void cierra_progreso(progreso_t *p)
{
    if (p != NULL)
        prg_fin(p);
}

static BOOL abre_juego(const char *ruta);

BOOL dxc_abre_juego(const char *ruta)
{
    progreso_t *p = abre_progreso(ruta, FALSO);
    const BOOL bien = abre_juego(ruta);
    cierra_progreso(p);
    return bien;
}

static BOOL abre_juego(const char *ruta)
{
    dxc_cierra_juego();
    vdir_ruta_sistema(ruta, s_dxc.ruta, sizeof s_dxc.ruta);
    snprintf(s_dxc.nombre, sizeof s_dxc.nombre, "%s", ruta);
    // Mode r+b does not create a missing file, so a wrong path fails here.
    FILE *f = fopen(s_dxc.ruta, "r+b");
    if (f == NULL) return FALSO;
    // The handle stays local until the check passes, so the module never takes over a refused set;
    // num is then 0 and f NULL from the closing above.
    if (!juego_sano(f)) {
        fclose(f);
        dxf_aviso("#1338#");
        return FALSO;
    }
    s_dxc.f = f;
    registra_salida();
    unsigned char c[2];
    lee_en(f, 0, c, 2);
    s_dxc.num = dxfe_toma16(c);
    carga_lista();
    return CIERTO;
}

BOOL dxc_reabre(void)
{
    // Does not read the count from the file: num must already be right when this is called, which
    // is why adding and removing adjust it first. Records handed out earlier in memory mode are
    // freed here.
    libera_lista();
    if (s_dxc.f != NULL) fclose(s_dxc.f);
    s_dxc.f = fopen(s_dxc.ruta, "r+b");
    if (s_dxc.f == NULL) {
        s_dxc.num = 0;
        return FALSO;
    }
    carga_lista();
    return CIERTO;
}

int16_t dxc_num_ficheros(void) { return s_dxc.num; }
const char *dxc_ruta_juego(void) { return s_dxc.nombre; }
FILE *dxc_juego(void) { return s_dxc.f; }
BOOL dxc_modo_disco(void) { return s_dxc.disco; }

// The drawing's name: after the last backslash or slash, up to the point,
// eight characters padded with blanks.
static void nombre_dibujo(const char *ruta, char nombre[8])
{
    const char *p = ruta;
    for (const char *q = ruta; *q; q++)
        if (*q == '\\' || *q == '/') p = q + 1;
    // Exactly 8 characters and no NUL: "planos\casa.dxf" gives "casa" and four blanks,
    // "instalacion.dxf" is cut to "instalac".
    memset(nombre, ' ', 8);
    for (int i = 0; i < 8 && p[i] != '\0' && p[i] != '.'; i++) nombre[i] = p[i];
}

BOOL dxc_anyade_dxf(const char *ruta)
{
    if (s_dxc.f == NULL) return FALSO;
    if (s_dxc.num >= DXC_MAXFICHEROS) {
        dxf_aviso("#1340#");
        return FALSO;
    }
    fseek(s_dxc.f, 0, SEEK_END);
    // The old end of the file is both the new block's offset and the length to cut back to if
    // anything fails.
    long inicio = ftell(s_dxc.f);
    progreso_t *progreso = abre_progreso(ruta, CIERTO);
    BOOL bien = dxf_a_plantilla(progreso, ruta, s_dxc.f);
    if (bien) {
        unsigned char b[BLOQUE], e[ENTRADA], c[2];
        bien = lee_en(s_dxc.f, inicio, b, sizeof b);
        dxfe_pon32(e, (int32_t)inicio);
        nombre_dibujo(ruta, (char *)e + 4);
        // Copies the layer count as raw bytes from the block header, so directory and block agree
        // as juego_sano demands.
        memcpy(e + 12, b + 32, 2);
        dxfe_pon16(c, (int16_t)(s_dxc.num + 1));
        // The entry goes in before the count that makes it visible: with 2 drawings it lands at 2
        // + 28 = 30, then the count becomes 3.
        bien = bien && graba_en(s_dxc.f, 2 + (long)ENTRADA * s_dxc.num, e, sizeof e) &&
               graba_en(s_dxc.f, 0, c, 2) && fflush(s_dxc.f) == 0;
        if (bien) s_dxc.num++;
    }
    if (!bien) {
        fflush(s_dxc.f);
        if (ftruncate(fileno(s_dxc.f), inicio) != 0) { /* the set keeps a tail no entry names */ }
    }
    // Runs after success and failure alike, so the lists in memory match the file again.
    dxc_reabre();
    cierra_progreso(progreso);
    return bien;
}

// Copies n bytes from one file to another.
static BOOL copia(FILE *de, long desde, FILE *a, long n)
{
    char b[65536];
    if (fseek(de, desde, SEEK_SET) != 0) return FALSO;
    while (n > 0) {
        size_t t = n > (long)sizeof b ? sizeof b : (size_t)n;
        // Only the source is positioned; writing goes on from wherever the target stands, so
        // successive calls append.
        if (fread(b, 1, t, de) != t || fwrite(b, 1, t, a) != t) return FALSO;
        n -= (long)t;
    }
    return CIERTO;
}

BOOL dxc_quita_fichero(int16_t nf)
{
    if (s_dxc.f == NULL || nf < 0 || nf >= s_dxc.num) return FALSO;
    unsigned char c[DXC_CABECERA];
    if (!lee_en(s_dxc.f, 0, c, sizeof c)) return FALSO;
    char nombre[9];
    memcpy(nombre, c + 2 + ENTRADA * nf + 4, 8);
    nombre[8] = '\0';
    if (s_dxc.confirma != NULL && !s_dxc.confirma(nombre)) return FALSO;
    long largo = largo_de(s_dxc.f);
    long ini = dxfe_toma32(c + 2 + ENTRADA * nf);
    // A drawing's block reaches to the next one's start, or to the end of the file for the last.
    // With blocks at 702, 5000 and 9000, removing index 1 gives ini 5000, fin 9000 and d 4000.
    long fin = nf + 1 < s_dxc.num ? dxfe_toma32(c + 2 + ENTRADA * (nf + 1)) : largo;
    long d = fin - ini;

    // The compacted set, written beside the old one.
    char temporal[4200];
    // The temporary file lies in the set's own folder, because rename can replace a file only
    // within one file system.
    snprintf(temporal, sizeof temporal, "%s.XXXXXX", s_dxc.ruta);
    int fd = mkstemp(temporal);
    if (fd < 0) return FALSO;
    FILE *t = fdopen(fd, "w+b");
    if (t == NULL) {
        close(fd);
        unlink(temporal);
        return FALSO;
    }
    unsigned char n[DXC_CABECERA];
    memcpy(n, c, sizeof n);
    for (int i = nf; i + 1 < s_dxc.num; i++) {
        memcpy(n + 2 + ENTRADA * i, c + 2 + ENTRADA * (i + 1), ENTRADA);
        // Later entries move down one slot and lose d from their offset: in the example the block
        // at 9000 is now listed at 5000.
        dxfe_pon32(n + 2 + ENTRADA * i, dxfe_toma32(n + 2 + ENTRADA * i) - (int32_t)d);
    }
    unsigned char *vacia = n + 2 + ENTRADA * (s_dxc.num - 1);
    memset(vacia, 0, ENTRADA);
    memset(vacia + 4, ' ', 8);
    dxfe_pon16(n, (int16_t)(s_dxc.num - 1));
    BOOL bien = fwrite(n, 1, sizeof n, t) == sizeof n && copia(s_dxc.f, DXC_CABECERA, t, ini - DXC_CABECERA);
    if (bien && s_dxc.quita != NULL) {
        // Flushes so that the half-written file is really on disk when the hook runs.
        fflush(t);
        s_dxc.quita();
    }
    bien = bien && copia(s_dxc.f, fin, t, largo - fin);
    // The moved drawings' layer offsets drop by the removed length.
    for (int i = nf; bien && i + 1 < s_dxc.num; i++) {
        // n already has the shifted offsets, so pos points into the new file, as t does.
        long pos = dxfe_toma32(n + 2 + ENTRADA * i);
        int16_t nc = dxfe_toma16(n + 2 + ENTRADA * i + 12);
        for (int k = 0; bien && k < nc; k++) {
            unsigned char p[4];
            long en = pos + BLOQUE + (long)CAPA * k;
            bien = lee_en(t, en, p, 4);
            dxfe_pon32(p, dxfe_toma32(p) - (int32_t)d);
            bien = bien && graba_en(t, en, p, 4);
        }
    }
    // The data is forced to disk before the rename; otherwise a crash could leave the set's name
    // on a file whose contents never arrived.
    bien = bien && fflush(t) == 0 && fsync(fileno(t)) == 0;
    if (fclose(t) != 0) bien = FALSO;
    if (bien) bien = rename(temporal, s_dxc.ruta) == 0;
    if (!bien) {
        unlink(temporal);
        return FALSO;
    }
    s_dxc.num--;
    // The open handle still refers to the replaced file, so the set must be reopened by its path.
    dxc_reabre();
    return CIERTO;
}

// --- accessors ---

dxc_fichero_t *dxc_fichero(int16_t nf, BOOL siguiente)
{
    (void)siguiente;   // records are reached by index in either mode
    if (nf < 0 || nf >= s_dxc.num || s_dxc.f == NULL) return NULL;
    // Memory mode returns the module's own record, so a change made through it is seen by later
    // callers.
    if (!s_dxc.disco && s_dxc.lista != NULL) return &s_dxc.lista[nf];
    dxc_fichero_t *d = (dxc_fichero_t *)mint_malloc(sizeof *d);
    if (d == NULL || !lee_fichero(nf, d, FALSO)) {
        mint_libera(d);
        dxf_aviso("#1337#");
        return NULL;
    }
    return d;
}

dxc_capa_t *dxc_capa(dxc_fichero_t *f, int16_t nca, BOOL siguiente)
{
    (void)siguiente;
    if (f == NULL || nca < 0 || nca >= f->ncapas) return NULL;
    if (f->capas != NULL) return &f->capas[nca];
    unsigned char c[CAPA];
    dxc_capa_t *k = (dxc_capa_t *)mint_malloc(sizeof *k);
    if (k == NULL || !lee_en(s_dxc.f, f->posicion + BLOQUE + (long)CAPA * nca, c, sizeof c)) {
        mint_libera(k);
        dxf_aviso("#1337#");
        return NULL;
    }
    decodifica_capa(c, k);
    return k;
}

void dxc_recorre_capa(FILE *f, int32_t posicion, dxc_visita_registro_t visita, void *dato)
{
    // posicion is the offset held in a layer entry; the walk reads on from there.
    if (f == NULL || fseek(f, posicion, SEEK_SET) != 0) return;
    dxfe_registro_t r;
    dxfe_inicia(&r);
    while (CIERTO) {
        // The keyboard is polled once per record, and a key is fetched only when one is pending,
        // so the walk does not wait for input.
        if (bk_HayTecla() && bk_EsperaTecla() == 27) break;
        if (!dxfe_lee(f, &r, FALSO)) {
            // A failed read with tag 0 ends the walk without a message; any other tag means a
            // record was begun and could not be read.
            if (r.tag != 0) dxf_aviso("#1358#");
            break;
        }
        if (r.tag == 'f' || r.tag == 'F') break;
        visita(&r, dato);
    }
    dxfe_libera(&r);
}

void dxc_suelta(void *registro)
{
    // In memory mode the pointer belongs to the lists, so freeing it here would break them.
    if (!s_dxc.disco || registro == NULL) return;
    mint_libera(registro);
}

// --- hooks ---

void dxc_pon_gancho_confirma(dxc_gancho_confirma_t gancho) { s_dxc.confirma = gancho; }
void dxc_pon_gancho_quita(dxc_gancho_quita_t gancho) { s_dxc.quita = gancho; }
